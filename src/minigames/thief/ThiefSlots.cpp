/*
 * Draws a row of the thief table by weight and plays an arrow sweep that ends on the matching
 * cell. BeginRow is the entry: FetchPath makes the draw first, then ArrowCells lays out the cells
 * to cross and the tween follows their positions. The result is therefore settled before the arrow
 * moves, and the animation only reveals it. RowIndex and bean hold the draw, and bean goes to the
 * caller when the arrow stops.
 */
#include "minigames/thief/ThiefSlots.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/BeanManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/base/UtilsLog.h"
#include "framework/util/NumberExt.h"
#include "framework/util/RandomExt.h"
#include "services/RemoteConfig.h"

namespace kerbside {

void ThiefSlots::Describe(Fields& fields) {
    fields("mItems", mItems);
    fields("mArrow", mArrow);
}

std::vector<const t_thiefBean*> ThiefSlots::Cells() const {
    std::vector<const t_thiefBean*> rows(BeanManager::Instance().GetThiefBeans().begin(),
                                         BeanManager::Instance().GetThiefBeans().end());
    // A row without a cell could never be shown where the arrow stops, so it is not drawn.
    if (rows.size() > mItems.size()) rows.resize(mItems.size());
    return rows;
}

void ThiefSlots::RefreshUI() {
    for (size_t i = 0; i < mItems.size(); ++i) {
        GameObject* cell = mItems[i].Get();
        Text* label = cell ? cell->GetComponentInChildren<Text>(Search::IncludeInactive) : nullptr;
        // Labels look their row up by id, while the draw goes by file order. The two agree only
        // while the ids run 1, 2, 3 in file order.
        const t_thiefBean* row = BeanManager::Instance().GetThiefBean(static_cast<int>(i) + 1);
        if (label && row) label->SetText("x" + NumberExt::FormatPlain(row->m_rate));
    }
}

// With weights 50, 30, 20 and r = 60, the sum reaches 50, then 80, which passes 60, so index 1 is
// returned. Here r from 0 to 49 gives 0, 50 to 79 gives 1 and 80 to 99 gives 2, so each row's
// share equals its weight.
int ThiefSlots::PickIndex(const std::vector<int>& weights, int r) {
    int running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > r) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

void ThiefSlots::GetRandomIndex() {
    const std::vector<const t_thiefBean*> rows = Cells();
    std::vector<int> weights;
    int total = 0;
    for (const t_thiefBean* row : rows) {
        weights.push_back(row->m_weight);
        total += row->m_weight;
    }
    // Without rows PickIndex gives -1, which is raised to 0 while bean becomes null. If all
    // weights are zero, r is 0 and the last row is taken.
    RowIndex = std::max(PickIndex(weights, total > 0 ? RandomExt::GenerateValue(0, total) : 0), 0);
    bean = rows.empty() ? nullptr : rows[RowIndex];
}

// One sweep is a full trip there and back, 2 * (cells - 1) steps. For 4 cells it is 1, 2, 3, 2, 1,
// 0. With 3 sweeps and cell 1 drawn, the route is 0, that whole trip, then the first 6 - 1 = 5
// steps of another: 1, 2, 3, 2, 1. A single cell gives an empty sweep and the route 0.
std::vector<int> ThiefSlots::ArrowCells(int cells, int sweeps, int drawn) {
    std::vector<int> sweep;  // Cells 1 to n - 1, and back to 0.
    for (int i = 1; i < cells; ++i) sweep.push_back(i);
    for (int i = cells - 2; i >= 0; --i) sweep.push_back(i);

    std::vector<int> route{0};
    for (int i = 0; i < sweeps / 2; ++i) route.insert(route.end(), sweep.begin(), sweep.end());
    const int tail =
        std::clamp(sweeps % 2 == 0 ? drawn : static_cast<int>(sweep.size()) - drawn, 0, static_cast<int>(sweep.size()));
    route.insert(route.end(), sweep.begin(), sweep.begin() + tail);
    return route;
}

std::vector<Vec3> ThiefSlots::FetchPath() {
    // Must come before ArrowCells, which needs the new RowIndex.
    GetRandomIndex();
    UtilsLog::Log(fmt::format("Thief Row Index: {}", RowIndex));
    GameObject& arrow = *mArrow;
    const GameObject* space = arrow.Parent();
    const auto pointOf = [&](int cell) {
        // Only x comes from the cell; y and z stay the arrow's own, so it slides along a level
        // line whatever the height of the cells.
        Vec3 point = arrow.LocalPosition();
        const GameObject* item = mItems[cell].Get();
        if (item) point.x = space ? space->InverseTransformPoint(item->Position()).x : item->Position().x;
        return point;
    };
    const int cells = static_cast<int>(mItems.size());
    std::vector<Vec3> route;
    for (const int cell : ArrowCells(cells, RemoteConfigUtil::GetInt(RemoteConfig::ThiefRowCount), RowIndex)) {
        route.push_back(pointOf(cell));
    }
    return route;
}

void ThiefSlots::BeginRow(Done done) {
    if (!mArrow || mItems.empty() || Cells().empty()) {
        // Still draws, so a missing arrow costs only the animation. Without cells or rows the
        // caller receives null and has to handle it.
        GetRandomIndex();
        return done(bean);
    }
    std::vector<Vec3> route = FetchPath();
    // The arrow starts at cell 0.
    mArrow->SetLocalPosition(route.front());
    // The arrow already stands on the first point. If nothing is left after it, there is no
    // movement to wait for and the caller is answered at once.
    route.erase(route.begin());
    if (route.empty()) return done(bean);
    tween::FollowLocalPath(*mArrow, {.waypoints = std::move(route),
                                     .seconds = RemoteConfigUtil::GetFloat(RemoteConfig::ThiefRowTime),
                                     .ease = Ease::OutCirc,
                                     .clock = Clock::Real,
                                     .onComplete = {this, [this, done = std::move(done)] { done(bean); }}});
}

KERBSIDE_COMPONENT(ThiefSlots);

}  // namespace kerbside
