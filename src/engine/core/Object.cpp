/*
 * Hands each object a slot and that slot's current generation. Expire raises the generation, so
 * every id still holding the old one reads as dead without touching the object's memory. Retire
 * expires first and leaves the freeing to FreeRetired.
 */
#include "engine/core/Object.h"

#include <utility>

namespace kerbside {
namespace {

constinit std::vector<uint32_t> freeSlots;
constinit std::vector<std::unique_ptr<Object>> retired;

}  // namespace

Object::Object() {
    auto& generations = ObjectId::generations;
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(1);
    }
    id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // Retired objects come here again from the destructor; without this check their slot would be
    // listed as free twice.
    if (!IsAlive()) return;
    uint32_t& generation = ObjectId::generations[id.slot];
    // On overflow 0 is skipped, since it names nothing.
    if (++generation == 0) generation = 1;
    freeSlots.push_back(id.slot);
}

size_t Object::LiveCount() {
    return ObjectId::generations.size() - freeSlots.size();
}

void Retire(std::unique_ptr<Object> object) {
    if (!object) return;
    object->Expire();
    retired.push_back(std::move(object));
}

void FreeRetired() {
    // A destructor may retire more.
    while (!retired.empty()) std::exchange(retired, {}).clear();
}

}  // namespace kerbside
