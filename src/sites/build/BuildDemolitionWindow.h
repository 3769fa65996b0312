#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// The timing bar: it fills and starts again from empty, and a hit is as strong as the bar is full.
class DemolitionProView final : public Component {
public:
    void StartPro(float speed) { proSpeed = speed; }
    void StopPro() { proSpeed = 0; }
    float GetPro() const { return proForDemolition; }
    void RefreshUI();

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Handle<Slider> sliderPro;
    float proSpeed = 0;          // Bars a second.
    float proForDemolition = 0;  // From 0 to just below 1.
};

/// The old building's life, the timing bar and the button that strikes.
class BuildDemolitionWindow final : public Window {
public:
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;

    Ui<Slider> ui_Life{this, "Life"};
    Ui<Button> ui_BtDemolition{this, "BtDemolition"};
    Ui<DemolitionProView> ui_DemolitionPro{this, "DemolitionPro"};

private:
    void RefreshUI();
    void OnClickForDemolition();
};

}  // namespace kerbside
