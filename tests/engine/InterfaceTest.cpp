/*
 * Builds small interfaces under a real Canvas, drives them with queued touches and frames, and
 * checks positions, text lines and the order of logged events. Points are in canvas units with the
 * origin at the centre, and the helpers turn them into screen points before they reach Input.
 * Controls write to the shared `events` list, so one comparison at the end of a test also proves
 * that the other taps did nothing. Layout, scrolling and clicks take effect as frames run, so a
 * check on them has to follow a run of frames.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTweens.h"
#include "support/Frames.h"

namespace kerbside {
namespace {

using testing::ElementsAre;

// Compares x and y only, so it takes both Vec2 and Vec3 values, and prints the actual point when
// it fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// It is an Object as well, so that it can be given as the owner of the listeners it adds.
class Interface : public testing::Test, public Object {
protected:
    Interface() { canvas.AddComponent<Canvas>(); }

    static RectTransform& Box(GameObject& parent, Vec2 position, Vec2 size) {
        auto& rect = GameObject::Create("box", &parent).AddComponent<RectTransform>();
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    // The image gives the handler an area to be touched, and being fully clear does not stop that.
    // ReadFields has to return an empty list, so a field it objects to fails the test here.
    template <class Handler>
    static Handler& Control(GameObject& parent, Vec2 position, Vec2 size, const FieldRecord& fields = {}) {
        GameObject& object = Box(parent, position, size).Owner();
        object.AddComponent<Image>().SetAlpha(0);
        Handler& handler = object.AddComponent<Handler>();
        EXPECT_THAT(ReadFields(handler, fields), ElementsAre());
        return handler;
    }
    Button& LoggedButton(const std::string& name, GameObject& parent, Vec2 position, Vec2 size = Vec2{200}) {
        auto& button = Control<Button>(parent, position, size);
        button.onClick.Add(this, [this, name] { events.push_back(name); });
        return button;
    }

    // One frame runs after the press and one after the release, so code that reacts to the press,
    // or a test that changes the scene, can act in between.
    static void Press(Vec2 point) {
        Input::Press(0, Canvas::CanvasToScreen(point));
        RunFrames(1);
    }
    static void Release() {
        Input::Release(0);
        RunFrames(1);
    }
    static void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    // The finger moves in equal parts, one a frame: 0 to 400 in 4 frames stops at 100, 200, 300
    // and 400. More frames over the same distance make a slower drag, which decides whether it
    // counts as a flick.
    static void Drag(Vec2 from, Vec2 to, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) {
            Input::Move(0, Canvas::CanvasToScreen(Mix(from, to, static_cast<float>(i) / static_cast<float>(frames))));
            RunFrames(1);
        }
        Release();
    }
    // Sizing by the line widths keeps a line without characters as an empty string. The cast to
    // char suits plain ASCII text only.
    static std::vector<std::string> LinesOf(const Text& text) {
        std::vector<std::string> lines(text.Lines().lineWidths.size());
        for (const auto& each : text.Lines().characters) lines[each.line] += static_cast<char>(each.code);
        return lines;
    }

    GameObject& canvas = GameObject::Create("Canvas");
    std::vector<std::string> events;
};

// The badge hangs from the top right corner, (540, top): its centre is at (440, top - 50), and
// half of 80 by 40 on either side gives the corners.
TEST_F(Interface, AnchoredRectanglesFollowTheWindowAlsoWhileInactive) {
    RectTransform& layer = Box(canvas, {}, {});
    layer.FillParent();
    RectTransform& badge = Box(layer.Owner(), {-100, -50}, {80, 40});
    badge.SetAnchors({1, 1}, {1, 1});
    layer.Owner().SetActive(false);

    // The canvas stays 1080 wide. A window of 540 by 1200 doubles to a top of 1200, a wide window
    // keeps the 960 of the first, and a very narrow one stops at 1260.
    const struct {
        int width, height;
        float top;
    } windows[] = {{540, 960, 960}, {540, 1200, 1200}, {1920, 1080, 960}, {300, 1500, 1260}};
    for (const auto& [width, height, top] : windows) {
        Screen::SetSize(width, height);
        RunFrames(1);
        EXPECT_THAT(badge.WorldCorners(),
                    ElementsAre(IsAt(400, top - 70), IsAt(400, top - 30), IsAt(480, top - 30), IsAt(480, top - 70)));
    }
}

// The canvas's top left corner is (-540, 960), so (-500, 900) lies (40, -60) from it. Keeping the
// local pose applies that offset to the small box's corner, (-100, 100) + (40, -60) = (-60, 40).
// Keeping the world pose leaves the item there and works out a new offset, (480, -920), which the
// clone takes over.
TEST_F(Interface, MovingOrReparentingTheObjectKeepsItsRectangleInStep) {
    RectTransform& small = Box(canvas, {}, {200, 200});
    RectTransform& item = Box(canvas, {}, {50, 50});
    item.SetAnchors({0, 1}, {0, 1});
    item.Owner().SetPosition({-500, 900, 0});
    EXPECT_THAT(item.AnchoredPosition(), IsAt(40, -60));

    item.Owner().SetParent(&small.Owner(), Keep::LocalPose);
    EXPECT_THAT(item.Owner().Position(), IsAt(-60, 40));
    item.Owner().SetParent(&canvas, Keep::WorldPose);
    EXPECT_THAT(item.Owner().Position(), IsAt(-60, 40));
    EXPECT_THAT(item.Owner().Clone(&small.Owner()).GetComponent<RectTransform>()->AnchoredPosition(), IsAt(480, -920));
}

// The mirrored button still takes touches, and the plain image on top lets them through until it
// is told to take them.
TEST_F(Interface, TheTopMostGraphicThatTakesTouchesGetsThem) {
    LoggedButton("below", canvas, {0, 0}, {600, 200});
    Button& above = LoggedButton("above", canvas, {200, 0});
    above.Owner().SetLocalScale({-1, 1, 1});
    auto& cover = Box(canvas, {}, {1000, 1000}).Owner().AddComponent<Image>();
    Tap({200, 0});
    Tap({0, 0});
    EXPECT_FALSE(IsPointerOverInterface(Canvas::CanvasToScreen({0, 300})));

    // A disabled button still swallows the tap: nothing is logged here, not even "below".
    above.SetInteractable(false);
    Tap({200, 0});
    cover.SetTakesTouches(true);
    Tap({0, 0});
    EXPECT_TRUE(IsPointerOverInterface(Canvas::CanvasToScreen({0, 300})));
    EXPECT_THAT(events, ElementsAre("above", "below"));
}

TEST_F(Interface, AClickNeedsTheFingerLiftedOnTheUncoveredControl) {
    Button& button = LoggedButton("click", canvas, {});
    auto& listener = button.Owner().AddComponent<PointerListener>();
    listener.onExit.Add(this, [this] { events.push_back("exit"); });
    listener.onUp.Add(this, [this] { events.push_back("up"); });

    // The button reaches 100 to each side, so this drag leaves it and the release gives "up"
    // without a click.
    Drag({0, 0}, {400, 0}, 4);
    Press({95, 0});
    // Scaling to 0.9 pulls the edge in to 90, behind the finger at 95. The click must still count,
    // or buttons that shrink when pressed would lose taps near their edge.
    button.Owner().SetLocalScale(Vec3{0.9f});
    Release();
    Press({0, 0});
    // A control that appears on top during the press takes the place under the finger, so the
    // release gives "up" but no click.
    Control<Button>(canvas, {}, {900, 900});
    Release();
    EXPECT_THAT(events, ElementsAre("exit", "up", "up", "click", "up"));
}

// The canvas comes last because the other box lives under it. In each round the click is logged
// before the destruction, the listener on the same object must then hear nothing, and the second
// tap must find nothing left to hit.
TEST_F(Interface, AHandlerMayDestroyItsWindowOrTheCanvas) {
    for (GameObject* doomed : {&Box(canvas, {}, {}).Owner(), &canvas}) {
        Button& button = LoggedButton("click", *doomed, {});
        button.onClick.Add(&button, [doomed] { doomed->Destroy(); });
        button.Owner().AddComponent<PointerListener>().onClick.Add(this, [this] { events.push_back("too late"); });
        Tap({0, 0});
        Tap({0, 0});
    }
    EXPECT_THAT(events, ElementsAre("click", "click"));
}

TEST_F(Interface, AListScrollsWhilePausedClipsItsTouchesAndSpringsBack) {
    Time::SetScale(0);
    auto& list = Control<ScrollView>(canvas, {}, {600, 400});
    list.Owner().AddComponent<Clip>();
    // The content spans y from 200 down to -1000, so its top meets the top of the 400 high list
    // and the offset starts at 0.
    GameObject& content = Box(list.Owner(), {0, -400}, {600, 1200}).Owner();
    ReadFields(list, {{"content", {Handle<GameObject>(&content)}}});
    LoggedButton("first", content, {0, 400});
    LoggedButton("last", content, {0, -500});

    // This point is on the "last" button but outside the list's clip. The drag after it starts on
    // "first" and must scroll instead of clicking.
    Tap({0, -900});
    Drag({0, -50}, {0, 50}, 5);
    EXPECT_THAT(events, ElementsAre());
    RunSeconds(0.5);
    EXPECT_GT(list.Offset(), 200);  // It has glided on.

    // The drag pulls far past the end, and the list settles at 1200 - 400 = 800. That lifts "last"
    // from -900 to -100, where the tap finds it.
    Drag({0, -150}, {0, 900}, 10);
    RunSeconds(2);
    EXPECT_NEAR(list.Offset(), 800, 0.01f);
    Tap({0, -100});
    EXPECT_THAT(events, ElementsAre("last"));
}

TEST_F(Interface, PagesSnapByDistanceOrByAFlick) {
    auto& pages = Control<PageView>(canvas, {}, {1000, 1000});
    GameObject& content = Box(pages.Owner(), {}, {}).Owner();
    for (int i = 0; i < 3; ++i) Box(content, {}, {});
    ReadFields(pages, {{"content", {Handle<GameObject>(&content)}}});
    pages.onPageChanged.Add(this, [this](int page) { events.push_back(std::to_string(page)); });

    // On pages 1000 wide, a slow drag of 200 falls back and one of 700 turns the page, while a
    // quick 150 is enough. The quick drag on the last page has nowhere to go and reports no
    // change.
    const struct {
        float distance;
        int frames, page;
    } drags[] = {{-200, 60, 0}, {-700, 120, 1}, {-150, 4, 2}, {-400, 4, 2}, {150, 4, 1}};
    for (const auto& [distance, frames, page] : drags) {
        Drag({0, 0}, {distance, 0}, frames);
        RunSeconds(1);
        EXPECT_THAT(content.Child(page)->Position(), IsAt(0, 0)) << distance;
    }
    EXPECT_THAT(events, ElementsAre("1", "2", "1"));
}

// The inactive first child takes no cell. The others fill two columns of 100 with a gap of 10, and
// two rows give a height of 50 + 10 + 50 = 110. With the pivot at the top left, child 2 is centred
// at 100 + 10 + 50 = 160 and child 3 at -(50 + 10 + 25) = -85.
TEST_F(Interface, AGridSkipsInactiveChildrenAndGrowsToHoldTheRest) {
    RectTransform& grid = Box(canvas, {}, {210, 0});
    grid.SetPivot({0, 1});
    for (int i = 0; i < 4; ++i) Box(grid.Owner(), {}, {100, 50}).Owner().SetActive(i != 0);
    ReadFields(grid.Owner().AddComponent<Layout>(),
               {{"flow", {"grid"}}, {"columns", {2.0}}, {"spacing", {10.0}}, {"fitHeight", {1.0}}});
    RunFrames(1);
    EXPECT_EQ(grid.Height(), 110);
    EXPECT_THAT(grid.Owner().Child(2)->Position(), IsAt(160, -25));
    EXPECT_THAT(grid.Owner().Child(3)->Position(), IsAt(50, -85));
}

// The text tests hold for any typeface, and for the even widths that stand in where none has been compiled.
TEST_F(Interface, TextWrapsBetweenWordsAndShrinksToFit) {
    // The box is exactly as wide as "sweep the", so "kerb" has to wrap. The space kept at the end
    // of the first line does not count against the width.
    auto& text = Box(canvas, {}, {Text::MeasureWidth("sweep the", 40), 500}).Owner().AddComponent<Text>();
    text.SetFit(TextFit::Wrap);
    text.SetText("sweep <color=#ff0000>the kerb</color>\nnow");
    EXPECT_THAT(LinesOf(text), ElementsAre("sweep the ", "kerb\n", "now"));
    EXPECT_EQ(text.Lines().scale, 1);

    // Three lines no longer fit in 100, so wrapped text is scaled down as well. Shrink fits the
    // widest unwrapped line to the box's width instead.
    text.Transform().SetHeight(100);
    EXPECT_LE(text.Lines().size.y * text.Lines().scale, 100.5f);
    text.SetFit(TextFit::Shrink);
    EXPECT_NEAR(text.Lines().size.x * text.Lines().scale, text.Transform().Width(), 1);
}

// A closing tag ends its own kind even when the tags cross: "c" is back at size 40 but still
// green, and "d" has no colour of its own.
TEST_F(Interface, TagsNestAndBrokenOnesShowAsText) {
    auto& text = Box(canvas, {}, {}).Owner().AddComponent<Text>();
    text.SetText("<size=80>a<color=#00ff00>b</size>c</color>d");
    const auto& characters = text.Lines().characters;
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1].size, 80);
    EXPECT_EQ(characters[2].size, 40);
    EXPECT_EQ(characters[2].color, Color::FromHex(0x00ff00));
    EXPECT_FALSE(characters[3].color);

    for (const std::string literal : {"1 < 2 > 0", "<size=big>", "</color>", "<color=#12"}) {
        text.SetText(literal);
        EXPECT_THAT(LinesOf(text), ElementsAre(literal));
    }

    // Tags are not counted as characters, so half the time at an even pace shows 2 of 4.
    tween::Typewriter(text, "<size=50>abcd</size>", {.seconds = 1, .ease = Ease::Linear});
    RunSeconds(0.5);
    EXPECT_EQ(text.VisibleCharacters(), 2);
}

// Text typed before the first tap or after the tap outside is ignored. One Backspace removes the
// whole "é", though it is more than one byte in UTF-8. The key is still waiting when the outside
// tap begins, so the field has to handle it in the frame in which it loses the keyboard.
TEST_F(Interface, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    auto& field = Control<InputField>(canvas, {}, {300, 100});
    const auto type = [](std::string_view typed) {
        Input::Type(typed);
        RunFrames(1);
    };
    type("no");
    Tap({0, 0});
    type("12é");
    Input::PressKey(Key::Backspace);
    Tap({0, 500});
    type("no");
    EXPECT_EQ(field.GetText(), "12");
}

}  // namespace
}  // namespace kerbside
