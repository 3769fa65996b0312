/*
 * Checks the services between the engine and its platform: file storage, settings, app
 * information, dates, opened URLs and focus. The storage tests make writes fail midway and then
 * read the old content back. The settings tests change the shared Settings and construct a fresh
 * one, which loads what was stored as the next run of the program would. LogCapture collects the
 * errors that are expected, so that some tests can count them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/MemoryStorage.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace kerbside {
namespace {

TEST(Storage, DiskAndMemoryBehaveAlike) {
    const TemporaryFolder folder;
    for (const auto& storage : {Storage::OnDisk(folder.path + "/new"), Storage::MakeDefault()}) {
        SCOPED_TRACE(storage->Location());
        // The explicit length keeps the zero byte and what follows it; without it the string would
        // end after the first letter.
        const std::string bytes("a\0b", 3);
        EXPECT_TRUE(storage->WriteAtomically("a/b/c.txt", "longer than the next"));
        // Extra slashes name the same file. The content is shorter than before, so a leftover tail
        // of the old text would show.
        EXPECT_TRUE(storage->WriteAtomically("/a//b/c.txt", bytes));
        EXPECT_EQ(storage->Read("a/b/c.txt"), bytes);
        EXPECT_EQ(storage->Read("a/b"), std::nullopt);

        // Unlike WriteAtomically, which created a/b above, a plain Write does not create missing
        // folders.
        EXPECT_FALSE(storage->Write("missing/c.txt", "x"));
        EXPECT_FALSE(storage->WriteAtomically("a/b", "over a folder"));
        EXPECT_FALSE(storage->WriteAtomically("a/../../outside.txt", "x"));
        EXPECT_FALSE(storage->Rename("missing", "other"));
        EXPECT_FALSE(storage->Remove("/"));

        EXPECT_TRUE(storage->Rename("a/b/c.txt", "a/d.txt"));
        const auto entries = storage->List("a");
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_TRUE(entries[0].name == "b" && entries[0].isFolder);
        EXPECT_TRUE(entries[1].name == "d.txt" && !entries[1].isFolder);
        EXPECT_TRUE(storage->Remove("a"));
        EXPECT_FALSE(storage->IsFile("a/d.txt") || storage->IsFolder("a"));
    }
}

TEST(Storage, AFailureAtAnyStepKeepsTheOldFile) {
    // Each round makes a later operation of the write fail, until nth is beyond the last one and
    // the write succeeds. Getting past 2 proves that at least two separate steps were made to
    // fail. The single entry in the list shows that no temporary file is left behind.
    for (int nth = 1;; ++nth) {
        MemoryStorage storage;
        ASSERT_TRUE(storage.WriteAtomically("Archive/save.txt", "old"));
        storage.FailOperation(nth);
        const bool written = static_cast<bool>(storage.WriteAtomically("Archive/save.txt", "the new one"));
        EXPECT_EQ(storage.Read("Archive/save.txt"), written ? "the new one" : "old");
        EXPECT_EQ(storage.List("Archive").size(), 1u);
        if (!written) continue;
        EXPECT_GT(nth, 2);
        break;
    }
}

TEST(Storage, AWriteThatTheDiskCutsShortKeepsTheOldFile) {
    const TemporaryFolder folder;
    const auto storage = Storage::OnDisk(folder.path);
    ASSERT_TRUE(storage->WriteAtomically("save.txt", "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, because a process without privileges could not raise a
    // lowered hard limit again.
    const rlimit tiny{10, usual.rlim_max};
    // Going over the limit raises this signal, which ends the process by default. When it is
    // ignored, the write call returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const FileResult result = storage->WriteAtomically("save.txt", std::string(100, 'x'));
    // The limit holds for the whole process, so it is lifted before anything else writes a file,
    // such as a test report.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(result);
    EXPECT_EQ(storage->Read("save.txt"), "old");
}

TEST(Settings, ChangesAreStoredAtOnce) {
    Settings& settings = Settings::Get();
    settings.SetInt("count", -3);
    settings.SetText("text", "1 \"quoted\"\n城");
    settings.SetInt("gone", 1);
    settings.Delete("gone");

    const Settings nextRun;
    EXPECT_EQ(nextRun.GetInt("count"), -3);
    EXPECT_EQ(nextRun.GetText("text"), "1 \"quoted\"\n城");
    // A value of the wrong type reads as the fallback, just like a missing one.
    EXPECT_EQ(nextRun.GetInt("text", 7), 7);
    EXPECT_FALSE(nextRun.Has("gone"));
}

TEST(Settings, AFailedWriteIsLoggedAndMadeUpForOnQuitting) {
    const LogCapture log;
    MemoryStorage::Get().SetFull(true);
    Settings::Get().SetInt("key", 1);
    EXPECT_EQ(log.errors.size(), 1u);
    MemoryStorage::Get().SetFull(false);
    // Quitting writes the settings again, now that there is room, although no value has changed
    // since the failure.
    Application::Get().Quit();
    EXPECT_EQ(Settings().GetInt("key"), 1);
}

TEST(Settings, ADamagedFileGivesDefaults) {
    const LogCapture log;
    // Nesting this deep would exhaust the stack of a parser that calls itself for each level
    // without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"key\": 1"), std::string("\xff\xfe"), deep,
                                    std::string("{\"key\": 1e999}"), "{\"key\":" + deep + "}"}) {
        ASSERT_TRUE(Storage::Get().Write(Settings::kFileName, text));
        EXPECT_EQ(Settings().GetInt("key", 5), 5);
    }
}

TEST(AppInfo, ReadsTextsAndReportsMissingOnes) {
    const LogCapture log;
    PackagedFiles::Get().Override("app.json", R"({"productName": "Name"})");
    EXPECT_EQ(AppInfo::Get().ProductName(), "Name");
    EXPECT_EQ(AppInfo::Get().Version(), "");
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(DateTime, ParsesOnlyRealDates) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-31 18:05:09", "2026-01-31 18:05:09"}, {"2024-02-29", "2024-02-29 00:00:00"},
        {" 2026/1/3T8:05\n", "2026-01-03 08:05:00"},    {"0001-01-01", "0001-01-01 00:00:00"},
        {"9999-12-31 23:59:59", "9999-12-31 23:59:59"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToText(), expected);
    // Among these are a leap day in a common year, an hour without minutes, text after the end and
    // a year too large for a 32-bit integer.
    for (const char* text :
         {"", " ", "soon", "2026-02-29", "2026-13-01", "0000-01-01", "2026-01", "2026-01-31 24:00:00", "2026-01-31 18",
          "2026-01-31 18:05:00x", "99999999999-01-01", "-2026-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ArithmeticCrossesYearsAndStopsAtTheEnds) {
    const DateTime eve(2025, 12, 31, 23, 59, 30);
    const DateTime later = eve.AddSeconds(45.25);
    EXPECT_EQ(later.ToText(), "2026-01-01 00:00:15");
    EXPECT_EQ(later.Millisecond(), 250);
    EXPECT_EQ(eve.SecondsSince(later), -45.25);
    // Only 45 seconds lie between the two, but midnight does too, and calendar days count
    // midnights.
    EXPECT_EQ(later.CalendarDaysSince(eve), 1);
    EXPECT_EQ(later.Date(), DateTime(2026, 1, 1));
    // 1e30 days fit no 64-bit integer, so the amount has to be limited before it is converted. The
    // default DateTime is the earliest one.
    EXPECT_EQ(eve.AddDays(-1e30), DateTime());
    EXPECT_EQ(eve.AddDays(1e30).ToDateText(), "9999-12-31");
}

TEST(WallClock, TheVirtualOneFollowsFramesEvenInAPause) {
    // This second passes before the clock is set, so it must not show up in the result.
    RunSeconds(1);
    VirtualClock::Get().Set({2026, 3, 1, 12});
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 1, 12, 0, 2));
}

TEST(Device, OpensOnlyEscapedUrlsOfKnownKinds) {
    const LogCapture log;
    // The raw text holds an ampersand, a space, a hash and a line break, each of which becomes one
    // escape; é is two bytes in UTF-8 and becomes two.
    const std::string mail = "mailto:a@example.org?body=" + PercentEncode("a&b #é\n");
    for (const char* url : {"--help", "javascript:x", "https://example.org/a b", mail.c_str()})
        Device::Get().OpenUrl(url);
    EXPECT_EQ(Device::Get().openedUrls, std::vector<std::string>{"mailto:a@example.org?body=a%26b%20%23%C3%A9%0A"});
}

TEST(Application, AQuitIsOneFocusLossAndThenOneQuit) {
    Object owner;
    std::string heard;
    Application& application = Application::Get();
    application.focusChanged.Add(&owner, [&](bool focused) { heard += focused ? "on " : "off "; });
    application.quitting.Add(&owner, [&] { heard += "quit"; });
    // The application already has focus, so this reports nothing, and the second Quit below stays
    // silent as well.
    application.SetFocus(true);
    application.Quit();
    application.Quit();
    EXPECT_EQ(heard, "off quit");
}

}  // namespace
}  // namespace kerbside
