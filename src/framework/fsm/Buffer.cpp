/*
 * Buffers are made through a table of factories indexed by BufferID. The table is
 * constant-initialized, so registrations that run during the static initialization of other files
 * can fill it in whatever order they come.
 */
#include "framework/fsm/Buffer.h"

#include <array>

namespace kerbside::Quarn::SkillSystem::Buffer {
namespace {

// Filled before main.
constinit std::array<BufferMachine::Factory, static_cast<size_t>(BufferID::ShopFiveTimesSpeed) + 1> factories{};

}  // namespace

bool BufferMachine::Register(BufferID id, Factory make) {
    // An id above ShopFiveTimesSpeed, the ninth and last slot, throws here.
    factories.at(static_cast<size_t>(id)) = make;
    return true;
}

Owned<Buffer> BufferMachine::Spwan(BufferID id) const {
    const auto index = static_cast<size_t>(id);
    if (index >= factories.size() || !factories[index]) return nullptr;
    Owned<Buffer> buffer(factories[index]());
    buffer->id = id;
    return buffer;
}

}  // namespace kerbside::Quarn::SkillSystem::Buffer
