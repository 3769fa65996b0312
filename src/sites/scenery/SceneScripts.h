#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

// Small components that content can put on scenery.
namespace kerbside {

class Image;
struct Sprite;

/// Grows its object from nothing in one second.
class BuildingAnim final : public Component {
    void OnStart() override;
};

/// A flip-book on its object's image.
class SequenceAnim final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<const Sprite*> sprites;

private:
    static constexpr float kPageSeconds = 0.03f;

    void OnStart() override;
    void OnFrame() override;

    std::vector<std::string> spriteNames;
    Handle<Image> image;
    size_t index = 0;
    float duration = kPageSeconds;  // Until the next page.
};

/// Spins its object about the vertical.
class Rotate final : public Component {
    void OnStart() override { angle = Owner().EulerAngles(); }
    void OnFrame() override;

    Vec3 angle{0};
};

/// Snaps its object back to its parent's origin a few times a second.
class ForceIdentity final : public Component {
    static constexpr float kInterval = 0.3f;

    void OnFrame() override;

    float duration = kInterval;  // Until the next snap.
};

/// Blows the children of a container apart.
class BoomTest final : public Component {
public:
    void Boom();
    void Show();

    void Describe(Fields& fields) override;

    Handle<GameObject> objBoomContainer, explosionCenter, effect;
    float explosionForce = 0, explosionR = 0;
};

/// What a timeline calls while one of its clips plays.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
    virtual void OnBehaviourPlay() {}
};

/// Lets the children of a container fall when its clip starts.
class MoveAsset final : public ClipBehaviour {
public:
    void SetData(GameObject* obj) { objContainerFail = obj; }
    void OnBehaviourPlay() override;

private:
    Handle<GameObject> objContainerFail;
};

/// The authored side of a MoveAsset clip.
class MovieAsset final : public Component {
public:
    std::unique_ptr<ClipBehaviour> CreatePlayable() const;

    void Describe(Fields& fields) override;

    Handle<GameObject> m_Fail;
};

/// Marks the root of a level; it has no behaviour.
class BaseLevelManager final : public Component {};

}  // namespace kerbside
