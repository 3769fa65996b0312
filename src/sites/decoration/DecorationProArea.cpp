/*
 * Shows a progress bar with one marker for each decoration, lit once the bar has reached it.
 * SetPro must come before SetProItems, because markers are lit against the stored ratio only when
 * they are set. A marker's object name is its key, by which it is found again and reused.
 */
#include "sites/decoration/DecorationProArea.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

void DecorationProItem::Describe(Fields& fields) {
    fields("ui_Icon", ui_Icon);
    fields("sp_Full", sp_Full);
    fields("sp_UnFull", sp_UnFull);
    if (fields.IsReading() && !(FindSprite(sp_Full) && FindSprite(sp_UnFull))) {
        fields.Fail("sp_Full and sp_UnFull must name sprites");
    }
}

void DecorationProItem::ChangeState(bool isFull) {
    if (ui_Icon) ui_Icon->SetSprite(FindSprite(isFull ? sp_Full : sp_UnFull));
}

void DecorationProArea::Init() {
    ui_ProItem->Owner().SetActive(false);
}

void DecorationProArea::SetPro(float ratio) {
    pro = ratio;
    ui_DecorationSlider->SetValue(ratio);
}

void DecorationProArea::SetProItems(const Markers& markers) {
    const Vec2 size = ui_ProItems->Size();
    // The anchored position is taken as the middle of the strip. On a strip 400 wide, a threshold
    // of 0.25 stands 100 from the left edge.
    const Vec2 topLeft = ui_ProItems->AnchoredPosition() + Vec2{-size.x, size.y} / 2.0f;
    for (const auto& [decorationName, threshold] : markers) {
        DecorationProItem& marker = MarkerFor(decorationName);
        marker.Transform().SetAnchoredPosition(topLeft + Vec2{size.x * threshold, 0});
        marker.ChangeState(threshold <= pro);
    }
    for (const Handle<DecorationProItem>& marker : listProItems) {
        if (!markers.Contains(marker->Owner().Name())) marker->Owner().Destroy();
    }
    // Emptied handles go in a separate pass, since erasing inside the loop would invalidate its
    // iterators.
    std::erase_if(listProItems, std::logical_not{});
}

void DecorationProArea::ClearData() {
    SetPro(0);
    SetProItems({});
}

DecorationProItem& DecorationProArea::MarkerFor(const std::string& decorationName) {
    for (const Handle<DecorationProItem>& marker : listProItems) {
        if (marker->Owner().Name() == decorationName) return *marker;
    }
    // Init has hidden the model, so its copy must be activated.
    GameObject& copy = ui_ProItem->Owner().Clone(&ui_ProItems->Owner());
    copy.SetName(decorationName);
    copy.SetActive(true);
    return *listProItems.emplace_back(copy.GetComponent<DecorationProItem>());
}

KERBSIDE_COMPONENT(DecorationProItem);

}  // namespace kerbside
