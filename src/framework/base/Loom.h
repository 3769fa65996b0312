#pragma once

#include <functional>

#include "engine/core/Payload.h"
#include "framework/base/Singleton.h"

namespace kerbside {

/// Runs actions on the main thread in a later frame. Any thread may queue one, once the main thread has used the Loom.
class Loom final : public SingletonComponent<Loom> {
public:
    static constexpr int maxThreads = 8;

    static Loom& Current() { return Instance(); }
    /// Runs `taction(tparam)` in the next frame, whatever the time scale; or after `time` seconds of game time.
    static void QueueOnMainThread(Callback<const Value&> taction, Value tparam = {}, float time = 0);
    /// From the main thread: runs `action` on another, first waiting while maxThreads are busy. Its failure is dropped.
    static void RunAsync(std::function<void()> action);

private:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace kerbside
