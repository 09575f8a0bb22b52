// The gallery: opens a screen at each size, checks it, and keeps its picture in <build folder>/screens/FLAVOUR.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tests/support/Screens.h"

namespace test {

struct GalleryOptions {
    // Tells a further state of one layout apart: LAYOUT-variant-WxH.png.
    std::string variant;
    // How long the game runs before the picture; without it, until the scene has settled.
    std::optional<double> seconds;
};

// For each size: resizes the device, calls `open`, writes LAYOUT-WxH.png after the top dialog's layout, and removes
// the dialogs that `open` added. The test fails on any engine warning since its start (a missing member, timeline,
// image or sound) and on a button of the top dialog that is off the screen or has no handler.
//
// GALLERY_SIZES="320x480 1920x1080" in the environment chooses other sizes.
void gallery(Game& game, const std::function<void()>& open, const GalleryOptions& options = {});

// What is wrong with the buttons that can be seen below `root`.
std::vector<std::string> buttonFaults(const engine::Node& root);
// The engine's warnings since the last call.
std::vector<std::string> takeWarnings();

}  // namespace test
