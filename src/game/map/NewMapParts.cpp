/*
 * Draws the pages of the world map and the city items on them. NewMapCityControl fetches its
 * world's cities and hands each to an item, reusing the items when their number still fits and
 * cloning them from a template when it does not. InitWithDataSource then sorts the city into one
 * state, finished, in progress, next in line, locked or first of a new world, and shows the parts
 * for it. A finished city also follows a countdown owned by the reward hub, and taking its reward
 * through the alert window starts that countdown again.
 */
#include "game/map/NewMapParts.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "data/Archive.h"
#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "framework/interface/ButtonExtension.h"
#include "framework/resources/ResHelper.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/WindowManager.h"
#include "game/currency/CityBuildRewardManager.h"
#include "services/analytics/AnalyticsEventID.h"

namespace kerbside {

namespace {

// Finished cities needed in one world before the first city of the next can be entered.
constexpr int kCitiesToOpenAWorld = 3;
constexpr float kMarkerY = 231.7f, kMarkerRise = 100;
constexpr float kBounceSeconds = 0.8f;
constexpr float kProgressSeconds = 0.3f;
constexpr float kHintWidth = 276, kNewWorldHintWidth = 320;

CommonData& Account() {
    return GameData::Instance().commonData;
}

CityBuildRewardManager& Hub() {
    return CityBuildRewardManager::Instance();
}

void SetShown(const Handle<Image>& image, bool isShown) {
    // Most images of an item may be left unset in the model, so a missing one is passed over here.
    if (image) image->Owner().SetActive(isShown);
}

/// "shell_bay" reads "Shell Bay".
std::string DisplayName(std::string_view fileName) {
    std::string name(fileName);
    bool startsWord = true;
    for (char& letter : name) {
        if (letter == '_') letter = ' ';
        // The cast matters: std::toupper has undefined behaviour for a negative char, which a
        // non-ASCII byte can be.
        if (startsWord) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        startsWord = letter == ' ';
    }
    return name;
}

float Share(int collected, int total) {
    // A city with no garbage in its row gives 0 instead of a division by zero; 30 of 120 gives
    // 0.25.
    return total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0;
}

}  // namespace

// --- NewMapCityItem ---

void NewMapCityItem::Describe(Fields& fields) {
    fields("mIcon", mIcon);
    fields("mIconMask", mIconMask);
    fields("mLock", mLock);
    fields("mCountDownBg", mCountDownBg);
    fields("mCountDownText", mCountDownText);
    fields("mGetBtn", mGetBtn);
    fields("mGetRewardText", mGetRewardText);
    fields("mCountDownTextBg", mCountDownTextBg);
    fields("mCurrentImg", mCurrentImg);
    fields("mWaitForGetImg", mWaitForGetImg);
    fields("mProgressBg", mProgressBg);
    fields("mProgress", mProgress);
    fields("mProgressText", mProgressText);
    fields("mNextViewBg", mNextViewBg);
    fields("mNextTextBg", mNextTextBg);
    fields("mNextText", mNextText);
    fields("mName", mName);
    // These five are used without a null check further down. The other handles are optional, and
    // code that touches them must test them first.
    if (fields.IsReading() && !(mIcon && mGetBtn && mCountDownText && mCurrentImg && mNextText)) {
        fields.Fail("a map item needs at least mIcon, mGetBtn, mCountDownText, mCurrentImg and mNextText");
    }
}

void NewMapCityItem::OnCreated() {
    mIcon->onClick.Add(this, &NewMapCityItem::OnIconClick);
    mGetBtn->onClick.Add(this, &NewMapCityItem::OnGetButtonEvent);
}

void NewMapCityItem::OnDisabled() {
    // An item that is hidden and shown again hears no countdown until InitWithDataSource registers
    // it anew.
    StopListening();
}

void NewMapCityItem::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
    tween::Kill(_tweener);
}

void NewMapCityItem::StopListening() {
    if (listenedCityId == 0) return;
    // Uses the remembered id and not _dataSource, because InitWithDataSource has already put the
    // new city there when it calls this. The callbacks must be the same pair that was added.
    Hub().RemoveCityCountDownLister(listenedCityId, {this, &NewMapCityItem::OnCountDownUpdate},
                                    {this, &NewMapCityItem::OnCountDownEnd});
    listenedCityId = 0;
}

void NewMapCityItem::InitWithDataSource(const GameCenter::SmallCityInfo& dataSource) {
    _dataSource = dataSource;
    const t_cityBean& row = *dataSource.cityData;
    // A rebuilt item would otherwise hear every second twice.
    StopListening();
    Hub().AddCityCountDownLister(dataSource.cityId, {this, &NewMapCityItem::OnCountDownUpdate},
                                 {this, &NewMapCityItem::OnCountDownEnd});
    listenedCityId = dataSource.cityId;

    const bool isUnLock = dataSource.isUnLock;
    // First sets every part for a plainly finished or plainly locked city. The branches below
    // change only what differs, so a reused item keeps nothing from its earlier state.
    SetShown(mIconMask, !isUnLock);
    SetShown(mLock, !isUnLock);
    if (mProgressBg) mProgressBg->SetActive(!isUnLock);
    SetShown(mNextViewBg, !isUnLock);
    SetShown(mCountDownBg, isUnLock);
    ShowHint(LanguageType::Finish_Previous_Area, kHintWidth);
    mIcon->SetInteractable(isUnLock);
    const Sprite* picture = ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/City", row.m_cityIcon);
    if (Image* icon = mIcon->GetImage()) icon->SetSprite(picture);
    if (mIconMask) mIconMask->SetSprite(picture);
    if (mName) mName->SetText(DisplayName(row.m_cityName));
    // Stops a bounce left from the last refresh and puts the marker back at its base height; the
    // branches for the current city start it again.
    EndCurrentImgAnimation();

    const bool isCurrent = dataSource.cityId == Account().CurCityId();
    const BigCityData& world = Account().GetBigCityData(dataSource.bigCityId);
    // Null when the world has no city in progress, which is the case that leads on to the check
    // for a new world.
    const t_cityBean* inProgress = BeanManager::Instance().GetCityBean(world.proCityId());
    if (isUnLock) return ShowFinished(isCurrent);

    SetShown(mCurrentImg, false);
    SetShown(mWaitForGetImg, false);
    if (world.proCityId() == dataSource.cityId) return ShowInProgress(isCurrent);
    if (inProgress) {
        // Waiting for the city before it.
        SetShown(mNextViewBg, inProgress->m_nextCityId == dataSource.cityId);
        if (mProgressBg) mProgressBg->SetActive(false);
        return;
    }

    // From here on the city is unfinished and its world has none in progress, so only the world's
    // first city can have something to show.
    const std::vector<GameCenter::SmallCityInfo> cities =
        GameCenter::Instance().GetCityInfoForBig(dataSource.bigCityId);
    const bool isFirstOfWorld = !cities.empty() && cities.front().cityId == dataSource.cityId;
    if (dataSource.bigCityId < 1 || !isFirstOfWorld) {
        // Locked: nothing to say about it yet.
        if (mProgressBg) mProgressBg->SetActive(false);
        SetShown(mNextViewBg, false);
        return;
    }
    const auto previous = GameCenter::Instance().GetCityInfoForBig(dataSource.bigCityId - 1);
    const auto finished = std::ranges::count_if(previous, &GameCenter::SmallCityInfo::isUnLock);
    if (mProgressBg) mProgressBg->SetActive(false);
    // The world can be entered. With three finished cities in the world before, the icon becomes a
    // live button; with two, the hint below says what is still needed.
    if (finished >= kCitiesToOpenAWorld) {
        SetShown(mIconMask, false);
        SetShown(mLock, false);
        SetShown(mNextViewBg, false);
        mIcon->SetInteractable(true);
        // NewMapWindow observes this and raises its bouncing notice.
        EventManager::Instance().PostNotification(NotificationKey::UnlockNewWorld);
    } else {
        SetShown(mNextViewBg, true);
        ShowHint(LanguageType::Finish_previous_3rd_area_to_unlock, kNewWorldHintWidth);
        mIcon->SetInteractable(false);
    }
}

void NewMapCityItem::ShowFinished(bool isCurrent) {
    // The countdown may already be running or already be over when the item is drawn, so its state
    // is asked for here and not awaited from a signal.
    CheckCanCountDown();
    if (mGetRewardText) mGetRewardText->SetText(NumberExt::FormatKM(_dataSource.cityData->m_EarningCount, 1));
    SetShown(mCurrentImg, isCurrent);
    // Of the finished cities, the one being played carries the marker and the others carry this
    // image instead.
    SetShown(mWaitForGetImg, !isCurrent);
    if (isCurrent) BeginCurrentImgAniamtion();
}

void NewMapCityItem::ShowInProgress(bool isCurrent) {
    const t_cityBean& row = *_dataSource.cityData;
    SetShown(mIconMask, false);
    SetShown(mLock, false);
    if (mProgressBg) mProgressBg->SetActive(true);
    SetShown(mNextViewBg, false);
    mIcon->SetInteractable(true);

    GameData& data = GameData::Instance();
    const int cleanerLevel = Account().GetBigCityData(_dataSource.bigCityId).CleanerLv();
    int collected = 0;
    // The city being played is counted from the data in memory, and another one from its archived
    // data.
    if (isCurrent && data.curCityData) {
        collected = static_cast<int>(data.curCityData->dataModel().GarbageCollected.size());
    } else {
        collected =
            static_cast<int>(Archive::Instance().GetCityData(_dataSource.cityId)->dataModel().GarbageCollected.size());
    }
    SetPro(Share(collected, row.m_garbageCount));
    // The bar and the text measure different things. With 30 of 120 pieces collected and cleaner
    // level 4 of 10, the bar fills to a quarter while the text reads 4/10.
    if (mProgressText) mProgressText->SetText(fmt::format("{}/{}", cleanerLevel, row.m_CleanerMaxLv));
    SetShown(mCurrentImg, isCurrent);
    if (isCurrent) BeginCurrentImgAniamtion();
}

void NewMapCityItem::ShowHint(LanguageType text, float width) {
    mNextText->SetText(ToLanguageValue(text));
    if (!mNextTextBg) return;
    RectTransform& rect = mNextTextBg->Owner().GetOrAddComponent<RectTransform>();
    // Only the width follows the text; the height set in the model is kept.
    rect.SetSize({width, rect.Height()});
}

void NewMapCityItem::OnIconClick() {
    // The world is changed only for a city of another world. For one in the present world a tap
    // just closes the map.
    if (_dataSource.bigCityId != Account().CurBigCityId()) GameCenter::Instance().ChangeBigCity(_dataSource.bigCityId);
    WindowManager::Instance().CloseWindow(WindowNames::NewMapWindow);
}

void NewMapCityItem::OnGetButtonEvent() {
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::City_BtnClick_GetRewards);
    const t_cityBean& row = *_dataSource.cityData;
    WindowManager::Instance().ShowWindow(
        WindowNames::NewMapAlertWindow, false, WindowLayer::Hud, {},
        {row.m_EarningCount, Action{this, &NewMapCityItem::OnAlertClose}, row.m_cityName});
}

void NewMapCityItem::OnAlertClose() {
    ButtonExtension::GrayButtonAndSubImages(*mGetBtn);
    // Saves the time of this reward, from which CheckCountDown works out what is left. Without it
    // a later run would count from the reward before.
    Account().SetUnlockSmallCityTime(_dataSource.cityId);
    SetShown(mCountDownTextBg, true);
    if (NewCityWindowCountDown* countDown = Hub().GetLastNewCityWindowCountDown(_dataSource.cityId)) {
        // Starts a full period and reports it at once, so the label need not wait for the first
        // tick.
        countDown->ReCountDown();
    }
    Hub().ChekcIsCanHiddenMapNotice();
}

void NewMapCityItem::CheckCanCountDown() {
    const NewCityWindowCountDown* countDown = Hub().GetLastNewCityWindowCountDown(_dataSource.cityId);
    // A missing countdown is treated like a finished one: the reward is shown as ready.
    if (countDown && countDown->isOnCountDown) {
        // Fills the label straight away, which would otherwise hold its old text until the next
        // tick.
        OnCountDownUpdate(countDown->LastTime);
        SetShown(mCountDownTextBg, true);
        ButtonExtension::GrayButtonAndSubImages(*mGetBtn);
    } else {
        OnCountDownEnd();
    }
}

void NewMapCityItem::OnCountDownUpdate(int count) {
    mCountDownText->SetText(NumberExt::FormatMMSS(std::max(count, 0)));
}

void NewMapCityItem::OnCountDownEnd() {
    SetShown(mCountDownTextBg, false);
    ButtonExtension::ClearButtonGary(*mGetBtn);
}

void NewMapCityItem::SetPro(float pro) {
    if (!mProgress) return;
    mProgress->SetValue(pro);
    mProgress->SetValue(0);
    // Ends a fill still under way from an earlier refresh, so that two tweens do not drive the
    // same slider.
    tween::KillAll(*mProgress);
    tween::SliderValue(
        *mProgress,
        {.to = std::min(pro, 1.0f), .seconds = kProgressSeconds, .ease = Ease::Linear, .clock = Clock::Real});
}

void NewMapCityItem::BeginCurrentImgAniamtion() {
    RectTransform& marker = mCurrentImg->Owner().GetOrAddComponent<RectTransform>();
    tween::Kill(_tweener);
    // The marker moves only up and down, from 231.7 to 331.7 and back, and keeps the x it has in
    // the model. The loop has no end of its own; EndCurrentImgAnimation or OnDestroyed must kill
    // it.
    const float x = marker.AnchoredPosition().x;
    _tweener = tween::AnchoredPosition(marker, {.from = Vec2{x, kMarkerY},
                                                .to = Vec2{x, kMarkerY + kMarkerRise},
                                                .seconds = kBounceSeconds,
                                                .ease = Ease::InOutSine,
                                                .clock = Clock::Real,
                                                .loops = tween::kForever,
                                                .yoyo = true});
}

void NewMapCityItem::EndCurrentImgAnimation() {
    tween::Kill(_tweener);
    RectTransform& marker = mCurrentImg->Owner().GetOrAddComponent<RectTransform>();
    // Killing the tween leaves the marker wherever the bounce had brought it, so its height is
    // restored by hand.
    marker.SetAnchoredPosition({marker.AnchoredPosition().x, kMarkerY});
}

void NewMapCityItem::OnDiamondFlying() {
    mIcon->SetEnabled(false);
}

void NewMapCityItem::OnDiamondFlyingEnd() {
    mIcon->SetEnabled(true);
}

void NewMapCityItem::OnFlyEnd() {
    EventManager::Instance().PostNotification(NotificationKey::NewMapDiamondFlyEnd);
}

KERBSIDE_COMPONENT(NewMapCityItem);

// --- NewMapCityControl ---

void NewMapCityControl::Describe(Fields& fields) {
    fields("mSteps", mSteps);
    fields("mDefaultItems", mDefaultItems);
    fields("mPos", mPos);
    // The world number comes from the scene, which is how one class serves each page.
    fields("_cityId", _cityId);
    if (fields.IsReading() && !mDefaultItems) fields.Fail("mDefaultItems must name the item template");
}

void NewMapCityControl::OnCreated() {
    _dataSource = GameCenter::Instance().GetCityInfoForBig(_cityId);
    // The template only serves to be cloned and must not appear as a city itself, so each copy is
    // switched on after cloning.
    if (mDefaultItems) mDefaultItems->Owner().SetActive(false);
}

void NewMapCityControl::RefreshUI() {
    _dataSource = GameCenter::Instance().GetCityInfoForBig(_cityId);
    // Items destroyed elsewhere leave empty handles behind; dropping them first makes the count
    // below true and keeps the loops from using a dead item.
    std::erase_if(mItems, [](const Handle<NewMapCityItem>& item) { return !item; });
    // Equal counts are enough to reuse the items, since InitWithDataSource sets each one up afresh
    // for whatever city it is given.
    if (mItems.size() == _dataSource.size()) {
        for (size_t i = 0; i < mItems.size(); ++i) {
            mItems[i]->Owner().SetActive(true);
            mItems[i]->InitWithDataSource(_dataSource[i]);
        }
    } else {
        for (const Handle<NewMapCityItem>& item : mItems) item->Owner().Destroy();
        mItems.clear();
        GameObject& templateObject = mDefaultItems->Owner();
        for (size_t i = 0; i < _dataSource.size(); ++i) {
            GameObject& copy = templateObject.Clone(templateObject.Parent());
            copy.SetActive(true);
            auto* item = copy.GetComponent<NewMapCityItem>();
            item->InitWithDataSource(_dataSource[i]);
            // A city beyond the end of mPos, or with an empty entry there, stays where the
            // template stands.
            if (i < mPos.size() && mPos[i]) {
                const auto* point = mPos[i]->GetComponent<RectTransform>();
                if (point) copy.GetOrAddComponent<RectTransform>().SetAnchoredPosition(point->AnchoredPosition());
            }
            mItems.emplace_back(item);
        }
    }
    // A world of n cities has n - 1 stretches of road.
    for (size_t i = std::max<size_t>(_dataSource.size(), 1) - 1; i < mSteps.size(); ++i) {
        // With five cities the loop starts at index 4, leaving steps 0 to 3 in view. With no
        // cities the max keeps the unsigned subtraction from wrapping, and every step is hidden.
        if (mSteps[i]) mSteps[i]->Owner().SetActive(false);
    }
}

KERBSIDE_COMPONENT(NewMapCityControl);

}  // namespace kerbside
