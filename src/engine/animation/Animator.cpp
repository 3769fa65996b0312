/*
 * Moves the joints below one object to where the current clip puts them, then raises the events
 * that the step passed. States begin in Enter, which sets the time and where the fade starts. On a
 * frame, OnFrame advances both, Pose samples and blends the tracks into offsets, and Apply lays
 * these over each joint's own pose. Listeners can change the state in the middle of this, so
 * `entries` is compared before going on.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSet.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"

namespace kerbside {
namespace {

constexpr std::string_view kSkinPrefix = "skin:";
constexpr float kNextClipFade = 0.1f;  // Seconds.

GameObject* FindJoint(const GameObject& root, std::string_view name) {
    GameObject* found = root.Find(name);
    return found ? found : root.FindDescendant(name);
}

}  // namespace

KERBSIDE_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    std::vector<std::string> names = setNames;
    bool realTime = clock == Clock::Real;
    fields("clips", names);
    fields("play", defaultState);
    fields("speed", speed);
    fields("realTime", realTime);
    if (!fields.IsReading()) return;

    clock = realTime ? Clock::Real : Clock::Game;
    for (const std::string& name : names) {
        if (!AddClips(name)) fields.Fail(fmt::format(R"(there are no animations "{}")", name));
    }
    if (!defaultState.empty() && !HasState(defaultState))
        fields.Fail(fmt::format(R"(there is no clip "{}")", defaultState));
}

bool Animator::AddClips(std::string_view setName) {
    std::shared_ptr<const AnimationSet> set = Resources::LoadAnimations(setName);
    if (!set) return false;
    for (const AnimationClip& clip : set->clips) {
        const int known = StateIndex(clip.name);
        State& state = known >= 0 ? states[known] : states.emplace_back();
        // A replaced state keeps its index, so `current` stays valid. Its joints are emptied, so
        // Pose binds the new clip's tracks.
        state = {&clip};
    }
    setNames.emplace_back(setName);
    // The states point into this set's clips, so it must be held as long as they are.
    sets.push_back(std::move(set));
    return true;
}

std::vector<std::string> Animator::MissingJoints() const {
    std::vector<std::string> missing;
    for (const State& state : states) {
        for (const AnimationTrack& track : state.clip->tracks) {
            if (track.optional || FindJoint(Owner(), track.joint) || std::ranges::count(missing, track.joint)) continue;
            missing.push_back(track.joint);
        }
    }
    return missing;
}

int Animator::StateIndex(std::string_view state) const {
    const auto found = std::ranges::find_if(states, [&](const State& each) { return each.clip->name == state; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

const AnimationClip* Animator::FindClip(std::string_view state) const {
    const int index = StateIndex(state);
    return index < 0 ? nullptr : states[index].clip;
}

std::string_view Animator::CurrentState() const {
    return current < 0 ? std::string_view{} : states[current].clip->name;
}

float Animator::NormalizedTime() const {
    return current < 0 ? 0 : static_cast<float>(time / states[current].clip->length);
}

float Animator::ClipLength(std::string_view state) const {
    const AnimationClip* clip = FindClip(state);
    return clip ? clip->length : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    CrossFadeInSeconds(state, current < 0 ? 0 : normalizedDuration * states[current].clip->length);
}

void Animator::CrossFadeInSeconds(std::string_view state, float seconds) {
    // A clip that does not loop and has reached its end no longer counts as playing, so asking for
    // it again restarts it.
    const bool playsOn = current >= 0 && IsInState(state) && (states[current].clip->loops || NormalizedTime() < 1);
    if (!playsOn) Enter(state, 0, seconds);
}

void Animator::Enter(std::string_view state, float normalizedTime, float fadeSeconds) {
    const int index = StateIndex(state);
    if (index < 0) return log::Warning(R"("{}" has no animation "{}")", Owner().Name(), state);
    current = index;
    // Counted even when the same state starts again, which comparing `current` would not show.
    ++entries;
    time = std::max(normalizedTime, 0.0f) * states[index].clip->length;
    fadeLength = fadeSeconds;
    faded = 0;
    // The fade starts from what is shown now, even halfway through another fade, so joints do not
    // jump. A joint bound later starts from no offset.
    for (Joint& joint : joints) joint.fadeFrom = joint.shown;
}

void Animator::SetSkin(std::string_view name) {
    const std::string wanted = std::string(kSkinPrefix).append(name);
    std::vector<GameObject*> parts;
    // Gathers the parts first, so that nothing is switched while the tree is being walked.
    Owner().Visit([&](GameObject& object) {
        if (&object != &Owner() && object.Name().starts_with(kSkinPrefix)) parts.push_back(&object);
    });
    for (GameObject* part : parts) {
        // Asked for "red", a joint with red and default parts shows the red one, and a joint with
        // blue and default parts shows the default.
        const bool hasOwn = part->Parent() && part->Parent()->Find(wanted);
        part->SetActive(part->Name() == (hasOwn ? wanted : std::string(kSkinPrefix) + "default"));
    }
}

void Animator::OnEnabled() {
    if (current < 0 && !defaultState.empty()) Play(defaultState);
}

void Animator::OnDisabled() {
    if (Owner().IsActiveInHierarchy()) return;  // Switched off by itself, it only pauses.
    // With no current state, the next activation starts the default one. The new count stops
    // RaiseEvents if a listener caused this.
    current = -1;
    ++entries;
}

void Animator::OnFrame() {
    if (current < 0) return;
    const float step = Time::Delta(clock) * speed;
    const double before = time;
    time += step;
    // Speed scales the fade as well: at speed 2, a fade of 0.2 seconds takes 0.1.
    faded += step;
    const int entry = entries;
    Pose();
    // If posing led to a new state, `before` belongs to the clip that was left and must not be
    // used with the new one.
    if (step > 0 && entry == entries) RaiseEvents(before, time);
}

void Animator::Bind(State& state) {
    state.joints.clear();
    for (const AnimationTrack& track : state.clip->tracks) {
        GameObject* object = FindJoint(Owner(), track.joint);
        const auto known = std::ranges::find_if(joints, [&](const Joint& each) { return each.object == object; });
        // For a new object this is already the index that the push below gives it. Joints are not
        // removed, so the indices bound for other states stay right.
        state.joints.push_back(object ? static_cast<int>(known - joints.begin()) : -1);
        if (object && known == joints.end()) joints.push_back({object});
    }
}

void Animator::Pose() {
    State& state = states[current];
    const AnimationClip& clip = *state.clip;
    if (state.joints.size() != clip.tracks.size()) Bind(state);
    // A joint that this clip leaves out keeps these neutral targets, which bring it back to its
    // own pose.
    for (Joint& joint : joints) {
        joint.target = {};
        joint.activeTarget = -1;
    }

    // At 5 seconds, a looping clip of 2 seconds is sampled at 1, and one that does not loop is
    // held at 2.
    const auto at = static_cast<float>(clip.loops ? std::fmod(time, clip.length) : std::min<double>(time, clip.length));
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        if (state.joints[i] < 0) continue;
        Joint& joint = joints[state.joints[i]];
        const Vec3 value = clip.tracks[i].Sample(at);
        // Tracks that share a joint and a channel combine, except that the last Active track wins.
        switch (clip.tracks[i].channel) {
        case AnimationTrack::Channel::Position: joint.target.position += value; break;
        case AnimationTrack::Channel::Rotation: joint.target.rotation *= FromEuler(value); break;
        case AnimationTrack::Channel::Scale: joint.target.scale *= value; break;
        case AnimationTrack::Channel::Active: joint.activeTarget = value.x != 0; break;
        }
    }

    for (Joint& joint : joints) {
        joint.shown = joint.target;
        // Never true for a fade of 0, so the division below is sound. Whether a joint is active is
        // not blended but changes at once.
        if (faded < fadeLength) {
            const float blend = faded / fadeLength;
            joint.shown = {Mix(joint.fadeFrom.position, joint.target.position, blend),
                           Mix(joint.fadeFrom.scale, joint.target.scale, blend),
                           Mix(joint.fadeFrom.rotation, joint.target.rotation, blend)};
        }
        Apply(joint);
    }
}

void Animator::Apply(Joint& joint) {
    GameObject* object = joint.object.Get();
    if (!object) return;
    // Whatever differs from what was last written was set from outside, and is the joint's own pose from now on.
    const Offset now{object->LocalPosition(), object->LocalScale(), object->LocalRotation()};
    // With an own height of 1 and an offset of 0.5, 1.5 is written. If the game then sets 3, that
    // becomes the own height and 3.5 is written.
    if (now.position != joint.written.position) joint.rest.position = now.position;
    if (now.scale != joint.written.scale) joint.rest.scale = now.scale;
    if (now.rotation != joint.written.rotation) joint.rest.rotation = now.rotation;

    const Offset pose{joint.rest.position + joint.shown.position, joint.rest.scale * joint.shown.scale,
                      joint.rest.rotation * joint.shown.rotation};
    if (pose.position != now.position) object->SetLocalPosition(pose.position);
    if (pose.scale != now.scale) object->SetLocalScale(pose.scale);
    if (pose.rotation != now.rotation) object->SetLocalRotation(pose.rotation);
    // Read back instead of copied from `pose`, so that the next comparison is with the values as
    // the object reports them.
    joint.written = {object->LocalPosition(), object->LocalScale(), object->LocalRotation()};

    // Must come before `switched` is renewed, as it still tells whether the clip decided last
    // time. The flag from before the clip took over is thus kept, and returns when the clip lets
    // go.
    if (!joint.switched) joint.restActive = object->IsActiveSelf();
    joint.switched = joint.activeTarget >= 0;
    const bool active = joint.switched ? joint.activeTarget != 0 : joint.restActive;
    if (active != object->IsActiveSelf()) object->SetActive(active);
}

/// Raises what lies from `from` up to `to`, unless a listener changes the state or ends the animator.
void Animator::RaiseEvents(double from, double to) {
    const AnimationClip& clip = *states[current].clip;
    const int entry = entries;
    const auto isOver = [&] { return entry != entries || !IsRunning(); };
    // Goes through the rounds that the step touches. In a looping clip of 2 seconds, a step from
    // 1.9 to 2.3 raises an event at 1.95 and the completion in round 0, then an event at 0.1 in
    // round 1. A clip that does not loop has round 0 alone, so nothing is raised after its end.
    for (double round = std::floor(from / clip.length); clip.loops || round == 0; ++round) {
        const double start = round * clip.length;
        const bool ends = to >= start + clip.length;
        for (const AnimationEvent& event : clip.events) {
            // An event exactly at `to` waits for the next step, which starts there, so it is
            // raised once. When the round ends there is no waiting, so an event at the very end is
            // not lost.
            if (start + event.time < from || (start + event.time >= to && !ends)) continue;
            onEvent(event.name, event.text);
            if (isOver()) return;
        }
        if (!ends) return;
        onCompleted(clip.name);
        if (isOver()) return;
        // Comes after onCompleted, so a state chosen by a listener wins. A looping clip also moves
        // on here, at the first end it reaches.
        if (!clip.next.empty()) return Enter(clip.next, 0, kNextClipFade);
    }
}

}  // namespace kerbside
