/*
 * Keeps a plain count for each thread and an atomic one that all threads share.
 */
#include "Classes/BrushCore/Storage/SyncTally.h"

#include <atomic>

namespace {

thread_local int t_syncs = 0;
std::atomic<int> g_syncs{0};

}  // namespace

void SyncTally::Count() {
    ++t_syncs;
    ++g_syncs;
}

int SyncTally::OnThisThread() {
    return t_syncs;
}

int SyncTally::InAll() {
    return g_syncs;
}
