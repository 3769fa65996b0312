#pragma once

#include "engine/navigation/RoadPath.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Carries its object along a road, and reports the distance every frame so that the city's state can keep it.
class FollowPath final : public Component {
public:
    /// Puts the object on the road a little short of `dis`, so that it meets again whatever it had stopped for.
    void Init(RoadPath* creator, float dis);
    void SetSpeed(float value) { speed = value; }

    void Describe(Fields& fields) override;

    EndOfRoad endOfRoad = EndOfRoad::Loop;
    float speed = 0;  // Metres a second.
    float distanceTravelled = 0;

private:
    void OnFrame() override;
    void OnPathChanged();
    bool HasRoad() const { return path && !path->Path().IsEmpty(); }
    void Place();

    Handle<RoadPath> path;
};

}  // namespace kerbside
