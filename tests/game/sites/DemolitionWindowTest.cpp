#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/windows/WindowManager.h"
#include "playtest/Session.h"
#include "sites/build/BuildDemolitionWindow.h"
#include "sites/build/Demolition.h"

namespace kerbside {
namespace {

// The bar fills in a second and starts again from empty; a strike takes the tenths it had reached.
TEST(DemolitionWindow, AStrikeTakesTheTenthsOfTheBarAndTheLifeBarFollows) {
    playtest::Session game({.tutorialDone = true});
    game.Run("open BuildDemolitionWindow");  // An old building of 40 life.
    auto* window = WindowManager::Instance().GetWindow<BuildDemolitionWindow>(WindowNames::BuildDemolitionWindow);
    ASSERT_NE(window, nullptr);
    const DemolitionProView& bar = *window->ui_DemolitionPro;
    const DemolitionBuild& building = *BuildDemolitionManager::Instance().demolitionBuild;

    ASSERT_TRUE(game.WaitUntil([] { return Time::Scale() == 1; }, 3));  // The bar runs on game time.
    float highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game.Step();
        highest = std::max(highest, bar.GetPro());
        EXPECT_LT(bar.GetPro(), 1);
    }
    EXPECT_GT(highest, 0.95f);

    const struct {
        float from, to;
        int taken;
    } strikes[] = {{0.90f, 0.92f, 9}, {0.0f, 0.05f, 0}, {0.52f, 0.55f, 5}};
    int life = building.buildLife;
    for (const auto& strike : strikes) {
        ASSERT_TRUE(game.WaitUntil([&] { return bar.GetPro() >= strike.from && bar.GetPro() < strike.to; }, 2));
        game.Run("tap BuildDemolitionWindow/BtDemolition");
        life -= strike.taken;
        EXPECT_EQ(building.buildLife, life) << strike.from;
        EXPECT_FLOAT_EQ(window->ui_Life->GetValue(), life / 40.0f);
    }
}

}  // namespace
}  // namespace kerbside
