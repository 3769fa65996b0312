#pragma once

#include <optional>

#include "engine/ui/Pointer.h"

namespace kerbside {

/// Lets a finger move `content`, a child that is larger than the view, along one axis, with momentum and springy ends.
/// It runs on real time. Give its object a Clip, and a graphic to catch the touches.
class ScrollView : public PointerHandler {
public:
    RectTransform* Content() const { return content.Get(); }

    /// How far the content has moved from showing its top, or its left end.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there and stops.
    void SetOffset(float value);
    /// Glides there.
    void ScrollTo(float offset);

    void Describe(Fields& fields) override;

protected:
    bool TakesPresses() const override { return false; }
    bool TakesDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnFrame() override;
    float Velocity() const { return velocity; }

    bool horizontal = false;

private:
    float Along(Vec2 canvasPoint) const;
    void MoveContent(float offset);

    Handle<RectTransform> content;
    std::optional<float> grip;  // While dragged: the offset plus the finger's place along the axis.
    std::optional<float> goal;
    float velocity = 0;  // Of the offset, in units a second.
    float lastOffset = 0;
};

/// A sideways scroll view that comes to rest on whole pages. The children of its content are the pages: it sets them
/// side by side, each the size of the view.
class PageView final : public ScrollView {
public:
    /// The page that it is at or heading for has changed.
    Signal<int> onPageChanged;

    PageView() { horizontal = true; }

    int Page() const { return page; }
    int PageCount() const;
    /// Shows that page at once, without raising onPageChanged.
    void SetPage(int index);
    /// Glides to that page.
    void GoToPage(int index);
    void NextPage() { GoToPage(page + 1); }
    void PreviousPage() { GoToPage(page - 1); }

    /// `previous` and `next` may name buttons that turn the pages.
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnFrame() override;
    void OnEndDrag(const PointerEvent& event) override;
    void ArrangePages();

    int page = 0;
    Vec2 arrangedSize{0};
    int arrangedCount = 0;
    Handle<class Button> previous, next;
};

}  // namespace kerbside
