/*
 * Runs two loops that callbacks keep going. The level bar fills by a tween that writes the seconds
 * left back to the account; when full it enables its button, the button opens the reward window,
 * and closing that window raises the level and starts the next fill. The timed gift waits a
 * configured number of seconds, sends the gold or the diamond gift along its path in turn, and
 * waits again once that gift reports its end, by arriving or by its window closing.
 */
#include "windows/main/LevelProgressArea.h"

#include <fmt/core.h>

#include "data/BeanManager.h"
#include "data/tables/GameDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiTweens.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/text/Language.h"
#include "minigames/slots/SlotData.h"
#include "services/RemoteConfig.h"
#include "windows/Shortcuts.h"
#include "windows/rewards/OffLineRewardType.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr std::string_view kAtlas = "SpriteAtlas/Main";
constexpr std::string_view kFillingSprite = "img-shengji2", kFullSprite = "img-dingbudikuang2";
constexpr float kGlideSeconds = 0.5f;                      // To where a saved bar stood.
constexpr float kPulseScale = 0.9f, kPulseSeconds = 0.4f;  // Each way.

std::string LevelUpText() {
    return ToLanguageValue(LanguageType::LEVEL_UP);
}

/// The coin unit of the current world's level-up row, which pays the level-up and the gold gift.
int LevelUpBonus() {
    const t_levelupBean* row = BeanManager::Instance().GetCurrentLimitRewardBean();
    return row ? row->m_bonus : 0;
}

void OpenRewardPopUp(OffLineRewardType kind, int amount, Callback<bool> onClosed) {
    OpenOnHud(WindowNames::OfflineRewardsWindow, {kind, amount, std::move(onClosed)});
}

}  // namespace

// --- The level bar ---

int LevelProgressArea::SecondsToFill(int level) {
    // The lookup gets the level plus one, the same number that the bar shows. When it finds no
    // row, the table's last row goes on setting the time; an empty table gives 0, which
    // FillAnimation treats as already full.
    if (const t_roleLevelBean* row = BeanManager::Instance().GetNextLevelBean(SaturatingAdd(level, 1))) {
        return row->m_time;
    }
    const auto& rows = GameDataManager::Instance().t_roleLevelContainer.getList();
    return rows.empty() ? 0 : rows.back()->m_time;
}

void LevelProgressArea::AddUIEventListener() {
    ui_Btn->onClick.Add(this, &LevelProgressArea::OnLevelUpButtonClick);
}

void LevelProgressArea::RemoveUIEventListener() {
    ui_Btn->onClick.RemoveAll(this);
}

void LevelProgressArea::Show() {
    Area::Show();
    StartCountDown();
}

void LevelProgressArea::Hide() {
    Area::Hide();
    // The fill can be dropped because the account holds the seconds left, from which the next Show
    // starts again.
    tween::Kill(_tweener);
    tween::Kill(_ScaleAnimation);
}

void LevelProgressArea::Destroy() {
    Area::Destroy();
    tween::Kill(_tweener);
    tween::Kill(_ScaleAnimation);
}

void LevelProgressArea::StartCountDown() {
    ui_Fill->SetFillAmount(0);
    // Disabled until ShowFull enables it, which happens within this same call if no seconds are
    // left.
    ui_Btn->SetEnabled(false);
    FillAnimation();
}

void LevelProgressArea::FillAnimation() {
    tween::Kill(_tweener);
    const auto time = static_cast<float>(Account().CurrentLevelLeftTime());
    // With 120 seconds to fill, 0 left shows the full bar, 120 left fills from empty, and 30 left
    // glides to 1 - 30 / 120 = 0.75 and fills on from there for 30 seconds.
    if (time <= 0) return ShowFull();
    const auto most = static_cast<float>(SecondsToFill(Account().CurrentLevel()));
    if (time >= most) return DoAnimationWithTime(time, 0);
    // The returns above leave time above 0 and below most, so most is not 0 here and start stays
    // between 0 and 1.
    const float start = 1 - time / most;
    _tweener =
        tween::FillAmount(*ui_Fill, {.to = start,
                                     .seconds = kGlideSeconds,
                                     .ease = Ease::Linear,
                                     .onComplete = {this, [this, time, start] { DoAnimationWithTime(time, start); }}});
}

void LevelProgressArea::DoAnimationWithTime(float time, float start) {
    ui_Fill->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, kFillingSprite));
    ui_LevelUp->SetText(fmt::format("<size=44>LV.{}</size>", SaturatingAdd(Account().CurrentLevel(), 1)));
    tween::Kill(_tweener);
    // The part still to fill takes `time` seconds, so the seconds left are that part's share of them.
    const auto update = [this, time, start](float v) {
        // While the area is inactive neither the bar nor the saved seconds are written, though
        // nothing here pauses the tween.
        if (!rootObj || !rootObj->IsActiveInHierarchy()) return;
        ui_Fill->SetFillAmount(v);
        // With start 0.75 and time 30, a bar at 0.9 leaves 0.1 * 30 / 0.25 = 12 seconds.
        Account().SetCurrentLevelLeftTime(ToInt((1 - v) * time / (1 - start)));
    };
    _tweener = tween::Value(*this,
                            {.from = start,
                             .to = 1.0f,
                             .seconds = time,
                             .ease = Ease::Linear,
                             .onComplete = {this,
                                            [this] {
                                                // Written outright, since the update may have
                                                // skipped its last steps; a saved 0 is what makes
                                                // the next Show present a full bar.
                                                Account().SetCurrentLevelLeftTime(0);
                                                ShowFull();
                                            }}},
                            update);
}

void LevelProgressArea::ShowFull() {
    ui_Btn->SetEnabled(true);
    ui_Fill->SetFillAmount(1);
    ui_LevelUp->SetText(LevelUpText());
    DoScalAniamtion();
}

void LevelProgressArea::DoScalAniamtion() {
    ui_Fill->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, kFullSprite));
    if (GuideManager::CanShowGuide(GuideStepType::LevelUp)) GuideManager::BeginGuide(GuideStepType::LevelUp);
    // A pulse left from an earlier level-up was rewound when its window closed, so it is resumed
    // instead of adding a second one to the same object.
    if (_ScaleAnimation) {
        _ScaleAnimation->Resume();
        return;
    }
    _ScaleAnimation = tween::Scale(ui_Background->Owner(), {.to = Vec3{kPulseScale},
                                                            .seconds = kPulseSeconds,
                                                            .ease = Ease::Linear,
                                                            .loops = tween::kForever,
                                                            .yoyo = true});
}

// Only a full bar pays. The tutorial's tap reaches the bar whatever its state, and may come after the player's own.
void LevelProgressArea::OnLevelUpButtonClick() {
    if (!ui_Btn->IsEnabled()) return;
    const int bonus = LevelUpBonus();
    Dispatch(AnalyticsEventID::Main_BtnClick_Levelup, {SaturatingAdd(Account().CurrentLevel(), 1)});
    DispatchSound(AudioSourceType::sound_levelup);
    // The level does not rise here but in the callback, once the window closes.
    OpenRewardPopUp(OffLineRewardType::LevelUp, bonus, {this, &LevelProgressArea::OnCloseLevelUpWindow});
}

void LevelProgressArea::OnLevelUpTapped() {
    // Cleared first, so that the highlight goes even when the bar is not full and the click
    // returns early.
    ShowGuide(false);
    OnLevelUpButtonClick();
}

void LevelProgressArea::ShowGuide(bool isShow) {
    const UiMaterial material = isShow ? GuideManager::mGuideMaterial() : UiMaterial::Default;
    ui_Background->SetMaterial(material);
    if (Image* face = ui_Btn->GetImage()) face->SetMaterial(material);
    ui_Fill->SetMaterial(material);
    ui_LevelUp->SetMaterial(material);
}

// The level rises whether or not an advert was watched, so the flag is ignored.
void LevelProgressArea::OnCloseLevelUpWindow(bool /*isWatchAD*/) {
    ShowGuide(false);
    if (_ScaleAnimation) _ScaleAnimation->Rewind();  // Paused at full size, for the next level-up.
    const int level = SaturatingAdd(Account().CurrentLevel(), 1);
    // The level and its seconds are saved before StartCountDown, which reads both. As the seconds
    // then equal the full time, the bar fills from 0 without a glide.
    Account().SetCurrentLevel(level);
    Account().SetCurrentLevelLeftTime(SecondsToFill(level));
    StartCountDown();
}

// --- The timed gift ---

void LimitedRewardControl::Describe(Fields& fields) {
    fields("mGold", mGold);
    fields("mDiamond", mDiamond);
}

void LimitedRewardControl::OnStart() {
    for (LimitedRewardArea* gift : {mGold.Get(), mDiamond.Get()}) {
        if (gift) gift->Owner().SetActive(false);
    }
    _currentTime = RemoteConfigUtil::GetInt(RemoteConfig::LimitedRewardSpaceTime);
    StartCoundDown();
}

void LimitedRewardControl::SetViewActive(bool active) {
    Owner().SetActive(active);
    // The object must be active before this, or StartCoundDown would start nothing. A wait cut
    // short goes on from the seconds left; 0 means that the wait is over and OnAnimationEnd will
    // set the next one.
    if (active && _currentTime != 0) StartCoundDown();
}

void LimitedRewardControl::OnAnimationEnd() {
    _currentTime = RemoteConfigUtil::GetInt(RemoteConfig::LimitedRewardSpaceTime);
    StartCoundDown();
}

void LimitedRewardControl::StartCoundDown() {
    // Two routines at once would each take seconds off _currentTime and halve the wait.
    StopRoutine(countDown);
    if (Owner().IsActiveInHierarchy()) countDown = StartRoutine(*this, CountDown());
}

Routine LimitedRewardControl::CountDown() {
    // A configured time of 0 or less skips the wait, and the gift comes at once.
    while (_currentTime > 0) {
        co_await WaitSeconds{1};
        --_currentTime;
    }
    isOnCountDown = false;
    ++_CurrentShow;
    // Counted up just before, so odd counts send the gold gift and even ones the diamond gift. The
    // next wait begins only when the gift calls back, which keeps the two from overlapping.
    if (LimitedRewardArea* gift = (_CurrentShow % 2 == 1 ? mGold : mDiamond).Get()) {
        gift->PlayAnimation({this, &LimitedRewardControl::OnAnimationEnd});
    }
}

void LimitedRewardArea::Describe(Fields& fields) {
    fields("type", type);
    fields("path", path);
    fields("seconds", seconds);
    fields("mSpineAni", mSpineAni);
}

void LimitedRewardArea::OnCreated() {
    // Kept from before the first flight, because PlayAnimation moves the object and has to return
    // it here each time.
    startPosition = Owner().LocalPosition();
    if (auto* button = Owner().GetComponent<Button>()) button->onClick.Add(this, &LimitedRewardArea::OnButtonEvent);
}

void LimitedRewardArea::OnDestroyed() {
    tween::Kill(mAni);
}

void LimitedRewardArea::PlayAnimation(Action callBack) {
    Owner().SetActive(true);
    tween::Kill(mAni);
    Owner().SetLocalPosition(startPosition);
    // Arriving untouched ends the gift through the same method as closing its window.
    mAni = tween::FollowLocalPath(Owner(), {.waypoints = path,
                                            .seconds = seconds,
                                            .ease = Ease::Linear,
                                            .curved = true,
                                            .onComplete = {this, [this] { OnAnimationCompleted(false); }}});
    if (mSpineAni) mSpineAni->Play("animation");
    _callBack = std::move(callBack);
}

void LimitedRewardArea::OnButtonEvent() {
    Dispatch(AnalyticsEventID::Gift_BtnClick_Open, {Account().CurCityId()});
    // Back to the start and paused, so that the gift cannot arrive and end itself while its window
    // is open.
    if (mAni) mAni->Rewind();
    const Callback<bool> done{this, &LimitedRewardArea::OnAnimationCompleted};
    if (type == static_cast<int>(RewardItemType::Diamond)) {
        OpenRewardPopUp(OffLineRewardType::GiftDiamond,
                        RemoteConfigUtil::GetInt(RemoteConfig::LimitedRewardDiamondCount), done);
    } else if (type == static_cast<int>(RewardItemType::Gold)) {
        // Multiplied as a double and converted only at the end, so a ratio with a fraction counts:
        // a bonus of 200 at 1.5 pays 300.
        const double coins =
            static_cast<double>(LevelUpBonus()) * RemoteConfigUtil::GetFloat(RemoteConfig::LimitedRewardGoldRatio);
        OpenRewardPopUp(OffLineRewardType::GigtCoin, ToInt(coins), done);
    }
}

void LimitedRewardArea::OnAnimationCompleted(bool /*isWatchAds*/) {
    // Stops the flight before reporting the end, since the window may close with the path
    // unfinished. The callback then starts the control's next wait, and the gift hides until its
    // next turn.
    tween::Kill(mAni);
    _callBack();
    Owner().SetActive(false);
}

KERBSIDE_COMPONENT(LimitedRewardControl);
KERBSIDE_COMPONENT(LimitedRewardArea);

}  // namespace kerbside
