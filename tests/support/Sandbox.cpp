/*
 * Picks SDL's dummy audio driver and points the engine's file lookup at the built assets and a
 * temporary folder.
 */
#include "tests/support/Sandbox.h"

#include <cstdlib>

#include "engine/platform/Files.h"

namespace test {

Sandbox::Sandbox() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Files::setAssetRoot(buildDir() / "assets");
    engine::Files::setSearchPaths({"respub", "data-origin", "respub-theme"});
    engine::Files::setWritableFolder(path());
}

}  // namespace test
