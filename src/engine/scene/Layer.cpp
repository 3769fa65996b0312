/*
 * Hands out layer numbers by a name's position in a static list that grows on first use.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace kerbside {

int LayerNumber(std::string_view name) {
    constexpr size_t kLayerCount = 32;
    static std::vector<std::string> names{"Default"};
    const auto number = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // With 32 names listed, an unknown one gets 0, the number of "Default".
    if (number == kLayerCount) {
        log::Error("no layer number is left for \"{}\"", name);
        return 0;
    }
    if (number == names.size()) names.emplace_back(name);
    return static_cast<int>(number);
}

}  // namespace kerbside
