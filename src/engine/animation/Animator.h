#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace kerbside {

struct AnimationClip;
struct AnimationSet;

/// Plays keyframed clips on the named descendants of its object, one clip at a time. A state is a clip's name.
///
/// Clips are relative to the pose that a joint has of itself, and joints that the playing clip leaves out return to
/// it. Playing starts afresh with the default state each time the object is activated.
class Animator final : public Component {
public:
    /// Starts a state at once, also if it is playing. An unknown state logs a warning and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Blends into a state over a fraction of the length of the clip being left. The new state is current at once.
    /// A state that is already playing, and has not ended, just plays on.
    void CrossFade(std::string_view state, float normalizedDuration);
    void CrossFadeInSeconds(std::string_view state, float seconds);

    /// Empty when nothing has been played.
    std::string_view CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    /// 0 at the current clip's start and 1 at its end. It grows on past 1, whether the clip loops or not.
    float NormalizedTime() const;

    bool HasState(std::string_view state) const { return FindClip(state) != nullptr; }
    /// In seconds; 0 for an unknown state.
    float ClipLength(std::string_view state) const;

    float Speed() const { return speed; }
    /// 0 holds the pose.
    void SetSpeed(float value) { speed = std::max(value, 0.0f); }
    void SetClock(Clock value) { clock = value; }

    /// Of the descendants named "skin:<name>", shows those of this skin and hides the rest. A joint that has no part
    /// for this skin shows its "skin:default".
    void SetSkin(std::string_view name);

    /// Adds the clips of an `animations` block. Later ones replace clips of the same name. False if there is none.
    bool AddClips(std::string_view setName);
    /// The joints that clips need and the model lacks; for checking content.
    std::vector<std::string> MissingJoints() const;

    /// An `event` of the current clip was passed: its name and its text.
    Signal<const std::string&, const std::string&> onEvent;
    /// The named state has reached its end. A looping one raises it each time round.
    Signal<const std::string&> onCompleted;

    /// clips (a list of sets), play (the default state), speed, realTime.
    void Describe(Fields& fields) override;

private:
    /// A change to a joint's own pose.
    struct Offset {
        Vec3 position{0}, scale{1};
        Quat rotation = kNoRotation;
    };
    struct Joint {
        Handle<GameObject> object;
        Offset rest, written;  // Its own pose, and the one last given to it.
        Offset shown, fadeFrom, target;
        bool restActive = true, switched = false;
        int activeTarget = -1;  // 0 or 1 while the clip decides whether it shows.
    };
    struct State {
        const AnimationClip* clip;
        std::vector<int> joints;  // For each track; -1 where the model lacks the joint. Filled in at first use.
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    int FrameOrder() const override { return 1000; }  // After the game has chosen the frame's states.

    const AnimationClip* FindClip(std::string_view state) const;
    int StateIndex(std::string_view state) const;
    void Enter(std::string_view state, float normalizedTime, float fadeSeconds);
    void Bind(State& state);
    void Pose();
    static void Apply(Joint& joint);
    void RaiseEvents(double from, double to);

    std::vector<std::string> setNames;
    std::string defaultState;
    float speed = 1;
    Clock clock = Clock::Game;

    std::vector<std::shared_ptr<const AnimationSet>> sets;
    std::vector<State> states;
    std::vector<Joint> joints;
    int current = -1;
    int entries = 0;  // Counts state changes, so that one made by a listener is noticed.
    double time = 0;
    float fadeLength = 0, faded = 0;
};

}  // namespace kerbside
