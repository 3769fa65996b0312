/*
 * Runs the emission of particles and decides when they are born and removed; their flight is
 * worked out when they are drawn. Play starts an emission, and each late frame then advances the
 * system's clock, spawns what has fallen due, drops what has outlived its life and raises the
 * signal once nothing is left. Births are computed from the start time and two running counts and
 * not from the frame's length, so the frame rate does not change how many are due. The public
 * controls act on the children too unless told otherwise.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"

namespace kerbside {
namespace {

constexpr size_t kMostParticles = 2000;
// A looping system with a duration of 0 would otherwise never leave the burst loop in Emit.
constexpr float kShortestRound = 0.01f;

/// Gives every system a stream of its own, and leaves the game's alone.
struct ParticleSeeds {
    RandomStream stream{0x5eed};
};

}  // namespace

KERBSIDE_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() : random(Global<ParticleSeeds>().stream.Next()) {
    material.blend = Blend::Alpha;
}

std::vector<ParticleSystem*> ParticleSystem::SystemsIn(Scope scope) const {
    if (scope == Scope::WithChildren) return Owner().GetComponentsInChildren<ParticleSystem>();
    return {const_cast<ParticleSystem*>(this)};
}

void ParticleSystem::Play(Scope scope) {
    for (ParticleSystem* system : SystemsIn(scope)) system->StartEmitting();
}

void ParticleSystem::Stop(Scope scope) {
    for (ParticleSystem* system : SystemsIn(scope)) system->emitting = false;
}

void ParticleSystem::Clear(Scope scope) {
    for (ParticleSystem* system : SystemsIn(scope)) system->particles.clear();
}

bool ParticleSystem::IsPlaying(Scope scope) const {
    return std::ranges::any_of(SystemsIn(scope), &ParticleSystem::playing);
}

float ParticleSystem::Length(Scope scope) const {
    float longest = 0;
    for (const ParticleSystem* system : SystemsIn(scope)) {
        const ParticleSettings& each = system->settings;
        if (!system->Emits()) continue;
        // The duration counts just for a rate, since a burst is over at once. Delay 1, duration 2
        // and life 1 to 3 give 6 seconds with a rate and 4 with a burst alone.
        longest =
            std::max(longest, each.delay + (each.rate > 0 ? each.duration : 0) + std::max(each.life.x, each.life.y));
    }
    return longest;
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(particles.size());
}

void ParticleSystem::StartEmitting() {
    if (emitting || !IsRunning()) return;
    playing = emitting = true;
    // The clock is not set back, because particles of an earlier emission may still be alive and
    // their ages are measured on it.
    startTime = now + settings.delay;
    bursts = dripped = 0;
    // Otherwise the first particles would be strewn along the way from where the last emission
    // left off.
    lastPosition.reset();
}

void ParticleSystem::OnEnabled() {
    Drawable::OnEnabled();
    if (settings.playOnEnable) StartEmitting();
}

void ParticleSystem::OnDisabled() {
    Drawable::OnDisabled();
    playing = emitting = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (!playing) return;
    const double before = now;
    now += Time::Delta(settings.realTime ? Clock::Real : Clock::Game);
    if (emitting) Emit(before);
    // After Emit, so that a particle whose whole life fell within a long frame is removed before
    // it is drawn.
    std::erase_if(particles, [this](const Particle& each) { return now - each.birth >= each.life; });
    if (emitting || !particles.empty()) return;
    // Cleared before the signal, so that a handler can call Play without having its new state
    // overwritten.
    playing = false;
    stopped();
}

void ParticleSystem::Emit(double frameStart) {
    // The object's way through the frame is taken as straight, so that a fast trail has no gaps.
    const Vec3 position = settings.worldSpace ? Owner().Position() : Vec3{0};
    const Vec3 from = lastPosition.value_or(position);
    lastPosition = position;
    const auto spawn = [&](double birth, float share) {
        // Particles over the limit are lost, not postponed: the counts in the loops below go on
        // regardless.
        if (particles.size() >= kMostParticles) return;
        // A birth at 10.05 in a frame from 10.0 to 10.1 lies halfway along the object's path. If
        // the clock stood still, the current position is used.
        const float within = now > frameStart ? static_cast<float>((birth - frameStart) / (now - frameStart)) : 1;
        particles.push_back({birth, Mix(settings.life.x, settings.life.y, random.Value()), share, random.Next(),
                             Lerp(from, position, within), settings.worldSpace ? Owner().Rotation() : kNoRotation});
    };

    const double round = std::max(settings.duration, kShortestRound);
    const double elapsed = now - startTime;
    // Catches up on every round that began since the last frame. During the delay the elapsed time
    // is negative and nothing is due.
    for (; bursts * round <= elapsed && (settings.loop || bursts == 0); ++bursts) {
        for (int i = 0; i < settings.burst; ++i) {
            spawn(startTime + bursts * round, static_cast<float>(i) / static_cast<float>(settings.burst));
        }
    }
    // At rate 10, 0.25 seconds make 2.5 due, so particles 0, 1 and 2 are born at 0, 0.1 and 0.2. A
    // rate of 0 makes nothing due, so the division below is not reached.
    const double due = (settings.loop ? elapsed : std::min(elapsed, round)) * settings.rate;
    for (; dripped < due; ++dripped) spawn(startTime + dripped / settings.rate, random.Value());

    // Without a rate the emission is over as soon as the burst is out.
    if (!settings.loop && elapsed >= (settings.rate > 0 ? round : 0)) emitting = false;
}

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("delay", settings.delay);
    fields("duration", settings.duration);
    fields("loop", settings.loop);
    fields("playOnEnable", settings.playOnEnable);
    fields("realTime", settings.realTime);
    fields("burst", settings.burst);
    fields("rate", settings.rate);
    fields("emitter", settings.emitter);
    fields("radius", settings.radius);
    fields("spread", settings.spread);
    fields("box", settings.box);
    fields("worldSpace", settings.worldSpace);
    fields("life", settings.life);
    fields("speed", settings.speed);
    fields("gravity", settings.gravity);
    fields("drag", settings.drag);
    fields("sway", settings.sway);
    fields("size", settings.size);
    fields("stretch", settings.stretch);
    fields("angle", settings.angle);
    fields("spin", settings.spin);
    fields("tumble", settings.tumble);
    fields("facing", settings.facing);
    fields("inFront", settings.inFront);
    fields("shape", settings.shape);
    fields("sprite", settings.sprite);
    fields("colors", settings.colors);
    fields("sizeOverLife", settings.sizeOverLife);
    fields("alphaOverLife", settings.alphaOverLife);
    fields("colorOverLife", settings.colorOverLife);
    if (!fields.IsReading()) return;
    if (!settings.sprite.empty() && !FindSprite(settings.sprite)) fields.Fail("there is no sprite " + settings.sprite);
    if (settings.rate < 0 || settings.burst < 0) fields.Fail("rate and burst cannot be negative");
    // Progress is age divided by life, so neither end of the range may be 0.
    if (settings.life.x <= 0 || settings.life.y <= 0) fields.Fail("life must be above 0");
}

}  // namespace kerbside
