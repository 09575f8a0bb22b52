#include "engine/graphics/TexturePainters.h"

#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

// Shared with the threads, one of which may come to it only after all is done and the caller has gone on.
struct Batch {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* paint = nullptr;  // only while some are not done
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;  // guarded by the mutex
    std::mutex mutex;
    std::condition_variable finished;

    void share() {
        for (std::size_t i; (i = next++) < count;) {
            (*paint)(i);
            const std::lock_guard lock(mutex);
            if (++done == count) finished.notify_all();
        }
    }
};

}  // namespace

TexturePainters::TexturePainters(int threads, std::function<void()> prepare) {
    for (int i = 0; i < threads; ++i) {
        Painter& painter = *m_painters.emplace_back(std::make_unique<Painter>());
        painter.worker.add([&ready = painter.ready, prepare] {
            prepare();
            ready = true;
        });
    }
}

void TexturePainters::paintAll(std::size_t count, const std::function<void(std::size_t)>& paint) {
    const auto batch = std::make_shared<Batch>();
    batch->count = count;
    batch->paint = &paint;
    std::size_t sharing = 0;
    for (const auto& painter : m_painters) {
        if (sharing + 1 >= count || !painter->ready) continue;
        painter->worker.add([batch] { batch->share(); });
        ++sharing;
    }
    batch->share();
    // A thread that has not started by now finds nothing left to do, and is not waited for.
    std::unique_lock lock(batch->mutex);
    batch->finished.wait(lock, [&] { return batch->done == count; });
}

void TexturePainters::runAside(std::function<void()> job) {
    if (m_painters.empty()) return job();
    m_painters.back()->worker.add(std::move(job));
}

}  // namespace engine
