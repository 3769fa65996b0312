// Where the particles of a ParticleSystem are, and how they look, at the moment they are drawn.

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

namespace kerbside {
namespace {

constexpr float kTurn = glm::two_pi<float>();
constexpr float kSwaysPerSecond = 0.7f;

/// How a particle sets out, in its emitter's space.
struct Launch {
    Vec3 position, direction;
};

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// `share` spreads the particles of one burst evenly round the emitter.
Launch LaunchInWorld(const ParticleSettings& settings, float share, RandomStream& random) {
    const Vec2 round = OnCircle(share * kTurn);
    // A unit vector of height y: at y = 0.6 the level part is 0.8 long.
    const auto tilted = [&](float y) { return Vec3(round.x, 0, round.y) * std::sqrt(1 - y * y) + kUp * y; };
    // Equal bands of height on a sphere have equal areas, so an even draw between this and 1
    // spreads the directions evenly. A spread of 25 degrees draws heights from about 0.906 up. A
    // box takes the cone's branch.
    const float lowest = settings.emitter == Emitter::Sphere ? -1
                         : settings.emitter == Emitter::Dome ? 0
                                                             : std::cos(glm::radians(settings.spread));
    const Vec3 direction = tilted(settings.emitter == Emitter::Ring ? 0 : random.Range(lowest, 1.0f));
    // The root spreads a cone's starts evenly over its disc: a draw of 0.25 lands at half the
    // radius, and a quarter of the area lies within that.
    const float out = settings.emitter == Emitter::Ring ? 1 : std::sqrt(random.Value());
    return {(settings.emitter == Emitter::Cone ? tilted(0) : direction) * settings.radius * out, direction};
}

Launch LaunchOnCanvas(const ParticleSettings& settings, float share, RandomStream& random) {
    const bool allRound = settings.emitter == Emitter::Sphere || settings.emitter == Emitter::Ring;
    const float spread = allRound ? 180 : settings.emitter == Emitter::Dome ? 90 : settings.spread;
    // Shares from 0 to 1 sweep the angle across the spread, centred on straight up: with a spread
    // of 25, share 0 gives 65 degrees, 0.5 gives 90 and 1 gives 115.
    const Vec3 direction{OnCircle(glm::radians(90 + spread * (2 * share - 1))), 0};
    if (settings.emitter == Emitter::Cone) return {kRight * settings.radius * random.Range(-1.0f, 1.0f), direction};
    return {direction * settings.radius * (settings.emitter == Emitter::Ring ? 1 : std::sqrt(random.Value())),
            direction};
}

template <class T>
T Sample(const std::vector<T>& keys, float progress, T ifNone) {
    if (keys.size() < 2) return keys.empty() ? ifNone : keys[0];
    const float place = Clamp01(progress) * static_cast<float>(keys.size() - 1);
    // At progress 1 the place is the last key itself, so the index stops one short to keep a key
    // after it. With the keys 1, 1, 1, 0, progress 0.75 gives place 2.25, index 2 and the value
    // 0.75.
    const size_t index = std::min(static_cast<size_t>(place), keys.size() - 2);
    return Mix(keys[index], keys[index + 1], place - static_cast<float>(index));
}

}  // namespace

// The axes that quads are spread along. The defaults suit a canvas; a camera brings its own.
struct ParticleSystem::Viewpoint {
    Vec3 right = kRight, up = kUp;
    std::optional<Vec3> eye;  // Of a perspective camera.
    bool onCanvas = false;
};

const Texture& ParticleSystem::GetTexture() const {
    // AppendQuads makes the same choice between sprite and stamp for its texture coordinates, so
    // the two must change together.
    const Sprite* sprite = settings.sprite.empty() ? nullptr : FindSprite(settings.sprite);
    return sprite ? TextureOf(*sprite) : StampTexture();
}

void ParticleSystem::AppendCanvasQuads(std::vector<Quad>& quads) const {
    AppendQuads({.onCanvas = true}, quads);
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty() || Owner().GetComponentInParent<ScreenPass>()) return;
    // Taken before anything is appended, as it marks where this system's quads begin.
    const size_t first = list.quads.size();
    const View& view = list.view;
    AppendQuads(
        {view.rotation * kRight, view.rotation * kUp, view.orthographic ? std::nullopt : std::optional(view.eye)},
        list.quads);
    list.FinishQuads(*this, GetTexture(), first);
}

void ParticleSystem::AppendQuads(const Viewpoint& viewpoint, std::vector<Quad>& quads) const {
    const ParticleSettings& s = settings;
    const Sprite* sprite = s.sprite.empty() ? nullptr : FindSprite(s.sprite);
    const Rect uv = sprite ? sprite->uv : StampRegion(s.shape);
    const float stretch = s.stretch * (sprite ? sprite->size.y / sprite->size.x : 1);
    const float scale = std::abs(Owner().WorldScale().y);
    const bool level = s.facing == Facing::Ground && !viewpoint.onCanvas;
    const Vec3 right = level ? kRight : viewpoint.right, up = level ? kForward : viewpoint.up;

    for (const Particle& particle : particles) {
        // Starting again from the seed each time gives a particle the same draws in every frame,
        // so its speed, size and the rest need not be stored. A draw added or skipped part of the
        // way through shifts all later ones and changes the look of the effect.
        RandomStream own(particle.seed);
        const auto between = [&](Vec2 range) { return Mix(range.x, range.y, own.Value()); };
        // Subtracted as doubles and narrowed afterwards, so that ages stay precise after long
        // play.
        const auto age = static_cast<float>(now - particle.birth);
        const float progress = age / particle.life;

        // A ring keeps its exact spacing; elsewhere the share is shifted by up to a tenth, so that
        // a burst does not look regular.
        const float share = s.emitter == Emitter::Ring ? particle.share : Wrap(particle.share + 0.1f * own.Value(), 1);
        Launch launch = (viewpoint.onCanvas ? LaunchOnCanvas : LaunchInWorld)(s, share, own);
        if (s.emitter == Emitter::Box) launch.position = (Vec3{own.Value(), own.Value(), own.Value()} - 0.5f) * s.box;
        const Quat rotation = s.worldSpace ? particle.rotation : Owner().Rotation();
        const Vec3 velocity = rotation * launch.direction * between(s.speed);

        // Flight under gravity against a drag that is proportional to the speed.
        const bool dragged = s.drag > 0.01f;
        const float kept = std::exp(-s.drag * age);
        // The integral of the speed that is left. At drag 3 and age 1, about 5 % of the speed is
        // kept and the particle has gone 0.32 times its starting speed. Very small drags take the
        // plain formula, which avoids dividing by almost nothing.
        const float coasted = dragged ? (1 - kept) / s.drag : age;
        const float fallen = s.gravity * (dragged ? (age - coasted) / s.drag : age * age / 2);
        const float phase = own.Value() * kTurn;
        // Taking away the sine at birth makes the sway start from 0, so the particle leaves from
        // its launch position.
        const float swayed = s.sway * (std::sin(phase + age * kSwaysPerSecond * kTurn) - std::sin(phase));
        const Vec3 offset = rotation * launch.position + velocity * coasted - kUp * fallen + viewpoint.right * swayed;
        const Vec3 centre = (s.worldSpace ? particle.origin : Owner().Position()) + offset * scale;

        float turned = glm::radians(between(s.angle) + between(s.spin) * age);
        if (s.facing == Facing::Motion) {
            // The derivative of the flight above, without the sway.
            const Vec3 heading = velocity * kept - kUp * s.gravity * coasted;
            turned = std::atan2(-glm::dot(heading, right), glm::dot(heading, up));
        }
        const Vec2 turn = OnCircle(turned);
        const float half = between(s.size) * Sample(s.sizeOverLife, progress, 1.0f) * scale / 2;
        // The cosine's absolute value repeats every half turn, so a tumble of 2 completes one flip
        // in 0.5 seconds. The width below keeps at least 15 %, so the picture does not vanish
        // edge-on.
        const float flip = s.tumble > 0 ? std::abs(std::cos(phase + age * s.tumble * kTurn / 2)) : 1;
        const Vec3 x = (right * turn.x + up * turn.y) * half * Mix(0.15f, 1.0f, flip);
        const Vec3 y = (up * turn.x - right * turn.y) * half * stretch;

        Color color = material.Tint() * Sample(s.colorOverLife, progress, Color{});
        // Drawn last, so that adding or removing colours leaves the other draws as they were.
        if (!s.colors.empty()) color = color * s.colors[own.Next() % s.colors.size()];
        color.a *= Sample(s.alphaOverLife, progress, 1.0f);

        // A flat picture would be sliced by the ground and by walls. Nearer and smaller, it looks the same and is
        // whole.
        const Vec3 eye = viewpoint.eye.value_or(centre);
        const float nearer = viewpoint.eye && !level ? half + s.inFront * scale : 0;
        // At distance 10, half a size of 1 and inFront 0 give 0.9: the quad sits at distance 9 and
        // is 0.9 times as large, which looks the same from the eye. The lower limit keeps a large
        // particle close to the camera from passing behind it.
        const float shrink = std::max(1 - nearer / std::max(Distance(eye, centre), 1.0f), 0.2f);
        quads.push_back(Quad::Around(Mix(eye, centre, shrink), x * shrink, y * shrink, uv, color));
    }
}

}  // namespace kerbside
