#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Singleton.h"

namespace kerbside {
namespace KQBaseCore {

/// On an effect's root: reports when the effect has played out, was switched off or was destroyed.
class KQEffictAutoDestory final : public Component {
public:
    Signal<KQEffictAutoDestory&> OnStopped, OnDestory;

    /// The seconds that the effect plays, or -1 if it loops. It also has the longest system report its end.
    float ParticleSystemLength();
    /// Has every system report its end.
    void addScripts();
    void OnChildPlayEnd() { OnStopped(*this); }

private:
    void OnStart() override;
    void OnDisabled() override { OnChildPlayEnd(); }
    void OnDestroyed() override;
    void Watch(GameObject& system);
};

/// On one particle system of an effect: keeps it from looping and reports its end.
class KQEffectAutoDestoryItem final : public Component {
public:
    Action mEndCallBack;

private:
    void OnStart() override;
};

/// The pool of one-shot particle effects, the models under "Prefabs/Effects/". An effect comes back by itself when it
/// has played out or is switched off; one that loops, only when it is switched off.
class KQEffictManager final : public Singleton<KQEffictManager> {
public:
    static constexpr float defaultWidth = 1080, defaultHeight = 1920;

    /// An active effect under `parent`, to be placed and then given to PlayEff. Null if there is no such model.
    GameObject* GetEffectByName(std::string_view name, GameObject* parent = nullptr);
    /// Restarts its particle systems. These two accept null.
    void PlayEff(GameObject* go) const;
    void SetEffectOrder(GameObject* go, int order) const;
    /// All in one: takes an effect, puts it at a world position and plays it.
    GameObject* PlayAt(std::string_view name, Vec3 position, GameObject* parent = nullptr);

    KQEffictAutoDestory* CreatEffictPerfeb(std::string_view name);

    // The screen's size over the design's, when the manager was made.
    float scaleX = 1, ScaleY = 1;
    Vec2 scale{1};

private:
    using Pool = std::map<std::string, std::vector<Handle<KQEffictAutoDestory>>, std::less<>>;

    void Init() override;
    void OnEffictStopCall(KQEffictAutoDestory& effect);
    void OnItemDestory(KQEffictAutoDestory& effect);

    Pool mCanUseEffictsPool, mOnUseEffictsPool;
};

}  // namespace KQBaseCore

using KQBaseCore::KQEffictManager;

}  // namespace kerbside
