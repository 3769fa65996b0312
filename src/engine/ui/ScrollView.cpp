/*
 * Moves the content along one axis by turning finger movement and elapsed time into an offset,
 * then writing it back as the content's anchored position. The offset is not stored as state of
 * its own: it is measured afresh from the two rectangles, so layout changes show up in it at once.
 * While a drag holds `grip`, the drag handlers place the content and OnFrame merely measures its
 * speed; after release OnFrame applies momentum, the pull of a goal and the spring at the ends.
 * The page view lays its pages out in view widths and turns the end of a drag into a goal.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace kerbside {
namespace {

constexpr float kFriction = 3, kSpring = 14;  // Rates of decay, a second.
constexpr float kGivePastEnd = 0.35f;         // How much of the finger's movement the content follows there.
constexpr float kRestSpeed = 10, kRestDistance = 0.5f;
constexpr float kFlickSpeed = 500;  // Turns a page, however short the drag.

}  // namespace

float ScrollView::Offset() const {
    if (!content) return 0;
    const Rect view = Transform().LocalRect(), inner = content->LocalRect();
    const Vec3 position = content->Owner().LocalPosition();
    // With the view's left edge at -200 and the content's at -500, the offset is -200 + 500 = 300.
    return horizontal ? view.min.x - (position.x + inner.min.x) : position.y + inner.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
    return content ? std::max((content->Size() - Transform().Size())[horizontal ? 0 : 1], 0.0f) : 0;
}

void ScrollView::SetOffset(float value) {
    goal.reset();
    velocity = 0;
    MoveContent(std::clamp(value, 0.0f, MaxOffset()));
}

void ScrollView::ScrollTo(float offset) {
    // Kept unclamped: OnFrame clamps it afresh each frame, so it follows a content that changes
    // size. During a drag it waits for the release.
    goal = offset;
    velocity = 0;
}

void ScrollView::MoveContent(float offset) {
    if (!content) return;
    const float step = offset - Offset();
    // The offset grows as the content moves left or up, hence the opposite signs.
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2{-step, 0} : Vec2{0, step}));
}

// Signed so that offset and finger place cancel out: dragging left or up lowers this by as much as
// the offset should rise, which keeps their sum, `grip`, constant.
float ScrollView::Along(Vec2 canvasPoint) const {
    const Vec3 local = Owner().InverseTransformPoint({canvasPoint, 0});
    return horizontal ? local.x : -local.y;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    return MaxOffset() > 0 && (way.x > way.y) == horizontal;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    goal.reset();
    velocity = 0;
    lastOffset = Offset();
    // Measured from where the finger was before this event's delta, so that first movement is not
    // lost.
    grip = lastOffset + Along(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip) return;
    const float wanted = *grip - Along(event.position);
    // Within the range both ends of the mix are equal. Past it the content lags: with a maximum of
    // 300, a wanted 400 gives 300 + 0.35 * 100 = 335.
    MoveContent(Mix(std::clamp(wanted, 0.0f, MaxOffset()), wanted, kGivePastEnd));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    grip.reset();
}

void ScrollView::OnFrame() {
    const float seconds = Time::Delta(Clock::Real), offset = Offset();
    if (seconds <= 0) return;
    if (grip) {
        // Blends in the newest speed, a third of it at 60 frames a second, so one uneven frame
        // does not decide the momentum.
        velocity = Lerp(velocity, (offset - std::exchange(lastOffset, offset)) / seconds, seconds * 20);
        return;
    }
    // Without a goal this is the present offset, or the nearer end if the content lies past it.
    const float rest = std::clamp(goal.value_or(offset), 0.0f, MaxOffset());
    if (rest == offset && velocity == 0) return goal.reset();

    velocity *= std::exp(-seconds * (rest == offset ? kFriction : 2 * kSpring));
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    // Exponential decay keeps the glide alike at different frame rates: at 60 a second, a gap of
    // 100 shrinks to about 79 in one frame.
    const float gap = (offset - rest) * std::exp(-seconds * kSpring);
    const bool arrives = std::abs(gap) < kRestDistance;
    if (arrives) goal.reset();
    MoveContent(rest + (arrives ? 0 : gap) + velocity * seconds);
}

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
}

KERBSIDE_COMPONENT(ScrollView);

int PageView::PageCount() const {
    return Content() ? Content()->Owner().ChildCount() : 0;
}

void PageView::SetPage(int index) {
    // Not std::clamp, whose upper limit would be -1, below the lower, when there are no pages.
    page = std::max(std::min(index, PageCount() - 1), 0);
    ArrangePages();
}

void PageView::GoToPage(int index) {
    index = std::max(std::min(index, PageCount() - 1), 0);
    ScrollTo(static_cast<float>(index) * Transform().Width());
    // The page is stored before the signal, so a handler that asks for Page() gets the new one.
    if (std::exchange(page, index) != index) onPageChanged(index);
}

void PageView::OnLoaded() {
    if (previous) previous->onClick.Add(this, &PageView::PreviousPage);
    if (next) next->onClick.Add(this, &PageView::NextPage);
    ArrangePages();
}

void PageView::OnFrame() {
    // Must precede the base's frame, which would otherwise move content that is still laid out for
    // the old size.
    if (arrangedSize != Transform().Size() || arrangedCount != PageCount()) SetPage(page);
    ScrollView::OnFrame();
}

void PageView::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    const float place = Offset() / Transform().Width();
    const bool flicked = std::abs(Velocity()) > kFlickSpeed;
    // Read the speed before GoToPage, which zeroes it. An offset of 620 in a view 400 wide is
    // 1.55: released slowly it goes to page 2, flicked backwards to page 1.
    GoToPage(RoundToInt(!flicked ? place : Velocity() > 0 ? std::ceil(place) : std::floor(place)));
}

void PageView::ArrangePages() {
    arrangedSize = Transform().Size();
    arrangedCount = PageCount();
    if (arrangedCount == 0) return;
    const auto span = [this](RectTransform& rect, int from, int to) {
        // Anchored to the parent's left edge over its full height, so the horizontal offsets are
        // plain distances from that edge.
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetOffsets({arrangedSize.x * static_cast<float>(from), 0}, {arrangedSize.x * static_cast<float>(to), 0});
    };
    span(*Content(), 0, arrangedCount);
    for (int i = 0; i < arrangedCount; ++i) {
        span(Content()->Owner().Child(i)->GetOrAddComponent<RectTransform>(), i, i + 1);
    }
    // The layout above has put the content back to its left end.
    SetOffset(static_cast<float>(page) * arrangedSize.x);
}

void PageView::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("previous", previous);
    fields("next", next);
}

KERBSIDE_COMPONENT(PageView);

}  // namespace kerbside
