#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// A marker on the decoration bar. Its fields are the image `ui_Icon` and the sprites `sp_Full` and `sp_UnFull`.
class DecorationProItem final : public Widget {
public:
    void ChangeState(bool isFull);

    void Describe(Fields& fields) override;

private:
    Handle<Image> ui_Icon;
    std::string sp_Full, sp_UnFull;
};

/// The main window's bar of a repair site's collected garbage, with a marker where each decoration unlocks.
class DecorationProArea final : public Area {
public:
    /// By decoration name, the share of the site's garbage at which it unlocks.
    using Markers = OrderedMap<std::string, float>;

    void Init() override;
    void SetPro(float ratio);
    /// Markers that are no longer named go.
    void SetProItems(const Markers& markers);
    void ClearData();

private:
    DecorationProItem& MarkerFor(const std::string& decorationName);

    Ui<Slider> ui_DecorationSlider{this, "DecorationSlider"};
    Ui<DecorationProItem> ui_ProItem{this, "ProItem"};
    Ui<RectTransform> ui_ProItems{this, "ProItems"};
    float pro = 0;
    std::vector<Handle<DecorationProItem>> listProItems;
};

}  // namespace kerbside
