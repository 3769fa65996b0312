/*
 * Fills a slider with the collected share of the current city's garbage and blots. Init reads the
 * totals once, and refresh divides the live collected count by them at the start and on each
 * collection signal.
 */
#include "windows/main/UnlockSliderArea.h"

#include "data/GameData.h"
#include "framework/text/Language.h"

namespace kerbside {

void UnlockSliderArea::Init() {
    const CityData* city = GameData::Instance().curCityData.get();
    curCityId = city ? city->CityId() : 0;
    if (const t_cityBean* row = city ? city->cityBean() : nullptr) {
        totalGarbage = row->m_garbageCount;
        totalBlot = row->m_blotCount;
    }
    refresh();
}

void UnlockSliderArea::AddUIEventListener() {
    GameData::Instance().onGarbageCollected.Add(this, [this] { refresh(); });
}

void UnlockSliderArea::RemoveUIEventListener() {
    GameData::Instance().onGarbageCollected.RemoveAll(this);
}

void UnlockSliderArea::Show() {
    Area::Show();
    ui_TitleText->SetText(ToLanguageValue(LanguageType::UNLOCK_NEW_AREA));
}

// A city without garbage or blots makes an unbounded share, which the slider holds at full.
void UnlockSliderArea::refresh() {
    // The city is looked up anew each time and may be absent, which counts as nothing collected.
    // With 12 garbage, 8 blots and 5 collected the slider gets 5 / 20 = 0.25.
    const CityData* city = GameData::Instance().curCityData.get();
    const double collected = city ? static_cast<double>(city->dataModel().GarbageCollected.size()) : 0;
    const double total = static_cast<double>(totalGarbage) + totalBlot;
    ui_UnlockSlider->SetValue(static_cast<float>(total > 0 ? collected / total : collected > 0 ? 1 : 0));
}

}  // namespace kerbside
