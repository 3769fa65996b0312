#pragma once

#include "simulation/garbage/Garbage.h"

namespace kerbside {

/// A tree: felled by one cleaner, then carried off like litter.
class Cut final : public Garbage {
public:
    /// Seconds for which a felled tree keeps too small a group waiting for help.
    static constexpr float kWaitForCarriers = 15;

    using Garbage::Garbage;

    float cutPro = garbageData->m_time_clean;  // Seconds of work left.
    float waitTime = 0;

private:
    void InitFSMSystem() override;
};

/// Unseen until it has been planted; then it stays.
class Plant final : public Garbage {
public:
    using Garbage::Garbage;

    float plantPro = garbageData->m_time_clean;

private:
    void InitFSMSystem() override;
    void OnConstructed() override { HideConcrete(); }
};

/// A stain, scrubbed away where it lies.
class Blot final : public Garbage {
public:
    using Garbage::Garbage;

    float cleanPro = garbageData->m_time_clean;

private:
    void InitFSMSystem() override;
};

/// Something out of place, to be put where it belongs. The places come from its SundryEditorSetting.
class Sundry final : public Garbage {
public:
    using Garbage::Garbage;

    Vec3 oldPosition = obj->Position(), newPosition = oldPosition;
    Vec3 oldAngle = obj->EulerAngles(), newAngle = oldAngle;

private:
    void InitFSMSystem() override;
    void OnConstructed() override;
};

/// A building part: unseen until a cleaner fetches it and brings it to the place where it was authored.
class Carry final : public Garbage {
public:
    using Garbage::Garbage;

    const Vec3 startPosition = obj->Position(), startAngle = obj->EulerAngles();

private:
    void InitFSMSystem() override;
    void OnConstructed() override { HideConcrete(); }
};

/// Makes a piece of the class that goes with the row's type.
Owned<Garbage> MakeGarbage(GameObject& object, const t_garbageBean& row, const std::string& belongName, int index,
                           const std::string& areaName);

}  // namespace kerbside
