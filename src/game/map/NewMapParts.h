#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/text/Language.h"
#include "game/GameCenter.h"

// The components of the world map's model.
namespace kerbside {

class Button;
class Image;
class RectTransform;
class Slider;
class Text;

/// One city on the map: its picture, and whichever of lock, progress, reward or hint its state calls for.
class NewMapCityItem final : public Component {
public:
    void InitWithDataSource(const GameCenter::SmallCityInfo& dataSource);
    void OnIconClick();
    void OnGetButtonEvent();
    /// The reward alert's callback, once its reward is taken.
    void OnAlertClose();
    void CheckCanCountDown();
    void OnCountDownUpdate(int count);
    void OnCountDownEnd();
    /// Fills the bar from empty to `pro`.
    void SetPro(float pro);
    void BeginCurrentImgAniamtion();
    void EndCurrentImgAnimation();
    // Nothing calls these three.
    void OnDiamondFlying();
    void OnDiamondFlyingEnd();
    void OnFlyEnd();

    void Describe(Fields& fields) override;

    GameCenter::SmallCityInfo _dataSource;
    Handle<Button> mIcon, mGetBtn;
    Handle<Image> mIconMask, mLock, mCountDownBg, mCountDownTextBg, mCurrentImg, mWaitForGetImg, mNextViewBg,
        mNextTextBg;
    Handle<Text> mCountDownText, mGetRewardText, mProgressText, mNextText, mName;
    Handle<GameObject> mProgressBg;
    Handle<Slider> mProgress;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void ShowFinished(bool isCurrent);
    void ShowInProgress(bool isCurrent);
    void ShowHint(LanguageType text, float width);
    void StopListening();

    Handle<tween::Tween> _tweener;
    int listenedCityId = 0;  // The city whose countdown it follows, or 0.
};

/// One page of the map: the cities of one world along their road.
class NewMapCityControl final : public Component {
public:
    void RefreshUI();

    void Describe(Fields& fields) override;

    std::vector<Handle<Image>> mSteps;  // The road between the icons, in order.
    Handle<NewMapCityItem> mDefaultItems;
    std::vector<Handle<GameObject>> mPos;  // Where the icons stand, in order.
    std::vector<Handle<NewMapCityItem>> mItems;
    std::vector<GameCenter::SmallCityInfo> _dataSource;
    int _cityId = 1;  // The page's world.

private:
    void OnCreated() override;
};

}  // namespace kerbside
