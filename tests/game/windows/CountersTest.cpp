#include <gtest/gtest.h>

#include <fmt/core.h>

#include "framework/windows/WindowManager.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"

namespace kerbside {
namespace {

// Each window with purses shows the diamonds' plus, which opens the shop; the shop's own purse has none.
TEST(Counters, TheDiamondsPlusOpensTheShopFromEveryWindowButTheShop) {
    const struct {
        std::string_view window;
        bool hasPlus;
    } windows[] = {{"MainWindow", true}, {"NewMapWindow", true}, {"SlotsWindow", true}, {"ShopWindow", false}};
    for (const auto& each : windows) {
        SCOPED_TRACE(each.window);
        playtest::Session game({.tutorialDone = true});
        game.Run(fmt::format("open {}\nwait 1", each.window));
        const std::string plus = fmt::format("{}/DiamondArea/DiamondAddBtn", each.window);
        ASSERT_EQ(playtest::IsShown(plus), each.hasPlus);
        if (!each.hasPlus) continue;
        game.Run(fmt::format("tap {}\nwait .5", plus));
        EXPECT_TRUE(WindowManager::Instance().IsWindowOpen(WindowNames::ShopWindow));
    }
}

}  // namespace
}  // namespace kerbside
