// The pop-up that shows a whole skin just won, from the slot machine or the daily bonus.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResHelper.h"
#include "framework/text/Language.h"
#include "framework/windows/Window.h"
#include "minigames/slots/SlotData.h"

namespace kerbside {

/// Opens with {RewardItemType, the skin's icon name} and, from the slot machine, the result and the handler that takes
/// it back on collecting. The opener has recorded the skin as won already. Closing it leaves the pause of the window
/// beneath in place.
class SkinCollectWindow final : public Window {
public:
    static constexpr float kTruckScale = 2;  // Truck pictures are drawn for the grid, half the size of cleaners'.

    void AddUIEventListener() override {
        Window::AddUIEventListener();
        ui_CollectBtn->onClick.Add(this, [this] { OnCollectedButtonEvent(); });
    }

    void Show(std::string_view layerName, const Payload& datas) override {
        Window::Show(layerName, datas);
        RefreshUI(datas);
    }

private:
    void RefreshUI(const Payload& data) {
        const auto kind = static_cast<RewardItemType>(data[0].AsInt());
        const std::string icon = data[1].AsText();
        if (data.Size() > 2) _dt = data[2].As<SlotData>();
        if (data.Size() > 3) _CloseCallBack = data[3].As<SlotCallback>();

        const Sprite* sprite = nullptr;
        float scale = 1;
        if (kind == RewardItemType::ManSkin) {
            sprite = ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/SkinCollection", icon);
        } else if (kind == RewardItemType::CarSkin1 || kind == RewardItemType::CarSkin2) {
            sprite = ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/Skin", icon);
            scale = kTruckScale;
        }
        ui_SkinImg->SetSprite(sprite);
        ui_SkinImg->SetNativeSize();
        ui_SkinImg->Owner().SetLocalScale(Vec3{scale, scale, 1});
        ui_TitleText->SetText(ToLanguageValue(LanguageType::CONGRATULATIONS));
        ui_CollectText->SetText(ToLanguageValue(LanguageType::COLLECT));
    }

    void OnCollectedButtonEvent() {
        if (_CloseCallBack) _CloseCallBack(_dt);
        Close();
    }

    Ui<Image> ui_SkinImg{this, "SkinImg"};
    Ui<Button> ui_CollectBtn{this, "CollectBtn"};
    Ui<Text> ui_TitleText{this, "TitleText"};
    Ui<Text> ui_CollectText{this, "CollectText"};

    SlotData _dt;
    SlotCallback _CloseCallBack;
};

KERBSIDE_WINDOW(SkinCollectWindow);

}  // namespace kerbside
