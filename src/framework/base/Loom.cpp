#include "framework/base/Loom.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/Time.h"

namespace kerbside {
namespace {

/// All that other threads touch. It is apart from the component because handles and clocks belong to the main thread.
struct Queues {
    struct Item {
        Callback<const Value&> action;
        Value param;
        double time = 0;  // The game time at which a delayed item is due.
    };

    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<double> gameTime = Time::Now();  // As of the last frame.
    std::mutex lock;
    std::vector<Item> actions, delayed;
    std::vector<std::future<void>> workers;  // Last, so that they are waited for before the rest goes.
};

}  // namespace

void Loom::QueueOnMainThread(Callback<const Value&> taction, Value tparam, float time) {
    Queues& queues = Global<Queues>();
    const bool isMainThread = std::this_thread::get_id() == queues.mainThread;
    if (isMainThread) Current();
    const double now = isMainThread ? Time::Now() : queues.gameTime.load();

    const std::lock_guard guard(queues.lock);
    (time == 0 ? queues.actions : queues.delayed).push_back({std::move(taction), std::move(tparam), now + time});
}

void Loom::RunAsync(std::function<void()> action) {
    using namespace std::chrono_literals;
    Current();
    auto& workers = Global<Queues>().workers;
    for (;;) {
        std::erase_if(workers, [](auto& worker) { return worker.wait_for(0s) == std::future_status::ready; });
        if (workers.size() < maxThreads) break;
        workers.front().wait_for(100ms);
    }
    workers.push_back(std::async(std::launch::async, std::move(action)));  // A failure stays in its future.
}

void Loom::OnCreated() {
    Global<Queues>();
}

void Loom::OnFrame() {
    Queues& queues = Global<Queues>();
    queues.gameTime = Time::Now();
    const auto isDue = [now = Time::Now()](const Queues::Item& item) { return item.time <= now; };

    std::vector<Queues::Item> due;
    {
        const std::lock_guard guard(queues.lock);
        due.swap(queues.actions);
        std::ranges::copy_if(queues.delayed, std::back_inserter(due), isDue);
        std::erase_if(queues.delayed, isDue);
    }
    for (const Queues::Item& item : due) item.action(item.param);
}

}  // namespace kerbside
