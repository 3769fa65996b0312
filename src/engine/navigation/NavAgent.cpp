/*
 * Walks agents over a Detour navigation mesh, or in straight lines where there is none, and lets
 * them edge past each other. An agent's Route holds a path corridor over one surface, which places
 * the agent, finds its way and slides it along. The Crowd runs in the navigation phase: it settles
 * every agent, which picks up a new surface or an outside move, and files it in a grid, and only
 * then walks them. A destination set while the agent is disabled is planned when enabling settles
 * it.
 */
#include "engine/navigation/NavAgent.h"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/core/Time.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace kerbside {
namespace {

constexpr int kLongestPath = 256;  // Polygons.
const dtQueryFilter kAnyGround;

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

Spot NearestSpot(const dtNavMeshQuery& query, Vec3 point) {
    // If no polygon is found, the result is polygon 0 at the point itself.
    Spot spot{0, point};
    for (float reach : {1.0f, 8.0f, 1e5f}) {
        const Vec3 extents{reach};
        query.findNearestPoly(&point.x, &extents.x, &kAnyGround, &spot.polygon, &spot.position.x);
        // A hit further off than the reach may not be the nearest: a polygon 1.4 away across the
        // corner of the first box can hide one 1.1 away straight ahead, outside the box. The wider
        // search then decides.
        if (spot.polygon && Distance(spot.position, point) <= reach) break;
    }
    return spot;
}

Vec3 ToVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

/// An agent's way over the polygons of one surface.
class NavAgent::Route {
public:
    explicit Route(NavSurface& over) : surface(&over) { corridor.init(kLongestPath); }

    // Having no surface does not count as a match, even if the handle reads as empty.
    bool IsOver(const NavSurface* other) const { return surface == other && other; }

    /// Starts afresh at the nearest point of the surface, and returns it.
    Vec3 Place(Vec3 near) {
        const Spot spot = NearestSpot(Query(), near);
        corridor.reset(spot.polygon, &spot.position.x);
        return spot.position;
    }

    /// Finds the way, and returns where it ends.
    Vec3 Aim(Vec3 point) {
        const Vec3 start = ToVec3(corridor.getPos());
        Spot goal = NearestSpot(Query(), point);
        // With nothing to aim at or to start from, the agent's own position becomes the
        // destination, so it stays put.
        if (!goal.polygon || !corridor.getFirstPoly()) return start;
        // A goal that moves within the last polygon needs no new search, only a new target. The
        // path is copied out first, because setCorridor writes into the very buffer that Path
        // looks at.
        if (goal.polygon == corridor.getLastPoly()) {
            corridor.setCorridor(&goal.position.x, std::vector(Path().begin(), Path().end()).data(),
                                 corridor.getPathCount());
            return goal.position;
        }
        // One less than the corridor was made for, because setCorridor accepts only paths shorter
        // than its maximum.
        std::array<dtPolyRef, kLongestPath - 1> path{};
        int length = 0;
        Query().findPath(corridor.getFirstPoly(), goal.polygon, &start.x, &goal.position.x, &kAnyGround, path.data(),
                         &length, path.size());
        if (length == 0) return Place(start);
        // When the goal cannot be reached, findPath leads to the polygon that came nearest. The
        // way then ends at that polygon's closest point to the one asked for.
        if (path[length - 1] != goal.polygon) {
            Query().closestPointOnPoly(path[length - 1], &point.x, &goal.position.x, nullptr);
        }
        corridor.setCorridor(&goal.position.x, path.data(), length);
        corridor.optimizePathVisibility(&goal.position.x, Distance(start, goal.position), &Query(), &kAnyGround);
        return goal.position;
    }

    /// The next point to walk straight to.
    Vec3 NextCorner() {
        constexpr int kCorners = 3;
        std::array<Vec3, kCorners> corners{};
        std::array<unsigned char, kCorners> flags{};
        std::array<dtPolyRef, kCorners> polygons{};
        const int count =
            corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kCorners, &Query(), &kAnyGround);
        // Corners that the agent already stands on are left out, so near the goal there may be
        // none; the target itself is then next.
        return count > 0 ? corners[0] : ToVec3(corridor.getTarget());
    }

    /// Slides towards a point without leaving the surface, and returns how far it came.
    Vec3 MoveTo(Vec3 point) {
        corridor.movePosition(&point.x, &Query(), &kAnyGround);
        return ToVec3(corridor.getPos());
    }

private:
    dtNavMeshQuery& Query() const { return *surface->Query(); }
    std::span<const dtPolyRef> Path() const {
        return {corridor.getPath(), static_cast<size_t>(corridor.getPathCount())};
    }

    Handle<NavSurface> surface;
    dtPathCorridor corridor;
};

/// Moves every enabled agent once a frame.
class Crowd final : public Object {
public:
    Crowd() { Scene::Get().On(Phase::Navigation).Add(this, &Crowd::Step); }

    void Add(NavAgent& agent) {
        // The flag prevents a second entry when an agent is disabled and enabled again before the
        // next step has dropped it.
        if (!std::exchange(agent.inCrowd, true)) agents.emplace_back(&agent);
    }

private:
    static constexpr float kCellSize = 1.5f;
    static constexpr int kCells = 64;  // Along each side; the grid repeats.
    static constexpr int kMostNeighbours = 8;

    static glm::ivec2 CellOf(Vec3 position, float shift = 0) {
        return {ToInt(std::floor(position.x / kCellSize + shift)), ToInt(std::floor(position.z / kCellSize + shift))};
    }
    // The mask wraps negative cells too, so -1 becomes 63; this needs kCells to be a power of two.
    // Cells 64 apart share a list, and the distance test in Elbowing tells their agents apart.
    int& FirstIn(glm::ivec2 cell) { return firstInCell[(cell.x & (kCells - 1)) * kCells + (cell.y & (kCells - 1))]; }

    void Step() {
        const float seconds = Time::Delta();
        // Walk divides by this time, so it must not be zero.
        if (seconds <= 0) return;
        std::erase_if(agents, [](const Handle<NavAgent>& agent) {
            if (agent) agent->inCrowd = agent->IsRunning();
            return !agent || !agent->inCrowd;
        });
        firstInCell.fill(-1);
        nextInCell.clear();
        for (const auto& agent : agents) {
            agent->Settle();
            // Each cell holds the index of its latest agent, and nextInCell leads to the one
            // before. If agents 0 and 2 share a cell, it holds 2, then come 0 and -1. The indices
            // fit only while both loops see the same order of agents.
            nextInCell.push_back(std::exchange(FirstIn(CellOf(agent->placed)), static_cast<int>(nextInCell.size())));
        }
        for (const auto& agent : agents) {
            if (agent->IsWalking()) {
                agent->Walk(seconds, Elbowing(*agent));
            } else {
                agent->velocity = Vec3{0};
                agent->pace = MoveTowards(agent->pace, 0.0f, agent->acceleration * seconds);
            }
        }
    }

    /// Which way, and how hard, the agent's nearest neighbours push it.
    Vec3 Elbowing(const NavAgent& agent) {
        Vec3 push{0};
        int budget = kMostNeighbours;
        // The shift by half a cell picks the two by two cells around the agent that reach at least
        // 0.75 m to every side. At x = 2 these are cells 0 and 1, from 0 to 3.
        const glm::ivec2 corner = CellOf(agent.placed, -0.5f);
        for (glm::ivec2 step : {glm::ivec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            // The budget counts every agent looked at, near or not and the agent itself included,
            // which bounds the cost in a dense crowd.
            for (int i = FirstIn(corner + step); i >= 0 && budget > 0; i = nextInCell[i], --budget) {
                const NavAgent& other = *agents[i];
                const Vec3 away = agent.placed - other.placed;
                const float room = agent.radius + other.radius, gap = glm::length(Flat(away));
                // The push grows as the gap closes: with radii of 0.4 each, a gap of 0.6 gives 1 -
                // 0.75 = 0.25.
                if (gap < room && std::abs(away.y) < agent.height) push += Normalized(Flat(away)) * (1 - gap / room);
            }
        }
        return push;
    }

    std::vector<Handle<NavAgent>> agents;
    std::array<int, kCells * kCells> firstInCell{};
    std::vector<int> nextInCell;
};

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

Vec3 NavAgent::Destination() const {
    if (!wanted) return Owner().Position();
    return IsRunning() ? destination : *wanted;
}

void NavAgent::SetDestination(Vec3 point) {
    // Compared with the point asked for, not with the destination, which may be a different,
    // reachable point.
    if (wanted == point) return;
    if (IsRunning()) Settle();
    wanted = point;
    if (IsRunning()) Plan();
}

void NavAgent::Describe(Fields& fields) {
    fields("speed", speed);
    fields("acceleration", acceleration);
    fields("angularSpeed", angularSpeed);
    fields("radius", radius);
    fields("height", height);
}

void NavAgent::OnEnabled() {
    Global<Crowd>().Add(*this);
    Settle();
}

void NavAgent::OnDisabled() {
    wanted.reset();
    // Makes the next Settle place the agent again, even if its object has not moved.
    isPlaced = false;
    velocity = Vec3{0};
    pace = 0;
}

void NavAgent::Settle() {
    NavSurface* surface = NavSurface::Current();
    const Vec3 position = Owner().Position();
    const bool sameSurface = route ? route->IsOver(surface) : !surface;
    constexpr float kRounding = 1e-3f;  // An object's position does not read back exactly under a turned parent.
    if (isPlaced && sameSurface && Distance(position, placed) < kRounding) return;

    if (!sameSurface) route = surface ? std::make_unique<Route>(*surface) : nullptr;
    placed = route ? route->Place(position) : position;
    isPlaced = true;
    Owner().SetPosition(placed);
    // Placing has reset the corridor, so the old way is gone.
    if (wanted) Plan();
}

void NavAgent::Plan() {
    destination = route ? route->Aim(*wanted) : *wanted;
}

void NavAgent::Walk(float seconds, Vec3 nudge) {
    pace = MoveTowards(pace, std::max(speed, 0.0f), acceleration * seconds);
    const Vec3 start = placed;
    Vec3 heading{0};
    float stride = pace * seconds;
    constexpr int kMostCornersAFrame = 4;
    // A stride can round several corners: with 0.5 to go and a corner 0.2 ahead, 0.3 is left for
    // the next leg.
    for (int leg = 0; leg < kMostCornersAFrame && stride > 0 && placed != destination; ++leg) {
        const Vec3 corner = route ? route->NextCorner() : destination;
        const float gap = glm::length(Flat(corner - placed));
        const Vec3 direction = Normalized(Flat(corner - placed));
        if (direction != Vec3{0}) heading = direction;

        Vec3 next = corner;
        if (gap > stride) {
            // Only sideways, and not close to a corner, so that every stride gains ground.
            const Vec3 side{direction.z, 0, -direction.x};
            // The sidestep fades out towards a corner. With a stride of 0.1, it is full from 2.1 m
            // away, half at 1.6 m and nothing from 1.1 m on.
            const float sidestep = std::clamp(glm::dot(nudge, side) * 2, -0.7f, 0.7f) * Clamp01(gap - stride - 1);
            next = Mix(placed, corner, stride / gap) + side * sidestep * stride;
        }
        placed = route ? route->MoveTo(next) : next;
        // Sliding may end a hair beside the goal. IsWalking compares exactly, so without this the
        // agent might never count as arrived.
        if (gap <= stride && Distance(corner, destination) < 1e-2f) placed = destination;
        stride -= gap;
    }
    // Taken from the way really covered, so being held by the surface's edge shows in it.
    velocity = (placed - start) / seconds;
    Owner().SetPosition(placed);
    if (angularSpeed > 0 && heading != Vec3{0}) {
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), angularSpeed * seconds));
    }
}

KERBSIDE_COMPONENT(NavAgent);

}  // namespace kerbside
