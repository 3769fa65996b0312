#include "engine/core/Globals.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"

namespace kerbside {
namespace {

constinit std::vector<void (*)()> drops;

}  // namespace

void detail::RememberGlobal(void (*drop)()) {
    drops.push_back(drop);
}

void ResetGlobals() {
    // A destructor may ask for a global that has gone already; that one is made again and freed in its turn.
    for (;;) {
        if (Scene* scene = FindGlobal<Scene>()) scene->Clear();
        FreeRetired();
        if (drops.empty()) return;
        const auto drop = drops.back();
        drops.pop_back();
        drop();
    }
}

}  // namespace kerbside
