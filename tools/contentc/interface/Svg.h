#pragma once

#include <map>
#include <string>

#include "contentc/Build.h"

namespace kerbside::content {

/// Turns the game's SVG into plain SVG: it may name palette colours (`fill="sun"`, `stroke="sun*.8"`) and show other
/// sprites' files (`<use href="sprite:Common/coin" x=... y=... width=... height=.../>`).
class SvgExpander {
public:
    explicit SvgExpander(const Build& from);

    std::string Expand(std::string_view svg, Where where, int depth = 0) const;

private:
    std::string ResolveColors(std::string_view svg, Where where) const;

    const Build& build;
    std::map<std::string, Color, std::less<>> palette;
};

/// An attribute of the outermost element; empty if it has none of that name.
std::string_view RootAttribute(std::string_view svg, std::string_view name);

/// The drawing as a PNG file of that many pixels. Safe to call from several threads.
std::string Rasterise(std::string_view svg, int width, int height, Where where);

}  // namespace kerbside::content
