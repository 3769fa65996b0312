#include <gmock/gmock.h>

#include "data/Archive.h"
#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "framework/windows/WindowManager.h"
#include "game/GameCenter.h"
#include "playtest/Session.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

TEST(EveryWindow, FindsAllItsControlsInItsModel) {
    const auto windows = WindowManager::Instance().WindowInfos();
    for (const auto& [name, info] : windows) {
        SCOPED_TRACE(name);
        if (!info.type && !Resources::HasModel("Window/" + info.resName)) continue;  // Only its name exists.
        ResetGlobals();
        playtest::Session game;
        LogCapture log;
        EXPECT_NO_THROW(game.Run("open " + name + "\nwait 1"));
        EXPECT_THAT(log.errors, Each(Not(HasSubstr("finds no control"))));
    }
}

TEST(UpdateWindow, ContinueRemembersTheVersionAndClosesWithItsSound) {
    playtest::Session game;
    game.Run("open UpdateWindow\nwait 1");
    EXPECT_EQ(Time::Scale(), 0);
    game.Run("tap UpdateWindow/ContinueBtn");
    EXPECT_TRUE(std::ranges::any_of(Scene::Get().FindComponents<AudioSource>(), [](const AudioSource* source) {
        return source->IsPlaying() && source->Clip()->Name() == "sound_back";
    }));
    EXPECT_EQ(Settings::Get().GetText("OldVersion"), "2.0.0");
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("UpdateWindow"));
}

TEST(UpdateWindow, RestartTradesTheWorldsForDiamonds) {
    playtest::Session game;
    game.Run("open UpdateWindow\nwait 1");
    const int diamonds = GameData::Instance().commonData.DiamondCount();
    GameData::Instance().CurrentWorld().AddCoins(123456);
    game.Run("tap UpdateWindow/RestartBtn");
    EXPECT_TRUE(Application::Get().IsQuitRequested());

    game.Restart();
    game.Wait(2);
    EXPECT_EQ(GameData::Instance().commonData.DiamondCount(), diamonds + 1000);
    EXPECT_LT(GameData::Instance().CurrentWorld().CoinCount(), 123456);
}

// Cities of both worlds finished, and a world gone round: the game starts over at its first city, none counts as
// finished, and none ends again, or pays again, when the player comes back to it.
TEST(UpdateWindow, RestartLeavesNoCityFinished) {
    playtest::Session game({.tutorialDone = true});
    game.Run("cycle cities 7\nopen UpdateWindow\nwait 1");
    const int diamonds = GameData::Instance().commonData.DiamondCount();
    game.Run("tap UpdateWindow/RestartBtn");
    game.Restart();
    game.Wait(2);
    EXPECT_EQ(GameData::Instance().commonData.CurCityId(), 1);
    EXPECT_EQ(GameData::Instance().commonData.DiamondCount(), diamonds + 1000);  // No city is paid for again.
    GameCenter& center = GameCenter::Instance();
    for (const int world : {1, 2}) {
        SCOPED_TRACE(world);
        EXPECT_EQ(GameData::Instance().commonData.GetBigCityData(world).loopNumber(), 0);
        for (const GameCenter::SmallCityInfo& city : center.GetCityInfoForBig(world)) {
            EXPECT_FALSE(city.isUnLock) << city.cityId;
            EXPECT_FALSE(Archive::Instance().GetCityData(city.cityId)->CoinRewardedAfterFinish()) << city.cityId;
        }
    }
}

}  // namespace
}  // namespace kerbside
