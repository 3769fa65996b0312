// The commands that watch and play the game itself.

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "playtest/Autoplayer.h"
#include "playtest/Command.h"
#include "playtest/Controls.h"
#include "playtest/State.h"

namespace kerbside::playtest {
namespace {

void PrintState(Session& session, const Arguments&) {
    session.Answer(DescribeState());
}

std::string Describe(const CityPace& pace) {
    // The times in CityPace count from the city's start, but here the tour is taken off: first
    // coins at 50 with the tour over at 20 print as 30. A thing that never happened prints as
    // null.
    const auto since = [&](std::optional<double> time) {
        return time ? fmt::format("{:.0f}", *time - pace.tourEnd) : "null";
    };
    // Unlike the two first times, cappedMinutes still includes the tour. The rate divides by at
    // least one second, so a city of no length cannot divide by zero; 6 diamonds in 90 seconds
    // give 4.0 a minute.
    return fmt::format(
        R"({{"city":{},"minutes":{:.1f},"firstCoins":{},"firstUpgrade":{},"longestLull":{:.0f},"upgrades":{},)"
        R"("cappedMinutes":{},"diamondsEarned":{},"diamondsPerMinute":{:.1f},"pieces":{},"coins":{}}})",
        pace.city, pace.seconds / 60, since(pace.firstCoins), since(pace.firstUpgrade), pace.longestLull, pace.upgrades,
        pace.capped ? fmt::format("{:.1f}", *pace.capped / 60) : "null", pace.diamondsEarned,
        pace.diamondsEarned / std::max(pace.seconds / 60, 1.0 / 60), pace.pieces, pace.coins);
}

// The index is where the optional word would stand. It must also be the last word, because the
// usage check only counts: "play 60 5 frugal" has an allowed number of words and is refused here.
Autoplayer::Manner MannerAt(const Arguments& arguments, size_t index) {
    if (index >= arguments.Count()) return Autoplayer::Manner::Keen;
    if (index + 1 < arguments.Count() || arguments.Word(index) != "frugal") throw Failure("only \"frugal\" may follow");
    return Autoplayer::Manner::Frugal;
}

void Play(Session& session, const Arguments& arguments) {
    if (arguments.Word(0) == "cities") {
        // The word "cities" moves the rest along by one. The usage lets "play cities" through
        // without its number, and Number(1) then throws.
        Autoplayer(session, MannerAt(arguments, 2)).PlayCities(ToInt(arguments.Number(1)));
    } else {
        Autoplayer(session, MannerAt(arguments, 1)).PlaySeconds(arguments.Seconds(0));
    }
}

void MeasurePace(Session& session, const Arguments& arguments) {
    Autoplayer player(session, MannerAt(arguments, 1));
    player.PlayCities(ToInt(arguments.Number(0)));
    // The answers come after the whole run, so a Failure on the way leaves none.
    for (const CityPace& pace : player.Finished()) session.Answer(Describe(pace));
}

void Monkey(Session& session, const Arguments& arguments) {
    // One draw from the global stream seeds a stream of its own, so that later draws by the game
    // do not shift these choices.
    RandomStream whim(Global<RandomStream>().Next());
    const auto anywhere = [&] { return Screen::Size() * Vec2{whim.Value(), whim.Value()}; };
    // The clock is the real one, so a game whose time is paused cannot prolong the run. It is read
    // only between turns, so the last action may end a little late.
    for (const double end = Time::Now(Clock::Real) + arguments.Seconds(0); Time::Now(Clock::Real) < end;) {
        // The roll shares out the turns: below 65 a button, then up to 82 a touch or short hold
        // anywhere, up to 93 a drag, up to 97 a pinch, and the rest a loss of focus.
        const int roll = whim.Range(0, 100);
        if (roll < 65) {
            std::vector<Button*> buttons = Scene::Get().FindComponents<Button>();
            // Now and then also one that is covered or switched off.
            if (roll < 55) std::erase_if(buttons, [](const Button* button) { return !CanBeTapped(button->Owner()); });
            const int choice = whim.Range(0, static_cast<int>(buttons.size()));
            // With no button to choose from, the touch falls anywhere, and the list is not
            // indexed.
            session.TouchAt(buttons.empty() ? anywhere() : CentreOf(buttons[choice]->Owner()));
        } else if (roll < 82) {
            session.TouchAt(anywhere(), whim.Range(0.0f, 0.3f));
        } else if (roll < 93) {
            const Vec2 from = anywhere();
            session.Drag(from, anywhere(), whim.Range(0.05f, 0.6f));
        } else if (roll < 97) {
            session.Pinch(whim.Range(-200.0f, 200.0f), 0.3);
        } else {
            // Focus is given back within the same turn, so the next action does not begin without
            // it.
            RunCommand(session, "focus off");
            session.Wait(whim.Range(0.0f, 1.0f));
            RunCommand(session, "focus on");
        }
        // Mostly in a hurry, so that taps land in the middle of animations.
        session.Wait(whim.Range(0, 4) == 0 ? whim.Range(0.3f, 2.0f) : whim.Range(0.0f, 0.15f));
    }
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"state", PrintState},
    {"play S|cities [N] [frugal]", Play},
    {"pace CITIES [frugal]", MeasurePace},
    {"monkey S", Monkey},
});

}  // namespace
}  // namespace kerbside::playtest
