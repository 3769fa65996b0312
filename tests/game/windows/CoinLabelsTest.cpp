#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowNames.h"
#include "game/currency/PickedWindows.h"
#include "playtest/Session.h"

namespace kerbside {
namespace {

/// The labels that float up now, by their texts.
std::vector<std::string> Floating(const CoinPickedWindow& window) {
    std::vector<std::string> texts;
    for (const GameObject* label : window.rootObj->Children()) {
        if (!label->IsActiveSelf()) continue;
        if (const Text* count = label->Find<Text>("CountDes")) texts.push_back(count->GetText());
    }
    return texts;
}

// A big crew earns more coins in a frame than one label a frame can keep up with: each gets its label at once.
TEST(CoinLabels, EveryCoinOfAFrameFloatsUpThatFrame) {
    playtest::Session game;
    WindowManager& windows = WindowManager::Instance();
    ASSERT_TRUE(game.WaitUntil([&] { return windows.GetWindow<CoinPickedWindow>(WindowNames::CoinPickedWindow); }, 30));
    auto& window = *windows.GetWindow<CoinPickedWindow>(WindowNames::CoinPickedWindow);
    game.Wait(2);  // Until the labels of the start have gone.
    ASSERT_THAT(Floating(window), testing::IsEmpty());

    for (const int coins : {3, 40, 5000}) {
        windows.SendWindowMessage(WindowNames::CoinPickedWindow, CoinPickedWindow::kShowCoins, {coins, Vec3{0}});
    }
    game.Step();
    EXPECT_THAT(Floating(window), testing::UnorderedElementsAre("3", "40", "5.0K"));
    game.Step();
    EXPECT_EQ(Floating(window).size(), 3u);  // Nothing is left over for the next frame.
}

}  // namespace
}  // namespace kerbside
