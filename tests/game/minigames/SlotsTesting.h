#pragma once

#include <functional>
#include <initializer_list>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "framework/windows/WindowManager.h"
#include "playtest/Session.h"

namespace kerbside::slots_testing {

/// The slot table, which is also the reel strip, in this order.
inline void UseStrip(std::initializer_list<t_slotsBean> rows) {
    auto& table = GameDataManager::Instance().t_slotsContainer;
    table.list.clear();
    table.map.clear();
    for (const t_slotsBean& row : rows) table.Add(row);
}

inline void OwnTruck(int id) {
    GameData::Instance().commonData.UnlockSkin(BeanManager::Instance().GetCarBean(id)->m_icon);
}

/// Plays until the machine says it is idle again; false if it does not get there in time.
inline bool RunToIdle(playtest::Session& game, const std::function<bool()>& isIdle, double seconds) {
    game.Step();
    return game.WaitUntil(
        [&] {
            // A won skin waits in its pop-up until the player collects it.
            if (WindowManager::Instance().IsWindowOpen(WindowNames::SkinCollectWindow)) {
                game.Run("tap SkinCollectWindow/CollectBtn");
            }
            return isIdle();
        },
        seconds);
}

}  // namespace kerbside::slots_testing
