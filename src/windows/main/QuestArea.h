#pragma once

#include <deque>

#include "data/tables/Beans.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// The light that flashes twice over the quest banner when a quest is reached. Its field is the image `mBreathImg`.
class MainBreathAnimation final : public Component {
public:
    void BeginBreath();
    void EndBreath();

    bool isBreath = false;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Image> mBreathImg;
    Handle<tween::Tween> _animation;
};

/// The quest banner of the main window: collect so many pieces over the whole account for some diamonds. Reached
/// quests queue up, and their rewards fly to the diamond counter one after another, each once the one before has
/// landed; a backlog of more than three flies in one showing.
class QuestArea final : public Area {
public:
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show() override;
    void Update() override;

    void RefreshUI();
    /// Opens the banner; an automatic opening also shows the reward of the first quest that waits.
    void ShowView(bool isAuto);
    void DisAppearView();
    void ShowButtonEvent();

    /// No reward is being shown and none waits.
    bool isFinish() const { return !isFlying && showQueue.empty(); }
    bool IsOpen() const { return isShow; }

private:
    void OnGarbageCollected(int cityCount);
    void FetchReward();
    void OnFlyEnd();
    /// The open banner's width for the present texts.
    float OpenWidth() const;
    void After(float seconds, Action then);

    Ui<Image> ui_bg{this, "bg"};
    Ui<Text> ui_TitleText{this, "TitleText"};
    Ui<Image> ui_icon{this, "icon"};
    Ui<Text> ui_reward{this, "reward"};
    Ui<Button> ui_ShowButton{this, "ShowButton"};
    Ui<MainBreathAnimation> ui_Light{this, "Light"};

    bool isShow = true;
    bool isFlying = false;
    const t_questBean* _dataSource = nullptr;
    std::deque<int> showQueue;  // The ids of reached quests whose reward is still to be shown.
    Handle<tween::Tween> _animation;
    Handle<Timer> _timer;
};

}  // namespace kerbside
