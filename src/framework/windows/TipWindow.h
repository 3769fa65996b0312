#pragma once

#include <deque>
#include <string>

#include "framework/windows/Window.h"

namespace kerbside {

/// The toast: short texts rise from below the middle of the screen and fade, one after another, on real time.
class TipWindow final : public Window {
public:
    static constexpr int kShowTip = 1;  // The text.

    /// Sends kShowTip to the open window.
    static void Toast(std::string_view text);

    void Show(std::string_view layerName, const Payload& datas) override;
    void HandleMessage(int msgId, const Payload& paras) override;
    void Update() override;

private:
    void StartNextTip();

    Ui<GameObject> ui_TipPrefab{this, "TipPrefab"};
    std::deque<std::string> tips;
    float duration = 0;  // Real seconds until the next toast may start.
};

}  // namespace kerbside
