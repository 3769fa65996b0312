#pragma once

#include <string>

#include "engine/ui/Pointer.h"

namespace kerbside {

class Text;

/// One line of typed text. A tap gives it the keyboard; Enter or a touch elsewhere takes that away.
class InputField final : public PointerHandler {
public:
    Signal<const std::string&> onValueChanged, onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    bool IsFocused() const { return focused; }

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override { Show(); }
    void OnFrame() override;
    void OnDisabled() override { SetFocused(false); }
    void OnPointerClick(const PointerEvent&) override { SetFocused(true); }
    void SetFocused(bool value);
    void Show();

    std::string text;
    int maxLength = 32;
    bool digitsOnly = false, focused = false;
    Handle<Text> label;
    Handle<GameObject> placeholder;  // Shown while there is no text.
};

}  // namespace kerbside
