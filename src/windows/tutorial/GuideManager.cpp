/*
 * Keeps one shared queue of tutorial steps and runs its front step until that step ends or is
 * dropped. BeginGuide queues a step, StartNext freezes game time and raises the begin signal, and
 * EndGuide or DropGuide takes the step out and goes through Resume to the next. The tutorial
 * window listens to the signals and calls HoldPause in its updates, so the pause follows building
 * previews.
 */
#include "windows/tutorial/GuideManager.h"

#include <deque>

#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "framework/base/UtilsLog.h"
#include "framework/windows/Window.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

namespace {

constexpr int kTutorialCityId = 1;
constexpr bool kOpenGuide = true;
constexpr GuideStepType kStepsSwitchedOff[] = {GuideStepType::TapScreenToSpeedUp, GuideStepType::LimittedWatchAdsReward,
                                               GuideStepType::OpenSkinWindow, GuideStepType::BuildingReward};

struct GuideState {
    std::deque<GuideStepType> queue;  // The running step first.
    GuideStepType currentType = GuideStepType::None;
    bool isOnGuide = false;
    bool holdsPause = false;  // The pause is the tutorial's to release.
    Signal<GuideStepType> onBegin, onEnd;
    Signal<> onHidden;
    UiMaterial material = UiMaterial::Default;
};

GuideState& State() {
    return Global<GuideState>();
}

std::vector<std::string>& FinishedSteps() {
    return GameData::Instance().commonData.DataSource().CurrentGuideStep;
}

// The enum's number as text, so LevelUp is saved as "2"; reordering the enum would make saved
// progress mean other steps.
std::string SavedName(GuideStepType type) {
    return std::to_string(static_cast<int>(type));
}

void StartNext() {
    GuideState& state = State();
    if (state.isOnGuide || state.queue.empty()) return;
    state.currentType = state.queue.front();
    state.isOnGuide = true;
    // HoldPause does nothing unless isOnGuide is set, so the flag goes first.
    GuideManager::HoldPause();
    state.onBegin(state.currentType);
}

void Resume() {
    GuideState& state = State();
    if (state.isOnGuide) return;  // A listener has begun another step.
    state.currentType = GuideStepType::None;
    // Time is released only if the tutorial holds it; a waiting step then takes the pause again in
    // StartNext.
    if (std::exchange(state.holdsPause, false)) Time::SetScale(1);
    StartNext();
}

}  // namespace

bool GuideManager::IsFinished(GuideStepType type) {
    return std::ranges::count(FinishedSteps(), SavedName(type)) > 0;
}

// BeginGuide checks neither the city nor the switched-off steps, so a caller that cares asks here
// first.
bool GuideManager::CanShowGuide(GuideStepType type) {
    return kOpenGuide && std::ranges::count(kStepsSwitchedOff, type) == 0 &&
           GameData::Instance().commonData.CurCityId() == kTutorialCityId && !IsFinished(type);
}

void GuideManager::BeginGuide(GuideStepType type) {
    GuideState& state = State();
    // The running step stays at the front of the queue, so this also refuses to queue it twice.
    if (state.onBegin.Count() == 0 || std::ranges::count(state.queue, type) > 0 || IsFinished(type)) return;
    state.queue.push_back(type);
    StartNext();
}

void GuideManager::EndGuide(GuideStepType type) {
    if (IsFinished(type)) return;
    // Recorded before onEnd is raised, so listeners already find the step finished.
    FinishedSteps().push_back(SavedName(type));

    GuideState& state = State();
    std::erase(state.queue, type);
    if (state.isOnGuide && state.currentType != type) return;  // It was done out of turn; the running step goes on.
    state.isOnGuide = false;
    state.onEnd(type);
    Resume();
}

void GuideManager::DropGuide() {
    GuideState& state = State();
    if (!std::exchange(state.isOnGuide, false)) return;
    state.queue.pop_front();
    Resume();
}

void GuideManager::HoldPause() {
    GuideState& state = State();
    if (!state.isOnGuide) return;
    const MainWindow* main = MainWindow::Find();
    const bool shouldHold = !(main && main->isInPreView);
    if (shouldHold) {
        Time::SetScale(0);
    } else if (state.holdsPause) {
        Time::SetScale(1);
    }
    state.holdsPause = shouldHold;
}

void GuideManager::HiddenGuideWindowViewButNotEndGuide() {
    State().onHidden();
}

GuideStepType GuideManager::currentType() {
    return State().currentType;
}

bool GuideManager::isOnGuide() {
    return State().isOnGuide;
}

Signal<GuideStepType>& GuideManager::OnGuideBegin() {
    return State().onBegin;
}

Signal<GuideStepType>& GuideManager::OnGuideEnd() {
    return State().onEnd;
}

Signal<>& GuideManager::OnHiddenGuideViewButNotEnd() {
    return State().onHidden;
}

UiMaterial& GuideManager::mGuideMaterial() {
    return State().material;
}

bool GuideManager::OverLap(const GameObject& go, Vec2 worlPos) {
    const auto* rect = go.GetComponent<RectTransform>();
    if (!rect) UtilsLog::LogError("Get Pos Error");
    return rect && IsPointInRectangle(worlPos, rect->WorldCorners());
}

bool GuideManager::IsPointInRectangle(Vec2 P, const std::array<Vec3, 4>& rectCorners) {
    return IsPointInRectangle(P, rectCorners[0], rectCorners[1], rectCorners[2], rectCorners[3]);
}

// The corners must go round the rectangle in order, in either direction. Inside, the cross
// products for opposite sides share a sign: in the unit square (0,0), (0,1), (1,1), (1,0), the
// point (2,0.5) gives -2 and 1 for the first pair, so it is outside. A point on an edge gives 0
// and fails.
bool GuideManager::IsPointInRectangle(Vec2 P, Vec2 A, Vec2 B, Vec2 C, Vec2 D) {
    return Cross(B - A, P - A) * Cross(D - C, P - C) > 0 && Cross(A - D, P - D) * Cross(C - B, P - B) > 0;
}

}  // namespace kerbside
