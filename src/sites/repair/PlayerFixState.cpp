/*
 * Runs the truck's stay at a repair site as a chain of steps: Waiting, Building, Finishing,
 * Success, Leaving. Reason polls the garbage, the work left and the decorations and moves the
 * chain on up to Success; Act shows the success window and then leaves. Step changes go through
 * ChangeFixState, which carries the side effects of Success and Leaving. The site's building and
 * decoration objects are looked up on entry and either may be missing, in which case its step is
 * passed over. DoBeforeLeaving sets the chain back to Waiting, because entry does not.
 */
#include "sites/repair/PlayerFixState.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "game/GameCenter.h"
#include "services/analytics/AnalyticsEventID.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/cleaner/CleanerManager.h"
#include "simulation/garbage/GarbageManager.h"
#include "sites/decoration/DecorationProArea.h"
#include "sites/decoration/UIChooseDiyBuildingWindow.h"
#include "sites/repair/FixBuild.h"
#include "sites/repair/FixDecoration.h"
#include "sites/truck/Player.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

namespace {

constexpr float kFirstCheckSeconds = 3.5f;
constexpr float kCameraDelay = 1;

struct GarbageProgress {
    int collected = 0, total = 0;

    /// A site without garbage counts as cleared.
    float ShareOf(int count) const { return total > 0 ? static_cast<float>(count) / total : 1; }
};

GarbageProgress ProgressAt(std::string_view site) {
    int total = 0, remaining = 0;
    GarbageManager::Instance().GetGarbageProgress(site, total, remaining);
    return {total - remaining, total};
}

// Temporary cleaners build only while their boost lasts; of the other kinds, Normal and Gold
// qualify.
bool IsBuilder(const Cleaner& cleaner) {
    if (cleaner.Is(Cleaner::Kind::Temp)) return cleaner.BoostTimeLeft() > 0;
    return cleaner.Is(Cleaner::Kind::Normal) || cleaner.Is(Cleaner::Kind::Gold);
}

// A missing main window or quest area counts as idle, so that the success step cannot wait for a
// banner that does not exist.
bool IsQuestBannerIdle() {
    const MainWindow* main = MainWindow::Find();
    return !main || !main->questArea || main->questArea->isFinish();
}

}  // namespace

void PlayerFixState::InitTransitions() {
    AddTransitions({TransitionType::PlayerToMove});
}

void PlayerFixState::AddEventListeners() {
    EventDispatcher::Instance().AddListener(EventID::OnGarbageDestroy, this, &PlayerFixState::OnGarbageDestroy);
}

void PlayerFixState::RemoveEventListeners() {
    EventDispatcher::Instance().RemoveListener(EventID::OnGarbageDestroy, this, &PlayerFixState::OnGarbageDestroy);
}

void PlayerFixState::DoAfterEntering(const Payload& /*paras*/) {
    GameCenter& game = GameCenter::Instance();
    player.ShowMoveObj(false);
    AddEventListeners();
    isShowBuildingSuccessWindow = hasEnoughFixCleaner = false;
    restNumber = restUpNumber = addCoinNumber = useCoinNumber = addDiamondNumber = useDiamondNumber = 0;
    player.AddBuffer(BufferID::TemporaryStop);
    player.PlayOpen();
    delayCheckDuration = kFirstCheckSeconds;
    game.SwitchCameraToDIY(kCameraDelay);

    fixBuild = game.GetBuildForFix(player.targetBuidingName);
    fixDecoration = game.GetBuildForDecoration(player.targetBuidingName);
    if (fixBuild) {
        // A building with no work left goes straight to Finishing, without the wait of 3.5
        // seconds.
        if (fixBuild->workPro <= 0) RecordRebuilt();
        fixBuild->ShowInit(true);
    }
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Area_Enter, {player.targetBuidingName});
}

void PlayerFixState::DoBeforeLeaving() {
    PlayerState::DoBeforeLeaving();
    ChangeFixState(FixState::Waiting);
}

void PlayerFixState::Destroy() {
    RemoveEventListeners();
    PlayerState::Destroy();
}

void PlayerFixState::OnGarbageDestroy() {
    if (fixBuild) fixBuild->ShowFrame(ProgressAt(player.targetBuidingName).collected);
}

void PlayerFixState::Reason(float dt) {
    if (fixDecoration) ReportDecorationProgress();
    delayCheckDuration -= dt;

    const GameData& data = GameData::Instance();
    const std::string& site = player.targetBuidingName;
    switch (fixState) {
    case FixState::Waiting:
        if (delayCheckDuration > 0) break;
        // A site with no building, or with hasBuild off, has no hammering to wait for and is
        // recorded as rebuilt at once.
        if (!fixBuild || !fixBuild->hasBuild) {
            RecordRebuilt();
        } else if (data.IsDIYGarbageAllCollectedByIndex(site, fixBuild->buildBuildingIndex)) {
            ChangeFixState(FixState::Building);
        }
        break;
    case FixState::Building:
        if (fixBuild && fixBuild->workPro > 0) {
            SendBuilders();
            break;
        }
        // A site that is gone has nothing left to build.
        if (fixBuild) {
            fixBuild->ChangeState(1, true);
            fixBuild->listCleaner.clear();
        }
        RecordRebuilt();
        break;
    case FixState::Finishing:
        // The order of the tests matters: CheckIsAllSet may open the chooser, so it must run only
        // once all the garbage is collected.
        if (data.IsDIYGarbageAllCollected(site) && (!fixDecoration || fixDecoration->CheckIsAllSet())) {
            ChangeFixState(FixState::Success);
        }
        break;
    case FixState::Success:
    case FixState::Leaving: break;
    }
}

void PlayerFixState::Act(float /*dt*/) {
    if (fixState == FixState::Success && IsQuestBannerIdle()) {
        hasEnoughFixCleaner = false;
        GameCenter::Instance().duringBuidFinishShow = false;
        // Act runs repeatedly in this step, so the exchange lets ShowSuccess through once per
        // stay.
        if (!std::exchange(isShowBuildingSuccessWindow, true)) ShowSuccess();
        CleanerManager::Instance().WakeUpAllCleaner();
    } else if (fixState == FixState::Leaving) {
        Leave();
    }
}

void PlayerFixState::ReportDecorationProgress() {
    const GarbageProgress progress = ProgressAt(player.targetBuidingName);
    DecorationProArea::Markers markers;
    for (const FixDecoration::DecorationData& decoration : fixDecoration->listDecorationData) {
        if (decoration.isUnlock) continue;
        // A marker is the point on the site's whole progress at which the decoration is due: end
        // index 30 of 120 pieces gives 0.25.
        markers[decoration.name] = progress.ShareOf(decoration.unlokcIndexEnd);

        // With start 10, end 30 and 15 collected, the fill is 5 / 20 = 0.25, and it stays at 1
        // from 30 on. Nothing is sent until more than the start count is collected. The test for a
        // span of 0 avoids a division by zero.
        const int done = progress.collected - decoration.unlokcIndexStart;
        if (done <= 0) continue;
        const int span = decoration.unlokcIndexEnd - decoration.unlokcIndexStart;
        const float fill = span == 0 ? 0 : std::min(static_cast<float>(done) / span, 1.0f);
        WindowManager::Instance().SendWindowMessage(WindowNames::UIChooseDiyBuildingWindow,
                                                    UIChooseDiyBuildingWindow::kSetProgress,
                                                    {decoration.name, fill, fixDecoration->ButtonPosition(decoration)});
    }
    MainWindow::Send(MainWindow::kShowDecorationProgress,
                     {progress.ShareOf(progress.collected), Value::Of(std::move(markers))});
}

// Needs fixBuild to be set. listCleaner holds an entry per walk, so with 5 cleaners the sending
// stops at 6 entries while garbage is left to collect; when all of it is collected the limit no
// longer applies.
void PlayerFixState::SendBuilders() {
    const auto& cleaners = CleanerManager::Instance().allCleaner;
    hasEnoughFixCleaner = fixBuild->listCleaner.size() > cleaners.size() &&
                          !GameData::Instance().IsDIYGarbageAllCollected(player.targetBuidingName);
    if (hasEnoughFixCleaner) return;

    for (const auto& cleaner : cleaners) {
        if (!IsBuilder(*cleaner)) continue;
        // Set before the transition, so that the state being entered can already find its
        // building. Cleaners in other states get the building as well but are not moved; a later
        // call picks them up if they have reached a listed state.
        cleaner->fixBuild = fixBuild;
        switch (cleaner->fsm.CurStateType()) {
        case StateType::CleanerInit: cleaner->fsm.PerformTransition(TransitionType::CleanerToFly); break;
        case StateType::CleanerMoveBackToCar:
        case StateType::CleanerMoveToAnchor:
        case StateType::CleanerAnchor: cleaner->fsm.PerformTransition(TransitionType::CleanerFixForMoveTarget); break;
        default: break;
        }
    }
}

// Reached from entry, Waiting and Building, and possibly for a site recorded before, hence the
// check for a name already listed. Finishing follows even when there is no city to write to.
void PlayerFixState::RecordRebuilt() {
    if (CityData* city = GameData::Instance().curCityData.get()) {
        std::vector<std::string>& rebuilt = city->dataModel().fixBuildings;
        if (std::ranges::find(rebuilt, player.targetBuidingName) == rebuilt.end()) {
            rebuilt.push_back(player.targetBuidingName);
        }
    }
    ChangeFixState(FixState::Finishing);
}

void PlayerFixState::ChangeFixState(FixState next) {
    fixState = next;
    EventDispatcher& events = EventDispatcher::Instance();
    if (next == FixState::Success) {
        if (fixBuild) fixBuild->ShowInit(false);
        log::Info("restNumber:{} restUpNumber:{}", restNumber, restUpNumber);
        const std::pair<std::string_view, int> counters[] = {
            {AnalyticsEventID::Rest_Get_Num, restNumber},
            {AnalyticsEventID::Rest_Get_BtnClickNum, restUpNumber},
            {AnalyticsEventID::Resource_GetCash_Num, addCoinNumber},
            {AnalyticsEventID::Resource_GetDiamond_Num, addDiamondNumber},
            {AnalyticsEventID::Resource_ConsumeCash_Num, useCoinNumber},
            {AnalyticsEventID::Resource_ConsumeDiamond_Num, useDiamondNumber},
        };
        for (const auto& [event, count] : counters) events.DispatchEvent(event, {count, player.targetBuidingName});
        player.PlayClose();
    } else if (next == FixState::Leaving) {
        events.DispatchEvent(AnalyticsEventID::Area_Finish, {player.targetBuidingName});
    }
}

void PlayerFixState::ShowSuccess() {
    const GameObject* trigger = player.TargetTrigger();
    GameCenter::Instance().SwitchCameraToAround(trigger ? trigger->Find("cameraFollow") : nullptr);
    if (fixBuild) fixBuild->ShowComplete(true);
    MainWindow::Send(MainWindow::kHideCameraReset);

    // Only changes the step; the leaving itself is left to a later Act, outside the window's
    // button call. It also runs directly if the window does not open, so the truck is not stuck at
    // the site.
    const Action onNext{this, [this] { ChangeFixState(FixState::Leaving); }};
    if (!WindowManager::Instance().ShowWindow(WindowNames::BuildingSuccessWindow, false, WindowLayer::Hud, {},
                                              {onNext})) {
        onNext();
    }
}

// The target is released and the transition made before the city check, which must stay last:
// after it this state may no longer exist, so no member may be used.
void PlayerFixState::Leave() {
    GameData& data = GameData::Instance();
    data.commonData.SetUnlockSmallCityTime(data.commonData.CurCityId());
    player.ReleaseTarget();
    GameCenter::Instance().SwitchCameraToNormal(false, kCameraReturnSeconds);
    player.fsm.PerformTransition(TransitionType::PlayerToMove);
    MainWindow::Send(MainWindow::kHideCameraReset);
    MainWindow::Send(MainWindow::kHideDecorationProgress);
    data.IsCurCityGarbageAllCollected();  // This may end the city, and the truck with it.
}

}  // namespace kerbside
