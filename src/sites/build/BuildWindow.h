#pragma once

#include "data/tables/Beans.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// Offers a building for diamonds or for an advert. It is shown with {building name, onConfirm, onCancel}, and runs
/// exactly one of the two.
class BuildWindow final : public Window {
public:
    void AddUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;

    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<Button> ui_DiamondBtn{this, "DiamondBtn"};
    Ui<Button> ui_WatchAdBtn{this, "WatchAdBtn"};
    Ui<Text> ui_CloseText{this, "CloseText"};
    Ui<Text> ui_ProduceText{this, "ProduceText"};
    Ui<Text> ui_DiamondBuildText{this, "DiamondBuildText"};
    Ui<Text> ui_WatchADText{this, "WatchADText"};
    Ui<Text> ui_RewardText{this, "RewardText"};
    Ui<Text> ui_DiamondText{this, "DiamondText"};
    Ui<Image> ui_RewardImg{this, "RewardImg"};
    Ui<Image> ui_WithOutImg{this, "WithOutImg"};

private:
    void RefreshUI();
    void OnCloseButtonClick();
    void OnDiamondButtonClick();
    void OnWathcAdButtonClick();
    void confirmBuild();
    void cancelBuild();

    Action onConfirm, onCancel;
    const t_buildingBean* buildBean = nullptr;
    const t_buildingBufferBean* bufferBean = nullptr;
};

}  // namespace kerbside
