/*
 * Opens a screen at each chosen size, saves its picture and checks its buttons and the engine's
 * warnings. Warnings are gathered by a global observer and handed out once, so each round sees
 * those since the previous take. Each round also removes the dialogs it opened, which lets the
 * next one start from the same stack.
 */
#include "tests/support/Gallery.h"

#include <cstdlib>
#include <mutex>
#include <sstream>
#include <utility>

#include <gmock/gmock.h>

#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Widgets/ScrollView.h"
#include "Classes/View/Widgets/VQStepScrollNode.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "libKelSDK/core/KelString.h"
#include "tests/support/Paths.h"

using namespace engine;

namespace test {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr const char* kSizes = "320x480 1024x768";
#else
constexpr const char* kSizes = "320x480 1080x2340 1024x768 1920x1080";
#endif
constexpr float kEdgeTolerance = 1;

// Listens from the start of the process, since a missing picture is reported only once.
struct Warnings {
    Warnings() {
        // The lock is needed because a warning may be raised on another thread while a test takes
        // the list.
        observeWarnings([this](const std::string& warning) {
            const std::lock_guard lock(mutex);
            lines.push_back(warning);
        });
    }
    ~Warnings() { observeWarnings(nullptr); }

    std::mutex mutex;
    std::vector<std::string> lines;
} g_warnings;

// A flavour that is held in one orientation is shown only in that.
std::vector<std::pair<int, int>> sizes() {
    const char* chosen = std::getenv("GALLERY_SIZES");
    std::istringstream text(chosen ? chosen : kSizes);
    std::vector<std::pair<int, int>> sizes;
    const VQ_ORIENTATION_MODE mode = VQVersionConfig::s_config.orientationMode;
    char separator = 0;
    // Reads "320x480" as number, character, number, and ends at the first entry that does not
    // parse.
    for (int width = 0, height = 0; text >> width >> separator >> height;) {
        // Compares the shape of the size with the game's present orientation: in portrait,
        // 1024x768 counts as turned and is kept only if the game follows the device.
        const bool turned = (width > height) != navigator().IsLandscape();
        if (mode == VQ_ORIENTATION_FOLLOW_DEVICE || !turned) sizes.emplace_back(width, height);
    }
    return sizes;
}

std::filesystem::path pictureFile(const std::string& variant, const std::string& size) {
    constexpr const char* kFlavours[] = {"lobby", "classic", "basic", "basic-landscape"};
    const auto folder = buildDir() / "screens" / kFlavours[static_cast<int>(VQVersionConfig::s_config.flavour)];
    std::filesystem::create_directories(folder);
    // Taken from the dialog on top at this moment, so the screen must already be open. An empty
    // variant adds no hyphen of its own.
    const std::string layout = std::filesystem::path(topDialog().GetLayoutPath()).stem();
    return folder / (layout + (variant.empty() ? "" : "-" + variant) + "-" + size + ".png");
}

bool canScroll(const Node* node) {
    // Looks at the node itself and then at its ancestors; the null parent above the root fails
    // both casts and ends the recursion with false.
    if (dynamic_cast<const ScrollView*>(node) || dynamic_cast<const VQStepScrollNode*>(node)) return true;
    return node && canScroll(node->parent());
}

bool isOnScreen(const Node& node) {
    const Vec2 margin{kEdgeTolerance, kEdgeTolerance};
    const Rect screen = Rect::between(-margin, Director::instance().visibleSize().extent() + margin);
    const Rect box = node.worldBounds();
    // Two opposite corners are enough for an upright box. The tolerance lets a button stick out by
    // up to one unit.
    return screen.contains(box.origin) && screen.contains({box.right(), box.top()});
}

}  // namespace

std::vector<std::string> takeWarnings() {
    // Lets pending audio work deliver its warnings first. Waiting with the lock held could block,
    // since the observer needs the same mutex.
    Audio::instance().waitUntilIdle();
    const std::lock_guard lock(g_warnings.mutex);
    return std::exchange(g_warnings.lines, {});
}

std::vector<std::string> buttonFaults(const Node& root) {
    std::vector<std::string> faults;
    root.forEachDescendant([&](const Node& node) {
        const auto* button = dynamic_cast<const Button*>(&node);
        if (!button || !isSeen(node)) return;
        const Vec2 center = node.worldBounds().center();
        const std::string name = FormatStr("\"%s\" at %.0f %.0f", button->selector().c_str(), center.x, center.y);
        if (!button->hasHandler()) faults.push_back(name + " has no handler");
        // A button inside a scrolling area may lie outside the screen, because the user can bring
        // it into view.
        if (!canScroll(&node) && !isOnScreen(node)) faults.push_back(name + " is off the screen");
    });
    return faults;
}

void gallery(Game& game, const std::function<void()>& open, const GalleryOptions& options) {
    for (const auto& [width, height] : sizes()) {
        const std::string size = FormatStr("%dx%d", width, height);
        SCOPED_TRACE("at " + size);
        game.resize(width, height);
        // Measured before `open` adds its dialogs, as the level to which the stack is cut back at
        // the end of the round.
        const int depth = static_cast<int>(VQCCBDialog::GetDialogStack().size());

        open();
        options.seconds ? game.run(*options.seconds) : settle(game);
        game.savePng(pictureFile(options.variant, size));
        // These checks do not end the function when they fail, so the dialogs are still removed
        // and the remaining sizes still run.
        EXPECT_THAT(buttonFaults(topDialog()), testing::IsEmpty()) << topLayout();
        EXPECT_THAT(takeWarnings(), testing::IsEmpty()) << topLayout();
        VQCCBDialog::PopAndRemoveTillLevel(depth);
    }
}

}  // namespace test
