#include "engine/graphics/TexturePainters.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Shared with the threads, one of which may come to it only after all is done and the caller has gone on.
struct Batch {
    // What only a readied thread may paint, and the rest.
    std::vector<std::size_t> prepared, plain;
    const std::function<void(std::size_t)>* paint = nullptr;  // only while some are not done
    std::atomic<std::size_t> nextPrepared{0}, nextPlain{0};
    std::size_t done = 0;  // guarded by the mutex
    std::mutex mutex;
    std::condition_variable finished;

    std::size_t count() const { return prepared.size() + plain.size(); }

    void share(bool ready) {
        if (ready) take(prepared, nextPrepared);
        take(plain, nextPlain);
    }

    void take(const std::vector<std::size_t>& items, std::atomic<std::size_t>& next) {
        for (std::size_t i; (i = next++) < items.size();) {
            (*paint)(items[i]);
            const std::lock_guard lock(mutex);
            if (++done == count()) finished.notify_all();
        }
    }
};

}  // namespace

TexturePainters::TexturePainters(int threads, std::function<void()> prepare) : m_prepare(std::move(prepare)) {
    for (int i = 0; i < threads; ++i) m_painters.push_back(std::make_unique<Painter>());
}

void TexturePainters::paintAll(std::size_t count, const std::function<void(std::size_t)>& paint,
                               const std::function<bool(std::size_t)>& needsPreparing) {
    const auto batch = std::make_shared<Batch>();
    for (std::size_t i = 0; i < count; ++i) {
        (needsPreparing && needsPreparing(i) ? batch->prepared : batch->plain).push_back(i);
    }
    batch->paint = &paint;
    std::size_t sharing = 0;
    for (const auto& painter : m_painters) {
        const std::size_t itsShare = painter->ready ? count : batch->plain.size();
        if (sharing + 1 < itsShare) {
            painter->worker.add([batch, &ready = painter->ready] { batch->share(ready); });
            ++sharing;
        }
        if (!std::exchange(painter->preparing, true)) {
            painter->worker.add([&ready = painter->ready, prepare = m_prepare] {
                prepare();
                ready = true;
            });
        }
    }
    batch->share(true);
    // A thread that has not started by now finds nothing left to do, and is not waited for.
    std::unique_lock lock(batch->mutex);
    batch->finished.wait(lock, [&] { return batch->done == count; });
}

void TexturePainters::runAside(std::function<void()> job) {
    if (m_painters.empty()) return job();
    m_painters.back()->worker.add(std::move(job));
}

}  // namespace engine
