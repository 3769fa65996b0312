#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/Window.h"

namespace kerbside {

class Animator;

/// The player-level bar in the middle of the top strip. It fills over the play time of the level to come, on game
/// time, and keeps the seconds still to go in the account, so a restart resumes it. When it is full it pulses, and a
/// tap opens the reward pop-up with the level-up bonus; closing that raises the level and fills the bar anew.
class LevelProgressArea final : public Area {
public:
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    void OnLevelUpButtonClick();
    /// The tutorial's tap on the bar.
    void OnLevelUpTapped();
    void ShowGuide(bool isShow);
    /// The reward pop-up's close callback. Whether the advert was watched does not matter.
    void OnCloseLevelUpWindow(bool isWatchAD);

    /// Seconds of play that the level after `level` takes. The table ends somewhere; past its last row that row's
    /// time holds, so a player who outlasts it still levels up.
    static int SecondsToFill(int level);

    Ui<Button> ui_Btn{this, "Btn"};

private:
    void StartCountDown();
    void FillAnimation();
    /// Fills from `start` to full over `time` seconds, saving what is left as it goes.
    void DoAnimationWithTime(float time, float start);
    void ShowFull();
    void DoScalAniamtion();

    Ui<Text> ui_LevelUp{this, "LevelUp"};
    Ui<Image> ui_Fill{this, "Fill"};
    Ui<Image> ui_Background{this, "Background"};
    Handle<tween::Tween> _tweener;
    Handle<tween::Tween> _ScaleAnimation;  // Made once, then paused and resumed.
};

class LimitedRewardArea;

/// The timed gift: every `LimitedRewardSpaceTime` seconds of game time a gift flies across the screen, gold and
/// diamonds in turn, and a tap on it opens the reward pop-up. The main window switches it off whenever it shows or
/// hides its controls, and nothing switches it on again, so as the game stands no gift flies.
///
/// Fields: the gifts `mGold` and `mDiamond`.
class LimitedRewardControl final : public Component {
public:
    /// Switching off stops the countdown; switching on starts it again unless a gift is out.
    void SetViewActive(bool active);
    void OnAnimationEnd();

    void Describe(Fields& fields) override;

    bool isOnCountDown = true;

private:
    void OnStart() override;
    void StartCoundDown();
    Routine CountDown();

    Handle<LimitedRewardArea> mGold, mDiamond;
    int _currentTime = 0;  // Seconds left before the next gift.
    int _CurrentShow = 0;  // Gifts flown; odd counts fly the gold one.
    Handle<RunningRoutine> countDown;
};

/// One gift of the timed gift. It flies along `path` (local positions) in `seconds`; when it gets to the end untapped
/// it is gone. Fields: `type` (1 gold, 2 diamonds), `path`, `seconds`, and the optional `mSpineAni`, whose clip
/// "animation" plays while it flies.
class LimitedRewardArea final : public Component {
public:
    void PlayAnimation(Action callBack);
    void OnButtonEvent();
    void OnAnimationCompleted(bool isWatchAds);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    int type = 0;
    std::vector<Vec3> path;
    float seconds = 6;
    Handle<Animator> mSpineAni;
    Vec3 startPosition{0};
    Handle<tween::Tween> mAni;
    Action _callBack;
};

}  // namespace kerbside
