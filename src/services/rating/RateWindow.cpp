/*
 * Shows the rating window and acts on the number of stars. A tap on a star redraws the row and
 * sends the count as a window message; the window keeps it and enables the rate button. Pressing
 * that button either opens the store and closes, or swaps the buttons for the feedback pair. Both
 * ways mark the player as having rated, which stops RateManager from asking again.
 */
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/events/EventDispatcher.h"
#include "framework/resources/ResHelper.h"
#include "framework/windows/WindowManager.h"
#include "services/Links.h"
#include "services/analytics/AnalyticsEventID.h"
#include "services/rating/RateManager.h"

namespace kerbside {
namespace {

/// The row of five stars. It tells its window how many are lit.
class StarsArea final : public Area {
public:
    void AddUIEventListener() override;
    void Show() override;

private:
    /// Lights the stars up to this index.
    void OnStartsTapped(int idx);

    static constexpr int kStarCount = 5;
    Ui<Button> stars[kStarCount] = {
        {this, "Star1"}, {this, "Star2"}, {this, "Star3"}, {this, "Star4"}, {this, "Star5"}};
};

/// Asks for a rating. A good one leads to the store; any other turns the window into an offer to write to us.
class RateWindow final : public Window {
public:
    static constexpr int kStarsChosen = 105;  // Their number.

    void AddUIEventListener() override;
    void Init(std::string_view windowName) override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void HandleMessage(int msgId, const Payload& paras) override;
    void Destroy() override;

private:
    void OnLater();
    void OnRate();
    void OnFeedBack();
    void SetFeedbackView(bool feedback);

    Ui<Button> ui_Close{this, "Close"};
    Ui<Button> ui_RateBtn{this, "RateBtn"};
    Ui<Button> ui_FeedBack{this, "FeedBack"};
    Ui<Button> ui_TopClose{this, "TopClose"};
    Ui<GameObject> ui_StarsArea{this, "StarsArea"};
    Owned<StarsArea> starsArea;
    int starCount = 0;
};

void StarsArea::AddUIEventListener() {
    // The index is captured by value, so each button keeps its own number from 0 to 4.
    for (int i = 0; i < kStarCount; ++i) stars[i]->onClick.Add(this, [this, i] { OnStartsTapped(i); });
}

void StarsArea::Show() {
    Area::Show();
    // No index is at or below -1, so this darkens the whole row. It also sends a count of 0.
    OnStartsTapped(-1);
}

void StarsArea::OnStartsTapped(int idx) {
    constexpr std::string_view kAtlas = "SpriteAtlas/Rate", kDarkStar = "Img-heixing", kLitStar = "img-huangxing";
    for (int i = 0; i < kStarCount; ++i) {
        // A tap on the third star has index 2: stars 0, 1 and 2 are lit, and the message below
        // carries 3.
        stars[i]->GetImage()->SetSprite(
            ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, i <= idx ? kLitStar : kDarkStar));
    }
    WindowManager::Instance().SendWindowMessage(WindowNames::RateWindow, RateWindow::kStarsChosen, {idx + 1});
}

void RateWindow::AddUIEventListener() {
    ui_Close->onClick.Add(this, &RateWindow::OnLater);
    ui_RateBtn->onClick.Add(this, &RateWindow::OnRate);
    ui_TopClose->onClick.Add(this, [this] { Close(); });
    ui_FeedBack->onClick.Add(this, &RateWindow::OnFeedBack);
}

void RateWindow::Init(std::string_view /*windowName*/) {
    // Must come before Show, which uses the area without a check.
    starsArea = Area::Create<StarsArea>(*ui_StarsArea, *this);
}

void RateWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    starsArea->Show();
    // Has to follow the stars' Show. HandleMessage enables the button for any count, even the 0
    // sent from there, so the other order could leave it enabled with no star chosen.
    ui_RateBtn->SetInteractable(false);
    SetFeedbackView(false);
}

void RateWindow::HandleMessage(int msgId, const Payload& paras) {
    // Anything but a single value under this id is ignored, so the count can be read below without
    // a further check.
    if (msgId != kStarsChosen || paras.Size() != 1) return;
    starCount = paras[0].AsInt();
    ui_RateBtn->SetInteractable(true);
}

void RateWindow::Destroy() {
    Window::Destroy();
    starsArea->Destroy();
}

void RateWindow::OnLater() {
    Close();
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Comment_BtnClick_Later);
}

void RateWindow::OnRate() {
    constexpr int kFewestStarsForStore = 4;
    // Three stars keep the window open with the feedback buttons; four or five go to the store and
    // close it.
    if (starCount < kFewestStarsForStore) {
        SetFeedbackView(true);
    } else {
        RateManager::ShowRateView();
        Close();
    }
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Comment_BtnClick_Rate, {starCount});
    // For a low rating this is the only place that stores the mark. Without it the prompt would
    // return although the player has answered.
    Settings::Get().SetInt(RateManager::userIsRate, 1);
    Settings::Get().Save();
}

void RateWindow::OnFeedBack() {
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Comment_BtnClick_FeedBack);
    SendEmailManager::SendEmail();
    Close();
}

// Exactly one pair of buttons is active at a time: Close and RateBtn while rating, TopClose and
// FeedBack afterwards.
void RateWindow::SetFeedbackView(bool feedback) {
    ui_Close->Owner().SetActive(!feedback);
    ui_RateBtn->Owner().SetActive(!feedback);
    ui_TopClose->Owner().SetActive(feedback);
    ui_FeedBack->Owner().SetActive(feedback);
}

KERBSIDE_WINDOW(RateWindow);

}  // namespace
}  // namespace kerbside
