#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace kerbside::playtest {

/// The object at "Window/name[/name...]", each name a descendant of the one before. The first is an open window, or
/// else any active object. Where several match it is the first active one, if any. Null if there is none.
GameObject* FindControl(std::string_view path);
/// The same, but it throws a Failure if the control is missing or inactive.
GameObject& ActiveControl(std::string_view path);
/// Whether the control is there and active in the hierarchy; false, not a Failure, where it is missing.
bool IsShown(std::string_view path);
/// As a screen point.
Vec2 CentreOf(const GameObject& control);
/// Whether it is a button that a finger at its centre would reach, and that would answer.
bool CanBeTapped(const GameObject& control);
/// While a tutorial step shows, the screen point to tap: where its hand points, or the middle when it has no hand.
std::optional<Vec2> WhereTheTutorialPoints();

}  // namespace kerbside::playtest
