#pragma once

#include <string_view>

namespace kerbside {

/// The model that is the game's one scene. Its Launcher does the rest of the start.
constexpr std::string_view kMainScene = "Scenes/Main";

}  // namespace kerbside
