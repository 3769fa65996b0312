/*
 * Measures an object's active children and then writes their local positions. Rebuild does both,
 * and works from the innermost layout outwards, because an inner one may change the size that the
 * outer one measures. At the end of a frame a layout leaves the work to a running layout on its
 * direct parent.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"

namespace kerbside {
namespace {

// Gives 0, 0.5 or 1, and so relies on the order of Justify.
float Share(Justify justify) {
    return 0.5f * static_cast<float>(justify);
}

}  // namespace

void Layout::OnLateFrame() {
    const GameObject* parent = Owner().Parent();
    const Layout* outer = parent ? parent->GetComponent<Layout>() : nullptr;
    if (!outer || !outer->IsRunning()) Rebuild();
}

void Layout::Rebuild() {
    items.clear();
    Vec2 largest{0}, sum{0};
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const GameObject& child = *Owner().Child(i);
        if (!child.IsActiveSelf()) continue;
        // An inner layout is rebuilt even if its object is then skipped for its IgnoreLayout.
        if (auto* inner = child.GetComponent<Layout>(); inner && inner->IsEnabled()) inner->Rebuild();
        auto* item = child.GetComponent<RectTransform>();
        if (!item || child.GetComponent<IgnoreLayout>()) continue;
        items.push_back(item);
        largest = glm::max(largest, item->Size());
        sum += item->Size();
    }

    // From here on y runs downwards.
    const int count = static_cast<int>(items.size());
    // At least 1, as the next line divides by it. Seven items in three columns need (7 + 2) / 3 =
    // 3 lines.
    const int across = std::max(flow == Flow::Row ? count : flow == Flow::Grid ? columns : 1, 1);
    const Vec2 cells{across, (count + across - 1) / across};
    Vec2 block = largest * cells;
    if (flow == Flow::Row) block.x = sum.x;
    if (flow == Flow::Column) block.y = sum.y;
    block += spacing * glm::max(cells - 1.0f, 0.0f);

    RectTransform& own = Transform();
    const Vec2 margins{padding.x + padding.z, padding.y + padding.w};
    if (fitWidth) own.SetWidth(block.x + margins.x);
    if (fitHeight) own.SetHeight(block.y + margins.y);
    const Rect rect = own.LocalRect();
    const Vec2 share{Share(alignX), Share(alignY)};
    // Shares out the space left over: 100 wide with paddings of 10 and a block of 60 leaves 20, so
    // a centred block starts at 20.
    const Vec2 start = Vec2{padding.x, padding.w} + (rect.Size() - margins - block) * share;

    Vec2 pen = start;
    for (int i = 0; i < count; ++i) {
        const RectTransform& item = *items[i];
        const Vec2 size = item.Size();
        const Vec2 cell{flow == Flow::Row ? size.x : largest.x, flow == Flow::Column ? size.y : largest.y};
        const Vec2 corner = pen + (cell - size) * share;
        const Vec2 bottomLeft{rect.min.x + corner.x, rect.max.y - corner.y - size.y};
        // An object's position is that of its pivot, not of its corner.
        item.Owner().SetLocalPosition({bottomLeft + size * item.Pivot(), 0});
        pen = (i + 1) % across == 0 ? Vec2{start.x, pen.y + cell.y + spacing.y} : pen + Vec2{cell.x + spacing.x, 0};
    }
}

void Layout::Describe(Fields& fields) {
    fields("flow", flow);
    fields("columns", columns);
    fields("spacing", spacing);
    fields("padding", padding);
    fields("alignX", alignX);
    fields("alignY", alignY);
    fields("fitWidth", fitWidth);
    fields("fitHeight", fitHeight);
}

KERBSIDE_COMPONENT(Layout);
KERBSIDE_COMPONENT(IgnoreLayout);

}  // namespace kerbside
