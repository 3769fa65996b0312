/*
 * Runs the timing bar and turns a click into a strike as strong as the bar is at that moment. The
 * manager owns the building's life; the window only redraws it when the manager reports a change.
 */
#include "sites/build/BuildDemolitionWindow.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "sites/build/Demolition.h"

namespace kerbside {

void DemolitionProView::Describe(Fields& fields) {
    fields("sliderPro", sliderPro);
    fields("proSpeed", proSpeed);
}

void DemolitionProView::OnFrame() {
    // A stopped bar keeps its value, so GetPro still answers with the last one.
    if (proSpeed <= 0) return;
    proForDemolition += proSpeed * Time::Delta();
    // The overshoot is dropped: 0.99 + 0.02 restarts at 0, not at 0.01.
    if (proForDemolition >= 1) proForDemolition = 0;
    RefreshUI();
}

void DemolitionProView::RefreshUI() {
    if (sliderPro) sliderPro->SetValue(proForDemolition);
}

void BuildDemolitionWindow::AddUIEventListener() {
    ui_BtDemolition->onClick.Add(this, &BuildDemolitionWindow::OnClickForDemolition);
    BuildDemolitionManager::Instance().onDemolitionBuildChange.Add(this, &BuildDemolitionWindow::RefreshUI);
}

// Asks for an existing manager, so that closing the window does not create one just to
// unsubscribe.
void BuildDemolitionWindow::RemoveUIEventListener() {
    if (auto* manager = BuildDemolitionManager::Existing()) manager->onDemolitionBuildChange.RemoveAll(this);
}

void BuildDemolitionWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    ui_DemolitionPro->StartPro(1);
    RefreshUI();
}

void BuildDemolitionWindow::RefreshUI() {
    const auto life = BuildDemolitionManager::Instance().GetDemlitionBuildLife();
    // The cast comes before the division, so 3 of 4 gives 0.75 and not 0. Without a maximum the
    // bar is empty.
    ui_Life->SetValue(life.max > 0 ? static_cast<float>(life.current) / life.max : 0);
}

void BuildDemolitionWindow::OnClickForDemolition() {
    BuildDemolitionManager::Instance().PlayDemolition(ui_DemolitionPro->GetPro());
}

KERBSIDE_COMPONENT(DemolitionProView);
KERBSIDE_WINDOW(BuildDemolitionWindow);

}  // namespace kerbside
