#pragma once

#include <string>

#include "engine/tween/Tween.h"

namespace kerbside {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace kerbside

/// Tweens of interface components. The target, for KillAll, is the component.
namespace kerbside::tween {

Handle<Tween> Tint(Graphic& graphic, Options<Color> options);
Handle<Tween> Fade(Graphic& graphic, Options<float> options);
Handle<Tween> Fade(CanvasGroup& group, Options<float> options);
Handle<Tween> FillAmount(Image& image, Options<float> options);
Handle<Tween> SliderValue(Slider& slider, Options<float> options);
Handle<Tween> SizeDelta(RectTransform& rect, Options<Vec2> options);
Handle<Tween> AnchoredPosition(RectTransform& rect, Options<Vec2> options);
/// Sets the text at once and lets its characters appear one by one. `from` and `to` are not used.
Handle<Tween> Typewriter(Text& label, std::string text, Options<float> options);

}  // namespace kerbside::tween
