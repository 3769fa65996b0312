#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "windows/counters/Counters.h"
#include "windows/shop/ShopLists.h"

namespace kerbside {

/// The shop over the city: the free daily diamonds, coins and speed-ups for diamonds, and the two counters. It pauses
/// the game while it is open and slides in from the left.
class ShopWindow final : public Window {
public:
    static ShopWindow* Find() { return WindowManager::Instance().GetWindow<ShopWindow>(WindowNames::ShopWindow); }

    ShopWindow();
    ~ShopWindow() override;

    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Init(std::string_view windowName) override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void Update() override;
    void Destroy() override;
    void DoShowAniamtion() override;

    void SetButtonInteractable(bool interactable) { ui_CloseBtn->SetInteractable(interactable); }

    // Where rewards fly from and to, in the space of the window's root.
    Vec3 ToRootSpace(const GameObject& object) const { return rootObj->InverseTransformPoint(object.Position()); }
    Vec3 CoinLanding() const { return ToRootSpace(*ui_CoinArea); }
    Vec3 DiamondLanding() const;

    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<ShopTopScrollView> ui_ShopTopScrollView{this, "ShopTopScrollView"};
    Ui<ShopGoldExchangeView> ui_GoldExchangeScrollView{this, "GoldExchangeScrollView"};

private:
    void OnCloseButtonClick();
    void OnShopButtonEvent();
    void OnBuyButtonTapped();
    void OnPurchesEnd();

    Ui<GameObject> ui_CoinArea{this, "CoinArea"};
    Ui<GameObject> ui_DiamondArea{this, "DiamondArea"};
    Ui<GameObject> ui_DiamondImage{this, "DiamondImage"};
    Ui<Button> ui_ShopBtn{this, "ShopBtn"};
    Ui<RectTransform> ui_ShopBg{this, "ShopBg"};
    Ui<Image> ui_bottomArea{this, "bottomArea"};

    PopUpPurses purses;
    bool isClosing = false;
};

}  // namespace kerbside
