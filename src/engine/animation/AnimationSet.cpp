/*
 * Samples keyframed tracks, and turns a set of clips into bytes and back. Serialize and
 * Deserialize must handle the same fields in the same order, since nothing in the bytes tells
 * which field comes next.
 */
#include "engine/animation/AnimationSet.h"

#include "engine/resources/Binary.h"

namespace kerbside {

Vec3 AnimationTrack::Sample(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    // The last key at or before the time, so of two keys at one time the later in the list wins.
    // The next key is strictly later, which keeps the divisor below above 0. With keys at 1 and 3
    // seconds, time 2 gives 0.5 to the ease.
    const Key& before = after[-1];
    if (after == keys.end() || channel == Channel::Active) return before.value;
    return Mix(before.value, after->value, Evaluate(after->ease, (time - before.time) / (after->time - before.time)));
}

std::string AnimationSet::Serialize() const {
    BinaryWriter out;
    out.WriteCount(clips.size());
    for (const AnimationClip& clip : clips) {
        out.WriteText(clip.name);
        out.Write(clip.length);
        out.Write<uint8_t>(clip.loops);
        out.WriteText(clip.next);
        out.WriteCount(clip.tracks.size());
        for (const AnimationTrack& track : clip.tracks) {
            out.WriteText(track.joint);
            out.Write(track.channel);
            out.WriteArray(track.keys);
            out.Write<uint8_t>(track.optional);
        }
        out.WriteCount(clip.events.size());
        for (const AnimationEvent& event : clip.events) {
            out.Write(event.time);
            out.WriteText(event.name);
            out.WriteText(event.text);
        }
    }
    return out.Bytes();
}

std::optional<AnimationSet> AnimationSet::Deserialize(std::string_view bytes) {
    BinaryReader in(bytes);
    AnimationSet set{std::vector<AnimationClip>(in.ReadCount())};
    for (AnimationClip& clip : set.clips) {
        // A braced list is evaluated from left to right, which keeps these reads in the order of
        // the writes.
        clip = {in.ReadText(), in.Read<float>(), in.Read<uint8_t>() != 0, in.ReadText()};
        // Put this way round, the test also turns away NaN. Animator divides by the length.
        if (!(clip.length > 0)) in.Fail();
        clip.tracks.resize(in.ReadCount());
        for (AnimationTrack& track : clip.tracks) {
            track = {in.ReadText(), in.Read<AnimationTrack::Channel>(), in.ReadArray<AnimationTrack::Key>(),
                     in.Read<uint8_t>() != 0};
            // Sample reads a key without asking whether there is one.
            if (track.keys.empty()) in.Fail();
        }
        clip.events.resize(in.ReadCount());
        for (AnimationEvent& event : clip.events) event = {in.Read<float>(), in.ReadText(), in.ReadText()};
    }
    if (!in.Ok()) return std::nullopt;
    return set;
}

}  // namespace kerbside
