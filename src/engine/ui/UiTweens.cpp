/*
 * Animates interface components by pairing a getter and a setter of each with the general tweens.
 * Most functions only choose the pair and leave the rest to Drive, which hands both to Property;
 * Typewriter fixes both ends itself and gives Value a setter only.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace kerbside::tween {
namespace {

template <class Target, class T>
Handle<Tween> Drive(Target& target, Options<T> options, T (Target::*get)() const, void (Target::*set)(T)) {
    // Both accessors are bound to the target's address, so they must not be called once the
    // component is gone.
    return Property(target, std::move(options), std::bind_front(get, &target), std::bind_front(set, &target));
}

}  // namespace

Handle<Tween> Tint(Graphic& graphic, Options<Color> options) {
    return Drive(graphic, std::move(options), &Graphic::GetColor, &Graphic::SetColor);
}

Handle<Tween> Fade(Graphic& graphic, Options<float> options) {
    return Drive(graphic, std::move(options), &Graphic::Alpha, &Graphic::SetAlpha);
}

Handle<Tween> Fade(CanvasGroup& group, Options<float> options) {
    return Drive(group, std::move(options), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

Handle<Tween> FillAmount(Image& image, Options<float> options) {
    return Drive(image, std::move(options), &Image::FillAmount, &Image::SetFillAmount);
}

Handle<Tween> SliderValue(Slider& slider, Options<float> options) {
    return Drive(slider, std::move(options), &Slider::GetValue, &Slider::SetValue);
}

Handle<Tween> SizeDelta(RectTransform& rect, Options<Vec2> options) {
    return Drive(rect, std::move(options), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

Handle<Tween> AnchoredPosition(RectTransform& rect, Options<Vec2> options) {
    return Drive(rect, std::move(options), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Handle<Tween> Typewriter(Text& label, std::string text, Options<float> options) {
    // Set first, since the count must be that of the new text. For five characters the value runs
    // from 0 to 5, and 2.4 shows two.
    label.SetText(std::move(text));
    options.from = 0;
    options.to = static_cast<float>(label.CharacterCount());
    return Value(label, std::move(options), [&label](float count) { label.SetVisibleCharacters(RoundToInt(count)); });
}

}  // namespace kerbside::tween
