/*
 * Lends out particle effects by name and takes them back when they end. GetEffectByName gives a
 * free one or loads a model and subscribes to its signals. On start, an effect that does not loop
 * puts a watcher on its longest-playing system; when that system stops, or the effect is switched
 * off, OnStopped lists the effect as free and deactivates it. Destruction takes it off the lists.
 */
#include "framework/effects/KQEffictManager.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "framework/base/UtilsLog.h"
#include "framework/resources/ResHelper.h"

namespace kerbside::KQBaseCore {
namespace {

constexpr std::string_view kResUrl = "Prefabs/Effects/";
constexpr size_t kManyKinds = 100;

}  // namespace

KERBSIDE_COMPONENT(KQEffictAutoDestory);

float KQEffictAutoDestory::ParticleSystemLength() {
    float longest = 0;
    ParticleSystem* last = nullptr;
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        if (!system->Emits()) continue;
        const ParticleSettings& settings = system->Settings();
        // This returns before any Watch, whose item would switch looping off on its system.
        if (settings.loop) return -1;
        const float life = std::max(settings.life.x, settings.life.y);
        // A system with a rate counts for its duration or its longest life, whichever is greater;
        // one without counts for its life alone. With delay 0.5, duration 2 and life 1 to 1.5,
        // that gives 2.5 or 2.
        const float length = settings.delay + (settings.rate > 0 ? std::max(settings.duration, life) : life);
        if (length > longest) {
            longest = length;
            last = system;
        }
    }
    // When no system has a length above 0, nothing is watched, and the effect reports its end only
    // on being switched off.
    if (last) Watch(last->Owner());
    return longest;
}

void KQEffictAutoDestory::addScripts() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) Watch(system->Owner());
}

void KQEffictAutoDestory::Watch(GameObject& system) {
    // An existing item is reused and its callback replaced, so watching a system twice does not
    // report twice.
    system.GetOrAddComponent<KQEffectAutoDestoryItem>().mEndCallBack = {this, &KQEffictAutoDestory::OnChildPlayEnd};
}

void KQEffictAutoDestory::OnStart() {
    if (ParticleSystemLength() < 0) UtilsLog::Log("this Effect contains loop, can not auto destory, ");
}

void KQEffictAutoDestory::OnDestroyed() {
    // Listeners are told before the signals are cleared, so that the pool can still drop its
    // entries.
    OnDestory(*this);
    OnDestory.Clear();
    OnStopped.Clear();
}

void KQEffectAutoDestoryItem::OnStart() {
    ParticleSystem* system = Owner().GetComponent<ParticleSystem>();
    if (!system) return;
    system->Settings().loop = false;
    // The callback is read when the system stops, so one assigned after this start still counts.
    system->stopped.Add(this, [this] { mEndCallBack(); });
}

void KQEffictManager::Init() {
    // The cast keeps the fraction: a 1620 by 2400 screen gives 1.5 across and 1.25 down. The
    // common scale follows the width alone.
    scaleX = static_cast<float>(Screen::Width()) / defaultWidth;
    ScaleY = static_cast<float>(Screen::Height()) / defaultHeight;
    UtilsLog::Log(fmt::format("ScaleY:{}", ScaleY));
    log::Info("{}", ScaleY);
    scale = Vec2{scaleX};
}

GameObject* KQEffictManager::GetEffectByName(std::string_view name, GameObject* parent) {
    KQEffictAutoDestory* effect = nullptr;
    auto& free = mCanUseEffictsPool[std::string(name)];
    while (!effect && !free.empty()) {
        // The handle of a destroyed effect gives null, so the loop discards it and tries the next.
        effect = free.front().Get();
        free.erase(free.begin());
    }
    if (!effect) effect = CreatEffictPerfeb(name);
    if (!effect) return nullptr;

    GameObject& object = effect->Owner();
    object.SetParent(parent);
    object.SetActive(true);
    // The map has one key per name, so this measures different effects, not copies of one.
    if (mOnUseEffictsPool.size() > kManyKinds) log::Warning("effectMgr cache !!!");
    return &object;
}

KQEffictAutoDestory* KQEffictManager::CreatEffictPerfeb(std::string_view name) {
    GameObject* object = ResHelper::Instance().LoadModel(fmt::format("{}{}", kResUrl, name));
    if (!object) return nullptr;
    // The object's name is the key to both pools, so renaming a lent effect would return it to
    // another list.
    object->SetName(std::string(name));
    auto& effect = object->GetOrAddComponent<KQEffictAutoDestory>();
    effect.OnStopped.Add(this, &KQEffictManager::OnEffictStopCall);
    effect.OnDestory.Add(this, &KQEffictManager::OnItemDestory);
    mOnUseEffictsPool[object->Name()].emplace_back(&effect);
    return &effect;
}

void KQEffictManager::PlayEff(GameObject* go) const {
    if (!go) return;
    for (ParticleSystem* system : go->GetComponentsInChildren<ParticleSystem>()) {
        // The loop visits the child systems itself, so each call is limited to one system.
        system->Stop(ParticleSystem::Scope::Alone);
        system->Play(ParticleSystem::Scope::Alone);
    }
}

void KQEffictManager::SetEffectOrder(GameObject* go, int order) const {
    if (!go) return;
    for (Drawable* drawable : go->GetComponentsInChildren<Drawable>(Search::IncludeInactive)) {
        drawable->SetSortingOrder(order);
    }
}

GameObject* KQEffictManager::PlayAt(std::string_view name, Vec3 position, GameObject* parent) {
    GameObject* effect = GetEffectByName(name, parent);
    // It is placed before it plays, so that the first particles do not appear at its old position.
    if (effect) effect->SetPosition(position);
    PlayEff(effect);
    return effect;
}

void KQEffictManager::OnEffictStopCall(KQEffictAutoDestory& effect) {
    OnItemDestory(effect);  // Off both lists, so that it is never listed twice.
    mCanUseEffictsPool[effect.Owner().Name()].emplace_back(&effect);
    // When this disables the component, OnDisabled raises OnStopped and enters this method again;
    // the removal at the top keeps the list at one entry.
    effect.Owner().SetActive(false);
}

void KQEffictManager::OnItemDestory(KQEffictAutoDestory& effect) {
    for (Pool* pool : {&mOnUseEffictsPool, &mCanUseEffictsPool}) std::erase((*pool)[effect.Owner().Name()], &effect);
}

}  // namespace kerbside::KQBaseCore
