#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "engine/render/Quad.h"
#include "engine/render/Stamps.h"

namespace kerbside {

class Texture;

/// Where particles start and which way they go. Under a canvas all of them lie in its plane.
enum class Emitter {
    Sphere,  // Anywhere within `radius`, outwards.
    Dome,    // The upper half of that.
    Cone,    // From a disc of `radius`, up the object's y axis, within `spread` degrees of it.
    Ring,    // Evenly round a level circle of `radius`, outwards.
    Box,     // Anywhere in `box`; the direction as for a cone.
};
constexpr auto EnumNames(Emitter) {
    return std::array{"sphere", "dome", "cone", "ring", "box"};
}

enum class Facing {
    Camera,
    Motion,  // Faces the camera with its top pointing the way it flies.
    Ground,  // Lies level.
};
constexpr auto EnumNames(Facing) {
    return std::array{"camera", "motion", "ground"};
}

/// What a particle system emits; content gives these by the same names. A Vec2 is a range from which each particle
/// draws (one number stands for both ends). Lengths are in the object's units, so scaling the object scales the effect.
struct ParticleSettings {
    float delay = 0;     // Seconds from Play to the first burst.
    float duration = 1;  // Of one round of emission.
    bool loop = false;
    bool playOnEnable = true;
    bool realTime = false;  // Goes on while the game is paused.
    int burst = 0;          // Particles at the start of each round.
    float rate = 0;         // Particles a second.

    Emitter emitter = Emitter::Sphere;
    float radius = 0;
    float spread = 25;
    Vec3 box{1};
    bool worldSpace = false;  // Particles stay behind when the object moves.

    Vec2 life{1};
    Vec2 speed{0};
    float gravity = 0;  // Downward acceleration; below 0 they rise.
    float drag = 0;     // They lose speed at this rate: at 3, all but 5 % within a second.
    float sway = 0;     // How far they drift from side to side.
    Vec2 size{1};
    float stretch = 1;  // Height over width.
    Vec2 angle{0};
    Vec2 spin{0};      // Degrees a second.
    float tumble = 0;  // Flips a second, as of a coin or confetti.
    Facing facing = Facing::Camera;
    float inFront = 0;  // They show through whatever lies less than this before them.

    Stamp shape = Stamp::Puff;
    std::string sprite;         // A picture of an atlas, "Atlas/name", in place of the shape.
    std::vector<Color> colors;  // Each particle takes one; white if there are none.

    // Factors at evenly spaced moments from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    std::vector<Color> colorOverLife;
};

/// Emits small pictures that fly and fade. Under a canvas the interface draws it, in hierarchy order; elsewhere the
/// cameras do. A particle's flight is a formula of its age, so nothing is moved in a frame that is not drawn.
class ParticleSystem final : public Drawable {
public:
    enum class Scope { Alone, WithChildren };

    ParticleSystem();

    ParticleSettings& Settings() { return settings; }
    const ParticleSettings& Settings() const { return settings; }

    /// Starts emitting from the beginning, unless it is emitting already. Does nothing on an inactive object.
    void Play(Scope scope = Scope::WithChildren);
    /// Ends the emission; the particles live out their lives. Disabling it stops and clears it, and raises nothing.
    void Stop(Scope scope = Scope::WithChildren);
    void Clear(Scope scope = Scope::WithChildren);
    /// From Play until the emission has ended and the last particle has gone.
    bool IsPlaying(Scope scope = Scope::WithChildren) const;
    /// The most seconds that one round can take from Play to the last particle's end.
    float Length(Scope scope = Scope::WithChildren) const;
    /// Whether it has a burst or a rate.
    bool Emits() const { return settings.burst > 0 || settings.rate > 0; }
    int ParticleCount() const;

    /// Raised in the frame in which this system has finished playing.
    Signal<> stopped;

    /// For the interface: adds the particles as they are now, in canvas units, with straight alpha.
    void AppendCanvasQuads(std::vector<Quad>& quads) const;
    /// What the quads' texture coordinates refer to.
    const Texture& GetTexture() const;
    bool IsAdditive() const { return material.blend == Blend::Additive; }

    /// The members of ParticleSettings, and the fields of Drawable (`blend=additive`).
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

private:
    /// All else about a particle follows from its seed.
    struct Particle {
        double birth;
        float life;
        float share;  // Its place within its burst, from 0 to 1.
        uint64_t seed;
        Vec3 origin;  // The object's pose at its birth.
        Quat rotation;
    };
    struct Viewpoint;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    std::vector<ParticleSystem*> SystemsIn(Scope scope) const;
    void StartEmitting();
    void Emit(double frameStart);
    void AppendQuads(const Viewpoint& viewpoint, std::vector<Quad>& quads) const;

    ParticleSettings settings;
    std::vector<Particle> particles;
    RandomStream random;
    bool playing = false, emitting = false;
    double now = 0;                  // Seconds that it has played, on its clock.
    double startTime = 0;            // When the first round of this emission begins.
    double bursts = 0, dripped = 0;  // How many bursts and single particles this emission has had.
    std::optional<Vec3> lastPosition;
};

}  // namespace kerbside
