// A pool of small layouts that come and go often, such as flying icons.
#pragma once

#include <string>

#include "engine/base/Handle.h"

namespace engine {
class Node;
}

class VQCCBCache {
public:
    static bool Initialize();
    static void Finalize();
    // Takes back the nodes that nothing else holds any more.
    static void Update(float dt);

    // A node with its autoplay timelines and particles restarted. A used one keeps its last place, scale and look.
    static engine::Handle<engine::Node> LoadCCB(const std::string& path);
    static void PreLoadCCB(const std::string& path, int count);
    // Forgets the nodes that are not in use.
    static void ClearCache();

    // Reads a layout past the pool; ".ccbi" may be left out. A bad layout ends the process.
    static engine::Handle<engine::Node> Read(const std::string& path);
};
