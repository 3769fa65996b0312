/*
 * Plays the three processing stations, landfill 0, furnace 1 and press 2, through their window in
 * a whole game session, and checks the parts they share: piece pool, progress bar, lights,
 * animation hook and held sound. A visit opens the window, which counts its steps from 1 to 3, and
 * ends with the Next button or CloseWindow. The scene behind it is a singleton that outlives the
 * window until GarbageDeal::Unload, so tests can open and close a station just to reach its parts.
 * Snapshots of what is running, taken around a visit, show what it leaves behind. The held sound
 * is also tested without a session, on a sound player with short clips.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "framework/actions/TweenManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "framework/sound/SoundsManger.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/WindowManager.h"
#include "game/GameCenter.h"
#include "minigames/deal/GarbageDeal.h"
#include "minigames/deal/GarbageDealWindow.h"
#include "minigames/deal/Stations.h"
#include "playtest/Session.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

constexpr std::string_view kWindow = WindowNames::GarbageDealWindow;

/// What may run on in the scene and the window, for finding what a visit leaves behind.
struct Running {
    size_t timers, listeners, observers;
    int actions, tweens;
    // Compares all five counts, so a single stray timer or tween makes two snapshots differ.
    bool operator==(const Running&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Running. Without it a failed comparison prints raw bytes.
void PrintTo(const Running& r, std::ostream* out) {
    *out << "timers " << r.timers << ", listeners " << r.listeners << ", observers " << r.observers << ", actions "
         << r.actions << ", tweens " << r.tweens;
}

Running Now() {
    // The aggregate is filled by position, so this order must follow the members of Running.
    return {TimerManager::Instance().TimerCount(), EventDispatcher::Instance().ListenerCount(),
            EventManager::Instance().ObserverCount(), Quarn::cc::TweenManager::Instance().GetTweenCount(),
            tween::RunningCount()};
}

AudioSource* HeldAudio() {
    // Null both without a sound player and when no source is held, so tests can use the result as
    // a yes or no.
    return SoundsManger::Instance() ? SoundsManger::Instance()->mCanControlAudio.Get() : nullptr;
}

class ProcessingScene : public testing::Test {
protected:
    // Null while the window is closed; the waits below test for that because the window may come
    // or go while they poll.
    GarbageDealWindow* Window() const { return WindowManager::Instance().GetWindow<GarbageDealWindow>(kWindow); }
    // Dereferences the singleton unchecked, so a station must have been opened, or the scene
    // jumped to, before this is called.
    KQGarbageDealControl& Scene() const { return *KQGarbageDealControl::Instance(); }

    void Open(int station) { game.Run(fmt::format("open {} {}", kWindow, station)); }

    /// Waits for the window's step counter; a visit runs it 1, 2, 3.
    void WaitForStep(int step, double seconds = 15) {
        // On a timeout the assertion leaves this helper alone, and the calling test goes on with
        // the failure recorded. A step of -1 in the message means that the window was not open.
        ASSERT_TRUE(game.WaitUntil([&] { return Window() && Window()->CurrentStep() == step; }, seconds))
            << "still at step " << (Window() ? Window()->CurrentStep() : -1);
    }

    // Asks for the whole hierarchy, so a button under a hidden parent does not count as shown.
    bool NextShown() const { return Window() && Window()->ui_Next->Owner().IsActiveInHierarchy(); }

    playtest::Session game{{.tutorialDone = true}};
};

// Each station's player: what it does once the first step has ended, until the station runs to its end by itself.
void BuryTheLoad(ProcessingScene&, playtest::Session& game) {
    // One tap is enough here, while the press and the furnace must be held.
    game.Run("tap GarbageDealWindow/NoramlTapBtn");
}

void PressTheLoad(ProcessingScene&, playtest::Session& game) {
    // The press's progress is read straight from its animator, as the fraction of the clip that
    // has been played.
    const Animator& press = *KQGarbageDealControl::Instance()->mCompressCtl->ani;
    game.Run("hold GarbageDealWindow/NoramlTapBtn 1");
    const float heldTo = press.NormalizedTime();
    EXPECT_GT(heldTo, 0.1f);
    game.Run("wait 1");
    // Exact equality is meant: during a second without a hold the clip must not move at all.
    EXPECT_EQ(press.NormalizedTime(), heldTo) << "the press goes on while let go";
    // Fatal, because the next check dereferences the source.
    ASSERT_TRUE(HeldAudio());
    EXPECT_TRUE(HeldAudio()->IsPaused());
    // This makes four seconds of holding in all, after which the caller waits for step 3.
    game.Run("hold GarbageDealWindow/NoramlTapBtn 3");
}

void BurnTheLoad(ProcessingScene&, playtest::Session& game) {
    const KQBuringRoom& room = *KQGarbageDealControl::Instance()->mBurnControl->mBuringRoom;
    // The fire button comes before the door has shut: a hold then burns nothing.
    game.Run("hold GarbageDealWindow/FireBtnl .3");
    EXPECT_EQ(room.BurnSteps(), 0);
    // The two seconds let the door shut, so that this second hold does burn.
    game.Run("wait 2\nhold GarbageDealWindow/FireBtnl 2");
    const int burnt = room.BurnSteps();
    EXPECT_GT(burnt, 10);
    game.Run("wait 1");
    EXPECT_EQ(room.BurnSteps(), burnt) << "the fire burns on while let go";
    ASSERT_TRUE(HeldAudio());
    EXPECT_TRUE(HeldAudio()->IsPaused());
    // Another five seconds burn what is left of the load, and the caller then waits for step 3.
    game.Run("hold GarbageDealWindow/FireBtnl 5");
}

TEST_F(ProcessingScene, EachStationIsPlayedToItsNextButtonByTapsAndHolds) {
    const struct {
        int station;
        std::function<void(ProcessingScene&, playtest::Session&)> play;
        // A function in place of a stored value, because the controller has to be read after the
        // window has closed, and the scene does not exist yet when this table is built.
        std::function<bool()> backAtStart;
    } visits[] = {
        {0, BuryTheLoad,
         [] {
             return KQGarbageDealControl::Instance()->mBuriedControl->currentStep() ==
                    KQGarBageBuriedController::BuriedStep::None;
         }},
        {1, BurnTheLoad,
         [] {
             return KQGarbageDealControl::Instance()->mBurnControl->currentStep() ==
                    KQGarbageBurnControl::BurnType::None;
         }},
        {2, PressTheLoad,
         [] {
             return KQGarbageDealControl::Instance()->mCompressCtl->currentStep() ==
                    KQGarbageCompressCtl::CompressStep::None;
         }},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.station);
        Open(visit.station);
        ASSERT_TRUE(Window());
        // Checked before any frame is waited for, while the first step is still running.
        EXPECT_FALSE(Window()->ui_Hand->Owner().IsActiveSelf()) << "the hand shows before the first step has ended";
        game.Run("tap GarbageDealWindow/NoramlTapBtn");  // While the first step runs, a tap changes nothing.
        // The tap before this must not be saved up: step 2 has to be reached and then wait for the
        // player.
        WaitForStep(2);
        EXPECT_TRUE(Window()->ui_Hand->Owner().IsActiveSelf());
        // Only the furnace holds its own button and the fire's part of the bar.
        const bool furnace = visit.station == 1;
        EXPECT_EQ(Window()->ui_FireBtnl->Owner().IsActiveSelf(), furnace);
        EXPECT_EQ(Window()->ui_NoramlTapBtn->Owner().IsActiveSelf(), !furnace);
        EXPECT_EQ(Window()->ui_Progress->Prgoress3Bg->Owner().IsActiveSelf(), furnace);
        visit.play(*this, game);
        WaitForStep(3, 12);
        EXPECT_FALSE(HeldAudio()) << "the held sound is kept once the held step is over";
        // Step 3 runs by itself, and the Next button appears some time after it has begun.
        ASSERT_TRUE(game.WaitUntil([&] { return NextShown(); }, 12));
        game.Run("tap GarbageDealWindow/Next\nwait .2");
        EXPECT_FALSE(WindowManager::Instance().IsWindowOpen(kWindow));
        // Next closes the window and also puts the station's controller back to None, so the same
        // scene can be entered again.
        EXPECT_TRUE(visit.backAtStart());
    }
}

TEST_F(ProcessingScene, APoolReusesItsHiddenPiecesAndCopiesAKindWhosePiecesAreAllShown) {
    // Opened and closed at once, just to have the scene and its piece cache loaded.
    Open(2);
    WindowManager::Instance().CloseWindow(kWindow);
    KQGarbageControl& pool = *Scene().CompressCache();
    std::vector<Handle<KQGarbageBuriedItem>> got;
    // The piece arrives through a callback that may run frames later, so the list can be read only
    // after the steps at the end.
    const auto fetch = [&](int kind, int times) {
        for (int i = 0; i < times; ++i)
            pool.FetchGarbageBuriedItem({&pool, [&](KQGarbageBuriedItem& item) { got.emplace_back(&item); }}, kind);
        game.Step(3);  // The first of a kind loads over a frame or two.
    };
    fetch(4, 3);
    // All three requests go out before a frame has run, yet each must get a piece of its own.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(pool.MadeCount(), 3);
    pool.HiddenAll();
    got.clear();
    fetch(4, 2);
    // Three pieces of this kind are hidden, so two fetches reuse two of them and make nothing.
    EXPECT_EQ(pool.MadeCount(), 3);
    EXPECT_EQ(pool.FetchOnUseItems().size(), 2u);
    fetch(4, 2);
    // One of the three was still hidden. The first of these fetches takes it and the second makes
    // a copy: 3 + 1 = 4.
    EXPECT_EQ(pool.MadeCount(), 4);
    ASSERT_EQ(got.size(), 4u);
    // The first eight characters hold the kind; whatever a copy has after them is cut off.
    for (const auto& item : got) EXPECT_EQ(item->Owner().Name().substr(0, 8), "Garbage4");
}

TEST_F(ProcessingScene, TheBarFillsThePartOfTheCurrentLabelAndThePartOfTheFireOnlyWhileItIsShown) {
    Open(2);
    WaitForStep(2);  // The press's label is the current one.
    KQGarbageDealUIProgress& bar = *Window()->ui_Progress;
    // Feeds the bar through the notification that the stations use, then waits for it to be taken
    // up.
    const auto post = [&](float value) {
        EventManager::Instance().PostNotification(NotificationKey::OnGarbageDealStepKey, value);
        game.Run("wait .1");
    };
    // The truck's last value is its count of pieces less one, in tenths of a second, over its whole run.
    EXPECT_FLOAT_EQ(bar.Progress1->FillAmount(), 2.1f / 2.2f);
    // The value goes to the press's part alone. The truck's part keeps 2.1 / 2.2, and the hidden
    // fire part stays at 0.
    post(.4f);
    EXPECT_FLOAT_EQ(bar.progress2->FillAmount(), .4f);
    EXPECT_FLOAT_EQ(bar.Progress1->FillAmount(), 2.1f / 2.2f) << "a finished part moved";
    EXPECT_FLOAT_EQ(bar.Progress3->FillAmount(), 0) << "the fire's part moved while hidden";

    bar.isHiddenProgress3(false);
    // Showing the fire's part puts the effect at its left end at once, before a value has been
    // posted.
    EXPECT_FLOAT_EQ(bar.Effect->Position().x, bar.EffectLeftPos->Position().x);
    post(.6f);
    EXPECT_FLOAT_EQ(bar.Progress3->FillAmount(), .6f);
    const float left = bar.EffectLeftPos->Position().x, right = bar.EffectRightPos->Position().x;
    // The effect moves in a straight line between the two markers: at 0.6 it has covered 60 % of
    // the way.
    EXPECT_NEAR(bar.Effect->Position().x, left + .6f * (right - left), .01f);

    // A reset fades every label back but the first, and empties the parts.
    bar.ResetUI();
    // The labels fade over time, so their alpha is read only after the fade has had time to
    // finish.
    game.Run("wait .6");
    EXPECT_EQ(bar.CurrentStep(), 0);
    for (size_t i = 0; i < bar.steps.size(); ++i) {
        EXPECT_FLOAT_EQ(bar.steps[i]->mBg->Alpha(), i == 0 ? 1 : 0) << i;
        // The first label must not be white and the others must be, which is why the comparison is
        // matched against the index.
        EXPECT_EQ(bar.steps[i]->mText->GetColor() == Color::FromHex(0xffffff), i != 0) << i;
    }
    for (const Image* part : {bar.Progress1.Get(), bar.progress2.Get(), bar.Progress3.Get()})
        EXPECT_FLOAT_EQ(part->FillAmount(), 0);
}

TEST_F(ProcessingScene, EachStationTakesItsLightAndANightCityTurnsOnTheNightLights) {
    // No city of the game is at night yet: one is made so for the run.
    constexpr int kNightCity = 5;
    // The row belongs to the shared tables, so the change reaches the game at once, and the last
    // line of the test has to put it back.
    auto& night = const_cast<t_cityBean&>(*BeanManager::Instance().GetCityBean(kNightCity));
    night.m_IsNight = 1;
    // The lights are read after the window has closed, so a visit as short as this is enough:
    // opening sets them and closing leaves them.
    const auto visit = [&](int station) {
        Open(station);
        WindowManager::Instance().CloseWindow(kWindow);
        const KQLightsControl& lights = *Scene().mLightsControl;
        return std::vector<bool>{lights.DefaultLight->IsActiveSelf(), lights.mBurnLights->Owner().IsActiveSelf(),
                                 lights.mBurnNightLight->IsActiveSelf(), lights.mCompressNightLight->IsActiveSelf()};
    };
    // Day, furnace, furnace at night, press at night.
    EXPECT_THAT(visit(2), testing::ElementsAre(true, false, false, false));
    GameData::Instance().commonData.SetCurCityId(kNightCity);
    // The order of these visits matters. A night light that is on stays on, so the furnace's is
    // still lit in the two visits after this one.
    EXPECT_THAT(visit(1), testing::ElementsAre(false, true, true, false));
    EXPECT_THAT(visit(0), testing::ElementsAre(true, false, true, false)) << "the landfill leaves the night lights";
    EXPECT_THAT(visit(2), testing::ElementsAre(true, false, true, true));
    night.m_IsNight = 0;
}

TEST_F(ProcessingScene, ATruckWhosePiecesCannotBeMadeTipsNothingAndStillLeaves) {
    Open(2);
    WindowManager::Instance().CloseWindow(kWindow);
    // The cache keeps this folder for the next visit, where the pieces then cannot be loaded.
    Scene().CompressCache()->folder = "Prefabs/Nowhere/";
    // Starts after the first visit, so what it catches comes from the visit with the bad folder.
    LogCapture log;
    Open(2);
    // Six seconds in place of the usual fifteen: the truck must not hang on waiting for pieces
    // that do not come.
    WaitForStep(2, 6);
    EXPECT_EQ(Scene().CompressCache()->MadeCount(), 0);
    EXPECT_TRUE(log.Contains("garbage piece Prefabs/Nowhere/Garbage"));
    // The station has reached the step in which the player presses, although nothing was tipped.
    EXPECT_EQ(Scene().mCompressCtl->currentStep(), KQGarbageCompressCtl::CompressStep::CompressDown);
}

TEST_F(ProcessingScene, TheAnimationHookPostsItsNamesAndTellsProgressOnlyBetweenAStartAndAnEnd) {
    Open(2);
    WaitForStep(2);  // The truck has tipped, and posts no more progress.
    Animator& press = *Scene().mCompressCtl->ani;
    // A disabled animator stops the hook's progress, as the end of this test shows, so it has to
    // be on before the hook is tried.
    press.SetEnabled(true);
    KQAnimationExtension& hook = *press.Owner().GetComponent<KQAnimationExtension>();
    std::vector<std::string> names;
    int values = 0;
    // Serves as the key for both observers, so that one call removes them together.
    Object listener;
    EventManager& bus = EventManager::Instance();
    bus.AddObserver(NotificationKey::OnAnimationEndedKey, &listener,
                    [&](const Value& name) { names.push_back(name.AsText()); });
    // Counts the posts and leaves out their values, since the test asks only whether progress is
    // told.
    bus.AddObserver(NotificationKey::OnGarbageDealStepKey, &listener, [&] { ++values; });
    const struct {
        const char* start;
        bool tells;
    } starts[] = {{"GarbageMove", false}, {"GarBageFllowCarAni", false}, {"PressDown", true}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.start);
        values = 0;
        // The hook is called directly, in the way an animation clip's event would call it.
        hook.OnAnimationStart(start.start);
        game.Run("wait .5");
        EXPECT_EQ(hook.IsPostingProgress(), start.tells);
        // Half a second holds many frames, so a hook that tells progress posts more than five
        // times and a silent one not at all.
        EXPECT_EQ(values > 5, start.tells) << values;
    }
    hook.OnAnimationStart("PressDown");  // A second start replaces the first.
    hook.OnAnimationEnded("Done");
    values = 0;
    game.Run("wait .5");
    // One end is enough after two starts: the replaced one must not go on posting.
    EXPECT_FALSE(hook.IsPostingProgress());
    EXPECT_EQ(values, 0);
    // Names are posted for silent clips too. PressDown appears twice, once from the loop and once
    // from the second start.
    EXPECT_THAT(names, testing::ElementsAre("GarbageMove", "GarBageFllowCarAni", "PressDown", "PressDown", "Done"));
    // A clip switched off before its end has no more progress to tell.
    hook.OnAnimationStart("PressDown");
    press.SetEnabled(false);
    game.Run("wait .2");
    EXPECT_FALSE(hook.IsPostingProgress());
    // The observers refer to locals of this test, while the session lives on in the fixture, so
    // they must be gone before the test returns.
    bus.RemoveAllObserver(&listener);
}

TEST_F(ProcessingScene, ClosingInTheMiddleOfAStepLeavesNothingRunning) {
    const struct {
        int station;
        const char* midway;  // Past the opening music and the camera's move, into a step that is running or held.
    } visits[] = {
        {0, "wait 4.2"},                                              // The truck is tipping.
        {0, "wait 5.5\ntap GarbageDealWindow/NoramlTapBtn\nwait 2"},  // The earth is being spread.
        {1, "wait 4.2"},                                              // The crew is carrying.
        {1, "wait 11\nhold GarbageDealWindow/FireBtnl 1"},            // The fire is held and let go.
        {2, "wait 4.2\nhold GarbageDealWindow/NoramlTapBtn 1"},       // The press is held and let go.
    };
    // The city goes, so that only the processing scene runs.
    game.Run("wait 2");
    GameCenter::Instance().JumpToGarbageDeal(0);
    game.Run("wait 5");
    // Compared at the very end, after the scene has been unloaded.
    const Running empty = Now();
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.midway);
        // A short visit comes first, so that whatever the scene loads once for this station and
        // keeps is already in the snapshot.
        Open(visit.station);
        game.Run("wait .5");
        WindowManager::Instance().CloseWindow(kWindow);
        // Lets anything from the short visit that ends by itself run out before counting.
        game.Run("wait 5");
        const Running before = Now();

        Open(visit.station);
        game.Run(visit.midway);
        WindowManager::Instance().CloseWindow(kWindow);
        // Kept short on purpose: what the visit started must stop with the closing, not run out
        // later.
        game.Run("wait .1");
        EXPECT_EQ(Now(), before);
        EXPECT_FALSE(HeldAudio());
    }
    // Taken down, the scene leaves nothing at all.
    GarbageDeal::Unload();
    game.Run("wait .1");
    EXPECT_FALSE(KQGarbageDealControl::Instance());
    EXPECT_EQ(Now(), empty);
}

/// The real sound player, with clips of one second, held as the furnace and the press hold it.
class HeldSounds : public testing::Test {
protected:
    HeldSounds() {
        // With one length for all clips, the half seconds in these tests mean the same for
        // whichever sound is played.
        for (std::string_view name : KQBaseCore::kAudioSourceTypeNames)
            AudioClip::Define(fmt::format("Sounds/{}", name), 1);
        GameObject::Create("Sounds").AddComponent<SoundsManger>();
    }
    static constexpr AudioSourceType kFire = AudioSourceType::sound_fire2_2;
};

TEST_F(HeldSounds, AReleasePausesItAHoldResumesItAndAHoldLongerThanTheClipPlaysItAgain) {
    HeldSound::Hold(kFire);
    ASSERT_TRUE(HeldAudio());
    // Kept to check at the end that the whole test went through one and the same source.
    AudioSource& fire = *HeldAudio();
    RunSeconds(.5);
    HeldSound::Pause();
    // Two seconds are twice the clip's length, so a source that was not really paused would have
    // finished by now.
    RunSeconds(2);
    EXPECT_TRUE(fire.IsPaused());
    HeldSound::Hold(kFire);
    EXPECT_TRUE(fire.IsPlaying());
    // Half a second was played before the pause and half is left, so 0.6 seconds take the clip
    // past its end.
    RunSeconds(.6);
    EXPECT_FALSE(fire.IsPlaying()) << "it began again in place of going on with the half second that it had left";
    for (int frame = 0; frame < 3 * 60; ++frame) {
        // The frame runs before the hold, so a clip that ended within it has to be started again
        // by the very next call. Three seconds at sixty frames a second cover about three such
        // ends.
        RunFrames(1);
        HeldSound::Hold(kFire);
        ASSERT_TRUE(fire.IsPlaying()) << "silent after " << frame << " frames of holding";
    }
    EXPECT_EQ(HeldAudio(), &fire);
}

TEST_F(HeldSounds, ASourceThatWentOnToAnotherSoundIsLeftToIt) {
    HeldSound::Hold(kFire);
    AudioSource& source = *HeldAudio();
    // Past the end of the clip, so the source is free and the click takes it over.
    RunSeconds(1.1);
    DispatchSound(AudioSourceType::sound_btnclick2);
    ASSERT_EQ(source.Clip()->Name(), "sound_btnclick2");
    // The player gave up its hold when the source went to the click, although nobody called Stop.
    EXPECT_FALSE(HeldAudio());

    HeldSound::Pause();
    EXPECT_TRUE(source.IsPlaying());
    // Holding again must find another source for the fire and leave the click alone.
    HeldSound::Hold(kFire);
    EXPECT_EQ(source.Clip()->Name(), "sound_btnclick2");
    ASSERT_TRUE(HeldAudio());
    EXPECT_NE(HeldAudio(), &source);
    EXPECT_EQ(HeldAudio()->Clip()->Name(), "sound_fire2_2");
    EXPECT_TRUE(HeldAudio()->IsPlaying());
    HeldSound::Stop();
    // No time has passed since the click was sent, so its source is silent only if one of the
    // calls above stopped it.
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(ProcessingScene, AStationThatDoesNotExistIsLoggedAndOpensNothing) {
    // These are the nearest numbers outside the valid stations 0 to 2.
    for (const int station : {-1, 3}) {
        LogCapture log;
        EXPECT_FALSE(GarbageDeal::Open(station));
        // Gives a window that was asked for by mistake the frames it would need to appear.
        game.Step(2);
        EXPECT_FALSE(WindowManager::Instance().IsWindowOpen(kWindow));
        EXPECT_TRUE(log.Contains(fmt::format("there is no processing station {}", station)));
    }
    // Shown directly with a bad type, once the scene exists, the window logs it and goes again.
    Open(1);
    game.Run("tap GarbageDealWindow/NoramlTapBtn\nwait 1");
    WindowManager::Instance().CloseWindow(kWindow);
    game.Step();
    LogCapture log;
    // This way round skips the check in GarbageDeal::Open, so the window itself has to refuse the
    // 7.
    WindowManager::Instance().ShowWindow(kWindow, false, WindowLayer::Hud, {}, {7});
    game.Step(2);
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen(kWindow));
    EXPECT_TRUE(log.Contains("there is no processing station 7"));
    // The scene still has the type from the visit to station 1, so the bad number did not reach
    // it.
    EXPECT_EQ(Scene().mtype, KQGarbageDealType::Burn);
}

}  // namespace
}  // namespace kerbside
