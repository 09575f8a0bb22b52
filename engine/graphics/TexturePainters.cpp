#include "engine/graphics/TexturePainters.h"

namespace engine {

TexturePainters::TexturePainters(int threads, std::function<void()> prepare) {
    for (int i = 0; i < threads; ++i) {
        Helper& helper = *m_helpers.emplace_back(std::make_unique<Helper>());
        helper.worker.add([&ready = helper.ready, prepare] {
            prepare();
            ready = true;
        });
    }
}

void TexturePainters::paintAll(std::size_t count, const std::function<void(std::size_t)>& paint) {
    std::atomic<std::size_t> next{0};
    const auto share = [&] {
        for (std::size_t i; (i = next++) < count;) paint(i);
    };
    std::vector<Worker*> helping;
    for (const auto& helper : m_helpers) {
        if (helping.size() + 1 >= count || !helper->ready) continue;
        helper->worker.add(share);
        helping.push_back(&helper->worker);
    }
    share();
    for (Worker* worker : helping) worker->waitUntilIdle();
}

void TexturePainters::runAside(std::function<void()> job) {
    if (m_helpers.empty()) return job();
    m_helpers.back()->worker.add(std::move(job));
}

}  // namespace engine
