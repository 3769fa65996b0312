#pragma once

#include "framework/fsm/Buffer.h"

// A buffer only marks that a modifier is on. Whoever works out the entity's speed gives it its meaning.

namespace kerbside {

/// Stays on until it is removed.
class HeldBuffer : public Buffer {
public:
    void OnRelease(Entity& /*target*/) override {}
    void OnStop() override {}
    void Update(float /*dt*/) override {}
};

/// Takes itself off once its `totalTime`, set by whoever added it, has run out.
class TimedBuffer : public HeldBuffer {
public:
    void Update(float dt) override;
};

class TemporaryStop final : public HeldBuffer {};
class MouseClickSpeedUp final : public TimedBuffer {};
class SpeedLevelChange final : public TimedBuffer {};
class ADSpeedUp final : public HeldBuffer {};
class CarrySpeedDown final : public HeldBuffer {};
class CarDash final : public HeldBuffer {};
class ShopDoubleSpeedUp final : public HeldBuffer {};
class ShopThreeTimesSpeedUp final : public HeldBuffer {};
class ShopFiveTimesSpeedUp final : public HeldBuffer {};

/// Gives the entity the buffers of the advert and shop speed boosts that are running now, and keeps them in step with
/// those boosts for as long as it lives. A boost runs while any of it is left; the advert boost only while more than
/// `advertRunningAbove` seconds of it are left.
void FollowSpeedBoosts(Entity& entity, double advertRunningAbove = 0);

/// The short burst after a speed upgrade. One that is running is not extended.
void AddSpeedLevelBurst(Entity& entity);

/// What the entity's shop speed-ups add to its speed: twice, three times and five times `speed`, summed.
float ShopSpeedBonus(const Entity& entity, float speed);

}  // namespace kerbside
