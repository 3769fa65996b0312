#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/GameObject.h"
#include "framework/base/Singleton.h"

namespace kerbside {

/// The old building of a buy site. Every object below it is a piece, and pieces fall off as it loses life.
class DemolitionBuild final : public Component {
public:
    void AddLife(int life);
    int GetLife() const { return buildLife; }
    int GetMaxLife() const { return buildLifeMax; }
    /// Drops the pieces that its life no longer holds, and shakes the rest.
    void ShakeBuild();
    /// Destroys its object once the rubble has settled, then runs `action`.
    void DestroyBuild(Action action);

    void Describe(Fields& fields) override;

    int buildLife = 1, buildLifeMax = 1;

private:
    struct Piece {
        Handle<GameObject> object;
        Vec3 place{0};  // Its local position at rest.
    };

    void OnCreated() override;

    std::vector<Piece> listTF;  // Still on the building.
    int maxTFNumber = 0;
};

/// The demolition machine. Its actions run at once, not when the move ends.
class DemolitionCar final : public Component {
public:
    void ShowCar(Vec3 showPosition, const Action& action);
    void HideCar(const Action& action);
};

/// Holds the old building and the machine of the site that is being demolished.
class BuildDemolitionManager final : public SingletonComponent<BuildDemolitionManager> {
public:
    struct Life {
        int current = 0, max = 0;
    };

    /// Hides the old buildings that the account has already demolished.
    void InitBuildDemolition(const GameObject& objCity);
    /// Turns to a site. The machine is brought into the city at its first demolition, and goes with it.
    void InitCurrentDemolitionData(GameObject& objCity, std::string_view targetName);
    /// Zeros when there is no old building.
    Life GetDemlitionBuildLife() const;
    /// One hit, worth a life point for every full tenth of `pro`.
    void PlayDemolition(float pro, const Action& action = {});
    void ShowDemolitionCar(const Action& action = {});
    void HideDemolitionCar(const Action& action = {});
    /// `action` runs when the old building is gone: at once if there is none.
    void HideDemolitionBuild(Action action);

    Handle<DemolitionBuild> demolitionBuild;
    Handle<DemolitionCar> demolitionCar;
    Vec3 demolitionCarPosition{0};
    Signal<> onDemolitionBuildChange;  // After every hit.

private:
    Quat demolitionCarRotation = kNoRotation;
};

}  // namespace kerbside
