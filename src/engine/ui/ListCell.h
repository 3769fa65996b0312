#pragma once

#include "engine/ui/RectTransform.h"

namespace kerbside {

/// A cell of a list that recycles its cells: one that scrolls out of view is taken up again to show another row.
class ListCell : public Widget {
public:
    /// The row that it shows; -1 while it shows none.
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

private:
    int index = -1;
};

}  // namespace kerbside
