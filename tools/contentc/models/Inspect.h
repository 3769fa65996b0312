#pragma once

#include <span>

#include "contentc/Build.h"

// What the compiler offers artists. Both report to the build that they return, and compile nothing.

namespace kerbside::content {

/// Prints the triangles, objects and size of every model whose path begins with one of the prefixes, or of all.
Build PrintStats(Build::Files sources, std::span<const std::string> prefixes);
/// Writes a contact sheet. The arguments are those after --preview; docs/content.md lists them.
Build WritePreview(Build::Files sources, std::span<const std::string> arguments);

}  // namespace kerbside::content
