/*
 * Shows and hides one text bubble in answer to four notifications, with one text for a new world
 * and another for free gems. Both texts share the bubble, so the hiding handlers read the text it
 * holds to tell whether it is theirs to hide. The hub's isCanShowNew flag, polled in OnFrame, is a
 * second way to raise the new-world text, and ShowBubble does the drawing for both.
 */
#include "game/map/MainMapNotice.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventManager.h"
#include "game/currency/CityBuildRewardManager.h"

namespace kerbside {

namespace {

constexpr float kBubbleSeconds = 0.5f, kBubblePadding = 50;

CityBuildRewardManager& Hub() {
    return CityBuildRewardManager::Instance();
}

}  // namespace

void MainMapNoticeControl::Describe(Fields& fields) {
    fields("mNoticeAnimationBg", mNoticeAnimationBg);
    fields("mNoticeText", mNoticeText);
    if (fields.IsReading() && !(mNoticeAnimationBg && mNoticeText)) {
        fields.Fail("mNoticeAnimationBg and mNoticeText must name the bubble and its text");
    }
}

void MainMapNoticeControl::OnCreated() {
    mNoticeAnimationBg->Owner().SetActive(false);
    EventManager& notices = EventManager::Instance();
    using Notice = MainMapNoticeControl;
    notices.AddObserver(NotificationKey::OnCityUnlockNotification, this, &Notice::OnCityNew);
    notices.AddObserver(NotificationKey::OnCityUnLockHiddenKey, this, &Notice::OnCityNewHidden);
    notices.AddObserver(NotificationKey::OnCityWindowCanGetReward, this, &Notice::OnCityRewardCanGet);
    notices.AddObserver(NotificationKey::OnCityCanGetRewardHiddenKey, this, &Notice::OnCityGetRewardHidden);
    // Comes last, so that whatever it posts finds the four observers already in place.
    Hub().CalculateOffLineDiamondReward();
}

void MainMapNoticeControl::OnFrame() {
    if (Hub().isCanShowNew) OnCityNew();
    if (!isShow) Hub().ChekcIsCanHiddenMapNotice();
}

void MainMapNoticeControl::OnEnabled() {
    if (_tweener) _tweener->Resume();
}

void MainMapNoticeControl::OnDisabled() {
    if (_tweener) _tweener->Pause();
}

void MainMapNoticeControl::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

bool MainMapNoticeControl::Holds(LanguageType text) const {
    return mNoticeText->GetText().find(ToLanguageValue(text)) != std::string::npos;
}

void MainMapNoticeControl::OnCityNew() {
    // OnFrame calls this on every frame while isCanShowNew is set. Without the early return the
    // opening tween would restart each time and never finish.
    if (isShow && Holds(LanguageType::NEW_WORLD)) return;
    ShowBubble(LanguageType::NEW_WORLD);
}

void MainMapNoticeControl::OnCityRewardCanGet() {
    // isShow stays set, so this text appears only if no bubble has been shown before.
    if (!isShow) ShowBubble(LanguageType::FREE_GEMS);
}

void MainMapNoticeControl::OnCityNewHidden() {
    if (!Holds(LanguageType::NEW_WORLD)) return;
    mNoticeAnimationBg->Owner().SetActive(false);
    // Left set, the flag would make OnFrame go on calling OnCityNew.
    Hub().isCanShowNew = false;
}

void MainMapNoticeControl::OnCityGetRewardHidden() {
    if (Holds(LanguageType::FREE_GEMS)) mNoticeAnimationBg->Owner().SetActive(false);
}

void MainMapNoticeControl::ShowBubble(LanguageType text) {
    isShow = true;
    mNoticeAnimationBg->Owner().SetActive(true);
    mNoticeText->SetText(ToLanguageValue(text));
    const float height = mNoticeAnimationBg->Height();
    mNoticeAnimationBg->SetSize({0, height});
    // The bubble opens from width 0 to the text's width plus the padding: a text 200 wide ends at
    // 250.
    const float width =
        KQBaseCore::AutoFetchTextLength::FetchWidthWithText(mNoticeText->GetText(), mNoticeText->FontSize());
    tween::Kill(_tweener);
    _tweener =
        tween::SizeDelta(*mNoticeAnimationBg, {.to = Vec2{width + kBubblePadding, mNoticeAnimationBg->SizeDelta().y},
                                               .seconds = kBubbleSeconds,
                                               .clock = Clock::Real});
}

KERBSIDE_COMPONENT(MainMapNoticeControl);

}  // namespace kerbside
