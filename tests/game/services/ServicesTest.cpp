/*
 * Checks what the game tells the outside services, by comparing the lines that ServiceCalls
 * collects with the expected ones. The fixture starts the services and throws the startup lines
 * away, after which Post sends one event through the dispatcher and returns what it caused. Time
 * is moved by running frames or setting the virtual clock, so delays and schedules can be tested
 * at their edges. The tests cover startup order, event formats, adverts, remote settings and
 * reminders.
 */
#include <gmock/gmock.h>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"
#include "framework/events/EventDispatcher.h"
#include "game/services/ServiceCalls.h"
#include "services/FirebaseSdkManager.h"
#include "services/Reminders.h"
#include "services/RemoteConfig.h"
#include "services/SDKTools.h"
#include "services/adverts/AdSdkManager.h"
#include "services/analytics/AnalyticsSenders.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Services : public testing::Test {
protected:
    // Empties the list after the start, so later checks see just the calls their own step caused.
    void Start() {
        SDKTools::Init();
        calls.Take();
    }
    // The calls are taken right after the dispatch, so an event has to reach the services without
    // waiting for a frame. Lines left from an earlier step would be returned too.
    std::vector<std::string> Post(std::string_view event, const Payload& payload = {}) {
        EventDispatcher::Instance().DispatchEvent(event, payload);
        return calls.Take();
    }

    LogCapture log;
    ServiceCalls calls;
};

TEST_F(Services, StartInOrderWithoutShowingTheirKeys) {
    // Overridden before Init, which reads the keys. The expected lines say just "with a key", and
    // the log must not hold the value either.
    AppInfo::Get().Override("advertAppKey", "SECRET");
    AppInfo::Get().Override("eventLogApiKey", "SECRET");
    SDKTools::Init();
    EXPECT_THAT(
        calls.Take(),
        ElementsAre("app-events: start", "app-events: enable automatic events", "app-events: activate",
                    "design-events: start",
                    "event-log: start with a key crashReporting=true ownLogging=false verbose=true messaging=false",
                    "adverts: configure clientSideCallbacks=true trackNetworkState=true", "adverts: validate",
                    "adverts: start with a key", "adverts: load interstitial"));
    EXPECT_FALSE(log.Contains("SECRET"));

    // The banner follows five seconds after the start: nothing at 4.9, loaded and at once hidden
    // by 5.1.
    RunSeconds(4.9);
    EXPECT_THAT(calls.Take(), ElementsAre());
    RunSeconds(0.2);
    EXPECT_THAT(calls.Take(), ElementsAre("adverts: load banner at the bottom", "adverts: hide banner"));

    Application::Get().SetPaused(true);
    Application::Get().SetPaused(false);
    EXPECT_THAT(calls.Take(), ElementsAre("adverts: pause", "app-events: activate", "adverts: resume"));
}

TEST_F(Services, EventsOfEachShapeReachEachService) {
    // In the design id the accented letter is gone and 62 of the 70 following letters remain,
    // while the other services get the name whole.
    const std::string longName = "é" + std::string(70, 'x');
    const struct {
        std::string event;
        Payload payload;
        // Typed holds the parameters with numbers as numbers, texts the same ones all quoted. The
        // design id joins names and values with colons and drops underscores, blanks and dots, so
        // 0.1 becomes 01; an event without parameters keeps its name as it is. An empty design id
        // means that service gets no call.
        std::string typed, designId, texts;
    } cases[] = {
        {"Build_Enter", {"ignored"}, "", "Build_Enter", ""},
        {"GC_Finsish", {-3}, " {GCId=-3}", "GCFinsish:GCId-3", R"( {GCId="-3"})"},
        {"Comment_BtnClick_Rate", {"0"}, " {score=0}", "CommentBtnClickRate:score0", R"( {score="0"})"},
        {"Main_BtnClick_Speed",
         {5, 2},
         " {S_Level=5, SceneId=2}",
         "MainBtnClickSpeed:SLevel5:SceneId2",
         R"( {S_Level="5", SceneId="2"})"},
        {"Exit",
         {3, 0.1f},
         R"( {CityId="3", progress="0.1"})",
         "Exit:CityId3:progress01",
         R"( {CityId="3", progress="0.1"})"},
        {"Area_Enter",
         {longName},
         " {area_pro_name=\"" + longName + "\"}",
         "AreaEnter:areaproname" + std::string(62, 'x'),
         " {area_pro_name=\"" + longName + "\"}"},
        {"Decorate_Build_Gem",
         {"a", "9", "b c"},
         R"( {area_pro_name="a", gem="9", decorate_name="b c"})",
         "DecorateBuildGem:areapronamea:gem9:decoratenamebc",
         R"( {area_pro_name="a", gem="9", decorate_name="b c"})"},
        {"Finish_Area",
         {1, "t", 2, "3", "4"},
         R"( {CityId="1", time="t", Level="2", coin="3", diamond="4"})",
         "",
         R"( {CityId="1", time="t", Level="2", coin="3", diamond="4"})"},
    };
    Start();
    AnalyticsSdkManager::Instance().Init();  // A second start must not double the events.
    for (const auto& each : cases) {
        // The order is part of the check. Attribution writes empty braces where an event has no
        // parameters, whereas the event log writes nothing.
        std::vector<std::string> expected = {"app-events: log " + each.event + each.typed};
        if (!each.designId.empty()) expected.push_back("design-events: log " + each.designId);
        expected.push_back("event-log: log " + each.event + each.texts);
        expected.push_back("attribution: log " + each.event + (each.texts.empty() ? " {}" : each.texts));
        EXPECT_EQ(Post(each.event, each.payload), expected);
    }
    // This event is kept from every service, even though it carries a value.
    EXPECT_THAT(Post("Main_AD_BtnClick_MagicWorkers", {1}), ElementsAre());

    // One service that is not initialised and one that is stopped must not keep the event from the
    // other two.
    Global<AppEventsService>().isInitialised = false;
    Global<AttributionService>().isStopped = true;
    EXPECT_THAT(Post("Clear_Enter"), ElementsAre(StartsWith("design-events"), StartsWith("event-log")));
}

// The cases are one value where two are needed, a word for a number, a vector as a value, and a
// text that does not parse as a number. Each gives one error naming the event, and no service
// receives a partial one.
TEST_F(Services, AShortOrMistypedEventIsLoggedAndDropped) {
    Start();
    const std::pair<const char*, Payload> cases[] = {{"Main_BtnClick_Speed", {5}},
                                                     {"Main_BtnClick_Levelup", {"five"}},
                                                     {"Progress", {Vec3{1}}},
                                                     {"Comment_BtnClick_Rate", {"many"}}};
    for (const auto& [event, payload] : cases) {
        // Cleared for each case, so the single expected error belongs to the event just posted.
        log.errors.clear();
        EXPECT_THAT(Post(event, payload), ElementsAre());
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(event)));
    }
}

TEST_F(Services, AppEventPairsSkipKeysThatAreNoTexts) {
    Start();
    // Read in twos: "a" is 1; the key 7 is no text, so it is reported and skipped along with
    // "lost"; the second "a" replaces the first value; "odd" has no partner and is dropped without
    // an error.
    FacebookSdkManager::Instance().LogEventPairs("E", {"a", 1, 7, "lost", "a", "again", "odd"});
    EXPECT_THAT(calls.Take(), ElementsAre(R"(app-events: log E {a="again"})"));
    EXPECT_THAT(log.errors, ElementsAre(" fetal error: E: key is not string:7"));
}

TEST_F(Services, ARewardedRequestSucceedsInsideTheCall) {
    Start();
    Object caller;
    std::vector<std::string> heard;
    const auto note = [&](const char* what) { return Action{&caller, [&heard, what] { heard.push_back(what); }}; };
    // A request with four empty callbacks has to get through without calling any of them.
    AdSdkManager::Instance().ShowRewardedVideo({}, {}, {}, {});
    AdSdkManager::Instance().ShowRewardedVideo(
        note("none"), note("shown"), note("failed"),
        {&caller, [&](bool watched) { heard.push_back(watched ? "watched" : "skipped"); }});
    // Checked without running a frame, so shown and closed must both have been called before the
    // request returned.
    EXPECT_THAT(heard, ElementsAre("shown", "watched"));
    EXPECT_THAT(calls.Take(), ElementsAre());
    EXPECT_TRUE(AdSdkManager::Instance().IsRewardedVideoAvailable());
}

TEST_F(Services, AFailedInterstitialIsReportedAndLoadedAgainAMinuteLater) {
    Start();
    // An advert may have stopped the clock; its failure has to start it again, or the game would
    // stay frozen.
    Time::SetScale(0);
    Global<MediationService>().interstitialLoadFailed(509);
    EXPECT_EQ(Time::Scale(), 1);
    // The failure is reported by now but the reload is not due. Taking the lines here leaves the
    // reload alone in the next check, at 61 seconds.
    RunSeconds(59);
    EXPECT_THAT(calls.Take(), testing::AllOf(Contains("app-events: log GameInst_ShowFail {ErrorCode=509}"),
                                             Not(Contains("adverts: load interstitial"))));
    RunSeconds(2);
    EXPECT_THAT(calls.Take(), ElementsAre("adverts: load interstitial"));
}

TEST(RemoteConfig, AProvidersValueBeatsTheBuiltInOneIfItIsANumber) {
    using namespace RemoteConfigUtil;
    EXPECT_EQ(GetFloat(RemoteConfig::ChooseDIYBuildingAnimationTime), 0.6f);
    EXPECT_EQ(GetFloat(RemoteConfig::RateShowTime), 300);
    // The built-in value keeps its own type, while a provider's value arrives as text and is
    // converted when read.
    EXPECT_TRUE(GetConfigValue(RemoteConfig::JumpCityCaust).Is<int>());

    // "150" parses and replaces the built-in number; "cheap" does not, so the built-in 20 is used.
    FirebaseSdkManager::Instance().remoteCfgCache = {{"JumpCityCaust", "150"}, {"SlotsUseDiamond", "cheap"}};
    EXPECT_EQ(GetInt(RemoteConfig::JumpCityCaust), 150);
    EXPECT_EQ(GetConfigValue(RemoteConfig::JumpCityCaust).AsText(), "150");
    EXPECT_EQ(GetInt(RemoteConfig::SlotsUseDiamond), 20);
}

TEST_F(Services, EveningRemindersAreScheduledOnlyBeforeSix) {
    // Each schedule begins by cancelling the old reminders, so repeated calls do not pile up. That
    // line is checked first and then filtered out together with everything else that is not a
    // send.
    const auto scheduleAt = [this](int hour, int minute) {
        VirtualClock::Get().Set({2026, 1, 30, hour, minute});
        KQNotificationManager::AddNotifications();
        std::vector<std::string> sent = calls.Take();
        EXPECT_EQ(sent.at(0), "notifications: cancel all");
        std::erase_if(sent, [](const std::string& line) { return !line.starts_with("notifications: send"); });
        return sent;
    };
    // At six exactly only the reminders one and two hours ahead are left.
    EXPECT_THAT(scheduleAt(18, 0), ElementsAre(HasSubstr("OfflineRewards at 2026-01-30 19:00:00 icon_0"),
                                               HasSubstr("offline2Hours at 2026-01-30 20:00:00")));
    // A minute earlier there are five more. The last falls four days on, which crosses the end of
    // January into 3 February. Its time varies between 18:00 and 20:00, hence the pattern.
    const std::vector<std::string> sent = scheduleAt(17, 59);
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_THAT(sent.back(), ContainsRegex("notificationEveryDay4 at 2026-02-03 (18:..|19:..|20:00):00"));
}

TEST_F(Services, CancellingRemindersWaitsInRealTimeForTheService) {
    // With the scale at zero, a wait in game time would not end; the retries below still have to
    // come.
    Time::SetScale(0);
    Global<NotificationService>().isReady = false;
    KQNotificationManager::RemoveNotifications();
    RunSeconds(0.5);
    // While the service is not ready, each try asks it to start again, and the cancel is held
    // back.
    EXPECT_THAT(calls.Take(), ElementsAre("notifications: start", "notifications: start"));
    Global<NotificationService>().isReady = true;
    RunSeconds(1);
    EXPECT_THAT(calls.Take(), ElementsAre("notifications: start", "notifications: cancel all"));

    // Two cancels are now pending. If either outlived the call to AddNotifications, it would wipe
    // out the reminders just scheduled.
    KQNotificationManager::RemoveNotifications();
    KQNotificationManager::RemoveNotifications();
    KQNotificationManager::AddNotifications();
    calls.Take();
    RunSeconds(1);
    EXPECT_THAT(calls.Take(), ElementsAre()) << "a new schedule drops the pending cancels";
}

}  // namespace
}  // namespace kerbside
