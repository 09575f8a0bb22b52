/*
 * Keeps nodes built from layouts for reuse, in one pool per path. LoadCCB() moves a node from the
 * free list to the list in use and restarts its animations. Nobody hands a node back: Update()
 * notices when the pool holds the last handle and makes it free again. Until Update() has run, a
 * released node is not available and a further load may read the layout anew.
 */
#include "Classes/View/Framework/VQCCBCache.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Classes/View/Framework/VQViewDef.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Director.h"
#include "libKelSDK/core/KelImmortal.h"

using engine::Handle;
using engine::Node;

namespace {

// A node belongs to one of the lists at a time. Both hold a handle, so the pool keeps its nodes
// alive.
struct NodeCacheListPair {
    std::vector<Handle<Node>> free;
    std::vector<Handle<Node>> inUse;
};

std::map<std::string, NodeCacheListPair>& Pools() {
    return KelImmortal<std::map<std::string, NodeCacheListPair>>();
}

void PlayAutoplay(const Node& node) {
    if (node.timelines()) node.timelines()->playAutoplay();
}

// Sets a reused node going again. Timelines restart on the node and its direct children only,
// while particle systems are looked for among all descendants.
void Restart(Node& node) {
    PlayAutoplay(node);
    for (const Handle<Node>& child : node.children()) PlayAutoplay(*child);
    node.forEachDescendant([](Node& descendant) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(&descendant)) particles->restart();
    });
}

}  // namespace

bool VQCCBCache::Initialize() {
    return true;
}

void VQCCBCache::Finalize() {
    Pools().clear();
}

void VQCCBCache::Update(float) {
    // One use is the pool's own handle; a count of 2 or more means that a parent or a caller still
    // has the node.
    const auto isHeld = [](const Handle<Node>& node) { return node->useCount() > 1; };
    for (auto& [path, pool] : Pools()) {
        if (std::all_of(pool.inUse.begin(), pool.inUse.end(), isHeld)) continue;
        // Moves the held nodes to the front, so the released ones form a single tail that is
        // copied to the free list and then cut off.
        const auto released = std::stable_partition(pool.inUse.begin(), pool.inUse.end(), isHeld);
        pool.free.insert(pool.free.end(), released, pool.inUse.end());
        pool.inUse.erase(released, pool.inUse.end());
    }
}

Handle<Node> VQCCBCache::LoadCCB(const std::string& path) {
    // The path is the key just as given, so "a" and "a.ccbi" have separate pools although they
    // read the same layout.
    NodeCacheListPair& pool = Pools()[path];
    // Guarantees that back() has an element. The reference `pool` stays valid, as a std::map does
    // not move its entries.
    if (pool.free.empty()) PreLoadCCB(path, 1);
    const Handle<Node> node = pool.free.back();
    pool.free.pop_back();
    pool.inUse.push_back(node);
    Restart(*node);
    return node;
}

void VQCCBCache::PreLoadCCB(const std::string& path, int count) {
    for (int i = 0; i < count; ++i) Pools()[path].free.push_back(Read(path));
}

void VQCCBCache::ClearCache() {
    // Nodes in use stay listed and return to the free list once released; Finalize() drops both
    // lists.
    for (auto& [path, pool] : Pools()) pool.free.clear();
}

Handle<Node> VQCCBCache::Read(const std::string& path) {
    const std::string ending = ".ccbi";
    // The length is compared first, because the unsigned subtraction would wrap round for a path
    // shorter than the ending.
    const bool hasEnding = path.size() >= ending.size() && path.substr(path.size() - ending.size()) == ending;
    const Handle<Node> node =
        engine::LayoutReader::read(hasEnding ? path : path + ending, engine::Director::instance().visibleSize());
    VQ_CHECK_LAYOUT(node, "szFileName", path, "failed to load ccb!");
    return node;
}
