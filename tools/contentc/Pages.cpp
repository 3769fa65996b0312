#include "contentc/Build.h"

namespace kerbside::content {
namespace {

/// Ships the web pages that the game opens, as they are.
void CopyPages(Build& build) {
    for (const std::string_view page : build.Sources("pages", ".html")) {
        build.Write("Pages" + std::string(page.substr(page.find('/'))), *build.Source(page));
    }
}

KERBSIDE_CONTENT_STEP(CopyPages, Stage::Assets);

}  // namespace
}  // namespace kerbside::content
