#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/windows/TipWindow.h"
#include "framework/windows/WindowManager.h"
#include "playtest/Session.h"

// The framework's windows and sounds as the game's own scene and content have them.

namespace kerbside {
namespace {

/// The toast that shows this text, if one does.
GameObject* ToastOf(std::string_view text) {
    for (Text* label : Scene::Get().FindComponents<Text>()) {
        if (label->GetText() == text) return label->Owner().Parent()->Parent();  // The copy of "TipPrefab".
    }
    return nullptr;
}

TEST(MainScene, AModalWindowPausesTheGameAndAToastRisesAndFadesOverIt) {
    playtest::Session game;
    game.Run("open UpdateWindow");
    const GameObject& card = *WindowManager::Instance().GetWindow("UpdateWindow")->ui_AniBg;
    EXPECT_LT(card.LocalScale().x, 1);
    game.Wait(1.1);
    EXPECT_EQ(card.LocalScale(), Vec3{1});
    // Whatever resumes the game meanwhile, such as the camera's glide at the end of a city's loading, loses.
    const double gameTime = Time::Now();
    game.Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Time::Now(), gameTime);

    TipWindow::Toast("Not enough gems");
    ASSERT_TRUE(game.WaitUntil([] { return ToastOf("Not enough gems"); }, 0.6));
    const Handle<GameObject> toast = ToastOf("Not enough gems");
    const Text& label = *toast->Find<Text>("Image/Text");
    EXPECT_NEAR(toast->LocalPosition().y, -100, 5);
    game.Wait(0.6);
    EXPECT_NEAR(toast->LocalPosition().y, 0, 5);
    EXPECT_GT(label.Alpha(), 0.8);
    game.Wait(0.4);
    EXPECT_LT(label.Alpha(), 0.35);
    game.Wait(0.3);
    EXPECT_FALSE(toast);
}

TEST(MainScene, EverySoundPlaysWhenItsNameIsDispatched) {
    playtest::Session game;
    game.Wait(1);
    for (std::string_view name : KQBaseCore::kAudioSourceTypeNames) {
        EventDispatcher::Instance().DispatchEvent(name);
        const auto sources = Scene::Get().FindComponents<AudioSource>();
        EXPECT_TRUE(std::ranges::any_of(sources, [&](const AudioSource* source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == name;
        })) << name;
    }
}

}  // namespace
}  // namespace kerbside
