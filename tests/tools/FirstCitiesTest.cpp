#include <gmock/gmock.h>

#include <set>

#include "data/BeanManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "playtest/Session.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::ElementsAre;

// A player meets every kind of garbage and every way of working on it in the first two cities.
TEST(FirstCities, HoldEveryKindOfGarbageAndEveryWayOfWork) {
    LogCapture log;
    playtest::Session game;
    std::set<int> kinds, felling, scrubbing;
    for (const char* city : {"maple", "millbrook"}) {
        GameObject* model = Resources::InstantiateInactive(std::string("Prefabs/Cities/") + city);
        ASSERT_NE(model, nullptr) << city;
        const GameObject* areas = model->Find("GarbageRoot");
        ASSERT_NE(areas, nullptr) << city;
        for (const GameObject* area : areas->Children()) {
            for (const GameObject* piece : area->Children()) {
                const std::string& name = piece->Name();
                const t_garbageBean* row = BeanManager::Instance().GetGarbageBean(name.substr(0, name.find('&')));
                ASSERT_NE(row, nullptr) << name;
                kinds.insert(row->m_type);
                if (row->m_type == 1) felling.insert(row->m_clean_anim);
                if (row->m_type == 3) scrubbing.insert(row->m_clean_anim);
            }
        }
        model->Destroy();
    }
    EXPECT_THAT(kinds, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(felling, ElementsAre(0, 1, 2));       // By hand, with the axe, with the hammer.
    EXPECT_THAT(scrubbing, ElementsAre(0, 1, 2, 3));  // In strokes, hammered, and swept on the spot.
}

}  // namespace
}  // namespace kerbside
