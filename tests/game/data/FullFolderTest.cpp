#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/Globals.h"
#include "engine/platform/MemoryStorage.h"
#include "playtest/Session.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The files of a game quit in the middle of its first city.
const MemoryStorage& MidCity() {
    static const MemoryStorage files = [] {
        playtest::Session game({.tutorialDone = true});
        game.Run("play 40\nfocus off");
        return MemoryStorage::Get();
    }();
    return files;
}

/// The state at the end of two cities and a loss of focus, without the object count, which may differ by a toast.
nlohmann::json PlayTwoCities(bool fullAtStart, bool fullBetween, MemoryStorage* filesWhenFull = nullptr) {
    SetGlobal<Storage>(std::make_unique<MemoryStorage>(MidCity()));
    MemoryStorage& files = MemoryStorage::Get();
    files.SetFull(fullAtStart);
    playtest::Session game({.tutorialDone = true});
    game.Run("play cities 1");
    if (fullBetween) files.SetFull(true);
    if (filesWhenFull && (fullAtStart || fullBetween)) *filesWhenFull = files;
    nlohmann::json state = nlohmann::json::parse(game.Run("play cities 1\nfocus off\nfocus on\nplay 20\nstate"));
    state.erase("objects");
    if (filesWhenFull) {
        for (const char* path : {"Archive/CommonData.txt", "Archive/maple.txt", "Archive/millbrook.txt"}) {
            EXPECT_EQ(files.Read(path), filesWhenFull->Read(path)) << path;
        }
    }
    return state;
}

// The game plays on as it would on a folder with room, the finish rewards included, and leaves the files as they were.
TEST(FullFolder, TheGamePlaysOnAsOnAnyOtherAndTheOldSavesStay) {
    const nlohmann::json usual = PlayTwoCities(false, false);
    const struct {
        const char* name;
        bool atStart, between;
    } cases[] = {{"full from the start", true, false}, {"full after a city", false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        LogCapture log;
        MemoryStorage filesWhenFull;
        EXPECT_EQ(PlayTwoCities(each.atStart, each.between, &filesWhenFull), usual);
        EXPECT_THAT(log.errors, Contains(HasSubstr("Cannot save Archive/CommonData.txt")));
    }
}

// The end of a city that the disk refused is written once there is room again, before the account that pays for it: a
// start from there does not pay for the city again.
TEST(FullFolder, ACityLeftOnAFullDiskIsNotPaidAgainOnceThereIsRoom) {
    SetGlobal<Storage>(std::make_unique<MemoryStorage>(MidCity()));
    MemoryStorage::Get().SetFull(true);
    playtest::Session game({.tutorialDone = true});
    game.Run("play cities 1");
    MemoryStorage::Get().SetFull(false);
    game.Run("focus off\nfocus on");
    const nlohmann::json before = nlohmann::json::parse(game.Run("state"));
    game.Kill();
    game.Restart();
    game.Wait(2);
    const nlohmann::json after = nlohmann::json::parse(game.Run("state"));
    EXPECT_EQ(after["city"], before["city"]);
    EXPECT_EQ(after["diamonds"], before["diamonds"]);
}

}  // namespace
}  // namespace kerbside
