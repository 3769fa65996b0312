/*
 * Collects figures from the game's global managers and formats them as one line of JSON.
 */
#include "playtest/State.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/windows/WindowManager.h"
#include "game/GameCenter.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/cleaner/CleanerManager.h"
#include "sites/truck/Player.h"

namespace kerbside::playtest {

std::string DescribeState() {
    GameData& data = GameData::Instance();
    // Until the game data is initialised there is no current world to ask, so the world's figures
    // come from a default BigCityData.
    const BigCityData world = data.isInit ? data.CurrentWorld() : BigCityData{};
    const Player* truck = GameCenter::Instance().player.Get();
    std::vector<std::string> windows = WindowManager::Instance().OpenedWindowNames();
    // Quoted here because the join below adds only commas: two windows A and B become ["A","B"].
    for (std::string& name : windows) name = fmt::format("\"{}\"", name);
    // Doubled braces print as single ones. A missing truck is reported as state None and a missing
    // city as 0 collected, so the line has the same keys at any stage of the game.
    return fmt::format(
        R"({{"time":{:.2f},"city":{},"world":{},"coins":{},"diamonds":{},"cleanerLv":{},"speedLv":{},"earningLv":{},)"
        R"("collected":{},"truck":"{}","cleaners":{},"timeScale":{},"objects":{},"windows":[{}]}})",
        Time::Now(Clock::Real), data.commonData.CurCityId(), data.commonData.CurBigCityId(), world.CoinCount(),
        data.commonData.DiamondCount(), world.CleanerLv(), world.SpeedLv(), world.EarningLv(),
        data.curCityData ? data.curCityData->dataModel().GarbageCollected.size() : 0,
        EnumName(truck ? truck->fsm.CurStateType() : StateType::None), CleanerManager::Instance().allCleaner.size(),
        Time::Scale(), Scene::Get().ObjectCount(), fmt::join(windows, ","));
}

}  // namespace kerbside::playtest
