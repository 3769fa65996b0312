/*
 * Covers how saves are read, written, refused and recovered, on an in-memory storage that can be
 * told to fail one operation or to be full. Texts are put into the storage, read through Archive
 * or GameData, changed, saved, and compared with the files and the captured log. Archive keeps
 * state between calls: what the storage refused is remembered, served to later reads and written
 * by a later save, so the order of the calls in these tests matters. The last tests call
 * SaveFormat directly, without files.
 */
#include "data/Archive.h"

#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/SaveFormat.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Globals.h"
#include "engine/platform/MemoryStorage.h"
#include "game/data/Mutations.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::_;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kAccountPath = "Archive/CommonData.txt", kCityPath = "Archive/harbour.txt";

// This text is compared byte for byte after a load and a save, so its key order, its spelling and
// the form of each number are part of the format. "CharacterUnlockInfo" holds one value as a
// string and one as a number, and both must come back in their own form. The balances and levels
// stand twice, in the world's entry and in its "_datasource", with the same values.
const std::string kAccount =
    R"({"CurCityId":4,"CurBigCityId":2,"loopNumber":3,"listBigCity":[{"bigCityId":2,"loopNumber":1,"proCityId":4,)"
    R"("CoinCount":50,"EarningLv":5,"SpeedLv":6,"CleanerLv":7,"_datasource":{"bigCityId":2,"CoinCount":50,)"
    R"("earningLv":5,"speedLv":6,"cleanerLv":7,"loopNumber":1,"proCityId":4,"buyDecoration":{"4":[{"areaName":"pier",)"
    R"("listDecoration":[{"decorationName":"lamp","partName":"lamp_2"}]}]}}}],"diamondCount":2147483647,)"
    R"("UnlockedMaxCityId":8,"CurrentLevel":9,"CurrentLevelLeftTime":30.0,"CharacterUnlockInfo":{"chef":"1","blaze":1},)"
    R"("SlotsCloseInfo":{"Time":"2026-01-31 18:05:00","Info":-1},"carId":10,"normalCleanerId":11,)"
    R"("ADTempCleanerLeftTime":1.5,"ADPowerCleanerLeftTime":2.5,"ADMagicCleanerLeftTime":3.5,"ADSpeedingLeftTime":4.5,)"
    R"("ADGoldCleanerLeftTime":5.5,"ADNoRestLeftTime":6.5,"AccumulateGameTime":1234.0166666666667,)"
    R"("ADCoinMultyLeftTime":7.5,"ShopDoubleSpeedLeftTime":8.5,"ShopThreeTimesSpeedLeftTime":9.5,)"
    R"("ShopFiveTimesSpeedLeftTIme":1.0e-07,"ADCoinMultyClickTime":12,"OwnBuildings":["kiosk"],)"
    R"("demolitionBuildings":["kiosk","mill"],"wihtOutGetCityWindowDiammondCount":13,)"
    R"("withOutGetCityWindowDiamondRefreshTime":"","isUnlockMainWindowSlots":1,)"
    R"("LastGamesOnDisFocusTime":"2026-01-30 08:00:00","LastGetFreeDiamondTime":null,"SignInInfo":["2026-01-31"],)"
    R"("CurrentGuideStep":["2","0"],"slotsPiecesCount":{"sailor":3,"chef":6},"SlotsRollTimes":14,"OnCurrentQuestId":15,)"
    R"("TotalCollectedCount":16,"PlayerSleepTotalCount":17,"UnLockAdBuffQuene":["3"],)"
    R"("UnLockSmallCityTime":{"3":"2026-01-29 10:00:00"}})";

// The belongName holds quotes, a backslash, a newline and a control character as JSON escapes,
// while the Chinese letters stand unescaped. The writer must produce the same mix.
const std::string kCity =
    R"({"CityId":4,"DistanceTravelled":12.25,"fixBuildings":["pier"],"fixDecorations":[{"areaName":"pier",)"
    R"("listDecoration":[]}],"CoinRewardedAfterFinish":true,"GarbageDealedAfterFinish":false,)"
    R"("GarbageCollected":[{"path":"GarbageRoot/pier/can&pier&1","belongName":"\"码头\"\\\n\u0001"}]})";

class Saves : public testing::Test {
protected:
    // The row links city 4 to the name "harbour", from which the file name in kCityPath comes. A
    // city without a row has no file to be saved to.
    Saves() {
        GameDataManager::Instance().t_cityContainer.Add({.m_t_id = 4, .m_cityName = "harbour", .m_bigCityId = 2});
    }

    void Put(const std::string& path, const std::string& text) { ASSERT_TRUE(files.WriteAtomically(path, text)); }
    // Both files must be in place before Init(), which reads them into GameData.
    GameData& LoadSamples() {
        Put(kAccountPath, kAccount);
        Put(kCityPath, kCity);
        GameData::Instance().Init();
        return GameData::Instance();
    }

    MemoryStorage& files = MemoryStorage::Get();
    Archive& archive = Archive::Instance();
    LogCapture log;
};

TEST_F(Saves, LoadAndAreWrittenAgainByteForByte) {
    GameData& game = LoadSamples();
    EXPECT_EQ(game.CurrentWorld().CleanerLv(), 7);
    EXPECT_TRUE(game.CurrentWorld().GetDecoration(4, "pier"));
    EXPECT_EQ(game.commonData.GetSlotspieceCount("sailor"), 3);
    EXPECT_EQ(game.curCityData->DistanceTravelled(), 12.25);
    EXPECT_TRUE(game.CheckCollectedGarbageContained("GarbageRoot/pier/can&pier&1"));

    // With the old files removed, what is read below can only come from Save().
    ASSERT_TRUE(files.Remove("Archive"));
    archive.Save();
    EXPECT_EQ(files.Read(kAccountPath), kAccount);
    EXPECT_EQ(files.Read(kCityPath), kCity);
    EXPECT_THAT(log.lines, ElementsAre());
}

// World 1 has both records: the inner CoinCount of 50 wins over the outer 10, and the outer
// SpeedLv of 4 is ignored although the inner record has none, which leaves the default 1. World 2
// has no inner record, so its outer 10 counts. The integer 7 is accepted for a floating-point
// field.
TEST_F(Saves, MissingKeysKeepTheirDefaultsAndTheWorldRecordBeatsItsMirror) {
    Put(kAccountPath, R"( {"ADNoRestLeftTime": 7, "listBigCity": [
        {"_datasource": {"bigCityId": 1, "CoinCount": 50}, "CoinCount": 10, "SpeedLv": 4},
        {"bigCityId": 2, "CoinCount": 10}]} )");
    CommonData account = archive.GetCommonData();
    EXPECT_EQ(account.ADNoRestLeftTime(), 7.0);
    EXPECT_EQ(account.CurrentLevelLeftTime(), 30.0);
    EXPECT_EQ(account.GetBigCityData(1).CoinCount(), 50);
    EXPECT_EQ(account.GetBigCityData(1).SpeedLv(), 1);
    EXPECT_EQ(account.GetBigCityData(2).CoinCount(), 10);

    // The ID asked for wins over the one in the file: 4, not 9. City 5 has no row in the table and
    // gives null, without a log entry.
    Put(kCityPath, R"({"CityId":9})");
    EXPECT_EQ(archive.GetCityData(4)->CityId(), 4);
    EXPECT_FALSE(archive.GetCityData(5));
    EXPECT_THAT(log.lines, ElementsAre());
}

// Each round puts a bad file in place, reads it, expects a fresh account with 0 diamonds, and
// saves. The bad file must have been moved aside by then, so that the save replaces nothing that
// was kept.
TEST_F(Saves, EachUnreadableFileIsLoggedAndKeptBesideTheEarlierOnes) {
    // This makes well-formed JSON with 50,001 keys in one object, which must be refused all the
    // same.
    std::string manyKeys = R"({"slotsPiecesCount":{"first":1)";
    for (int i = 0; i < 50'000; ++i) manyKeys += fmt::format(R"(,"{}":1)", i);
    // The cases range from cut or overlong text and a million nested arrays to sound JSON with an
    // unknown key or a value of the wrong kind. 2147483648 is one more than an int holds, 1e999 is
    // beyond a double, and \xff is not valid UTF-8.
    const std::string cases[] = {
        "",
        "null",
        "[]",
        kAccount.substr(0, 300),
        kAccount + "x",
        std::string(1'000'000, '['),
        manyKeys + "}}",
        R"({"diamondCount":5,"gold":1})",
        R"({"diamondCount":"5"})",
        R"({"diamondCount":1.5})",
        R"({"diamondCount":2147483648})",
        R"({"diamondCount":18446744073709551615})",
        R"({"ADNoRestLeftTime":1e999})",
        R"({"OwnBuildings":null})",
        R"({"listBigCity":[null]})",
        R"({"CharacterUnlockInfo":{"chef":[]}})",
        "{\"SignInInfo\":[\"\xff\"]}",
    };
    for (const std::string& text : cases) {
        log.errors.clear();
        Put(kAccountPath, text);
        EXPECT_EQ(archive.GetCommonData().DiamondCount(), 0);
        // The report is three log entries; the middle one differs from case to case, so anything
        // is accepted there.
        EXPECT_THAT(log.errors, ElementsAre("------数据读取错误------", _, "------------")) << text.substr(0, 60);
        archive.SaveCommonData();
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The first file kept has the bare suffix ".unreadable" and the second ".unreadable.2", up
        // to ".unreadable.17". A failed comparison prints the index, not a text that can be a
        // million characters long.
        EXPECT_TRUE(files.Read(kAccountPath + ".unreadable" + (i ? fmt::format(".{}", i + 1) : "")) == cases[i]) << i;
    }
}

TEST_F(Saves, AnUnreadableFileThatCannotBeMovedIsNotOverwritten) {
    Put(kCityPath, "{broken");
    // The next storage operation fails, which is the attempt to move the broken file aside. The
    // caller still gets a usable city 4.
    files.FailOperation(1);
    const std::unique_ptr<CityData> city = archive.GetCityData(4);
    EXPECT_EQ(city->CityId(), 4);
    // The save tries the move again before it writes. When that fails too, it must give up, as
    // writing would destroy the one copy of the broken file. The save after it meets no failure,
    // moves the file and then writes.
    files.FailOperation(1);
    archive.SaveCityData(*city);
    EXPECT_EQ(files.Read(kCityPath), "{broken");

    archive.SaveCityData(*city);
    EXPECT_EQ(files.Read(kCityPath + ".unreadable"), "{broken");
    EXPECT_THAT(*files.Read(kCityPath), HasSubstr(R"("CityId":4)"));
}

TEST_F(Saves, WhicheverOperationFailsEachFileIsWhole) {
    GameData& game = LoadSamples();
    game.commonData.SetCurrentLevel(99);
    game.curCityData->SetDistanceTravelled(99);
    archive.Save();  // The first also makes the resource folder.
    // Counting the operations of one ordinary save tells the loop below how many points of failure
    // there are. The minimum of 4 keeps the loop from passing with next to nothing tried.
    const int before = files.OperationCount();
    archive.Save();
    const int operations = files.OperationCount() - before;
    const std::string newAccount = *files.Read(kAccountPath), newCity = *files.Read(kCityPath);
    ASSERT_GE(operations, 4);

    for (int nth = 1; nth <= operations; ++nth) {
        archive.Save();  // Catches up with what the last round refused.
        Put(kAccountPath, kAccount);
        Put(kCityPath, kCity);
        log.errors.clear();
        files.FailOperation(nth);
        archive.Save();
        // Exactly one of the two files must be the old one, and whole: a failure in one file
        // neither damages it nor stops the other from being saved. Two new files would mean that
        // the failure had no effect.
        EXPECT_THAT(std::pair(*files.Read(kAccountPath), *files.Read(kCityPath)),
                    AnyOf(std::pair(kAccount, newCity), std::pair(newAccount, kCity)))
            << nth;
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot save"))) << nth;
    }
}

// A full disk or a folder that cannot be written: the old files stay, and the game reads back what it last saved.
TEST_F(Saves, WhatTheFolderRefusesIsReadAsTheGameLeftItUntilASaveGetsThrough) {
    GameData& game = LoadSamples();
    game.commonData.SetCurrentLevel(99);
    game.curCityData->SetCoinRewardedAfterFinish(false);
    files.SetFull(true);
    archive.Save();
    // One entry is for the resource folder and one for each of the two files.
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("ResEx/android"), HasSubstr("Cannot save"), HasSubstr("Cannot save")));
    EXPECT_EQ(*files.Read(kAccountPath), kAccount);
    EXPECT_EQ(*files.Read(kCityPath), kCity);
    // The file still holds level 9, but the read gives the refused 99, so the game does not fall
    // back to an older state while it runs.
    EXPECT_EQ(archive.GetCommonData().CurrentLevel(), 99);
    EXPECT_FALSE(archive.GetCityData(4)->CoinRewardedAfterFinish());

    // The deletion is refused as well and the file stays, yet a read already gives a new city with
    // distance 0 instead of the old 12.25.
    archive.DeleteCityData(*game.curCityData->cityBean());
    EXPECT_EQ(*files.Read(kCityPath), kCity);
    EXPECT_EQ(archive.GetCityData(4)->DistanceTravelled(), 0);

    // Once there is room, the next save of the account also catches up with what was refused.
    files.SetFull(false);
    // Saving the account alone must also carry out the pending deletion of the city file.
    archive.SaveCommonData();
    EXPECT_EQ(SaveFormat::ReadAccount(*files.Read(kAccountPath)).CurrentLevel, 99);
    EXPECT_FALSE(files.IsFile(kCityPath));
}

// City 77 has no row and so no file name. The save must skip it and still write the account, the
// one file expected in the folder.
TEST_F(Saves, TheAccountIsSavedEvenFromACityThatIsNotInTheTable) {
    GameData::Instance().curCityData = std::make_unique<CityData>(77);
    // JSON has no form for NaN, so this checks that such a value does not make the written account
    // unreadable.
    GameData::Instance().commonData.SetADNoRestLeftTime(std::nan(""));
    archive.Save();
    EXPECT_THAT(files.List("Archive"), ElementsAre(testing::Field(&Storage::Entry::name, "CommonData.txt")));
    EXPECT_NO_THROW(SaveFormat::ReadAccount(*files.Read(kAccountPath)));
}

// Two saves run in each case. When a file named "ResEx" blocks the folder, the error appears once,
// not once for each save, and the account is written regardless. A folder that already holds
// something keeps it.
TEST(SaveFolder, TheFirstSaveMakesAnEmptyResourceFolderAndIsWrittenWithoutIt) {
    const struct {
        const char* fileBefore;  // Already in the persistent folder.
        bool isMade;
        std::vector<std::string> held;
        size_t errors;
    } cases[] = {
        {nullptr, true, {}, 0},
        {"ResEx/android/kept", true, {"kept"}, 0},
        {"ResEx", false, {}, 1},  // A file in the way.
    };
    for (const auto& each : cases) {
        // The storage is fetched after the reset, so that each case works on its own files and not
        // on those of the case before.
        ResetGlobals();
        MemoryStorage& files = MemoryStorage::Get();
        if (each.fileBefore) {
            ASSERT_TRUE(files.WriteAtomically(each.fileBefore, "before"));
        }
        LogCapture log;
        Archive::Instance().SaveCommonData();
        Archive::Instance().SaveCommonData();

        std::vector<std::string> held;
        for (const Storage::Entry& entry : files.List("ResEx/android")) held.push_back(entry.name);
        EXPECT_EQ(files.IsFolder("ResEx/android"), each.isMade) << each.fileBefore;
        EXPECT_EQ(held, each.held) << each.fileBefore;
        EXPECT_EQ(log.errors.size(), each.errors) << each.fileBefore;
        EXPECT_THAT(log.errors, testing::Each(HasSubstr("ResEx/android")));
        EXPECT_TRUE(files.IsFile(kAccountPath)) << each.fileBefore;
    }
}

// The forms matter as much as the values: a whole double keeps its ".0", empty lists and maps are
// written out, and of the two unset times one is "" and the other null.
TEST(SaveFormat, ANewGameIsWrittenInTheSameValueForms) {
    const std::string account = SaveFormat::Write(GameDataCommonModel{});
    EXPECT_THAT(account, testing::StartsWith(R"({"CurCityId":1,"CurBigCityId":1,"loopNumber":0,"listBigCity":[],)"));
    for (const char* form : {R"("CurrentLevelLeftTime":30.0,"CharacterUnlockInfo":{},)", R"("ADNoRestLeftTime":0.0,)",
                             R"("withOutGetCityWindowDiamondRefreshTime":"",)", R"("LastGetFreeDiamondTime":null,)"}) {
        EXPECT_THAT(account, HasSubstr(form));
    }
    EXPECT_EQ(SaveFormat::Write(CityDataModel{}),
              R"({"CityId":1,"DistanceTravelled":0.0,"fixBuildings":[],"fixDecorations":[],)"
              R"("CoinRewardedAfterFinish":false,"GarbageDealedAfterFinish":false,"GarbageCollected":[]})");
}

// The written text is compared with a second round, not with the mutated input, which may lack
// keys or use another form. The second read stands outside the try block, so a save that the game
// wrote itself but cannot read fails the test.
TEST(SaveFormat, AMutatedSaveIsRefusedOrSurvivesAnotherRound) {
    const auto check = [](const std::string& sample, auto read) {
        ForEachMutation(sample, [read](const std::string& text) {
            std::string written;
            try {
                written = SaveFormat::Write(read(text));
            } catch (const SaveFormat::Unreadable&) {
                return;
            }
            EXPECT_EQ(SaveFormat::Write(read(written)), written);
        });
    };
    check(kAccount, SaveFormat::ReadAccount);
    check(kCity, SaveFormat::ReadCity);
}

}  // namespace
}  // namespace kerbside
