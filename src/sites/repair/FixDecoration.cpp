/*
 * Switches the variants of a site's decorations on and off and records which one the player took.
 * A choice enters through SetDecorationPart, which writes it to the city's data, sets isUnlock and
 * shows the variant; ResetAll reads that data back into the scene. CheckIsAllSet goes by isUnlock
 * alone and sends the chooser to the first decoration without it. Decorations and variants are
 * matched by name, so the names in the scene and in the data must agree.
 */
#include "sites/repair/FixDecoration.h"

#include "data/GameData.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/windows/WindowManager.h"
#include "sites/decoration/UIChooseDiyBuildingWindow.h"

namespace kerbside {

namespace {

void HideVariants(const FixDecoration::DecorationData& decoration) {
    for (const Handle<GameObject>& variant : decoration.listPart) {
        if (variant) variant->SetActive(false);
    }
}

// Each child ends at scale 1, whatever scale it had before. Tweens still running are stopped
// first, so that a quick second choice does not leave two of them on one child.
void PopInChildren(const GameObject& variant) {
    for (GameObject* child : variant.Children()) {
        tween::KillAll(*child);
        tween::Scale(*child,
                     {.from = Vec3{0}, .to = Vec3{1}, .seconds = 0.2f, .ease = Ease::OutBack, .clock = Clock::Real});
    }
}

}  // namespace

void FixDecoration::DecorationData::Describe(Fields& fields) {
    fields("name", name);
    fields("position", position);
    fields("listPart", listPart);
    fields("unlokcIndexStart", unlokcIndexStart);
    fields("unlokcIndexEnd", unlokcIndexEnd);
}

void FixDecoration::Describe(Fields& fields) {
    fields("listDecorationData", listDecorationData);
}

const FixDecoration::DecorationData* FixDecoration::FindDecoration(std::string_view decName) const {
    const auto found = std::ranges::find(listDecorationData, decName, &DecorationData::name);
    return found == listDecorationData.end() ? nullptr : &*found;
}

const std::vector<Handle<GameObject>>* FixDecoration::GetDecorationPartList(std::string_view decName) const {
    const DecorationData* decoration = FindDecoration(decName);
    return decoration ? &decoration->listPart : nullptr;
}

Vec3 FixDecoration::ButtonPosition(const DecorationData& decoration) const {
    return decoration.position ? decoration.position->Position() : Owner().Position();
}

void FixDecoration::HideAll() {
    std::ranges::for_each(listDecorationData, HideVariants);
}

void FixDecoration::ResetAll() {
    HideAll();
    const CityData* city = GameData::Instance().curCityData.get();
    if (!city) return;
    for (const FixDecorationBean& site : city->dataModel().fixDecorations) {
        // A substring match: the object's name may carry more text than the saved area name.
        if (Owner().Name().find(site.areaName) == std::string::npos) continue;
        for (const FixDecorationPartBean& part : site.listDecoration) {
            ShowDecorationPart(part.decorationName, part.partName);
        }
    }
}

// A part name that fits no variant leaves the whole decoration hidden, since every variant whose
// name differs is switched off.
void FixDecoration::ShowDecorationPart(std::string_view decName, std::string_view partName) {
    for (const DecorationData& decoration : listDecorationData) {
        if (decoration.name != decName) continue;
        for (const Handle<GameObject>& variant : decoration.listPart) {
            if (!variant) continue;
            variant->SetActive(variant->Name() == partName);
            if (variant->IsActiveSelf()) PopInChildren(*variant);
        }
    }
}

void FixDecoration::HideDecoration(std::string_view decName) {
    for (const DecorationData& decoration : listDecorationData) {
        if (decoration.name == decName) HideVariants(decoration);
    }
}

// An empty list counts as all set. PlayerFixState calls this repeatedly while it waits, so
// viewIsShow keeps an open fan from being asked for again, and a chooser that is missing now is
// simply tried at the next call.
bool FixDecoration::CheckIsAllSet() {
    const auto open = std::ranges::find(listDecorationData, false, &DecorationData::isUnlock);
    if (open == listDecorationData.end()) return true;

    auto* chooser =
        WindowManager::Instance().GetWindow<UIChooseDiyBuildingWindow>(WindowNames::UIChooseDiyBuildingWindow);
    if (chooser && !chooser->viewIsShow) {
        chooser->HandleMessage(UIChooseDiyBuildingWindow::kOpenFan, {open->name, 1, ButtonPosition(*open)});
    }
    return false;
}

void FixDecoration::SetDecorationPartForDecorationData(std::string_view decName) {
    for (DecorationData& decoration : listDecorationData) {
        if (decoration.name == decName) decoration.isUnlock = true;
    }
}

void FixDecoration::SetDecorationPart(const std::string& areaName, const std::string& decName,
                                      const std::string& partName) {
    CityData* city = GameData::Instance().curCityData.get();
    // Without a city nothing is marked or shown either, so isUnlock is not set for a choice that
    // was not recorded.
    if (!city) return;
    std::vector<FixDecorationBean>& sites = city->dataModel().fixDecorations;
    if (std::ranges::find(sites, areaName, &FixDecorationBean::areaName) == sites.end())
        sites.push_back({areaName, {}});
    for (FixDecorationBean& site : sites) {
        if (site.areaName != areaName) continue;
        // Removes the earlier choice before the new one is added, so a decoration holds one entry:
        // after "red" and then "blue" only "blue" is left.
        std::erase_if(site.listDecoration, [&](const auto& part) { return part.decorationName == decName; });
        site.listDecoration.push_back({decName, partName});
    }
    SetDecorationPartForDecorationData(decName);
    ShowDecorationPart(decName, partName);
}

KERBSIDE_COMPONENT(FixDecoration);

}  // namespace kerbside
