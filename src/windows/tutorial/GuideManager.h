#pragma once

#include <array>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace kerbside {

class GameObject;
enum class UiMaterial;

/// The state of the tutorial: which step runs, which wait and which the account has finished. Steps run only in the
/// first city, each once, and the game is paused while one runs. The tutorial window draws them.
class GuideManager {
public:
    /// Finished steps are saved by these numbers.
    enum class GuideStepType {
        TapScreenToSpeedUp,
        UpGradeSpeedOrEarningOrCleaner,
        LevelUp,
        LimittedWatchAdsReward,
        Slots,
        OpenSkinWindow,
        BuildingReward,
        FirstLaunchApp,
        WakeUpSleepingCharacter,
        None,
    };

    static bool CanShowGuide(GuideStepType type);
    static bool IsFinished(GuideStepType type);
    /// Queues the step, and starts it if no other runs. While nothing listens to OnGuideBegin no step begins, since
    /// nothing could end it.
    static void BeginGuide(GuideStepType type);
    /// Records the step as finished, resumes the game and starts the next that waits.
    static void EndGuide(GuideStepType type);
    /// Gives up the running step without recording it or raising OnGuideEnd, so that it can be begun again.
    static void DropGuide();
    static void HiddenGuideWindowViewButNotEndGuide();
    /// For every frame: keeps the game paused while a step runs, except during a building preview, which needs game
    /// time to end.
    static void HoldPause();

    static GuideStepType currentType();
    static bool isOnGuide();

    static Signal<GuideStepType>& OnGuideBegin();
    static Signal<GuideStepType>& OnGuideEnd();
    static Signal<>& OnHiddenGuideViewButNotEnd();
    /// What highlighted controls put on their images. The default material until the tutorial window sets it.
    static UiMaterial& mGuideMaterial();

    /// Whether a point of the interface lies strictly inside the object's rectangle.
    static bool OverLap(const GameObject& go, Vec2 worlPos);
    static bool IsPointInRectangle(Vec2 P, const std::array<Vec3, 4>& rectCorners);
    static bool IsPointInRectangle(Vec2 P, Vec2 A, Vec2 B, Vec2 C, Vec2 D);
    static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
};

using GuideStepType = GuideManager::GuideStepType;

}  // namespace kerbside
