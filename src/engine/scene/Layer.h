#pragma once

#include <cstdint>
#include <string_view>

namespace kerbside {

/// A set of layers, one bit each. Cameras and physics queries choose objects by it.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The number of a named layer. "Default" is 0; other names get the next of 32 numbers when they are first used, so a
/// number means nothing outside this process.
int LayerNumber(std::string_view name);

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}
inline LayerMask MaskOf(std::string_view name) {
    return MaskOf(LayerNumber(name));
}

}  // namespace kerbside
