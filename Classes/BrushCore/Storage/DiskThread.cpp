#include "Classes/BrushCore/Storage/DiskThread.h"

#include <map>
#include <mutex>

#include <pthread.h>

#include "engine/platform/Worker.h"

namespace {

struct Queue {
    std::mutex mutex;
    std::map<std::string, std::function<void()>> waiting;  // by name
    engine::Worker worker;
};

Queue* g_queue = nullptr;

// Never destroyed, since a profile may be saved as the process ends. A copy of the process has no thread of its own,
// so it starts afresh and abandons the parent's queue.
Queue& TheQueue() {
    static const bool made = [] {
        g_queue = new Queue;
        pthread_atfork(nullptr, nullptr, [] { g_queue = new Queue; });
        return true;
    }();
    (void)made;
    return *g_queue;
}

void RunWaiting(Queue& queue, const std::string& name) {
    std::function<void()> job;
    {
        const std::lock_guard lock(queue.mutex);
        job = std::move(queue.waiting.extract(name).mapped());
    }
    job();
}

// Made as the library loads. Made later, while the start's other threads load libraries, the thread would wait for
// them, and so would the GL thread that makes it.
const bool g_started = [] {
    TheQueue().worker.add([] {});
    return true;
}();

}  // namespace

void DiskThread::Post(const std::string& name, std::function<void()> job) {
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    if (!queue.waiting.insert_or_assign(name, std::move(job)).second) return;
    queue.worker.add([&queue, name] { RunWaiting(queue, name); });
}

void DiskThread::Drain() {
    TheQueue().worker.waitUntilIdle();
}
