/*
 * An entity steps its state machine first and its buffers second, and holds at most one buffer per
 * id. Buffers may be removed while Update walks the list, so Update and RemoveBuffer share
 * nextBuffer as the position.
 */
#include "framework/fsm/Entity.h"

#include "engine/core/Time.h"

namespace kerbside {

void Entity::Update(float dt) {
    fsm.Update(dt);
    // The index moves on before the call. If buffer 1 removes itself, nextBuffer drops from 2 to
    // 1, where the following buffer now stands, so none is skipped.
    for (nextBuffer = 0; nextBuffer < bufferList.size() && IsAlive();) bufferList[nextBuffer++]->Update(Time::Delta());
}

void Entity::Destroy() {
    if (FSMState* state = fsm.CurState()) state->Destroy();
}

Buffer* Entity::AddBuffer(BufferID id) {
    if (GetBuffer(id)) return nullptr;
    Owned<Buffer> made = BufferMachine::Instance().Spwan(id);
    if (!made) return nullptr;
    Buffer* buffer = bufferList.emplace_back(std::move(made)).get();
    buffer->entity = this;
    buffer->OnRelease(*this);
    return buffer;
}

Buffer* Entity::GetBuffer(BufferID id) const {
    const auto found = std::ranges::find(bufferList, id, &Buffer::id);
    return found == bufferList.end() ? nullptr : found->get();
}

bool Entity::RemoveBuffer(BufferID id) {
    Buffer* buffer = GetBuffer(id);
    if (!buffer) return false;
    buffer->OnStop();  // It may change the list.
    // Searched again by address, because OnStop may have shifted the list or already removed this
    // buffer.
    const auto found = std::ranges::find(bufferList, buffer, &Owned<Buffer>::get);
    if (found == bufferList.end()) return true;
    if (static_cast<size_t>(found - bufferList.begin()) < nextBuffer) --nextBuffer;
    bufferList.erase(found);
    return true;
}

void Entity::ExpireParts() {
    fsm.ExpireStates();
    for (const Owned<Buffer>& buffer : bufferList) buffer->Expire();
}

}  // namespace kerbside
