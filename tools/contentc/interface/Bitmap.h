#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbside::content {

/// Rows from the top, four bytes a pixel.
struct Bitmap {
    int width = 0, height = 0;
    std::string rgba;

    static std::optional<Bitmap> FromPng(std::string_view png);
    std::string ToPng() const;
};

}  // namespace kerbside::content
