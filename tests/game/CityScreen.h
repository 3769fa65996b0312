#pragma once

#include <gtest/gtest.h>

#include "framework/windows/WindowManager.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

/// Until the main window is open and the loading screen gone.
inline void AwaitMainWindow(playtest::Session& game) {
    ASSERT_TRUE(game.WaitUntil(
        [] { return MainWindow::Find() && !WindowManager::Instance().IsWindowOpen("LoginWindow"); }, 10));
}

/// The city in play, waited for after every start: the column folded, as it does at the start, and what greets a
/// returning player out of the way.
inline void AwaitCity(playtest::Session& game) {
    AwaitMainWindow(game);
    if (testing::Test::HasFatalFailure()) return;
    game.Wait(.6);
    if (WindowManager::Instance().IsWindowOpen("OfflineRewardsWindow")) {
        WindowManager::Instance().CloseWindow("OfflineRewardsWindow");
    }
}

/// Unless it is unfolded already.
inline void UnfoldLeftColumn(playtest::Session& game) {
    if (playtest::IsShown("MainWindow/LeftItemsArea/ShowButton")) {
        game.Run("tap MainWindow/LeftItemsArea/ShowButton\nwait .6");
    }
}

}  // namespace kerbside
