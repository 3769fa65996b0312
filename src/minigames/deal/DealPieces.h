#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/timers/TimerTween.h"

namespace kerbside {

class Animator;
class Collider;
class MeshRenderer;
class RigidBody;
class KQGarBageBuriedController;
class KQGarbageBurnControl;
class KQGarbageCompressCtl;

/// The station of a visit to the processing scene.
enum class KQGarbageDealType { buried, Burn, compress };
constexpr auto EnumNames(KQGarbageDealType) {
    return std::array{"buried", "Burn", "compress"};
}

/// A piece of garbage that a truck tips or a worker carries. It dissolves with "_DissolveAmount" from 0 (whole) to 1.
class KQGarbageBuriedItem final : public Component {
public:
    /// Pops the piece in where a truck tips it, and lets it fall.
    void StartShowAnimation(KQGarbageDealType type);
    void CloseColliderAndGravaty(bool close);
    /// Whole again, with no collider, gravity or speed.
    void ResrtInfo();
    void HideObj();
    /// The surfaces that dissolve together with the piece: those of its first child with a mesh.
    std::vector<MeshRenderer*> Materials() const;
    void SetDissolve(float amount) const;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    RigidBody* Body() const;
    Collider* Shape() const;
};

/// The pieces of one station, by kind, made as they are asked for and then hidden and reused.
class KQGarbageControl final : public Component {
public:
    static constexpr std::string_view Path = "Prefabs/Garbages/";
    static constexpr int kFirstKind = 2, kLastKind = 11;

    /// Hands `receiver` a piece of the kind, shown and whole: at once, or once its model has loaded. A kind outside 2
    /// to 11 stands for a random one. One receiver serves the whole pool; each request replaces it. A kind whose
    /// model is missing gives way to the next kind that has one; false, logged, when none has, and no piece comes.
    bool FetchGarbageBuriedItem(Callback<KQGarbageBuriedItem&> receiver, int kind);
    void HiddenAll();
    /// The pieces that are shown.
    std::vector<KQGarbageBuriedItem*> FetchOnUseItems() const;
    /// Every piece made so far.
    int MadeCount() const;

    std::string folder{Path};  // Where the kinds' models lie.

    void Describe(Fields& fields) override;

private:
    bool CanMake(int kind) const;
    void CheckItemIsExist(int kind);
    void CreatItem(int kind);
    void OnItemLoaded(int key, GameObject& copy, const Value& userdata);
    void Deliver(KQGarbageBuriedItem& item);

    std::map<int, std::vector<Handle<KQGarbageBuriedItem>>> _OnUse;
    Callback<KQGarbageBuriedItem&> _callBack;
};

/// The base of the steps of the processing stations. The station that owns a step hands itself to it.
class KQGarbageBuriedBase : public Component {
public:
    virtual void InitUserInterface(KQGarBageBuriedController& parent);
    virtual void InitUserInterface(KQGarbageCompressCtl& parent);
    virtual void InitUserInterface(KQGarbageBurnControl& parent);
    virtual void Begin() {}
    virtual void RestInfo() {}

protected:
    Handle<KQGarBageBuriedController> mParent;
    Handle<KQGarbageBurnControl> mBrunParent;
    Handle<KQGarbageCompressCtl> mCopPressParent;
};

/// The truck that drives in, tips a load of pieces and drives back.
class KqGarbageBuriedDumping final : public KQGarbageBuriedBase {
public:
    void Begin() override;
    void RestInfo() override;
    void Describe(Fields& fields) override;

    Handle<GameObject> car, StarPos, DestinationPos;
    KQGarbageDealType mType = KQGarbageDealType::buried;
    int GarbageCount = 25;
    int Count = 0;

private:
    void OnCreated() override;
    KQGarbageControl* Pool() const;
    void Drop(int left);
    void ThrowGarbage(KQGarbageBuriedItem& item);
    void CountDropped();
    void Leave();
    void PostProgress(float value) const;
    float HorizontalShare() const;

    Handle<tween::Tween> move;
    Handle<Timer> wait;
    bool running = false;
};

namespace KQBaseCore {

/// Beside an Animator: its clips' events "OnAnimationStart" and "OnAnimationEnded", whose text is a name, post that
/// name, and between a start and an end the progress of the playing clip goes out every 0.05 s.
class KQAnimationExtension final : public Component {
public:
    void Describe(Fields&) override {}
    void OnAnimationStart(const std::string& name);
    void OnAnimationEnded(const std::string& name);
    bool IsPostingProgress() const { return static_cast<bool>(progress); }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEvent(const std::string& event, const std::string& text);
    void StopProgress();

    Handle<Animator> _ani;
    Handle<Timer> progress;
};

}  // namespace KQBaseCore
using KQBaseCore::KQAnimationExtension;

/// Posts a step's progress, from 0 to 1, to the processing window's bar.
void PostDealProgress(float value);

}  // namespace kerbside
