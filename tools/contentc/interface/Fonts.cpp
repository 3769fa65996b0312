#include <fstream>
#include <sstream>

#include "contentc/Build.h"

namespace kerbside::content {
namespace {

/// `font "resource" "installed file"` copies a typeface from the system into the game.
void CopyFonts(Build& build) {
    for (const Statement* font : build.Statements("font")) {
        const auto path = font->At<std::string>(1);
        const std::ifstream file(path, std::ios::binary);
        if (!file) Fail(font->where, "{} is not installed; see packages.txt", path);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        build.Write(font->At<std::string>(0), std::move(bytes).str());
    }
}
KERBSIDE_CONTENT_STEP(CopyFonts, Stage::Assets, "font");

}  // namespace
}  // namespace kerbside::content
