#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Roster.h"

namespace kerbside {

class DrawList;

enum class Blend { Opaque, Alpha, Additive };
constexpr auto EnumNames(Blend) {
    return std::array{"opaque", "alpha", "additive"};
}

/// How one object's surface looks. Every Drawable has its own, so changing it affects nothing else.
struct Material {
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kTintColor = "_TintColor";
    static constexpr std::string_view kDissolveAmount = "_DissolveAmount";

    // Both multiply the authored colours. An opaque object whose alpha falls below 1 is blended.
    Color color, tintColor;
    float dissolveAmount = 0;  // 0 is whole, 1 is gone.
    Blend blend = Blend::Opaque;
    bool unlit = false;

    // The same values by name. An unknown name reads as white or 0, and setting it does nothing.
    static bool HasColor(std::string_view name) { return name == kColor || name == kTintColor; }
    Color GetColor(std::string_view name) const {
        return name == kColor ? color : HasColor(name) ? tintColor : Color{};
    }
    void SetColor(std::string_view name, Color value) {
        if (HasColor(name)) (name == kColor ? color : tintColor) = value;
    }
    float GetFloat(std::string_view name) const { return name == kDissolveAmount ? dissolveAmount : 0; }
    void SetFloat(std::string_view name, float value) {
        if (name == kDissolveAmount) dissolveAmount = value;
    }

    Color Tint() const { return color * tintColor; }
};

/// The base of all that a camera draws: meshes, scenery, lines and particles. It shows while it is running, in the
/// cameras whose mask holds its object's layer.
class Drawable : public Listed<Drawable> {
public:
    Material& GetMaterial() { return material; }
    const Material& GetMaterial() const { return material; }

    /// Among blended things a higher order is drawn later; equals go from far to near.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// color, tintColor, dissolveAmount, blend, unlit, sortingOrder.
    void Describe(Fields& fields) override;

    /// Hands the renderer what there is to draw for one camera.
    virtual void Submit(DrawList& list) = 0;

protected:
    Material material;

private:
    int sortingOrder = 0;
};

}  // namespace kerbside
