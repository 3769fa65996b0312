#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "playtest/Session.h"

namespace kerbside::playtest {

/// How one city went, in seconds from its start.
struct CityPace {
    int city = 0;
    double seconds = 0;
    double tourEnd = 0;
    std::optional<double> firstCoins, firstUpgrade;
    std::optional<double> capped;  // When all three upgrades had reached the city's caps.
    double longestLull = 0;  // Without an upgrade to buy or a choice to make, while an upgrade was still to be had.
    int upgrades = 0;
    int diamondsEarned = 0;
    int pieces = 0;  // Garbage collected, roadside litter included.
    int coins = 0;   // The world's purse when the city was finished.
};

/// Plays as an attentive player would. It reads the game's state, but changes it only by touches.
class Autoplayer final : public Object {
public:
    enum class Manner {
        Keen,    // Takes every offer and spends its diamonds.
        Frugal,  // Spends no diamonds and takes no offer.
    };

    Autoplayer(Session& game, Manner howToPlay);

    // These throw a Failure when the game has made no progress for three minutes.
    void PlaySeconds(double seconds);
    void PlayCities(int count);
    template <class Condition>
    void PlayUntil(Condition condition) {
        while (!condition()) TakeTurn();
    }

    /// The cities finished since it sat down.
    const std::vector<CityPace>& Finished() const { return finished; }

private:
    void TakeTurn();
    void Watch();
    void OnCityFinished();
    void NoteChoice();
    double SecondsInCity() const;

    // Each is true if that kind of thing has the player's attention for this turn.
    bool FollowTutorial();
    bool AnswerPopUp();
    bool UseMap();
    bool Demolish();
    bool ChooseDecoration();
    bool BuyUpgrade();
    bool TakeReward();
    /// Now and then, with diamonds to spare, the slot machine: a paid spin and an advert's batch a visit.
    bool VisitSlots();
    bool PlaySlots();
    bool SignIn();
    bool TapThief();
    bool WakeSleeper();

    /// Taps the button if a finger can reach it and it would answer.
    bool Tap(const GameObject* button);
    bool Tap(std::string_view path);

    Session& session;
    Manner manner;
    RandomStream taste;

    std::vector<CityPace> finished;
    CityPace pace;
    double cityStart = 0, lastChoice = 0, lastProgress = 0, nextWakeUp = 0;
    int collected = 0, collectedAtStart = 0;
};

}  // namespace kerbside::playtest
