/*
 * Starts real games on saves that are well formed but hold absurd values, and checks that play
 * goes on. A sample save is made once by playing into the first city; each case edits a copy,
 * installs it in the storage and builds a session, which loads it. The order matters: the files
 * must be installed before the session exists. The second test gives the account a huge collected
 * count and checks the payment of quests and the time a city takes.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/platform/MemoryStorage.h"
#include "engine/platform/Settings.h"
#include "game/CityScreen.h"
#include "playtest/Session.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using nlohmann::json;

const std::string kAccountPath = "Archive/CommonData.txt", kCityPath = "Archive/maple.txt";
const std::string kSettingsPath{Settings::kFileName};

// The settings are kept as raw text and not as JSON, so that a case can cut them in the middle.
struct Saves {
    json account, city;
    std::string settings;
};

json StateOf(playtest::Session& game) {
    return json::parse(game.Run("state"));
}

/// The files of a game quit in the middle of the first city's first repair site.
const Saves& MidCity() {
    // The game is played once, on first use, and the result is shared by both tests. It is
    // constant, so a test must copy it before editing. Losing focus is what makes the game write
    // its files.
    static const Saves saves = [] {
        playtest::Session game;
        game.Run("play 45\nfocus off");
        const Storage& files = Storage::Get();
        return Saves{json::parse(*files.Read(kAccountPath)), json::parse(*files.Read(kCityPath)),
                     *files.Read(kSettingsPath)};
    }();
    return saves;
}

// The levels are stored twice, under different spellings: in the world's entry and in its
// "_datasource". Both are set, so the game meets the bad value whichever one it reads.
void SetLevels(json& account, const json& level) {
    for (json& world : account["listBigCity"]) {
        for (const char* key : {"EarningLv", "SpeedLv", "CleanerLv"}) world[key] = level;
        for (const char* key : {"earningLv", "speedLv", "cleanerLv"}) world["_datasource"][key] = level;
    }
}

// A failed ASSERT leaves just this function, not the calling test.
void Install(const Saves& saves) {
    MemoryStorage& files = MemoryStorage::Get();
    ASSERT_TRUE(files.WriteAtomically(kAccountPath, saves.account.dump()));
    ASSERT_TRUE(files.WriteAtomically(kCityPath, saves.city.dump()));
    ASSERT_TRUE(files.WriteAtomically(kSettingsPath, saves.settings));
}

TEST(HostileSaves, AGameStartsOnThemAndGoesOnCleaning) {
    // The edits to the two archives keep each value's JSON kind and change just its content, so
    // the files still count as readable and the game itself has to cope with the values. Only the
    // settings are also damaged in their form.
    const struct {
        const char* name;
        void (*edit)(Saves&);
    } cases[] = {
        {"unknown city", [](Saves& s) { s.account["CurCityId"] = 999; }},
        {"unknown world", [](Saves& s) { s.account["CurBigCityId"] = 99; }},
        {"unknown truck and skin",
         [](Saves& s) {
             s.account["carId"] = 999;
             s.account["normalCleanerId"] = -4;
             s.account["CharacterUnlockInfo"] = {{"nobody", 1}};
             s.account["slotsPiecesCount"] = {{"nobody", 99999}};
         }},
        {"unknown quest and steps",
         [](Saves& s) {
             s.account["OnCurrentQuestId"] = 99999;
             s.account["CurrentGuideStep"] = {"999", "-1", "x"};
             s.account["UnLockAdBuffQuene"] = {"999", "x"};
         }},
        {"unknown buildings",
         [](Saves& s) {
             s.account["OwnBuildings"] = {"nowhere"};
             s.account["demolitionBuildings"] = {"nowhere", ""};
             s.city["fixBuildings"] = {"nowhere", "maple_school", "maple_school"};
             s.city["fixDecorations"] = json::parse(R"([{"areaName":"nowhere","listDecoration":[
                 {"decorationName":"x","partName":"y"}]}])");
             s.city["GarbageCollected"] = json::parse(R"([{"path":"no/such","belongName":"nowhere"}])");
         }},
        {"levels of 0", [](Saves& s) { SetLevels(s.account, 0); }},
        {"negative levels and balances",
         [](Saves& s) {
             SetLevels(s.account, -7);
             s.account["diamondCount"] = -100;
             s.account["listBigCity"][0]["_datasource"]["CoinCount"] = -100;
             s.account["CurrentLevel"] = -5;
         }},
        {"huge levels",
         [](Saves& s) {
             SetLevels(s.account, INT_MAX);
             s.account["CurrentLevel"] = INT_MAX;
             // Close to the largest double, but still finite, so the reader accepts it.
             s.account["ADSpeedingLeftTime"] = 1e308;
         }},
        {"dates that do not parse",
         [](Saves& s) {
             for (const char* key :
                  {"LastGamesOnDisFocusTime", "LastGetFreeDiamondTime", "withOutGetCityWindowDiamondRefreshTime"})
                 s.account[key] = "13/45/99";
             s.account["SignInInfo"] = {"x", "2026-99-99"};
             s.account["UnLockSmallCityTime"] = {{"1", "nope"}};
         }},
        {"dates in the future",
         [](Saves& s) {
             for (const char* key :
                  {"LastGamesOnDisFocusTime", "LastGetFreeDiamondTime", "withOutGetCityWindowDiamondRefreshTime"})
                 s.account[key] = "2099-01-01 00:00:00";
             s.account["SignInInfo"] = {"2099-01-01"};
             s.account["UnLockSmallCityTime"] = {{"1", "2099-01-01 00:00:00"}};
         }},
        {"a cut settings store", [](Saves& s) { s.settings.resize(s.settings.size() / 2); }},
        {"settings of the wrong kinds", [](Saves& s) { s.settings = R"({"FirstGame":[7],"KqLoadFirstScene":"x"})"; }},
    };
    const Saves& original = MidCity();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        Saves saves = original;
        one.edit(saves);
        Install(saves);

        LogCapture log;
        playtest::Session game;
        const json before = StateOf(game);
        ASSERT_NO_THROW(game.Run("play 60"));
        const json after = StateOf(game);
        // Finishing the city counts as progress too, since the collected count need not be higher
        // once the next city has begun.
        EXPECT_TRUE(after["city"] != before["city"] || after["collected"] > before["collected"]) << after;
        EXPECT_GT(after["coins"], 0) << after;
        // This holds even for the case that starts with -100 diamonds.
        EXPECT_GE(after["diamonds"], 0) << after;
        // The levels still have their rows, so the pieces earn and the truck drives.
        EXPECT_TRUE(BeanManager::Instance().GetEarnLevelBean(after["earningLv"])) << after;
        EXPECT_TRUE(BeanManager::Instance().GetSpeedBean(after["speedLv"])) << after;
        EXPECT_GE(after["cleanerLv"], 1) << after;
        const t_cityBean* city = BeanManager::Instance().GetCityBean(after["city"]);
        ASSERT_TRUE(city);
        // The world must agree with the row of the current city, even where the save named world
        // 99.
        EXPECT_EQ(after["world"], city->m_bigCityId);
        // The bad values must be put right after loading. Setting the whole file aside as
        // unreadable would also give a playable game, but would lose the player's progress.
        EXPECT_FALSE(Storage::Get().IsFile(kAccountPath + ".unreadable"));
        EXPECT_FALSE(Storage::Get().IsFile(kCityPath + ".unreadable"));
    }
}

// Every quest falls due at once. Each is paid, once, and the repair site is held no longer than for one.
TEST(HostileSaves, AHugeCollectedCountPaysEveryQuestAndTheSiteDoesNotWaitForThem) {
    // Each call installs its saves anew, because the game before it has overwritten the files, and
    // returns the game's own clock at the end of the city.
    const auto secondsToEndTheCity = [](const Saves& saves) {
        Install(saves);
        playtest::Session game;
        game.Run("play cities 1");
        return StateOf(game)["time"].get<double>();
    };
    const double usual = secondsToEndTheCity(MidCity());

    Saves saves = MidCity();
    // The count is near the top of an int but leaves room for 1000 more pieces.
    saves.account["TotalCollectedCount"] = INT_MAX - 1000;
    saves.account["OnCurrentQuestId"] = 1;
    Install(saves);
    {
        // The inner block ends this session before the timing below starts another one.
        playtest::Session game;
        AwaitMainWindow(game);
        const auto& quests = GameDataManager::Instance().t_questContainer.getList();
        int owed = 0;
        for (const t_questBean* quest : quests) owed += quest->m_rewards;
        // The account is a reference and follows the game, while the diamonds are copied as the
        // starting balance. The copy is taken before the wait, so that the rewards paid during it
        // show up in the difference.
        const GameDataCommonModel& account = GameData::Instance().commonData.DataSource();
        const int diamonds = account.diamondCount;
        // The quests are numbered from 1, so an ID one past their count means that the last has
        // been paid. The exact balance afterwards rules out a quest that was skipped or paid
        // twice.
        ASSERT_TRUE(game.WaitUntil([&] { return account.OnCurrentQuestId > static_cast<int>(quests.size()); }, 60));
        const MainWindow* main = MainWindow::Find();
        ASSERT_TRUE(main && main->questArea);
        EXPECT_TRUE(game.WaitUntil([&] { return main->questArea->isFinish(); }, 5));
        EXPECT_EQ(account.OnCurrentQuestId, static_cast<int>(quests.size()) + 1);
        EXPECT_EQ(account.diamondCount, diamonds + owed);
    }
    // If the repair site waited for each quest in turn, the city would take longer with each of
    // them; 20 seconds is the most the whole backlog may add.
    EXPECT_LT(secondsToEndTheCity(saves), usual + 20);
}

}  // namespace
}  // namespace kerbside
