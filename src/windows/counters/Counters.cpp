/*
 * Keeps the coin, diamond and fragment counters in step with the game data and animates them.
 * Showing a counter subscribes it to its signal, and each change rewrites the text while the
 * counter is visible; notices that a flying reward has landed make the icon pulse. The diamond
 * counter can also bounce its add button in a loop. Pop-up windows use the coin and diamond
 * counters as a pair, and share a slide that darkens what lies behind.
 */
#include "windows/counters/Counters.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventManager.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/util/NumberExt.h"
#include "windows/Shortcuts.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr float kGemPulseScale = 0.9f, kGemPulseSeconds = 0.5f;
constexpr float kCoinPulseScale = 0.8f, kCoinPulseSeconds = 0.3f;
constexpr float kSecondsBetweenBounces = 3;
constexpr float kPopUpSlideSeconds = 0.3f, kPopUpDarkness = 0.8f;

}  // namespace

void CounterArea::Show() {
    Area::Show();
    // The resting scale is measured only while there is no pulse tween, since a pulse in progress
    // would pass off a passing size as the normal one.
    if (!tweener) defaultScale = ui_Icon->LocalScale();
}

void CounterArea::Follow(Signal<int>& changed) {
    // Removing first keeps a counter that is shown repeatedly down to one subscription.
    changed.RemoveAll(this);
    changed.Add(this, &CounterArea::Refresh);
}

void CounterArea::Refresh(int count) {
    // Changes are dropped while the counter is hidden, which is why the coin and diamond counters
    // read the current count again when shown.
    if (rootObj && rootObj->IsActiveSelf()) ui_Amount->SetText(NumberExt::FormatKM(count, 1));
}

void CounterArea::Pulse(float fromScale, float seconds) {
    tween::Kill(tweener);
    // The pulse starts from the stored resting scale, not the current one, so pulses in quick
    // succession cannot shrink the icon step by step. A resting scale of 1 starts at 0.9 for gems
    // and 0.8 for coins.
    tweener = tween::Scale(*ui_Icon, {.from = defaultScale * fromScale,
                                      .to = defaultScale,
                                      .seconds = seconds,
                                      .ease = Ease::OutElastic,
                                      .clock = Clock::Real});
}

void CoinArea::AddUIEventListener() {
    EventManager::Instance().AddObserver(NotificationKey::OnGetCoinAnimationEnd, this,
                                         [this] { Pulse(kCoinPulseScale, kCoinPulseSeconds); });
}

void CoinArea::Show() {
    CounterArea::Show();
    Follow(GameData::Instance().onCoinCountChanged);
    Refresh(GameData::Instance().CurrentWorld().CoinCount());
}

void DiamondArea::AddUIEventListener() {
    ui_DiamondAddBtn->onClick.Add(this, [] { onDiamondAddBtnClicked(); });
    EventManager& notices = EventManager::Instance();
    notices.AddObserver(NotificationKey::OnGetDiamondAnimationEnd, this,
                        [this] { Pulse(kGemPulseScale, kGemPulseSeconds); });
    notices.AddObserver(NotificationKey::OnShopWindowCanGetFreeDiamond, this, &DiamondArea::BeginAnimationOfAddButton);
    notices.AddObserver(NotificationKey::OnShopWindowCannotGetFreeDiamond, this, &DiamondArea::EndAnimation);
}

void DiamondArea::Show() {
    CounterArea::Show();
    Follow(GameData::Instance().onDiamondCountChanged);
    Refresh(Account().DiamondCount());
    if (!isShowDiamondAddBtn) ui_DiamondAddBtn->Owner().SetActive(false);
}

void DiamondArea::onDiamondAddBtnClicked() {
    DispatchSound(AudioSourceType::sound_shop);
    Dispatch(AnalyticsEventID::Main_BtnClick_Shop, {Account().CurCityId()});
    OpenOnHud(WindowNames::ShopWindow);
}

void DiamondArea::BeginAnimationOfAddButton() {
    // The notice can arrive while the button is hidden or unwanted. The same test ends the loop if
    // the button has been hidden during a rest.
    if (!isShowDiamondAddBtn || !ui_DiamondAddBtn || !ui_DiamondAddBtn->Owner().IsActiveSelf()) return;
    // Ending the previous round first keeps repeated notices from running several loops at once.
    EndAnimation();
    // The bounce and the rest start each other in turn: 2 seconds of bouncing and 3 of rest make a
    // round of about 5 seconds, until EndAnimation breaks it.
    const auto rest = [this] {
        timer = TimerTween::Delay(kSecondsBetweenBounces, {this, &DiamondArea::BeginAnimationOfAddButton})
                    .SetUseRealTime(true)
                    .Start();
    };
    addTweener = tween::PunchScale(ui_DiamondAddBtn->Owner(), {.punch = {0.3f, 0.3f, 0},
                                                               .seconds = 2,
                                                               .vibrato = 5,
                                                               .elasticity = 0.15555556f,
                                                               .ease = Ease::OutBounce,
                                                               .clock = Clock::Real,
                                                               .onComplete = {this, rest}});
}

void DiamondArea::EndAnimation() {
    // The loop waits either in the timer or in the tween, so both must be stopped. The scale is
    // then reset because a bounce cut short leaves the button at an odd size.
    TimerTween::Cancel(timer);
    tween::Kill(addTweener);
    ui_DiamondAddBtn->Owner().SetLocalScale(Vec3{1});
}

void FragmentArea::AddUIEventListener() {
    ui_FragmentAddBtn->onClick.Add(this, [] { OpenOnHud(WindowNames::SlotsWindow); });
}

void FragmentArea::Show() {
    CounterArea::Show();
    Follow(GameData::Instance().OnSlotsPiecesCountChange);
}

void FragmentArea::Update() {
    // Checked every frame, so the button appears once the slots are unlocked, even with the
    // counter already on screen.
    if (isShowAddBtn) ui_FragmentAddBtn->Owner().SetActive(Account().isUnlockMainWindowSlots() == 1);
}

void FragmentArea::OnFragmentFlyEnd() {
    Pulse(kGemPulseScale, kGemPulseSeconds);
}

void PopUpPurses::Create(Window& owner, GameObject& coins, GameObject& diamonds, bool hasAddButton) {
    coinArea = Area::Create<CoinArea>(coins, owner);
    diamondArea = Area::Create<DiamondArea>(diamonds, owner);
    // This must be set before Show, which hides the button according to it.
    diamondArea->isShowDiamondAddBtn = hasAddButton;
    Show();
}

void PopUpPurses::Show() {
    coinArea->Show();
    diamondArea->Show();
}

void PopUpPurses::Destroy() {
    // The areas are tested because the owner may be destroyed without Create having run.
    if (coinArea) coinArea->Destroy();
    if (diamondArea) diamondArea->Destroy();
}

void SlidePopUp(Window& popUp, bool in, Action onArrived) {
    const float width = popUp.rootObj->GetComponent<RectTransform>()->Width();
    RectTransform& panel = popUp.ui_AniBg->GetOrAddComponent<RectTransform>();
    panel.SetAnchoredPosition({0, 0});
    // A panel in a window 600 wide slides in from -600 to 0 and out from 0 to -600. The real clock
    // keeps it moving when game time is slowed or stopped.
    tween::AnchoredPosition(panel, {.from = Vec2{in ? -width : 0, 0},
                                    .to = Vec2{in ? 0 : -width, 0},
                                    .seconds = kPopUpSlideSeconds,
                                    .clock = Clock::Real,
                                    .onComplete = std::move(onArrived)});
    // The darkening is optional and runs alongside the slide for the same time. Only the slide
    // carries onArrived, so the callback does not depend on this image.
    if (Image* dark = popUp.rootObj->GetComponent<Image>()) {
        dark->SetColor({0, 0, 0, kPopUpDarkness});
        tween::Fade(*dark, {.from = in ? 0 : kPopUpDarkness,
                            .to = in ? kPopUpDarkness : 0,
                            .seconds = kPopUpSlideSeconds,
                            .clock = Clock::Real});
    }
}

}  // namespace kerbside
