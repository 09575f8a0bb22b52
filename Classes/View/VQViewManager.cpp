/*
 * Carries the game from the loading screen to its first screen and keeps the layout matched to the
 * frame. Update() compares the frame size with the last one fitted and, once login has ended and
 * the ad wait is over, calls TryStartGame(), which picks the first screen by game flavour. Turns
 * and resizes both go through FitToFrame() before dialogs and popups are laid out again, since
 * they depend on the root's new size. SetRootNode() has to come before anything that uses the
 * root, and m_landscape is the orientation shared by all these steps.
 */
#include "Classes/View/VQViewManager.h"

#include <algorithm>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/VQPopupManager.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelLog.h"

using namespace engine;

namespace {

// In seconds. The configured wait is stored, so an absurd one would lock the player out at every start.
constexpr int kLongestAdWait = 20;
constexpr Size kPortraitDesign{320, 480};
constexpr Size kLandscapeDesign{480, 320};

bool FollowsDevice() {
    return VQVersionConfig::s_config.orientationMode == VQ_ORIENTATION_FOLLOW_DEVICE;
}

// The smallest size of the frame's shape that holds the design.
void SetDesignResolution(Size design) {
    Director& director = Director::instance();
    // Just one side of the design grows. For the 320 x 480 design, a 1080 x 1920 frame has ratio
    // 0.5625, below 0.667, and gives about 320 x 569; a 1536 x 2048 frame has 0.75 and gives 360 x
    // 480. The height must not be zero, which FitToFrame() checks first.
    const float ratio = director.frameSize().width / director.frameSize().height;
    if (ratio > design.width / design.height) {
        director.setDesignResolution({ratio * design.height, design.height}, ResolutionPolicy::FixedWidth);
    } else {
        director.setDesignResolution({design.width, design.width / ratio}, ResolutionPolicy::FixedHeight);
    }
}

}  // namespace

VQViewManager* VQViewManager::GetInstance() {
    // The lambda runs on the first call only, so the listeners are registered once. Initialize()
    // must not call GetInstance() itself, as that would re-enter this static's initialization.
    static VQViewManager* const instance = [] {
        VQViewManager& navigator = KelImmortal<VQViewManager>();
        navigator.Initialize();
        return &navigator;
    }();
    return instance;
}

VQViewManager::VQViewManager() : m_popupManager(std::make_unique<VQPopupManager>()), m_landscape(IsDeviceLandscape()) {}

// Defined here because unique_ptr needs the complete VQPopupManager to delete it, and the header
// only declares that class.
VQViewManager::~VQViewManager() = default;

bool VQViewManager::Initialize() {
    if (VQVersionConfig::s_config.online) {
        // A failed or timed-out login ends the wait as well as a successful one; only the flag
        // passed on differs.
        for (const int id : {VQ_GAME_EVENT_LOGIN_SUCCEEDED, VQ_GAME_EVENT_LOGIN_FAILED, VQ_GAME_EVENT_LOGIN_TIMEOUT}) {
            ListenOnEvent(id, [this, id](const KelEvent&) { OnLoginEnded(id == VQ_GAME_EVENT_LOGIN_SUCCEEDED); });
        }
    }
    if (FollowsDevice()) ListenOnEvent(VQ_GAME_EVENT_RENDERER_INIT, [this](const KelEvent&) { CheckOrientation(); });
    ListenOnEvent(VQ_GAME_EVENT_ROUND_END_DONE, [this](const KelEvent&) { m_popupManager->PopUpWhenEnterHome(); });
    return true;
}

void VQViewManager::SetRootNode(Handle<Node> root) {
    m_root = std::move(root);
    // The parameter has been moved from, so the member is used. The root must not be null. An
    // earlier FitToFrame() could not size it, hence the call below.
    m_popupManager->Init(*m_root);
    FitToFrame();
}

void VQViewManager::Update(float) {
    if (Director::instance().frameSize() != m_fittedFrame) OnFrameResized();
    if (!m_autoStartDone && IsLoadingOver()) {
        TryStartGame();
        m_autoStartDone = true;
    }
}

// ---- The first screen

void VQViewManager::ShowLoading() {
    const VQCCBDialog::ShownAtOnce atOnce;
    VQCCBDialog::Push("Loading.ccbi", "Loading_w.ccbi");
}

void VQViewManager::setStartLoadAdTime() {
    m_adWaitStart = Clock::wallSeconds();
}

void VQViewManager::OnLoginEnded(bool succeeded) {
    m_loginEnded = true;
    // Before the start it is enough to note that login has ended, because TryStartGame() copies
    // the profile's values itself. A success that arrives later has to refresh counters that are
    // already on screen.
    if (!succeeded || !m_started) return;
    RefreshViewValues();
    VQGameRuntime::GetInstance()->CheckNewVersion();
}

bool VQViewManager::IsLoadingOver() const {
    // Zero means that setStartLoadAdTime() has not been called yet. After that the shorter wait
    // wins: with a configured 5 the loading ends at 6 seconds, with a configured 60 at 21, because
    // both comparisons are strict.
    if (!m_loginEnded || m_adWaitStart == 0) return false;
    const std::time_t elapsed = Clock::wallSeconds() - m_adWaitStart;
    // A clock that was set back must not hold the player on the loading screen.
    return elapsed < 0 || elapsed > kLongestAdWait ||
           elapsed > VQGameRuntime::GetInstance()->GetDynConfig()->getLoadingAdTimeout();
}

void VQViewManager::TryStartGame() {
    if (m_started) return;
    // The first screen, its popups and the opening ad each save the profile: one commit for all of them.
    const VQDBBatch batch;
    const VQCCBDialog::ShownAtOnce atOnce;
    VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    runtime.BeforEnterGame();
    CopyValuesFromProfile();
    if (const auto loading = VQCCBDialog::PopDialog()) loading->RemoveFromParentAndCache();
    m_started = true;
    // Set directly instead of through CheckOrientation(), which returns early when the orientation
    // is unchanged; the layout has to run here in either case, before the first screen is pushed.
    m_landscape = IsDeviceLandscape();
    OnDeviceOrientationChange();

    ShowFirstScreen();
    // Once the first screen is drawn, so that its own reads come first: by the time the player opens another, its
    // files are in memory.
    engine::Director::instance().post(engine::Files::readAheadAssets);
    runtime.TryShowAd(true, "game_start", [](bool) { KelLog("show ad when start game"); });
    runtime.PlayMusicForMode(runtime.GetUserData()->GetPlayingMode());
    VQCCBDialog::ShowDebugLayer();
    runtime.AfterEnterGame();
}

void VQViewManager::ShowFirstScreen() {
    VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    if (isGameVersionFairClassic()) {
        // Registered before the early return below, so that it also works when a saved level is
        // resumed. That return skips the home screen, the welcome and the popups.
        ListenOnEvent(VQ_GAME_EVENT_TASK_LIST_CHANGED,
                      [this](const KelEvent&) { m_popupManager->ShowTaskLastReward(); });
        if (runtime.RetriveLastLevel()) return ShowGameLayer(runtime.GetCurrentLevel(), false);
        ShowHomeLayer();
        ShowWelcomeOnce();
        m_popupManager->PopUpWhenEnterHome();
    } else if (isGameVersionFairOrigin()) {
        ShowLobbyLayer();
        m_popupManager->PopUpWhenEnterHome();
    } else if (isBasic()) {
        if (runtime.RetriveLastLevel()) {
            ShowGameLayer(runtime.GetCurrentLevel(), false);
        } else {
            runtime.StartBasicGame();
        }
        ShowWelcomeOnce();
    }
}

void VQViewManager::ShowWelcomeOnce() {
    if (!VQGameRuntime::GetInstance()->GetSetting()->GetWelcomeShown() && FollowsDevice()) ShowWelcomeLayer();
}

// ---- Orientation and size

void VQViewManager::CheckOrientation() {
    // Past this line the orientation is known to differ, so flipping the field is enough. A turn
    // noticed in the background is not applied by this call.
    if (!m_root || VQGameRuntime::GetInstance()->getIsGameInBackgroud() || IsDeviceLandscape() == m_landscape) return;
    m_landscape = !m_landscape;
    OnDeviceOrientationChange();
}

void VQViewManager::OnDeviceOrientationChange() {
    // The device may report a turn before the surface has its new size.
    const Size frame = Director::instance().frameSize();
    // minmax returns references to its arguments, so the frame size must stay in a named local. In
    // landscape, a frame still reported as 1080 x 1920 is set to 1920 x 1080.
    const auto [narrow, wide] = std::minmax(frame.width, frame.height);
    Director::instance().setFrameSize(m_landscape ? Size{wide, narrow} : Size{narrow, wide});
    FitToFrame();
    DoOrientationChange(m_landscape);
}

void VQViewManager::DoOrientationChange(bool) {
    VQCCBDialog::ChangeToOrientation(m_landscape);
    m_popupManager->ChangeOrientation(m_landscape);
}

// A window can change its shape without turning.
void VQViewManager::OnFrameResized() {
    if (FollowsDevice()) CheckOrientation();
    // Needed even after CheckOrientation(), which does nothing when the shape changed without a
    // turn. The dialogs below read the root's size, so it must be fitted first; the loop walks a
    // copy of the stack, so changes to the stack cannot disturb it.
    FitToFrame();
    for (const auto& dialog : std::vector(VQCCBDialog::GetDialogStack())) dialog->InitWithNewRootSize(m_root->size());
    m_popupManager->ChangeOrientation(m_landscape);
}

void VQViewManager::FitToFrame() {
    // Recorded even for an empty frame, otherwise Update() would report a resize on each tick
    // until the size became valid. The design resolution is then set before visibleSize() is read
    // for the root.
    m_fittedFrame = Director::instance().frameSize();
    if (m_fittedFrame.width <= 0 || m_fittedFrame.height <= 0) return;
    SetDesignResolution(m_landscape ? kLandscapeDesign : kPortraitDesign);
    if (m_root) m_root->setSize(Director::instance().visibleSize());
}

// ---- Around the stack

void VQViewManager::PopAndRemoveTillOne() {
    VQCCBDialog::PopAndRemoveTillLevel(1);
}

void VQViewManager::TransactionRaiseOn() {
    // The count changes inside the log call's argument, so the line cannot be dropped as mere
    // logging. Calls nest: on, on, off, off gives 1, 2, 1, 0, showing the layer at the first and
    // hiding it at the last.
    KelLog("%s, TransactionCount Changed: %d xxx", __func__, ++m_transactionCount);
    if (m_transactionCount != 1) return;
    VQCCBDialog::ShowWaitingLayer();
    KelLog("%s, TransactionCount From 0 -> 1, ShowWaitingLayer", __func__);
}

void VQViewManager::TransactionRaiseOff() {
    // A surplus call is ignored, so the count cannot go negative and swallow the next
    // TransactionRaiseOn().
    if (m_transactionCount == 0) return;
    KelLog("%s, TransactionCount Changed: %d xxx", __func__, --m_transactionCount);
    if (m_transactionCount != 0) return;
    VQCCBDialog::HideWaitingLayer();
    KelLog("%s, TransactionCount From 1 -> 0, HideWaitingLayer", __func__);
}

void VQViewManager::TranslateToLanguage(const std::string& language) {
    VQCCBDialog::TranslateToLanguage(language);
}
