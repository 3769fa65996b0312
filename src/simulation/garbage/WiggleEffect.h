#pragma once

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace kerbside {

/// Rocks a piece of garbage to and fro while it is carried.
class WiggleEffect final : public Component {
public:
    /// At the next physics step the object is straightened and the component goes.
    void StopWiggle(bool value) { isStop = value; }

private:
    static constexpr float kMaxAngle = 10;
    static constexpr float kDegreesPerSecond = 40;

    void OnPhysicsStep() override {
        if (isStop) {
            Owner().SetLocalRotation(kNoRotation);
            return Remove();
        }
        curAngle += Time::kPhysicsStep * kDegreesPerSecond * dir;
        if (curAngle >= kMaxAngle) dir = -1;
        if (curAngle <= 0) dir = 1;
        Owner().SetLocalEulerAngles({curAngle, 0, 0});
    }

    float curAngle = 0, dir = -1;
    bool isStop = false;
};

}  // namespace kerbside
