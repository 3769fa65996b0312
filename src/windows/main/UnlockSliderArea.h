#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// A bar of the city's cleaning: the pieces collected over all its garbage and blots. It follows every new piece from
/// the start; the main window builds it but never shows it, so it stands as the model has it, title and all.
class UnlockSliderArea final : public Area {
public:
    void Init() override;
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show() override;

    void refresh();

private:
    Ui<Slider> ui_UnlockSlider{this, "UnlockSlider"};
    Ui<Text> ui_TitleText{this, "TitleText"};
    int curCityId = 0;
    int totalGarbage = 0;
    int totalBlot = 0;
};

}  // namespace kerbside
