/*
 * Finds controls by path and works out where a finger must touch them. The name before the first
 * slash is looked up among the windows and then in the scene, and the names after it are searched
 * for below that object. The commands here and the code that plays the game share these lookups,
 * and touches go to the screen point of a control's centre instead of calling the control.
 */
#include "playtest/Controls.h"

#include <fmt/core.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/windows/WindowManager.h"
#include "playtest/Command.h"

namespace kerbside::playtest {
namespace {

// Tries each object below the ancestor that bears the first name, at whatever depth, and looks for
// the rest of the path below it. A branch that lacks the later names therefore does not end the
// search: for "Item/Icon" a second Item is tried if the first has no Icon.
GameObject* FindBelow(GameObject& ancestor, std::string_view path) {
    const size_t slash = path.find('/');
    GameObject* best = nullptr;
    ancestor.Visit([&](GameObject& object) {
        if (&object == &ancestor || object.Name() != path.substr(0, slash)) return;
        GameObject* found = slash == path.npos ? &object : FindBelow(object, path.substr(slash + 1));
        // Comparing the two flags replaces the best only when it is inactive and the new one is
        // active, so the first active match stays, and an inactive one is returned only when none
        // is active.
        if (found && (!best || found->IsActiveInHierarchy() > best->IsActiveInHierarchy())) best = found;
    });
    return best;
}

GameObject* FindTop(std::string_view name) {
    if (Window* window = WindowManager::Instance().GetWindow(name)) return window->rootObj.Get();
    GameObject* object = Scene::Get().Find(name);
    // An object made from a prefab may carry "(Clone)" after its name, so a script can leave that
    // out.
    return object ? object : Scene::Get().Find(fmt::format("{}(Clone)", name));
}

// The control must be active, but nothing checks that it is a button or uncovered: the touch
// simply goes to its centre.
void Tap(Session& session, const Arguments& arguments) {
    session.TouchAt(CentreOf(ActiveControl(arguments.Word(0))));
}

void Hold(Session& session, const Arguments& arguments) {
    session.TouchAt(CentreOf(ActiveControl(arguments.Word(0))), arguments.Seconds(1));
}

void PrintText(Session& session, const Arguments& arguments) {
    const GameObject& control = ActiveControl(arguments.Word(0));
    // The field is asked first, since a search of the children could find some other Text that
    // belongs to it.
    if (const auto* field = control.GetComponent<InputField>()) return session.Answer(field->GetText());
    const auto* text = control.GetComponentInChildren<Text>();
    if (!text) throw Failure(fmt::format("{} has no text", arguments.Word(0)));
    session.Answer(text->GetText());
}

/// Where a tap would land, in window pixels from the top left, as `touch` takes them: "270 612".
void PrintCentre(Session& session, const Arguments& arguments) {
    const Vec2 centre = CentreOf(ActiveControl(arguments.Word(0)));
    session.Answer(fmt::format("{} {}", RoundToInt(centre.x), RoundToInt(Screen::Height() - centre.y)));
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"tap PATH", Tap},
    {"hold PATH S", Hold},
    {"text PATH", PrintText},
    {"where PATH", PrintCentre},
});

}  // namespace

GameObject* FindControl(std::string_view path) {
    const size_t slash = path.find('/');
    GameObject* top = FindTop(path.substr(0, slash));
    // Without a slash the path names the top object itself; a top that was not found comes back as
    // null either way.
    return top && slash != path.npos ? FindBelow(*top, path.substr(slash + 1)) : top;
}

GameObject& ActiveControl(std::string_view path) {
    GameObject* control = FindControl(path);
    if (!control) throw Failure(fmt::format("there is no {}", path));
    if (!control->IsActiveInHierarchy()) throw Failure(fmt::format("{} is inactive", path));
    return *control;
}

bool IsShown(std::string_view path) {
    const GameObject* control = FindControl(path);
    return control && control->IsActiveInHierarchy();
}

bool CanBeTapped(const GameObject& control) {
    const auto* button = control.GetComponent<Button>();
    // The last test asks what lies at the centre and wants this very object, so a button under
    // another control fails, and so does one whose own child is what the canvas reports there.
    return button && button->IsRunning() && button->IsInteractable() &&
           Canvas::ControlAt(CentreOf(control)) == &control;
}

Vec2 CentreOf(const GameObject& control) {
    // An object without a RectTransform has no rectangle to take the middle of, so its position
    // stands in.
    const auto* rectangle = control.GetComponent<RectTransform>();
    return Canvas::CanvasToScreen(rectangle ? rectangle->WorldCentre() : control.Position());
}

std::optional<Vec2> WhereTheTutorialPoints() {
    const GameObject* mask = FindControl("GuideWindow/UIMask");
    if (!mask || !mask->IsActiveInHierarchy()) return std::nullopt;
    const GameObject* hand = FindControl("GuideWindow/AnimationBg");
    // The hand's position is used as it is, not the centre of its rectangle; the mask's centre
    // serves when the hand is missing or inactive.
    return hand && hand->IsActiveInHierarchy() ? Canvas::CanvasToScreen(hand->Position()) : CentreOf(*mask);
}

}  // namespace kerbside::playtest
