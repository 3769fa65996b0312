#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/Window.h"
#include "sites/decoration/ChooserParts.h"

namespace kerbside {

/// The decoration chooser: a button over each decoration of the truck's repair site, and a fan in which the player
/// previews its variants and takes one. It is open, and mostly empty, for as long as the city is.
class UIChooseDiyBuildingWindow final : public Window {
public:
    static constexpr int kSetProgress = 100;  // The decoration's name, its progress, its world position.
    static constexpr int kCloseFan = 101;
    static constexpr int kDecorationDone = 102;  // The decoration's name.
    static constexpr int kOpenFan = 103;         // As kSetProgress.

    void AddUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void HandleMessage(int msgId, const Payload& paras) override;
    void Update() override;

    /// Opens the decoration's fan, unless one is open.
    void ShowAnimation(const std::string& decorationName);
    void OnChooseDiyButtonEvent(const std::string& decorationName) { ShowAnimation(decorationName); }
    void SetUseButtonEnable(bool isEnabled) { ui_UseButton->SetEnabled(isEnabled); }
    /// Closes the fan and takes every button away.
    void HiddenAll();

    Ui<Button> ui_UIMask{this, "UIMask"};
    Ui<UIChooseDiyBuildingShowBtn> ui_DefaultAddButton{this, "DefaultAddButton"};
    Ui<UIChooseDiyBuildingList> ui_ItemsBg{this, "ItemsBg"};
    Ui<Button> ui_UseButton{this, "UseButton"};
    Ui<Image> ui_UseIcon{this, "UseIcon"};
    Ui<Text> ui_UseText{this, "UseText"};
    Ui<RectTransform> ui_CenterPos{this, "CenterPos"};  // Its rectangle is the room that the open fan needs.
    bool viewIsShow = false;                            // The fan is open.

private:
    void UpdateButton(const std::string& decorationName, float progress, Vec3 worldPosition);
    UIChooseDiyBuildingShowBtn& ButtonFor(const std::string& decorationName);
    UIChooseDiyBuildingShowBtn* FindButton(std::string_view decorationName);
    void ShowFan(bool isShown);
    void DismissAniamtion() { ShowFan(false); }
    void PlaceFan();
    void OnMaskButtonEvent();

    /// The selected variant of the open fan, or null.
    const UIChooseDiyBuildingItem* Selection() const;
    bool CheckIsBuy() const;
    void OnVariantSelected();
    void ShowUseButtonFace(const std::string& text, const Sprite* icon);
    void RefreshUseButton();
    void OnButtonTapped();
    /// The action that sets the variant which is selected now.
    Action Chooser();
    void OnItemSeleceted(const std::string& decorationName);

    OrderedMap<std::string, Handle<UIChooseDiyBuildingShowBtn>> addItems;
    std::vector<Handle<UIChooseDiyBuildingShowBtn>> cacheItems;
};

}  // namespace kerbside
