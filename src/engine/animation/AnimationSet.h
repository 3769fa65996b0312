#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace kerbside {

/// How one thing about one joint changes through a clip.
struct AnimationTrack {
    enum class Channel : uint8_t { Position, Rotation, Scale, Active };
    struct Key {
        float time = 0;
        Vec3 value{0};             // An offset, Euler degrees, a factor, or 0 or 1 in x.
        Ease ease = Ease::Linear;  // Of the way to this key.
    };

    /// Holds the first value before the first key, and the last after the last.
    Vec3 Sample(float time) const;

    std::string joint;
    Channel channel = Channel::Position;
    std::vector<Key> keys;  // At least one, in order of time.
    bool optional = false;  // A model may lack the joint.
};

struct AnimationEvent {
    float time = 0;
    std::string name, text;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // Seconds; above 0.
    bool loops = false;
    std::string next;  // The clip that follows by itself, if any.
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // In order of time.
};

/// Clips that fit every model with the same joints.
struct AnimationSet {
    static std::string FileOf(std::string_view name) { return "Animations/" + std::string(name) + ".clips"; }

    std::string Serialize() const;
    static std::optional<AnimationSet> Deserialize(std::string_view bytes);

    std::vector<AnimationClip> clips;
};

}  // namespace kerbside
