#include <gtest/gtest.h>

#include "framework/windows/WindowManager.h"
#include "playtest/Autoplayer.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "sites/decoration/UIChooseDiyBuildingWindow.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

// The first site's fan opens while the buttons of its other decorations are still filling, some of them where the fan
// spreads. None may cover a variant.
TEST(ChooserLayout, AnOpenFanLiesAboveTheOtherDecorationsButtons) {
    LogCapture log;
    playtest::Session game;
    const auto chooser = [] {
        return WindowManager::Instance().GetWindow<UIChooseDiyBuildingWindow>("UIChooseDiyBuildingWindow");
    };
    playtest::Autoplayer(game, playtest::Autoplayer::Manner::Frugal).PlayUntil([&] {
        return chooser() && chooser()->viewIsShow;
    });
    game.Wait(1);  // The fan spreads.

    ASSERT_TRUE(chooser());
    EXPECT_GE(chooser()->rootObj->GetComponentsInChildren<UIChooseDiyBuildingShowBtn>().size(), 1u);
    int variants = 0;
    for (const UIChooseDiyBuildingItem* item : chooser()->rootObj->GetComponentsInChildren<UIChooseDiyBuildingItem>()) {
        ++variants;
        EXPECT_TRUE(playtest::CanBeTapped(item->Owner())) << item->Owner().Name();
    }
    EXPECT_EQ(variants, 3);
}

}  // namespace
}  // namespace kerbside
