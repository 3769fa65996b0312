#pragma once

#include "framework/base/Owned.h"
#include "framework/base/Singleton.h"

namespace kerbside {

class Entity;

namespace Quarn::SkillSystem::Buffer {

enum class BufferID {
    TemporaryStop,
    MouseClickSpeedUp,
    SpeedLevelChange,
    ADSpeedUp,
    CarrySpeedDown,
    CarDash,
    ShopDoubleSpeed,
    ShopThreeTimesSpeed,
    ShopFiveTimesSpeed,
};

/// A timed modifier of an entity.
class IBuffer : public Object {
public:
    /// The buffer starts on that entity.
    virtual void OnRelease(Entity& target) = 0;
    /// The buffer is taken off.
    virtual void OnStop() = 0;
    virtual void Update(float dt) = 0;
};

/// The base of every buffer. A buffer class registers itself with KERBSIDE_BUFFER.
class Buffer : public IBuffer {
public:
    BufferID id{};
    Handle<Entity> entity;  // Set before OnRelease.
    bool isInited = false;
    float totalTime = 0;  // Seconds.
};

/// Makes buffers by id.
class BufferMachine final : public Singleton<BufferMachine> {
public:
    using Factory = Buffer* (*)();

    static bool Register(BufferID id, Factory make);
    /// Null for an id that no class has registered.
    Owned<Buffer> Spwan(BufferID id) const;
};

}  // namespace Quarn::SkillSystem::Buffer

using Quarn::SkillSystem::Buffer::Buffer;
using Quarn::SkillSystem::Buffer::BufferID;
using Quarn::SkillSystem::Buffer::BufferMachine;
using Quarn::SkillSystem::Buffer::IBuffer;

/// Says what is made for an id, in the buffer's .cpp file: `KERBSIDE_BUFFER(ShopDoubleSpeed, ShopDoubleSpeedUp);`
#define KERBSIDE_BUFFER(Id, ...)                                                                \
    [[maybe_unused]] static const bool k##Id##IsRegistered = kerbside::BufferMachine::Register( \
        kerbside::BufferID::Id, []() -> kerbside::Buffer* { return new __VA_ARGS__; })

}  // namespace kerbside
