/*
 * Runs the frames of the one scene: the clocks advance, then come whole physics steps, the phases
 * and component callbacks in a fixed order, and last the freeing of retired objects. Enabled
 * components wait in newcomers until StartNewcomers calls OnStart, once in a component's life, and
 * sorts them into a list for each tick they want. Tick calls such a list and then drops the
 * entries that are gone or no longer running.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace kerbside {

void Scene::RunFrame(double realSeconds) {
    Time& time = Time::Get();
    // A long frame is capped before scaling, so game time falls behind real time rather than catch
    // up.
    const double gameSeconds = std::min<double>(realSeconds, Time::kLongestFrame) * time.scale;
    ++time.frameCount;
    time.realNow += realSeconds;
    time.gameNow += gameSeconds;
    time.unstepped += gameSeconds;

    RunPhysicsSteps();
    // RunPhysicsSteps leaves both deltas at the step length, so the frame's own values must be set
    // after it.
    time.realDelta = static_cast<float>(realSeconds);
    time.gameDelta = static_cast<float>(gameSeconds);
    StartNewcomers();
    for (Phase phase : {Phase::Bodies, Phase::Interface}) On(phase)();
    Tick(Component::kFrame, &Component::OnFrame);
    for (Phase phase : {Phase::Routines, Phase::Tweens, Phase::Navigation, Phase::Animation}) On(phase)();
    Tick(Component::kLateFrame, &Component::OnLateFrame);
    for (Phase phase : {Phase::Particles, Phase::Layout, Phase::EndOfFrame}) On(phase)();
    FreeRetired();
}

void Scene::RunPhysicsSteps() {
    Time& time = Time::Get();
    time.gameDelta = time.realDelta = Time::kPhysicsStep;
    time.inPhysicsStep = true;
    // With 2.5 steps of time saved up, two run and half a step stays for a later frame. A callback
    // that sets the scale to 0 ends the loop early.
    while (time.unstepped >= Time::kPhysicsStep && time.scale > 0) {
        time.unstepped -= Time::kPhysicsStep;
        Tick(Component::kPhysicsStep, &Component::OnPhysicsStep);
        On(Phase::AfterPhysicsStep)();
    }
    time.inPhysicsStep = false;
}

void Scene::Admit(Component& component) {
    newcomers.emplace_back(&component);
}

void Scene::StartNewcomers() {
    // OnStart may enable more components; they start in this pass too.
    for (size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        if (!component || !component->running) continue;
        if (!std::exchange(component->started, true)) component->OnStart();
        for (size_t tick = 0; tick < tickers.size(); ++tick) {
            // A component disabled and enabled again before Tick could drop it is still listed; a
            // second entry would call it twice.
            if (!component->wanted[tick] || std::exchange(component->listed[tick], true)) continue;
            auto& list = tickers[tick];
            const int order = component->FrameOrder();
            const auto notLater = [order](const Ticker& each) { return each.order <= order; };
            // Searching from the back puts it after its equals: order 0 joining 0, 0, 5 becomes
            // third.
            list.insert(std::find_if(list.rbegin(), list.rend(), notLater).base(), {order, component});
        }
    }
    newcomers.clear();
}

void Scene::Tick(Component::Tick tick, void (Component::*callback)()) {
    StartNewcomers();
    for (const Ticker& ticker : tickers[tick]) {
        Component* component = ticker.component.Get();
        if (component && component->running) (component->*callback)();
    }
    std::erase_if(tickers[tick], [tick](const Ticker& ticker) {
        Component* component = ticker.component.Get();
        if (component) component->listed[tick] = component->running && component->wanted[tick];
        return !component || !component->listed[tick];
    });
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> snapshot;
    snapshot.reserve(roots.size());
    for (const auto& root : roots) snapshot.push_back(root.get());
    return snapshot;
}

template <class Matcher>
GameObject* Scene::FindFirst(Matcher match) const {
    GameObject* found = nullptr;
    for (size_t i = 0; i < roots.size() && !found; ++i) {
        roots[i]->Visit([&](GameObject& object) { found = found ? found : match(object); }, Search::ActiveOnly);
    }
    return found;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    return FindFirst([&](GameObject& object) -> GameObject* {
        if (object.Name() != path.substr(0, slash)) return nullptr;
        // For "a/b/c", an object named "a" is asked for "b/c"; if the result is missing or
        // inactive, the search goes on to the next "a".
        GameObject* target = slash == path.npos ? &object : object.Find(path.substr(slash + 1));
        return target && target->IsActiveInHierarchy() ? target : nullptr;
    });
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    return FindFirst([&](GameObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

int Scene::ObjectCount() const {
    int count = 0;
    for (const auto& root : roots) root->Visit([&](GameObject&) { ++count; });
    return count;
}

// Relies on Destroy taking the object out of roots; otherwise the loop would not end.
void Scene::Clear() {
    while (!roots.empty()) roots.back()->Destroy();
}

}  // namespace kerbside
