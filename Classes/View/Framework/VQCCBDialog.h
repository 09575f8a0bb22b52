// The base of every screen and dialog, and the process-wide stack of the open ones. docs/screens.md shows its use.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Classes/View/Framework/VQLayoutOwner.h"
#include "engine/scene/Layer.h"

class VQCCBDialog : public engine::Layer, public VQLayoutOwner {
public:
    using Ref = engine::Handle<VQCCBDialog>;
    using TextParameters = std::map<std::string, std::string>;

    // For the constructor, joined with |.
    enum Trait : unsigned {
        kRemoveOnDisappear = 1,  // leaves the cache after "Disappear", so that each opening reads the layout afresh
        kNoDim = 2,
        kPortraitBanner = 4,
        kLandscapeBanner = 8,
    };

    static constexpr const char* kDefaultTimeline = "Default Timeline";
    static constexpr const char* kAppear = "Appear";
    static constexpr const char* kDisappear = "Disappear";
    // Tags for labels in layouts.
    static constexpr int kUntranslatedTag = 70001;
    static constexpr int kFixedSizeTag = 80001;

    explicit VQCCBDialog(unsigned traits = 0);

    // ---- The stack and the cache (VQCCBDialogStack.cpp). A null parent means the scene root.

    // Registers the classes that layouts may name.
    static void Initialize();
    static void Finalize();
    static void InitScene(engine::Node& root);
    static void FinalScene();
    static engine::Node* GetSceneRoot();

    // Takes the dialog from the cache, or reads it, and puts it under `parent` without stacking it.
    static Ref LoadFromFile(const std::string& path, engine::Node* parent, bool playDefault);
    static Ref FindCachedDialog(const std::string& path);
    static void PushDialog(const Ref& dialog, bool withDim);
    // A pushed dialog is drawn from the frame after the one that builds it, so that no frame both builds and paints
    // a screen. While one of these lives, those pushed are drawn at once: so is the first screen, since the time
    // until it takes taps counts more than a frame of the loading screen.
    struct ShownAtOnce {
        ShownAtOnce();
        ~ShownAtOnce();
        ShownAtOnce(const ShownAtOnce&) = delete;
        ShownAtOnce& operator=(const ShownAtOnce&) = delete;
    };
    static Ref PushDialog(const std::string& path, engine::Node* parent);
    // A turn of the device replaces this dialog by one read from the other file.
    static Ref PushDialog(const std::string& portraitFile, const std::string& landscapeFile, engine::Node* parent);
    static Ref TryPopup(const std::string& path);
    // Reads a dialog into the cache ahead of its push, so that the frame of the push reads no layout. Nothing when
    // one is cached already.
    static void Prepare(const std::string& portraitFile, const std::string& landscapeFile);
    // These two push under the scene root; a layout whose root is no T ends the process.
    template <class T = VQCCBDialog>
    static engine::Handle<T> Push(const std::string& path) {
        return Cast<T>(PushDialog(path, nullptr));
    }
    template <class T = VQCCBDialog>
    static engine::Handle<T> Push(const std::string& portraitFile, const std::string& landscapeFile) {
        return Cast<T>(PushDialog(portraitFile, landscapeFile, nullptr));
    }

    // Only unstacks: the dialog stays in its parent and in the cache. Null when the stack is empty.
    static Ref PopDialog();
    static void CloseDialog(VQCCBDialog* dialog);
    static void PopAndRemoveTillLevel(int count);
    static VQCCBDialog* GetTopDialog();
    // Bottom first.
    static const std::vector<Ref>& GetDialogStack();

    static void ChangeToOrientation(bool landscape);
    static void TranslateToLanguage(const std::string& language);
    static void DispatchOnFriendChanged();
    static void DispatchOnLoginSuccess();

    static void ShowWaitingLayer();
    static void HideWaitingLayer();
    static bool IsShowWaitingLayer();
    static void UpdateWaitingLayer(float dt);
    static void ShowDebugLayer();

    bool IsTopDialog() const { return GetTopDialog() == this; }
    bool IsInActiveStack() const;
    // Also unstacks the dialog, should it still be stacked.
    void RemoveFromParentAndCache();

    // ---- What nearly every dialog does (VQCCBDialog.cpp)

    // Plays "Disappear" and unstacks this dialog, whichever is on top.
    void Close();
    // Wraps a callback that something else keeps, such as an ad or another dialog. It does nothing once this dialog
    // has been popped, replaced or removed, so `body` may capture `this`.
    template <class Body>
    auto WhileOpen(Body body) {
        return engine::whileAlive(this, [this, closings = m_closings, body = std::move(body)](auto&&... args) {
            if (closings == m_closings) body(std::forward<decltype(args)>(args)...);
        });
    }
    // Runs WhileOpen(callback) later. The timer removes itself; removing it earlier cancels the call.
    engine::Handle<engine::Node> After(float seconds, std::function<void()> callback);
    // The click that bound taps make by themselves.
    static void OnButtonClick(engine::Node* sender = nullptr);

    const std::string& GetLayoutPath() const { return m_layoutPath; }
    bool IsLaidOutLandscape() const { return m_landscape; }
    bool IsInputEnabled() const { return m_inputEnabled; }
    void SetDimWanted(bool wanted) { m_dimWanted = wanted; }
    void PlayDefaultAnimation();

    virtual void PlayAnimation(const std::string& name);
    virtual void FadeDisappear(float delay);
    virtual void FadeAppear(float seconds);
    virtual bool GetCanOperate() const { return m_canOperate; }
    virtual void SetCanOperate(bool canOperate) { m_canOperate = canOperate; }
    // On top, with no timeline running and no waiting layer above.
    virtual bool IsCanOperate() const;
    virtual void OnEnableInput(bool enabled);
    virtual void AutoTest();

    // ---- Hooks

    // Once, when the layout has been read; the dialog has no parent yet.
    virtual void AfterCreate() {}
    // Each time it is read or taken from the cache.
    virtual void OnLoad() {}
    virtual void OnPushStack() {}
    virtual void OnPopStack() {}
    virtual void OnLostTop() {}
    virtual void OnResumeTop() {}
    virtual void OnTimelineCompleted(const std::string& /*name*/) {}
    virtual void OnFriendChanged() {}
    virtual void OnLoginSuccess() {}
    virtual std::string GetOpenSound() const { return "2_ui_open"; }
    virtual std::string GetOpenClose() const { return "3_ui_close"; }
    virtual bool landscapeBannerAdSupported() const { return m_traits & kLandscapeBanner; }
    virtual bool portraitBannerAdSupported() const { return m_traits & kPortraitBanner; }

    virtual bool NeedToChangeOrientation(bool landscape) { return landscape != m_landscape; }
    virtual std::string GetOrientatinFileName(bool landscape) { return landscape ? m_landscapeFile : m_portraitFile; }
    // This dialog takes the place of `last` after a turn, without a push: copy its state.
    virtual void InitWithLastDialog(VQCCBDialog& /*last*/) {}
    // A dialog with a single layout stays through a turn, and is centred again.
    virtual void InitWithNewRootSize(engine::Size size);

    void onBackKey() override { HandleBackKey(); }

    // ---- Translation, in the flavours that have it (VQCCBDialogTranslation.cpp). The layout's own texts are
    // registered when it is read.

    void SetLocalString(engine::Node* label, const std::string& textId);
    void SetLocalString(engine::Node* label, const std::string& textId, const TextParameters& parameters);
    void RegisterLabelRecursive(engine::Node* node);
    // False when the node's children need no look.
    bool RegisterLabelText(engine::Node* node);
    void RegisterLabelText(engine::Node* label, const std::string& textId);
    void RegisterLabelText(engine::Node* label, const std::string& textId, const TextParameters& parameters);
    void RegisterFixSizeLable(engine::Node* label);
    void RegisterCustomTranslate(engine::Node* node);
    void TranslateDialog(const std::string& language);
    void TranslateLable(engine::Node* label, const std::string& language);
    virtual bool CustomTranslate(engine::Node* /*node*/, const std::string& /*language*/) { return false; }

protected:
    bool AcceptsTaps() const override { return IsCanOperate(); }
    bool IsTimelineRunning() const;

private:
    struct BannerWish {
        bool landscape;
        bool portrait;
    };
    struct Translation {
        engine::Weak<engine::Node> node;
        std::string textId;
        std::optional<TextParameters> parameters;
        std::optional<float> maxWidth;
        float scale = 1;
    };

    template <class T>
    static engine::Handle<T> Cast(const Ref& dialog) {
        if (!dialog.as<T>()) FailToLoad(dialog->m_layoutPath);
        return dialog.as<T>();
    }
    [[noreturn]] static void FailToLoad(const std::string& path);
    static Ref Read(const std::string& path, engine::Size parentSize);
    static const std::string& OrientedFile(const std::string& portraitFile, const std::string& landscapeFile);

    bool IsSpent() const;
    void KeepThroughTurn(bool landscape);
    void ReplaceWith(const std::string& file);
    void SetupRemoveOnDisappear();
    void OnAnimCompleted();
    void OnFadeComplete();
    void Unstack();
    Translation& TranslationOf(engine::Node* node);

    void showBannerAdWhenPushStack();
    void hideBannerAdWhenPopStack();
    static void tryShowBannerAd(bool landscape, bool portrait);
    static void tryHideBannerAd();

    static constexpr bool s_RemoveOnDisappear = true;
    // One wish for each stacked dialog.
    static std::deque<BannerWish> m_stackBannerAd;

    const unsigned m_traits;
    bool m_canOperate = true;
    bool m_landscape = false;
    bool m_inputEnabled = true;
    bool m_dimWanted;
    int m_closings = 0;  // counts each pop, replacement and removal
    std::string m_layoutPath;
    std::string m_portraitFile;
    std::string m_landscapeFile;
    std::map<const engine::Node*, Translation> m_translations;
};
