/*
 * Opens the choice of decorations in a running game, lays another decoration's button over one of
 * the variants and checks that a tap there still reaches the variant.
 */
#include <gtest/gtest.h>

#include "framework/windows/WindowManager.h"
#include "game/GameCenter.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "sites/decoration/UIChooseDiyBuildingWindow.h"
#include "sites/repair/FixDecoration.h"
#include "sites/truck/Player.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

TEST(Chooser, AnotherDecorationsButtonDoesNotCatchTheTapsOfAnOpenFan) {
    LogCapture log;
    playtest::Session game;
    game.Run("open UIChooseDiyBuildingWindow\nwait 1");
    auto& chooser =
        *WindowManager::Instance().GetWindow<UIChooseDiyBuildingWindow>(WindowNames::UIChooseDiyBuildingWindow);
    const FixDecoration& site =
        *GameCenter::Instance().GetBuildForDecoration(GameCenter::Instance().player->targetBuidingName);
    // The first decoration's fan is open, so a second one is needed to supply the button in the
    // way.
    ASSERT_GE(site.listDecorationData.size(), 2u);
    ASSERT_TRUE(chooser.viewIsShow);

    // The next decoration is ready too, and its button happens to stand over a variant of the open fan.
    const FixDecoration::DecorationData& next = site.listDecorationData[1];
    // A progress of 1 brings up the button, which the check below confirms before it is moved.
    chooser.HandleMessage(UIChooseDiyBuildingWindow::kSetProgress, {next.name, 1, site.ButtonPosition(next)});
    GameObject& variant = *chooser.rootObj->FindDescendant("Item2");
    GameObject& button = *chooser.rootObj->FindDescendant(next.name);
    ASSERT_TRUE(button.IsActiveInHierarchy());
    button.SetPosition(variant.Position());

    // Both controls now share this point, so the tap shows which of them comes first.
    game.TouchAt(playtest::CentreOf(variant));
    EXPECT_TRUE(chooser.viewIsShow);
    // An open fan alone proves little; the tap must also be recorded on this very variant.
    ASSERT_TRUE(chooser.ui_ItemsBg->currentTap);
    EXPECT_EQ(&chooser.ui_ItemsBg->currentTap->Owner(), &variant);
}

}  // namespace
}  // namespace kerbside
