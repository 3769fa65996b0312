#pragma once

#include "data/state/CommonData.h"
#include "data/tables/Beans.h"
#include "sites/truck/Player.h"

namespace kerbside {
class FixBuild;
}

/// What cleaners and garbage need to know of the game around them.
namespace kerbside::street {

CommonData& Account();
/// The row of the current world's speed level; null if the table has none.
const t_speedBean* SpeedRow();

/// False between cities, and from the moment a city is finished: nothing is stepped then.
bool IsBusy();
/// Null between cities.
Player* FindTruck();
/// For the states of cleaners and garbage, which never outlive their city's truck.
inline Player& Truck() {
    return *FindTruck();
}
/// A point of the truck's model, or the truck itself if the model lacks that point.
GameObject& OrTruck(GameObject* point);
/// One of the drop slots on the side of the truck where `position` lies.
GameObject& DropSlotFor(Vec3 position);

/// The site that the truck is repairing; null anywhere else.
FixBuild* RepairSite();
/// The same, if it has a point at which to fetch building parts.
FixBuild* SiteWithParts();

/// A new copy of an effect, at its parent's origin, for the caller to destroy. Null if there is no such effect.
GameObject* LoadEffect(std::string_view name, GameObject* parent = nullptr);
/// Plays a pooled effect once.
void PlayEffect(std::string_view name, GameObject& parent, Vec3 localPosition, float scale);

}  // namespace kerbside::street
