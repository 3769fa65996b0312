/*
 * Turns each animations statement into an AnimationSet file. CompileSet reads its clips through
 * ReadClip, which hands every line but an event to ReadTrack, which in turn reads keys with
 * KeyValue and EaseNamed. A broken rule throws, and the set is written only after its last check,
 * so a set with an error leaves no file. An ease beside a key wins over the track's, and that over
 * the clip's.
 */
#include "contentc/Build.h"
#include "engine/animation/AnimationSet.h"

namespace kerbside::content {
namespace {

using Channel = AnimationTrack::Channel;

constexpr std::string_view kTrackKinds[] = {"move", "turn", "grow", "show"};  // In the order of Channel.

Ease EaseNamed(const std::string& name, Where where) {
    const auto names = EnumNames(Ease{});
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Fail(where, "there is no easing curve \"{}\"", name);
    return static_cast<Ease>(found - names.begin());
}

Vec3 KeyValue(const Value& value, Channel channel, Where where) {
    // Two numbers leave z neutral: (3, 4) becomes (3, 4, 1) for Channel::Scale and (3, 4, 0) for
    // the others.
    if (value.IfList() && value.IfList()->size() == 2) {
        return {value.As<Vec2>(where, "a key"), channel == Channel::Scale ? 1 : 0};
    }
    // A single number fills all three axes, except for a rotation, where multiplying by kForward
    // leaves a turn about that axis.
    return value.As<Vec3>(where, "a key") * (value.IfNumber() && channel == Channel::Rotation ? kForward : Vec3{1});
}

AnimationTrack ReadTrack(const Statement& line, const AnimationClip& clip, const std::string& clipEase) {
    const auto* kind = std::ranges::find(kTrackKinds, line.kind);
    if (kind == std::end(kTrackKinds))
        Fail(line.where, "a clip holds move, turn, grow, show and event, not {}", line.kind);
    line.Allow({"ease", "optional"});
    AnimationTrack track{
        line.At<std::string>(0), static_cast<Channel>(kind - kTrackKinds), {}, line.Get("optional", false)};
    const Ease ease = EaseNamed(line.Get("ease", clipEase), line.where);

    size_t timed = 0;
    for (const Value& value : std::span(line.values).subspan(1)) {
        // Text after a key sets that key's ease. Text before the first key falls through to
        // KeyValue, which refuses it.
        if (value.IfText() && !track.keys.empty()) {
            track.keys.back().ease = EaseNamed(*value.IfText(), line.where);
            continue;
        }
        const Value* time = value.IfRecord() ? Find(*value.IfRecord(), "time") : nullptr;
        const Value* timedValue = time ? Find(*value.IfRecord(), "value") : nullptr;
        timed += time != nullptr;
        track.keys.push_back({time ? time->As<float>(line.where, "a key's time") : 0,
                              KeyValue(timedValue ? *timedValue : value, track.channel, line.where), ease});
    }
    auto& keys = track.keys;
    if (keys.empty()) Fail(line.where, "a track needs keys");
    if (timed != 0 && timed != keys.size()) Fail(line.where, "give every key a time, or none");
    // Spreads untimed keys evenly. With length 2, four keys fall at 0, 0.5, 1 and 1.5 in a loop,
    // which leaves room for the closing key below; without a loop, three keys fall at 0, 1 and 2.
    // The minimum of 1 keeps a lone key from dividing by zero.
    const size_t steps = std::max<size_t>(keys.size() - (clip.loops ? 0 : 1), 1);
    for (size_t i = 0; timed == 0 && i < keys.size(); ++i) keys[i].time = clip.length * i / steps;
    // Equal times pass, and the small tolerance forgives rounding at the end of the clip.
    if (!std::ranges::is_sorted(keys, {}, &AnimationTrack::Key::time) || keys[0].time < 0 ||
        keys.back().time > clip.length + 1e-4f) {
        Fail(line.where, "the times of keys must rise from 0 to at most {}", clip.length);
    }
    // A loop ends on a copy of its first key, so that it arrives where it starts again, unless a
    // key already stands at the end.
    if (clip.loops && keys.back().time < clip.length - 1e-4f)
        keys.push_back({clip.length, keys[0].value, keys[0].ease});
    return track;
}

AnimationClip ReadClip(const Statement& statement) {
    if (statement.kind != "clip") Fail(statement.where, "animations hold clips, not {}", statement.kind);
    statement.Allow({"loop", "ease", "next"});
    AnimationClip clip{statement.At<std::string>(0), statement.At<float>(1), statement.Get("loop", false),
                       statement.Get<std::string>("next", "")};
    if (clip.length < 0.001f) Fail(statement.where, "a clip's length must be above 0");
    for (const Statement& line : statement.Children()) {
        if (line.kind != "event") {
            clip.tracks.push_back(ReadTrack(line, clip, statement.Get<std::string>("ease", "InOutSine")));
            continue;
        }
        const float time = line.At<float>(0);
        if (time < 0 || time > clip.length) Fail(line.where, "the event lies outside its clip");
        clip.events.push_back({time, line.At<std::string>(1), line.values.size() > 2 ? line.At<std::string>(2) : ""});
    }
    // Stable, so events at the same time keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    return clip;
}

void CompileSet(const Statement& statement, Build& build) {
    statement.Allow({});
    const auto name = statement.At<std::string>(0);
    if (build.Results().contains(AnimationSet::FileOf(name)))
        Fail(statement.where, "there are two animations \"{}\"", name);
    AnimationSet set;
    const auto count = [&](const std::string& clip) {
        return std::ranges::count(set.clips, clip, &AnimationClip::name);
    };
    for (const Statement& clip : statement.Children()) {
        set.clips.push_back(ReadClip(clip));
        if (count(set.clips.back().name) > 1) Fail(clip.where, "there are two clips \"{}\"", set.clips.back().name);
    }
    // Waits until all clips are read, since next may name a later one. Clips and children share an
    // index because each child adds exactly one clip.
    for (size_t i = 0; i < set.clips.size(); ++i) {
        const std::string& next = set.clips[i].next;
        if (!next.empty() && count(next) == 0) Fail(statement.Children()[i].where, "there is no clip \"{}\"", next);
    }
    build.Write(AnimationSet::FileOf(name), set.Serialize());
}

void CompileAnimations(Build& build) {
    for (const Statement* set : build.Statements("animations")) build.Try([&] { CompileSet(*set, build); });
}

KERBSIDE_CONTENT_STEP(CompileAnimations, Stage::Assets, "animations");

}  // namespace
}  // namespace kerbside::content
