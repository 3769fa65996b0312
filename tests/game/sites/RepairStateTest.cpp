/*
 * Checks that the truck's repair state lets go of its site, both when the truck is destroyed there
 * and when the site vanishes during the building.
 */
#include "framework/events/EventDispatcher.h"
#include "game/simulation/TestStreet.h"
#include "sites/repair/PlayerFixState.h"
#include "sites/truck/Player.h"

namespace kerbside {
namespace {

using FixState = PlayerFixState::FixState;

class RepairState : public TestStreet {
protected:
    /// The street leaves the truck alone, so this steps it too.
    template <class Condition>
    [[nodiscard]] bool DriveUntil(Condition isMet, int seconds = 10) {
        return RunUntil(
            [&] {
                // RunUntil calls this once per frame and again for its result, so the truck gets
                // one step more when the condition is met.
                truck->Update(1.0f / 60);
                return isMet();
            },
            seconds);
    }
};

TEST_F(RepairState, LeavingTheCityAtASiteLeavesNoListenerBehind) {
    FixBuild& site = ArriveAtSite();
    GameObject& frame = GameObject::Create("frame", &site.Owner());
    // Starts hidden with a range from 0, so a listener left behind would show it on the event
    // below.
    frame.SetActive(false);
    site.listFrame = {{.startIndex = 0, .endIndex = 9, .objTarget = &frame}};

    truck->Destroy();  // As the city's end does, before the truck's memory goes.
    EventDispatcher::Instance().DispatchEvent(EventID::OnGarbageDestroy);
    EXPECT_FALSE(frame.IsActiveSelf());
}

TEST_F(RepairState, ASiteThatGoesWhileItIsBuiltIsLetGo) {
    FixBuild& site = ArriveAtSite();
    PlayerFixState& repair = *truck->CurrentFixState();
    ASSERT_TRUE(DriveUntil([&] { return repair.fixState == FixState::Building; }));

    site.Owner().Destroy();
    EXPECT_TRUE(DriveUntil([&] { return repair.fixState != FixState::Building; }));
    // The site still counts as rebuilt, and is listed once.
    EXPECT_EQ(GameData::Instance().curCityData->dataModel().fixBuildings, std::vector<std::string>{"yard"});
}

}  // namespace
}  // namespace kerbside
