// The navigator: it starts the first screen, opens all others, follows the device's turns and keeps the values shown.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Tables/VQGameTypes.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "libKelSDK/core/KelEventListener.h"
#include "libKelSDK/core/noncopyable.h"

namespace engine {
class Node;
}
struct THEME_DATA_ENTRY;
class VQBasicGameLayer;
class VQCCBDialog;
class VQCCBThemeEntry;
class VQGameLayerLogic;
class VQLevelUpLayer;
class VQPokerLevel;
class VQPopupManager;
class VQStepScrollNode;

// Why the starter pack is offered.
enum VQStarterPackLayer_FromWhere : int {
    VQStarterPackLayer_FromSelectMode = 0,
    VQStarterPackLayer_FromShortOfChips = 1,
    VQStarterPackLayer_FromShortOfGolds = 2,
    VQStarterPackLayer_FromIcon = 3,
};

// GL thread only.
class VQViewManager : private kelsdk::noncopyable, public KelEventListener {
public:
    // Whether the theme is a Vegas one, and its id in that table.
    using UnlockedTheme = std::pair<bool, int>;

    static VQViewManager* GetInstance();

    VQViewManager();
    ~VQViewManager() override;

    // ---- Start and orientation (VQViewManager.cpp)

    bool Initialize();
    void SetRootNode(engine::Handle<engine::Node> root);
    void Update(float dt);
    // Shows the flavour's first screen, once.
    void TryStartGame();
    bool IsStarted() const { return m_started; }
    // The loading screen waits a while from now for the opening interstitial.
    void setStartLoadAdTime();
    void ShowLoading();

    // The orientation that the screens are laid out for.
    bool IsLandscape() const { return m_landscape; }
    void CheckOrientation();
    void OnDeviceOrientationChange();
    void DoOrientationChange(bool landscape);

    VQPopupManager& GetPopupManager() const { return *m_popupManager; }
    void PopAndRemoveTillOne();
    // The waiting layer shows while there have been more calls of the first than of the second.
    void TransactionRaiseOn();
    void TransactionRaiseOff();
    void TranslateToLanguage(const std::string& language);

    // ---- The values on the counters, which trail the profile's, and the offer rule (VQViewManagerValues.cpp)

    std::int64_t GetViewChips() const { return m_viewChips; }
    std::int64_t GetViewGold() const { return m_viewGold; }
    int GetViewLevel() const { return m_viewLevel; }
    int GetViewExp() const { return m_viewExp; }
    // Call these once the profile has changed. With a world point, an icon flies from there to the counter.
    void DeltaViewChips(std::int64_t delta);
    void DeltaViewChips(std::int64_t delta, int x, int y);
    void DeltaViewGold(std::int64_t delta);
    void DeltaViewGold(std::int64_t delta, int x, int y);
    void UpdateViewExpAndLevel();
    void UpdateViewExpAndLevel(int x, int y);
    // The same, flying from where a node stands.
    void DeltaViewChips(std::int64_t delta, const engine::Node& from);
    void DeltaViewGold(std::int64_t delta, const engine::Node& from);
    void UpdateViewExpAndLevel(const engine::Node& from);
    // Opens the level-up dialog, once the stack has settled, for the levels that no growing bar will pass.
    void ShowLevelUpsAbove(int level);
    // Makes the counters jump to the profile's values.
    void RefreshViewValues();
    void defenseDataChange(std::int64_t delta, bool chips);

    bool canShowStarterPackLayer(VQStarterPackLayer_FromWhere where) const;
    void showStarterPackLayer(VQStarterPackLayer_FromWhere where) const;

    // ---- The card table (VQViewManagerTable.cpp)

    void ShowGameLayer(std::shared_ptr<VQPokerLevel> level, bool animate);
    // Reads the table of that scheme before the round begins, so that the deal's frame need not.
    void PrepareGameLayer(VQDeskSchemeType scheme);
    const std::shared_ptr<VQGameLayerLogic>& GetGameLayerLogic();
    // Null unless the table is a basic game's.
    VQBasicGameLayer* GetBasicGameLayer() const;
    void GameLayerFlipX();
    void ShowUserItem(VQ_MERCHANDISE_TYPE item, std::function<void(bool)> callback);

    // ---- The results of a round (VQViewManagerResults.cpp)

    void ShowSuccessLayer(std::int64_t baseChips, int exp, int multiplier, bool withMultiplier);
    void ShowBasicWinLayer(bool vegas, int seconds, int score, int moves);
    void ShowScratcherWin(std::int64_t baseChips, int exp, int multiplier);

    // ---- The classic flavour's home screen (VQViewManagerHome.cpp)

    void ShowHomeLayer();
    // A page for each theme of the table, the holiday theme aside.
    void populateClassicThemes(VQStepScrollNode* carousel, bool landscape);
    void populateVegasThemes(VQStepScrollNode* carousel, bool landscape);
    static void populatePortraitThemes(VQStepScrollNode& carousel, const std::vector<int>& ids, bool vegas);
    static void populateLandscapeThemes(VQStepScrollNode& carousel, const std::vector<int>& ids, bool vegas);

    // ---- The lobby, themes and stakes (VQViewManagerLobby.cpp)

    void ShowLobbyLayer();
    // Null when the flavour or the scheme has no tile.
    engine::Handle<VQCCBThemeEntry> createThemeEntry(VQDeskSchemeType scheme);
    void populateSchemes(const std::vector<int>& ids, std::vector<VQDeskSchemeType>& schemes, bool vegas);

    void showUnlockNowLayer(std::shared_ptr<const THEME_DATA_ENTRY> theme, bool vegas);
    void showUnlockLevelLayer(std::shared_ptr<const THEME_DATA_ENTRY> theme, bool vegas);
    void showUnlockLayer();
    bool HasUnlockedTheme() const { return !m_unlockedThemes.empty(); }
    // The oldest one; (false, 0) when there is none.
    UnlockedTheme PopUnlockTheme();
    void populateUnlockSchemeType(UnlockedTheme theme);
    void populateUnlockSchemeTypesFromLevelId(int level);

    void ShowSelectBetLayer(VQDeskSchemeType scheme, int themeId, bool fromIcon);
    void ShowClassicSelectBetLayer(VQDeskSchemeType scheme, int themeId, bool fromIcon);
    engine::Handle<VQCCBDialog> ShowClassicDrawSelect();

    // ---- Dialogs (VQViewManagerDialogs.cpp)

    void ShowShop(bool chips);
    void ShowSettingLayer();
    void ShowBasicLeaderboard();
    void ShowHelp();
    void ShowLanguageLayer();
    void ShowWelcomeLayer();
    // Asks whether to give up the round; a basic round is not asked about.
    void ShowRemind(std::function<void()> yes, std::function<void()> no);
    void ShowRewardedVideoLayer();
    void ShowRewardedVideoCollectLayer();
    void ShowVersionUpdate(bool force, const std::string& url);
    // `callback`, which may be empty, hears whether the prompt was shown, once it has closed.
    void TryShowRate(std::function<void(bool shown)> callback);
    void ShowLevelUp(int level);
    // The level-up dialog has closed.
    void ClearLevelUp();
    void showExitLayer();
    void unsetExitLayerShown() { m_exitShown = false; }
    void setExitLayerCanShow() { m_exitAllowed = true; }
    void unsetExitLayerCanShow() { m_exitAllowed = false; }

    // ---- Bonus games (VQViewManagerBonusGames.cpp)

    void ShowLottery(std::int64_t baseWin);
    void ShowScratcher(std::int64_t baseChips);
    // The daily bonus has been upgraded.
    void LoginBonusUpgradeChangeUI();

    // ---- Quests (VQViewManagerQuests.cpp)

    void ShowTaskLayer();
    // A preview of the reward for the whole set, and its claiming.
    void ShowTaskClearReward();
    void ShowTaskClear(float delay);

private:
    void OnLoginEnded(bool succeeded);
    bool IsLoadingOver() const;
    void ShowFirstScreen();
    void ShowWelcomeOnce();
    void OnFrameResized();
    void FitToFrame();
    void CopyValuesFromProfile();
    void CopyLevelFromProfile();
    void AdvanceViewLevel();
    void PushStarterPackLayer() const;

    std::unique_ptr<VQPopupManager> m_popupManager;
    engine::Handle<engine::Node> m_root;
    engine::Size m_fittedFrame;
    int m_transactionCount = 0;
    bool m_landscape;

    bool m_started = false;
    bool m_loginEnded = false;
    bool m_autoStartDone = false;
    std::time_t m_adWaitStart = 0;

    std::int64_t m_viewChips = 0;
    std::int64_t m_viewGold = 0;
    int m_viewLevel = 0;
    int m_viewExp = 0;

    // May have been popped from under us: ask IsInActiveStack() before use.
    engine::Handle<VQLevelUpLayer> m_levelUpDialog;
    std::deque<UnlockedTheme> m_unlockedThemes;
    std::shared_ptr<VQGameLayerLogic> m_gameLayerLogic;
    bool m_exitShown = false;
    bool m_exitAllowed = true;
};
