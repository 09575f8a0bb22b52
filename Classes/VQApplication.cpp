/*
 * Takes the application from launch to termination. The constructor sets the search paths;
 * onLaunch fits the design size to the frame, sets up layouts, audio, settings and dialogs, and
 * then runs the first scene. Going to the background stops animation and music and tells the game
 * runtime, coming back undoes this, and termination pops dialogs.
 */
#include "Classes/VQApplication.h"

#include <algorithm>
#include <utility>

#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Framework/VQCCBCache.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/GameScene.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

namespace {

// The least design size; DesignSize only ever lengthens one side of it.
constexpr float kDesignWidth = 320;
constexpr float kDesignHeight = 480;
constexpr float kFrameInterval = 1.0F / 60;

// Each name is both the key of a sound and, with ".ogg" added, its file.
constexpr const char* kSounds[] = {
    "switch_theme",
    "1_button",
    "2_ui_open",
    "3_ui_close",
    "4_theme",
    "5_switch",
    "6_error",
    "7_success",
    "8_tableau",
    "9_waste",
    "10_collect_hit",
    "11_chips",
    "12_crystal",
    "13_wheel",
    "14_fail",
    "15_level_up",
    "16_collect_chips",
    "17_more_flip",
    "18_shuffle",
    "19_freecard",
    "20_select_bet",
    "21_all_collect",
    "22_wheel_pin",
    "23_wheel_stop",
    "24_get_exp",
    "25_shake_card",
    "26_new_game",
    "27_scratcher_scrape",
    "28_scratcher_circle",
    "29_scratcher_fly",
    "30_scratcher_compute",
    "31_scratcher_coins_rush",
    "33_scratcher_show",
    "34_quest_chestopen",
    "35_quest_starbling",
    "36_quest_toaster",
    "37_all_clear_classic",
};

// The design size, stretched along one side to the frame's shape.
engine::Size DesignSize(engine::Size frame) {
    // A 1080 x 1920 frame has the ratio 0.5625, so the width stays 320 and the height grows to
    // about 569; for 768 x 1024 it is 0.75, so the width grows to 360 and the height stays 480.
    // Both sides of the frame must be above zero.
    const float ratio = frame.width / frame.height;
    return {std::max(kDesignWidth, kDesignHeight * ratio), std::max(kDesignHeight, kDesignWidth / ratio)};
}

void RegisterAudio() {
    VQAudioManager::AddMusic("background_vegas", "background_vegas.ogg");
    if (isGameVersionFairClassic()) VQAudioManager::AddMusic("background_classic", "background_classic.ogg");
    // The std::string is what lets + join the name and the ending; two plain C strings cannot be
    // added.
    for (const std::string name : kSounds) VQAudioManager::AddSound(name, name + ".ogg");
}

}  // namespace

VQApplication::VQApplication() {
    engine::Files::setSearchPaths({"respub", "data-origin", "respub-theme"});
}

bool VQApplication::onLaunch() {
    engine::Director& director = engine::Director::instance();
    director.setDesignResolution(DesignSize(director.frameSize()), engine::ResolutionPolicy::ShowAll);
    director.setFrameInterval(kFrameInterval);

    VQCCBCache::Initialize();
    VQAudioManager::Initialize();
    RegisterAudio();
    VQGameRuntime::GetInstance()->GetSetting()->Apply();
    VQCCBDialog::Initialize();
    // Comes last, since the scene may draw on all that is set up above.
    director.runScene(GameScene::scene());
    return true;
}

// The text face in its three weights and the display face in bold and black, as the layouts' styles name them.
std::vector<engine::TextStyle> VQApplication::usualTextStyles() const {
    constexpr std::pair<const char*, int> kFaces[] = {
        {"Lato", 400}, {"Lato", 700}, {"Lato", 900}, {"Roboto Slab", 700}, {"Roboto Slab", 900}};
    std::vector<engine::TextStyle> usual;
    for (const auto& [font, weight] : kFaces) {
        usual.emplace_back().font = font;
        usual.back().weight = weight;
    }
    return usual;
}

void VQApplication::onEnterBackground() {
    engine::Director::instance().stopAnimation();
    VQGameRuntime::GetInstance()->DidEnterBackground();
    VQAudioManager::PauseMusic();
}

void VQApplication::onEnterForeground() {
    engine::Director::instance().startAnimation();
    VQGameRuntime::GetInstance()->WillEnterForeground();
    VQAudioManager::ResumeMusic();
}

// A bonus game or a video's reward pays as it leaves the stack.
void VQApplication::onTerminate() {
    // The dialogs are popped and not left to end with the process, or a reward still owed would go
    // unpaid.
    VQCCBDialog::PopAndRemoveTillLevel(1);
}
