/*
 * Starts, restores and ends the round held in m_currentLevel. A staked start checks the chips,
 * finds the theme, takes the stake, creates and starts the level, shows it and then switches the
 * playing mode. A basic round has no stake and leaves the mode alone. New levels are given the
 * same store that RetriveLastLevel reads at the next start.
 */
#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Rounds/VQPokerBasicLevel.h"
#include "Classes/Rounds/VQPokerClassicLevel.h"
#include "Classes/Rounds/VQPokerVegasLevel.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

namespace {

// The default case returns nothing, so it relies on VQ_FATAL not coming back.
std::shared_ptr<VQPokerLevel> NewLevel(VQPokerLevelType type, VQDeskSchemeType scheme) {
    switch (type) {
        case VQ_POKER_LEVEL_BASIC: return std::make_shared<VQPokerBasicLevel>(scheme);
        case VQ_POKER_LEVEL_CLASSIC: return std::make_shared<VQPokerClassicLevel>(scheme);
        case VQ_POKER_LEVEL_VEGAS: return std::make_shared<VQPokerVegasLevel>(scheme);
        default: VQ_FATAL("Wrong Type of Poker Level");
    }
}

}  // namespace

std::shared_ptr<VQPokerLevel> VQGameRuntime::CreatePokerLevel(VQPokerLevelType type, VQDeskSchemeType scheme) {
    auto level = NewLevel(type, scheme);
    level->Init(Store(VQ_DBDATA_LAST_LEVEL), m_userData, m_setting);
    return level;
}

void VQGameRuntime::StartVegasGame(int themeId, Shared<const BetEntryVegas> bet, bool draw3, VQDeskSchemeType scheme,
                                   bool fromIcon) {
    // A bet that is too high ends the call quietly, with the current round and the chips
    // untouched.
    if (!CanAffordBet(bet)) return;
    const auto theme = m_themeVegasTable->GetThemeData(themeId);
    // The theme is checked before the stake is taken, so a missing one costs the player nothing.
    VQ_CHECK(theme, "no vegas theme data");
    // Stays in scope to the end of the method, so taking the stake and starting the round fall in
    // one batch.
    const VQDBBatch batch;
    if (bet->HasBet()) TakeStake(*bet);
    m_currentLevel = CreatePokerLevel(VQ_POKER_LEVEL_VEGAS, scheme);
    // The cast holds because NewLevel makes a VQPokerVegasLevel for the type passed just above.
    static_cast<VQPokerVegasLevel&>(*m_currentLevel).StartGame(bet, draw3, theme.get(), fromIcon);
    ShowCurrentLevel();
    SwitchPlayingMode(VQ_GAME_MODE_VEGAS);
}

void VQGameRuntime::StartClassicGame(int themeId, Shared<const BetEntryClassic> bet, VQDeskSchemeType scheme,
                                     bool fromIcon) {
    if (!CanAffordBet(bet)) return;
    const auto theme = m_themeClassicTable->GetThemeData(themeId);
    VQ_CHECK(theme, "No theme found");
    const VQDBBatch batch;
    if (!bet->IsPractiseMode()) TakeStake(*bet);
    m_currentLevel = CreatePokerLevel(VQ_POKER_LEVEL_CLASSIC, scheme);
    static_cast<VQPokerClassicLevel&>(*m_currentLevel).StartGame(bet, theme.get(), fromIcon);
    ShowCurrentLevel();
    SwitchPlayingMode(VQ_GAME_MODE_CLASSIC);
}

void VQGameRuntime::StartBasicGame() {
    const VQDBBatch batch;
    m_currentLevel = CreatePokerLevel(VQ_POKER_LEVEL_BASIC, VQ_DESK_SCHEME_BASIC);
    m_currentLevel->StartGame();
    ShowCurrentLevel();
}

// The profile's chips and the displayed chips are separate counts and must move together: a bet of
// 50 takes 50 from the first and sends -50 to the second.
void VQGameRuntime::TakeStake(const BetEntry& bet) {
    m_userData->DecreaseChips(bet.getBetCount());
    VQViewManager::GetInstance()->DeltaViewChips(-bet.getBetCount());
}

void VQGameRuntime::ShowCurrentLevel() {
    VQViewManager::GetInstance()->ShowGameLayer(m_currentLevel, true);
}

// Only loads the round and says whether there is one; it does not show it. A Vegas round found by
// a basic flavour gives false != true and is dropped, and so is a basic round in any other
// flavour.
bool VQGameRuntime::RetriveLastLevel() {
    m_currentLevel = VQPokerLevel::RetriveLastLevel(Store(VQ_DBDATA_LAST_LEVEL));
    // The basic flavours have no stakes or odds for the other kinds, and the others no screens for a basic round.
    if (m_currentLevel && (m_currentLevel->levelType == VQ_POKER_LEVEL_BASIC) != isBasic()) {
        KelLog(KEL_LOG_ERROR, "The saved round is not one of this flavour and is not restored");
        m_currentLevel = nullptr;
    }
    return m_currentLevel != nullptr;
}

void VQGameRuntime::EndGame() {
    // The local copy keeps the level alive for the whole call, even if ending it replaces
    // m_currentLevel.
    if (const auto level = m_currentLevel) level->EndGame();
}

// Practice needs no chips. Otherwise an exact match is enough: 100 chips cover a bet of 100.
bool VQGameRuntime::CanAffordBet(const Shared<const BetEntry>& bet) const {
    return bet->IsPractiseMode() || m_userData->GetChips() >= bet->getBetCount();
}

void VQGameRuntime::SwitchPlayingMode(VQGameMode mode) {
    // Leaving early when the mode is unchanged keeps the music from being started again with each
    // new round.
    if (mode == m_userData->GetPlayingMode()) return;
    m_userData->SetPlayingMode(mode);
    PlayMusicForMode(mode);
}

void VQGameRuntime::PlayMusicForMode(VQGameMode mode) {
    if (mode == VQ_GAME_MODE_CLASSIC) VQAudioManager::PlayMusicFile("background_classic");
    if (mode == VQ_GAME_MODE_VEGAS) VQAudioManager::PlayMusicFile("background_vegas");
}
