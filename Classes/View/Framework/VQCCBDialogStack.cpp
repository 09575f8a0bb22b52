// The dialog stack with its dim layer, cache, waiting layer and banner wishes.

#include <algorithm>

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQCustomCCBAnimCallback.h"
#include "Classes/View/Framework/VQDebugLayer.h"
#include "Classes/View/Framework/VQLoaders.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Framework/VQWaitingLayer.h"
#include "Classes/View/VQViewManager.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Director.h"
#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"

using namespace engine;
using Ref = VQCCBDialog::Ref;

namespace {

constexpr int kIdleDimZ = 10;
constexpr int kBottomDialogZ = 1001;
constexpr int kWaitingZ = 1000000;
constexpr int kDebugZ = 1000001;
constexpr Size kDimSize{2500, 2500};
constexpr int kDimOpacity = 180;
constexpr float kDimSeconds = 0.5f;

// What the static methods share. The stack and the cache hold separate handles, so a dialog can be
// in either, both or neither. A null root means that there is no scene.
struct Stage {
    std::vector<Ref> stack;
    std::map<std::string, Ref> cache;
    Handle<Node> root;
    Handle<Node> dim;
    Handle<VQWaitingLayer> waiting;
    int shownAtOnce = 0;  // scopes that push dialogs to be drawn in the frame that builds them
};

Stage& TheStage() {
    return KelImmortal<Stage>();
}

bool IsLandscape() {
    return VQViewManager::GetInstance()->IsLandscape();
}

std::string Language() {
    return VQGameRuntime::GetInstance()->GetSetting()->GetLanguage();
}

// Gives the end iterator for a dialog that is not stacked, so callers make sure that it is before
// they dereference or erase.
std::vector<Ref>::iterator PlaceOf(const VQCCBDialog* dialog) {
    std::vector<Ref>& stack = TheStage().stack;
    return std::find_if(stack.begin(), stack.end(), [dialog](const Ref& entry) { return entry.get() == dialog; });
}

// Dialogs lie two apart, which leaves the dim layer a place just below the top one.
void AssignZOrders() {
    // Two stacked dialogs get 1001 and 1003, with the dim layer at 1002. With an empty stack the
    // dim layer goes to 998, below the place of the first dialog.
    int z = kBottomDialogZ - 2;
    for (const Ref& dialog : TheStage().stack) {
        z += 2;
        if (dialog->zOrder() != z) dialog->setZOrder(z);
    }
    TheStage().dim->setZOrder(z - 1);
}

void FadeDimIn(bool visible) {
    Node& dim = *TheStage().dim;
    // A fade-out still running would end by hiding the layer under the new dialog.
    dim.stopAllActions();
    dim.setOpacity(0);
    dim.setVisible(visible);
    dim.run(act::fadeTo(kDimSeconds, kDimOpacity));
}

void FadeDimOut() {
    Node& dim = *TheStage().dim;
    dim.stopAllActions();
    dim.run(act::sequence({act::fadeTo(kDimSeconds, 0), act::hide()}));
}

void PlaceDebugLayer() {
    const Size root = TheStage().root->size();
    if (VQDebugLayer* debug = VQDebugLayer::GetInstance()) debug->setPosition({root.width, root.height / 2});
}

void ForEachCached(void (VQCCBDialog::*hook)()) {
    // Hooks may load or remove dialogs, which changes the cache. The loop walks a copy, whose
    // handles also keep each dialog alive until its turn.
    for (const auto& [path, dialog] : std::map(TheStage().cache)) (dialog.get()->*hook)();
}

}  // namespace

std::deque<VQCCBDialog::BannerWish> VQCCBDialog::m_stackBannerAd;

// ---- The scene

void VQCCBDialog::Initialize() {
    RegisterLoaders();
    TimelinePlayer::setSoundHandler(VQCustomCCBAnimCallback::PlaySoundFile);
}

void VQCCBDialog::Finalize() {
    TheStage().cache.clear();
    UnregisterLoaders();
    if (TheStage().stack.empty()) return;
    Assert::print_context(__FILE__, __LINE__);
    KelLog(KEL_LOG_WARNING, "Dialog stack is not clean");
}

void VQCCBDialog::InitScene(Node& root) {
    Stage& stage = TheStage();
    stage.root = &root;

    stage.dim = make<ColorLayer>(kBlack);
    stage.dim->setSize(kDimSize);
    stage.dim->setVisible(false);
    root.addChildAt(stage.dim, kIdleDimZ);

    // The waiting layer goes through the cache like a dialog, so the dispatched hooks reach it,
    // but it is not pushed. That is why it gets its z here and not from AssignZOrders.
    stage.waiting = Cast<VQWaitingLayer>(LoadFromFile("WaitingLayer.ccbi", &root, false));
    stage.waiting->setZOrder(kWaitingZ);

    if (VQDebugLayer* debug = VQDebugLayer::GetInstance()) root.addChildAt(debug, kDebugZ);
    PlaceDebugLayer();
}

void VQCCBDialog::FinalScene() {
    for (const auto& [path, dialog] : TheStage().cache) {
        // Callbacks wrapped by WhileOpen compare this count, so those still pending do nothing
        // after the scene has gone. OnPopStack is not called here.
        ++dialog->m_closings;
        dialog->removeFromParent();
    }
    TheStage() = {};
    m_stackBannerAd.clear();
}

Node* VQCCBDialog::GetSceneRoot() {
    return TheStage().root.get();
}

// ---- Reading and the cache

void VQCCBDialog::FailToLoad(const std::string& path) {
    VQPrintFault("szFileName", path);
    VQ_FATAL("error loading target layer");
}

Ref VQCCBDialog::Read(const std::string& path, Size parentSize) {
    KelLog("begin read %s", path.c_str());
    const Ref dialog = LayoutReader::read(path, parentSize).as<VQCCBDialog>();
    KelLog("end read %s", path.c_str());
    if (!dialog) FailToLoad(path);

    dialog->m_layoutPath = path;
    dialog->m_landscape = IsLandscape();
    dialog->SetupRemoveOnDisappear();
    // Stored before AfterCreate, so a lookup of the path from that hook finds this dialog. It also
    // takes the place of an older reading under the same path.
    TheStage().cache[path] = dialog;
    dialog->AfterCreate();
    // Runs after AfterCreate, so that labels added by the hook are registered as well.
    dialog->RegisterLabelRecursive(dialog.get());
    return dialog;
}

Ref VQCCBDialog::LoadFromFile(const std::string& path, Node* parent, bool playDefault) {
    if (!parent) parent = GetSceneRoot();
    VQ_CHECK(parent, "no scene to show %s in", path.c_str());

    Ref dialog = FindCachedDialog(path);
    // A cached dialog is used again only if it is not on its way out and suits the present
    // orientation.
    if (!dialog || dialog->IsSpent() || dialog->NeedToChangeOrientation(IsLandscape())) {
        // A stale dialog that is still stacked is left alone: during a turn, ReplaceWith loads its
        // twin while the old one holds its place in the stack.
        if (dialog && !dialog->IsInActiveStack()) dialog->RemoveFromParentAndCache();
        dialog = Read(path, parent->size());
    }

    parent->addChild(dialog);
    // A kept dialog would otherwise stay as "Disappear" left it.
    if (playDefault || (dialog->m_closings > 0 && !dialog->IsInActiveStack())) dialog->PlayDefaultAnimation();
    dialog->OnLoad();
    return dialog;
}

// On its way out: it would bring the state of its last opening, and be removed in the middle of the next.
bool VQCCBDialog::IsSpent() const {
    // A dialog that was only prepared has a count of 0 and is not spent, so its first push can use
    // it.
    return (m_traits & kRemoveOnDisappear) && m_closings > 0 && !IsInActiveStack();
}

Ref VQCCBDialog::FindCachedDialog(const std::string& path) {
    const auto found = TheStage().cache.find(path);
    return found == TheStage().cache.end() ? nullptr : found->second;
}

void VQCCBDialog::RemoveFromParentAndCache() {
    // The stack, the parent and the cache may each release a handle below; without this one the
    // object could be gone before the last line.
    const Ref alive = this;
    CloseDialog(this);
    // Counted even when CloseDialog found nothing to unstack, so that callbacks of a dialog that
    // was loaded but not pushed lapse too.
    ++m_closings;
    removeFromParent();
    // The path may belong to a newer reading of the layout by now.
    if (s_RemoveOnDisappear && FindCachedDialog(m_layoutPath) == alive) TheStage().cache.erase(m_layoutPath);
}

void VQCCBDialog::DispatchOnFriendChanged() {
    ForEachCached(&VQCCBDialog::OnFriendChanged);
}

void VQCCBDialog::DispatchOnLoginSuccess() {
    ForEachCached(&VQCCBDialog::OnLoginSuccess);
}

// ---- Pushing and popping

void VQCCBDialog::PushDialog(const Ref& dialog, bool withDim) {
    // A second push of a stacked dialog does nothing: it neither moves to the top nor gets its
    // hooks called.
    if (dialog->IsInActiveStack()) return;
    if (!dialog->parent()) GetSceneRoot()->addChild(dialog);

    // Built in this frame and painted in the next, while what it covers stays in sight. One that covers nothing takes
    // the place of what was there, which then stays in sight as it was.
    const Ref covered = GetTopDialog();
    if (TheStage().shownAtOnce == 0) {
        dialog->drawFromNextFrame();
        if (!covered) engine::Director::instance().keepPictureWhileHeld();
    }
    if (covered) {
        // The covered dialog is told while it is still the top of the stack, since the new one is
        // added only further down.
        covered->OnEnableInput(false);
        covered->OnLostTop();
    }
    dialog->OnEnableInput(true);
    // Listeners find the stack still empty.
    if (!covered) VQGameEvent(VQ_GAME_EVENT_DIALOG_FIRST_PUSH).Dispatch();
    // Must come before AssignZOrders, which gives a z only to stacked dialogs, and before
    // OnPushStack, where the dialog can already count as the top one.
    TheStage().stack.push_back(dialog);
    AssignZOrders();
    FadeDimIn(withDim && dialog->m_dimWanted);

    dialog->showBannerAdWhenPushStack();
    dialog->OnPushStack();
    dialog->TranslateDialog(Language());
    PlayInterfaceSound(dialog->GetOpenSound());
}

VQCCBDialog::ShownAtOnce::ShownAtOnce() {
    // A count rather than a flag, so that nested scopes work: the inner one's end leaves the outer
    // one in force.
    ++TheStage().shownAtOnce;
}

VQCCBDialog::ShownAtOnce::~ShownAtOnce() {
    --TheStage().shownAtOnce;
}

Ref VQCCBDialog::PushDialog(const std::string& path, Node* parent) {
    const Ref dialog = LoadFromFile(path, parent, false);
    PushDialog(dialog, true);
    return dialog;
}

Ref VQCCBDialog::PushDialog(const std::string& portraitFile, const std::string& landscapeFile, Node* parent) {
    const Ref dialog = PushDialog(OrientedFile(portraitFile, landscapeFile), parent);
    // The names are set after the push, so OnPushStack can't rely on them. Without a landscape
    // file the portrait one serves both ways, and a turn reads it afresh; a dialog pushed by a
    // single path has no names and stays through the turn.
    dialog->m_portraitFile = portraitFile;
    dialog->m_landscapeFile = landscapeFile.empty() ? portraitFile : landscapeFile;
    return dialog;
}

void VQCCBDialog::Prepare(const std::string& portraitFile, const std::string& landscapeFile) {
    const std::string& path = OrientedFile(portraitFile, landscapeFile);
    // The result has no parent and is not stacked. If the device turns before the push,
    // LoadFromFile drops it and reads the layout again.
    if (GetSceneRoot() && !FindCachedDialog(path)) Read(path, GetSceneRoot()->size());
}

// Returns a reference to one of its arguments, so the result must not outlive them.
const std::string& VQCCBDialog::OrientedFile(const std::string& portraitFile, const std::string& landscapeFile) {
    return IsLandscape() && !landscapeFile.empty() ? landscapeFile : portraitFile;
}

Ref VQCCBDialog::TryPopup(const std::string& path) {
    // Without this test, a missing scene would fail the check in LoadFromFile instead of giving
    // null.
    if (!GetSceneRoot()) return nullptr;
    return PushDialog(path, GetTopDialog() ? GetTopDialog()->parent() : nullptr);
}

Ref VQCCBDialog::PopDialog() {
    const Ref popped = GetTopDialog();
    if (!popped) return nullptr;
    popped->OnEnableInput(false);
    // Must precede Unstack, whose OnPopStack hook may push another dialog; the last banner wish
    // would then belong to that one.
    popped->hideBannerAdWhenPopStack();
    popped->Unstack();

    if (const Ref top = GetTopDialog()) {
        // Under a screen that covers it, the dim layer would only cost a fill in every frame.
        if (TheStage().stack.size() == 1 && !top->m_dimWanted) TheStage().dim->setVisible(false);
        top->OnEnableInput(true);
        top->OnResumeTop();
    } else {
        FadeDimOut();
        VQGameEvent(VQ_GAME_EVENT_DIALOG_STACK_EMPTY).Dispatch();
    }
    PlayInterfaceSound(popped->GetOpenClose());
    return popped;
}

void VQCCBDialog::CloseDialog(VQCCBDialog* dialog) {
    if (!dialog || !dialog->IsInActiveStack()) return;
    if (dialog->IsTopDialog()) {
        PopDialog();
    } else {
        // Wishes lie in the order of the stack, so the lowest of three dialogs has wish 0. The
        // index has to be worked out before Unstack, while the dialog still has a place. Closing
        // below the top changes neither the banner shown nor the top dialog.
        m_stackBannerAd.erase(m_stackBannerAd.begin() + (PlaceOf(dialog) - TheStage().stack.begin()));
        dialog->Unstack();
    }
}

void VQCCBDialog::Unstack() {
    const Ref alive = this;
    // Raised before the hook, so WhileOpen callbacks have already lapsed when OnPopStack runs.
    ++m_closings;
    OnPopStack();
    // Asked again because OnPopStack may itself have closed this dialog, and erasing the end
    // iterator is undefined.
    if (IsInActiveStack()) TheStage().stack.erase(PlaceOf(this));
    AssignZOrders();
}

// With three dialogs and a count of 1, the upper two go and the lowest stays. A count of 0 empties
// the stack.
void VQCCBDialog::PopAndRemoveTillLevel(int count) {
    while (GetTopDialog() && static_cast<int>(TheStage().stack.size()) > count) PopDialog()->RemoveFromParentAndCache();
}

VQCCBDialog* VQCCBDialog::GetTopDialog() {
    return TheStage().stack.empty() ? nullptr : TheStage().stack.back().get();
}

const std::vector<Ref>& VQCCBDialog::GetDialogStack() {
    return TheStage().stack;
}

bool VQCCBDialog::IsInActiveStack() const {
    return PlaceOf(this) != TheStage().stack.end();
}

void VQCCBDialog::TranslateToLanguage(const std::string& language) {
    // Only stacked dialogs are translated here; the others in the cache get the current language
    // when they are pushed.
    for (const Ref& dialog : std::vector(TheStage().stack)) dialog->TranslateDialog(language);
}

// ---- Turning

void VQCCBDialog::ChangeToOrientation(bool landscape) {
    Stage& stage = TheStage();
    if (!stage.root) return;
    // The copy keeps the loop valid while entries are replaced, and holds each old dialog until
    // its replacement is finished. Hooks may close dialogs that are still to come, hence the test
    // for the stack.
    for (const Ref& dialog : std::vector(stage.stack)) {
        if (!dialog->IsInActiveStack() || !dialog->NeedToChangeOrientation(landscape)) continue;
        const std::string file = dialog->GetOrientatinFileName(landscape);
        if (file.empty()) {
            dialog->KeepThroughTurn(landscape);
        } else {
            dialog->ReplaceWith(file);
        }
    }
    // Not in the stack, so the loop has not reached it.
    stage.waiting->KeepThroughTurn(landscape);
    PlaceDebugLayer();
}

void VQCCBDialog::KeepThroughTurn(bool landscape) {
    // Otherwise the next load of this dialog would take it for one of the wrong orientation and
    // read it again.
    m_landscape = landscape;
    InitWithNewRootSize(GetSceneRoot()->size());
    // Dialogs must go on hearing the key from the bottom up, or one press would close two.
    if (isBackKeyEnabled()) {
        setBackKeyEnabled(false);
        setBackKeyEnabled(true);
    }
}

void VQCCBDialog::ReplaceWith(const std::string& file) {
    // Callbacks of the old dialog lapse here and don't pass to the twin.
    ++m_closings;
    detach();
    const Ref twin = LoadFromFile(file, nullptr, true);
    twin->m_portraitFile = m_portraitFile;
    twin->m_landscapeFile = m_landscapeFile;
    twin->setZOrder(zOrder());
    // The twin is not stacked yet, so the old dialog is asked whether it is on top; its place is
    // overwritten just below.
    twin->OnEnableInput(IsTopDialog());
    *PlaceOf(this) = twin;
    twin->InitWithLastDialog(*this);
    twin->TranslateDialog(Language());
    // Comes after the twin has taken the stack place, so CloseDialog finds nothing to pop: no
    // sound, no pop hook, and the banner wish stays for the twin. If both use the same path, the
    // cache entry is already the twin's and is kept.
    RemoveFromParentAndCache();
}

// ---- The layers above the stack

void VQCCBDialog::ShowWaitingLayer() {
    // Null before InitScene and after FinalScene, when the call does nothing.
    if (TheStage().waiting) TheStage().waiting->Show();
}

void VQCCBDialog::HideWaitingLayer() {
    if (TheStage().waiting) TheStage().waiting->Hide();
}

bool VQCCBDialog::IsShowWaitingLayer() {
    return TheStage().waiting && TheStage().waiting->isVisible();
}

void VQCCBDialog::UpdateWaitingLayer(float dt) {
    if (IsShowWaitingLayer()) TheStage().waiting->CountVisibleTime(dt);
}

void VQCCBDialog::ShowDebugLayer() {
    if (VQDebugLayer* debug = VQDebugLayer::GetInstance()) debug->setVisible(true);
}

// ---- The banner ad, which follows the top dialog's wish

void VQCCBDialog::showBannerAdWhenPushStack() {
    if (!m_stackBannerAd.empty()) tryHideBannerAd();
    // The wish is recorded at the push. When the dialog comes back to the top, this record is used
    // and the hooks are not asked again.
    m_stackBannerAd.push_back({landscapeBannerAdSupported(), portraitBannerAdSupported()});
    tryShowBannerAd(m_stackBannerAd.back().landscape, m_stackBannerAd.back().portrait);
}

void VQCCBDialog::hideBannerAdWhenPopStack() {
    tryHideBannerAd();
    if (!m_stackBannerAd.empty()) m_stackBannerAd.pop_back();
    // The wish below belongs to the dialog that is about to be on top again.
    if (!m_stackBannerAd.empty()) tryShowBannerAd(m_stackBannerAd.back().landscape, m_stackBannerAd.back().portrait);
}

void VQCCBDialog::tryShowBannerAd(bool landscape, bool portrait) {
    // Only showing depends on this permission. Hiding does not, so a banner already up can go even
    // after the permission has been lost.
    if (!VQGameRuntime::GetInstance()->CanShowBannerAd()) return;
    KelSDKUtil::getInstance()->ShowBannerAdByAdmob(landscape, portrait);
}

void VQCCBDialog::tryHideBannerAd() {
    KelSDKUtil::getInstance()->HideBannerAdByAdmob();
}
