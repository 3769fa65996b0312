#pragma once

#include <vector>

#include "data/tables/Beans.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

class GameObject;

/// The thief window's row of multiplier cells, with an arrow that sweeps over them and stops on a cell drawn by
/// weight from the thief table. Cell i stands for the row of id i + 1.
class ThiefSlots final : public Component {
public:
    using Done = Callback<const t_thiefBean*>;

    void Describe(Fields& fields) override;

    /// Writes each cell's multiplier, "x1.5".
    void RefreshUI();
    /// Draws a cell and sweeps the arrow to it over `ThiefRowTime` seconds of real time, then calls `done` with the
    /// drawn row. Without cells or rows it calls back at once.
    void BeginRow(Done done);

    /// The first row, in file order, at which the running sum of weights passes `r`; the last one if none does, and
    /// -1 for no rows.
    static int PickIndex(const std::vector<int>& weights, int r);
    /// The cells that the arrow passes through, from cell 0: `sweeps` crossings from end to end, then on to `drawn`:
    /// forwards from cell 0 after an even number, backwards from the last cell after an odd one.
    static std::vector<int> ArrowCells(int cells, int sweeps, int drawn);

    std::vector<Handle<GameObject>> mItems;  // Left to right.
    Handle<GameObject> mArrow;
    int RowIndex = 0;
    const t_thiefBean* bean = nullptr;

private:
    /// The rows that have a cell, in file order.
    std::vector<const t_thiefBean*> Cells() const;
    void GetRandomIndex();
    /// Draws the cell and gives the arrow's local positions, from cell 0 on.
    std::vector<Vec3> FetchPath();
};

}  // namespace kerbside
