#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/windows/Window.h"
#include "game/map/NewMapParts.h"
#include "windows/counters/Counters.h"

namespace kerbside {

/// The world map: a page of cities for each world, their rewards, and the way into the next world. It is shown with no
/// data, and made anew each time.
class NewMapWindow final : public Window {
public:
    static constexpr int MaxThemeCount = 2;  // Worlds, and pages.
    static constexpr float _noticeViewNormalY = 138;

    void Init(std::string_view windowName) override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Destroy() override;

    void InitData();
    void OnClickForClose();
    void OnNewUnlockCityNotification();
    void OnPanelSelected(int page);

    /// Where rewards fly from and to, in the space of the window's root.
    Vec3 RootPosition(const GameObject& object) const { return rootObj->InverseTransformPoint(object.Position()); }

    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<NewMapCityControl> ui_FirstCity{this, "FirstCity"};
    Ui<NewMapCityControl> ui_SecondCity{this, "SecondCity"};
    Ui<PageView> ui_ScrollSnap{this, "ScrollSnap"};
    Ui<Button> ui_Left{this, "Left"};
    Ui<Button> ui_Right{this, "Right"};
    Ui<RectTransform> ui_NoticeView{this, "NoticeView"};
    Ui<GameObject> ui_CoinArea{this, "CoinArea"};
    Ui<GameObject> ui_DiamondArea{this, "DiamondArea"};

    Owned<CoinArea> coinArea;
    Owned<DiamondArea> diamondArea;

private:
    void HideNotice();

    Handle<tween::Tween> _tweener;
};

}  // namespace kerbside
