#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace kerbside {

enum class Flow { Row, Column, Grid };
/// Left or top, middle, right or bottom.
enum class Justify { Start, Centre, End };
constexpr auto EnumNames(Flow) {
    return std::array{"row", "column", "grid"};
}
constexpr auto EnumNames(Justify) {
    return std::array{"start", "centre", "end"};
}

/// Places its object's active children in a row, a column or a grid, at the end of every frame. Children keep their
/// own sizes; the cells of a grid are as large as the largest.
class Layout final : public Widget {
public:
    /// Lays out now, nested layouts first, for code that needs the result within the frame.
    void Rebuild();

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override { Rebuild(); }
    void OnLateFrame() override;

    Flow flow = Flow::Row;
    int columns = 1;  // Of a grid.
    Vec2 spacing{0};
    Vec4 padding{0};  // Left, bottom, right, top.
    Justify alignX = Justify::Centre, alignY = Justify::Centre;
    bool fitWidth = false, fitHeight = false;  // Whether the object takes the size of its content.
    std::vector<RectTransform*> items;         // Only within Rebuild; kept for its memory.
};

/// Makes a Layout on the parent leave this object alone, as for a background or a badge.
class IgnoreLayout final : public Component {};

}  // namespace kerbside
