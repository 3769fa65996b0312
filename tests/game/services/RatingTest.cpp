/*
 * Drives the rating prompt from its timer to the store page or the feedback mail. Start builds a
 * small main scene and a session on a chosen day, carrying the stored files over from the session
 * before, so that limits kept in the settings can be tested across restarts. PromptsOn combines
 * such a start with a wait just longer than the prompt's delay. The results are read from the
 * window, the saved settings and the addresses the device was asked to open.
 */
#include <gmock/gmock.h>

#include "data/tables/GameDataManager.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "engine/platform/MemoryStorage.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/windows/WindowManager.h"
#include "game/services/ServiceCalls.h"
#include "playtest/Session.h"
#include "services/Links.h"
#include "services/SDKTools.h"
#include "services/rating/RateManager.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

/// The real window in a scene without a city, so that no tutorial stops the clock.
class Rating : public testing::Test {
protected:
    /// Starts the game, or ends and starts it again, on a day of January.
    void Start(int day = 1) {
        // The files are copied while the old session still exists and put in place before the new
        // one begins. Without this a restart would forget the prompts already shown and the daily
        // cap could not be tested.
        auto files = std::make_unique<MemoryStorage>(MemoryStorage::Get());
        game.reset();
        SetGlobal<Storage>(std::move(files));
        // The windows need their layers under the safe area, so each name in LayerList gets an
        // object there.
        Resources::AddModel(kMainScene, [](GameObject& root) {
            root.AddComponent<RateManager>();
            GameObject& canvas = GameObject::Create("Canvas", &root);
            canvas.AddComponent<Canvas>();
            GameObject& safeArea = GameObject::Create("SafeArea", &canvas);
            for (const std::string_view layer : WindowLayer::LayerList)
                GameObject::Create(std::string(layer), &safeArea);
        });
        game.emplace(playtest::Options{.now = {2026, 1, day, 9}});
    }
    static bool IsOpen() { return WindowManager::Instance().IsWindowOpen("RateWindow"); }
    // Needs the window to be open, as the lookup is used without a check. The names come back in
    // the order of the stars, one to five.
    static std::vector<std::string> StarSprites() {
        std::vector<std::string> sprites;
        for (int star = 1; star <= 5; ++star) {
            const GameObject* object =
                WindowManager::Instance().GetWindow("RateWindow")->rootObj->FindDescendant(fmt::format("Star{}", star));
            sprites.push_back(object->GetComponent<Image>()->GetSprite()->name);
        }
        return sprites;
    }
    // Each call is a new start of the game, so the five minutes count from zero again; 301 seconds
    // goes one past them.
    bool PromptsOn(int day) {
        Start(day);
        return game->WaitUntil(IsOpen, 301);
    }

    LogCapture log;
    // Optional, so that Start can end one session before it builds the next.
    std::optional<playtest::Session> game;
};

TEST_F(Rating, ThePromptOpensAfterFiveMinutesOfPlay) {
    Start();
    // Ten seconds with the clock stopped must not count. If they did, the prompt would open 290
    // seconds into the next wait and fail the check at 299.
    Time::SetScale(0);
    game->Wait(10);
    Time::SetScale(1);
    EXPECT_FALSE(game->WaitUntil(IsOpen, 299));
    EXPECT_TRUE(game->WaitUntil(IsOpen, 2));
    game->Run("wait 1\n tap RateWindow/RateBtn\n tap RateWindow/Close");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Settings::Get().Has("userIsRate")) << "the rate button waits for a star";
}

// An unreadable saved date must not block the first prompt. Every entry is a restart: two prompts
// a day are allowed and the third and fourth start stay quiet. Day 2 begins a new count, and so
// does day 5 after a gap.
TEST_F(Rating, TheCapHoldsOnEveryDay) {
    Settings::Get().SetText("LastShowRateView", "not a date");
    for (const int day : {1, 2, 5}) {
        for (const bool prompts : {true, true, false, false}) EXPECT_EQ(PromptsOn(day), prompts) << "day " << day;
    }
}

TEST_F(Rating, FourStarsLeadToTheStoreAndEndThePrompts) {
    ASSERT_TRUE(PromptsOn(1));
    game->Run("wait 1\n tap RateWindow/Star4\n tap RateWindow/RateBtn");
    EXPECT_THAT(Device::Get().openedUrls,
                ElementsAre("https://store.example.org/apps/details?id=org.example.kerbside&hl=en_US"));
    EXPECT_FALSE(IsOpen());
    // A new day would allow two more prompts, so their absence comes from the rating and not from
    // the cap.
    EXPECT_FALSE(PromptsOn(2));
}

TEST_F(Rating, ThreeStarsLeadToAMailThatNoTextCanBreakOutOf) {
    ASSERT_TRUE(PromptsOn(1));
    // Each text is its own number, which shows in the mail body where each of the three was
    // placed.
    for (const int id : {151, 152, 153})
        GameDataManager::Instance().t_languageContainer.Add({.m_t_id = id, .m_EN = std::to_string(id)});
    AppInfo::Get().Override("version", "2");
    // Unescaped, the ampersand would begin a new mail field and the hash would cut the address
    // off. They must arrive as %26 and %23.
    Device::Get().model = "A&cc=b#c";
    // The mail shows this as "OS 9", without the leading blank and the part from the slash on.
    Device::Get().operatingSystem = " OS 9 / build 1";
    SDKTools::Init();
    {
        ServiceCalls calls;
        game->Run("wait 1\n tap RateWindow/Star3");
        // Choosing the third star also lights the two before it.
        EXPECT_THAT(StarSprites(),
                    ElementsAre("img-huangxing", "img-huangxing", "img-huangxing", "Img-heixing", "Img-heixing"));
        game->Run("tap RateWindow/RateBtn\n tap RateWindow/FeedBack");
        EXPECT_THAT(calls.Take(), Contains("app-events: log Comment_BtnClick_Rate {score=3}"));
    }
    // A single address was opened, so the low score did not lead to the store as well.
    EXPECT_THAT(Device::Get().openedUrls,
                ElementsAre("mailto:support@example.org?subject=%5BKerbside%20%282%29%5D%20%5BAndroid%5D"
                            "&body=151%0A%5BA%26cc%3Db%23c%5D%20%5BOS%209%5D%20%0A%0A%0A152%0A%0A%0A153%0A"));
    EXPECT_FALSE(PromptsOn(2));
}

// The page must be in the package and open as a local file, which also works without a network.
TEST(Links, ThePrivacyPageShipsWithTheGame) {
    EXPECT_TRUE(PackagedFiles::Get().Exists(AppInfo::Get().Text("privacyAddress")));
    OpenPrivacyPage();
    EXPECT_THAT(Device::Get().openedUrls, ElementsAre(StartsWith("file:///")));
}

}  // namespace
}  // namespace kerbside
