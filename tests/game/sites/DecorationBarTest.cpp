/*
 * Checks where the markers of a repair site's progress bar stand, when they count as full, and
 * that they go once their decorations are no longer listed. The fixture builds the bar's objects
 * by hand inside a window of a running game and hands them to DecorationProArea. Tests set the
 * progress and the list of items, then read the markers back as text.
 */
#include <gtest/gtest.h>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "framework/windows/WindowManager.h"
#include "playtest/Session.h"
#include "sites/decoration/DecorationProArea.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

// Size and position are in the units of the parent's rectangle; left out, they give a square of
// 100 at the anchor.
GameObject& AddRect(std::string name, GameObject& parent, Vec2 size = Vec2{100}, Vec2 at = Vec2{0}) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    RectTransform& rect = object.GetOrAddComponent<RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(at);
    return object;
}

/// The bar over a repair site: a track of 560 by 48 whose upper edge lies at y 0.
class DecorationBar : public testing::Test {
protected:
    // The game session is a member and so already runs here, which the lookup of the window relies
    // on.
    DecorationBar() {
        Window& window = *WindowManager::Instance().GetWindow("TipWindow");
        GameObject& root = AddRect("DecorationPro", *window.rootObj);
        AddRect("DecorationSlider", root).AddComponent<Slider>();
        items = &AddRect("ProItems", root, {560, 48}, {0, -24});
        // The pattern for the markers. It stays among the children, so Markers has to skip it by
        // its name.
        GameObject& marker = AddRect("ProItem", *items, Vec2{64});
        marker.AddComponent<Image>();
        // The sprites are given by name, as scene data would give them; an empty result means that
        // the fields were read without complaint.
        EXPECT_TRUE(ReadFields(marker.AddComponent<DecorationProItem>(), {{"ui_Icon", {Handle<GameObject>(&marker)}},
                                                                          {"sp_Full", {"star"}},
                                                                          {"sp_UnFull", {"star_empty"}}})
                        .empty());
        bar = Area::Create<DecorationProArea>(root, window);
    }

    /// Each marker as "name x y" with a "*" when it is full, in the order of the bar's children.
    std::vector<std::string> Markers() const {
        std::vector<std::string> shown;
        for (const GameObject* marker : items->Children()) {
            if (!marker->IsActiveSelf() || marker->Name() == "ProItem") continue;
            const Vec2 at = marker->GetComponent<RectTransform>()->AnchoredPosition();
            // Fullness is read from the sprite that is shown, so it must be the same "star" as the
            // fixture sets.
            const bool isFull = marker->GetComponent<Image>()->GetSprite() == FindSprite("star");
            shown.push_back(fmt::format("{} {} {}{}", marker->Name(), at.x, at.y, isFull ? "*" : ""));
        }
        return shown;
    }

    LogCapture log;
    playtest::Session game;
    Handle<GameObject> items;
    Owned<DecorationProArea> bar;
};

TEST_F(DecorationBar, AMarkerStandsAtItsShareAndIsFullOnceTheBarHasReachedIt) {
    bar->SetPro(0.5f);
    bar->SetProItems({{"lamp", 0.5f}, {"pond", 0.75f}});
    // A marker's x is its share less a half, times the width of 560: 0.5 gives 0 and 0.75 gives
    // 140. A bar at exactly 0.5 already fills the lamp.
    EXPECT_EQ(Markers(), (std::vector<std::string>{"lamp 0 0*", "pond 140 0"}));

    // Just below the lamp's share. The progress is set before the items, so the new markers are
    // judged by it.
    bar->SetPro(0.49f);
    bar->SetProItems({{"lamp", 0.5f}, {"pond", 0.75f}});
    EXPECT_EQ(Markers(), (std::vector<std::string>{"lamp 0 0", "pond 140 0"}));
}

TEST_F(DecorationBar, TheMarkersOfChosenDecorationsGo) {
    bar->SetProItems({{"lamp", 0.5f}, {"pond", 0.75f}});
    bar->SetProItems({{"pond", 0.75f}});
    // A frame passes first, so that markers taken off the list have left the children.
    game.Step();
    EXPECT_EQ(Markers(), std::vector<std::string>{"pond 140 0"});
    bar->SetProItems({});
    game.Step();
    EXPECT_TRUE(Markers().empty());
}

}  // namespace
}  // namespace kerbside
