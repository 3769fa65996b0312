// Models, files, the cipher, sounds and pooled effects.

#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/MemoryStorage.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "framework/effects/KQEffictManager.h"
#include "framework/resources/EncryptManager.h"
#include "framework/resources/IOTools.h"
#include "framework/resources/ResourceManager.h"
#include "framework/sound/SoundsManger.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using namespace KQBaseCore::EncryptManager;

TEST(ResourceManager, ServesEachRequestItsOwnCopyAndForgetsAMissingModel) {
    auto& manager = GameObject::Create("Loader").AddComponent<ResourceManager>();
    LogCapture log;
    std::vector<std::pair<int, int>> served;
    const auto request = [&](int number) {
        // The key passed back is 3007 for id 7 of this type, while the request's number comes
        // through untouched and tells the answers apart.
        const auto note = [&](int key, GameObject&, const Value& data) { served.emplace_back(key, data.AsInt()); };
        manager.Load("Test/bag", ResType::Garbage, 7, number, {&manager, note});
    };
    // The path has no model yet, so this request is logged and never served. The failure must not
    // be remembered, as the same path has to load once the model is added.
    request(0);
    RunFrames(3);
    EXPECT_THAT(log.errors, ElementsAre("加载资源失败，请检查路径Test/bag"));

    Resources::AddModel("Test/bag", [](GameObject&) {});
    // Counted before the requests, so the check at the end allows one new object for each of the
    // three and none for the loaded model itself.
    const int before = Scene::Get().ObjectCount();
    request(1);
    // Asked for while the first request is still waiting, so both hang on the same load and must
    // be answered in order.
    request(2);
    RunFrames(3);
    request(3);
    RunFrames(1);
    EXPECT_THAT(served, ElementsAre(std::pair(3007, 1), std::pair(3007, 2), std::pair(3007, 3)));
    EXPECT_EQ(Scene::Get().ObjectCount(), before + 3);
}

TEST(IOTools, AFailedWriteKeepsTheOldFileAndSaysSo) {
    MemoryStorage& storage = MemoryStorage::Get();
    ASSERT_TRUE(IOTools::WriteString("/Archive/a.txt", "the old save"));
    EXPECT_TRUE(storage.IsFolder("ResEx/android"));

    LogCapture log;
    storage.SetFull(true);
    // The old text must survive a failed write, so the file cannot be emptied before the new
    // content is known to fit.
    EXPECT_FALSE(IOTools::WriteString("/Archive/a.txt", "new"));
    EXPECT_EQ(storage.Read("Archive/a.txt"), "the old save");
    EXPECT_EQ(log.errors.size(), 1u);

    storage.SetFull(false);
    EXPECT_TRUE(IOTools::WriteString("/Archive/a.txt", "new"));
    EXPECT_EQ(storage.Read("Archive/a.txt"), "new");
}

TEST(IOTools, MoveFilesCopiesAndOverwritesNothing) {
    LogCapture log;
    // Each file contains its own path, so reading to/a afterwards tells which of the two files is
    // there.
    for (const char* path : {"from/a", "from/deep/b", "to/a", "to/deep/c"}) IOTools::WriteString(path, path);
    EXPECT_FALSE(IOTools::MoveFiles("from", "to", false));
    EXPECT_EQ(Storage::Get().Read("to/a"), "to/a");
    EXPECT_TRUE(IOTools::MoveFiles("from", "to", true));
    EXPECT_EQ(Storage::Get().Read("to/a"), "from/a");
    // The old subfolder is gone from the target, and the one in the source has not been copied in
    // its place. The source keeps its own files.
    EXPECT_FALSE(Storage::Get().IsFolder("to/deep"));
    EXPECT_TRUE(IOTools::ExistSameNameFile("from", "a"));
}

TEST(Cipher, MatchesTheAes256ExampleOfFips197) {
    std::string key, plain;
    for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
    // The plain text runs from 0x00 to 0xff in steps of 0x11 and fills exactly one block of 16
    // bytes, so the padding takes a second whole block.
    for (int i = 0; i < 16; ++i) plain += static_cast<char>(i * 0x11);
    // 8ea2b7ca516745bfeafc49904b496089, then the block of padding.
    EXPECT_EQ(Encrypt(plain, key), "jqK3ylFnRb/q/EmQS0lgiZ87dQSSb4vTbjEY6QOkzUo=");
}

TEST(Cipher, RoundTripsUnderTheConfiguredKeyAndRefusesBadInput) {
    const std::string key(32, 'k');
    PackagedFiles::Get().Override("app.json", R"({"cipherKey": ")" + key + R"("})");
    // Encrypt takes its key from the settings file and Decipher is given the same key directly,
    // which shows that the configured one was used. The texts include one of exactly 16 bytes and
    // one with multi-byte characters.
    for (const std::string text : {"", "sixteen letters!", "垃圾 café"}) EXPECT_EQ(Decipher(*Encrypt(text), key), text);

    LogCapture log;
    EXPECT_FALSE(Encrypt("text", "short key"));
    for (const char* bad : {"", "not*base64", "QUJD", "AAAAAAAAAAAAAAAAAAAAAA=="}) EXPECT_FALSE(Decipher(bad)) << bad;
    // One error for the nine-character key and one for each of the four bad inputs.
    EXPECT_EQ(log.errors.size(), 5u);
}

class Sounds : public testing::Test {
protected:
    static SoundsManger& MakePlayer() {
        // Defines a clip for every sound name before the player exists, each short enough to be
        // over after the 1.1 seconds used below.
        for (std::string_view name : KQBaseCore::kAudioSourceTypeNames) {
            AudioClip::Define(fmt::format("Sounds/{}", name), 1);
        }
        return GameObject::Create("Sounds").AddComponent<SoundsManger>();
    }
    static std::vector<AudioSource*> Sources() { return Scene::Get().FindComponents<AudioSource>(); }
};

TEST_F(Sounds, EffectsOverlapOnAPoolAndFollowTheStoredSwitch) {
    // Must be stored before MakePlayer, so that the player starts with effects switched off.
    Settings::Get().SetInt("Key_Sound", 0);
    SoundsManger& player = MakePlayer();
    // Three sounds at once need three sources. By the second round they have ended and are used
    // again, so the total stays at four.
    for (int round = 0; round < 2; ++round) {
        RunSeconds(1.1);
        for (int i = 0; i < 3; ++i) DispatchSound(AudioSourceType::sound_earn);
        ASSERT_EQ(Sources().size(), 4u);  // With the music's.
    }
    AudioSource& last = *Sources().back();
    EXPECT_TRUE(last.IsPlaying());
    EXPECT_EQ(last.Clip()->Name(), "sound_earn");
    // Switched off means volume 0, not stopped, so a sound already running can be heard as soon as
    // the switch is turned on.
    EXPECT_EQ(last.Volume(), 0);
    player.SetEnableSound(true);
    EXPECT_EQ(last.Volume(), 1);
    EXPECT_EQ(Settings::Get().GetInt("Key_Sound"), 1);
}

TEST_F(Sounds, TheTutorialsMusicGoesOnToItsLoopEvenInAPause) {
    AudioSource& music = MakePlayer().MusicSource();
    Time::SetScale(0);
    DispatchSound(AudioSourceType::bgm_gg_part1);
    EXPECT_FALSE(music.Loop());
    // The first part does not loop and hands over to the second by itself, although game time
    // stands still.
    RunSeconds(5);
    EXPECT_EQ(music.Clip()->Name(), "bgm_gg_part2");
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(Sounds, APausedHeldSoundKeepsItsSource) {
    SoundsManger& player = MakePlayer();
    DispatchSound(AudioSourceType::sound_yasuo2);
    // A paused source is silent but still taken, and the next sound must not treat it as free.
    player.mCanControlAudio->Pause();
    DispatchSound(AudioSourceType::sound_btnclick2);
    EXPECT_EQ(player.mCanControlAudio->Clip()->Name(), "sound_yasuo2");
}

class Effects : public testing::Test {
protected:
    Effects() {
        // The root system is over after 0.2 seconds, but the child waits 0.5 and its particles
        // live 1 second, so the whole effect lasts 1.5. The checks at 1.4 and 1.6 seconds lie on
        // either side of that.
        Resources::AddModel("Prefabs/Effects/puff", [](GameObject& root) {
            root.AddComponent<ParticleSystem>().Settings() = {.burst = 3, .life = Vec2{0.2f}};
            auto& slow = GameObject::Create("Slow", &root).AddComponent<ParticleSystem>();
            slow.Settings() = {.delay = 0.5f, .burst = 3, .life = Vec2{1}};
        });
    }
    static Handle<GameObject> Play(GameObject* parent = nullptr) {
        return KQEffictManager::Instance().PlayAt("puff", Vec3{0}, parent);
    }

    LogCapture log;
};

TEST_F(Effects, ComeBackWhenTheirLongestSystemEndsAndAreReusedInOrder) {
    const auto first = Play(), second = Play();
    EXPECT_NE(first, second);
    for (int round = 0; round < 2; ++round) {
        RunSeconds(1.4);
        EXPECT_TRUE(first->IsActiveSelf());
        RunSeconds(0.2);
        EXPECT_FALSE(first->IsActiveSelf());
        // The effects come back in the order they were first played, so each round gets the same
        // two objects in the same order.
        EXPECT_EQ(Play(), first);
        EXPECT_EQ(Play(), second);
    }
}

TEST_F(Effects, ComeBackFromAHiddenParentAndGoWithADestroyedOne) {
    GameObject &hidden = GameObject::Create("Hidden"), &doomed = GameObject::Create("Doomed");
    const auto effect = Play(&hidden);
    // Hiding the parent ends the effect early and frees it, so the next call moves the same object
    // under the other parent.
    hidden.SetActive(false);
    EXPECT_EQ(Play(&doomed), effect);
    EXPECT_TRUE(effect->IsActiveInHierarchy());
    doomed.Destroy();
    // The pooled object was destroyed along with its parent, so the pool has to pass over it and
    // supply a living one.
    EXPECT_TRUE(Play());
    EXPECT_EQ(KQEffictManager::Instance().PlayAt("no such effect", Vec3{0}), nullptr);
}

}  // namespace
}  // namespace kerbside
