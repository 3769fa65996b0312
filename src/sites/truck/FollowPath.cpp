/*
 * Moves an object along a road by adding speed times frame time to a travelled distance and
 * turning that distance into a position and rotation. Without a usable road it stands still and
 * reports nothing.
 */
#include "sites/truck/FollowPath.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"

namespace kerbside {

namespace {

constexpr float kRunUp = 5;  // Metres.

}  // namespace

void FollowPath::Init(RoadPath* creator, float dis) {
    if (path) path->onChanged.RemoveAll(this);
    path = creator;
    if (path) path->onChanged.Add(this, &FollowPath::OnPathChanged);
    // Stopping at 12 resumes at 7, and 3 resumes at 0. A distance that is not finite also starts
    // at 0.
    distanceTravelled = std::isfinite(dis) ? std::max(dis - kRunUp, 0.0f) : 0;
    if (HasRoad()) Place();
}

void FollowPath::Describe(Fields& fields) {
    fields("endOfRoad", endOfRoad);
    fields("speed", speed);
}

void FollowPath::OnFrame() {
    if (!HasRoad()) return;
    distanceTravelled += speed * Time::Delta();
    Place();
    EventDispatcher::Instance().DispatchEvent(EventID::OnDistanceTravelled, {distanceTravelled});
}

void FollowPath::OnPathChanged() {
    // The old distance may mean another place on the changed road, so it is measured again from
    // where the object stands.
    if (HasRoad()) distanceTravelled = path->Path().NearestDistance(Owner().Position());
}

void FollowPath::Place() {
    Owner().SetPosition(path->Path().PointAt(distanceTravelled, endOfRoad));
    Owner().SetRotation(path->Path().RotationAt(distanceTravelled, endOfRoad));
}

KERBSIDE_COMPONENT(FollowPath);

}  // namespace kerbside
