/*
 * Draws a theme's tile and acts on a tap on it. A subclass's InitEntry fills in the scheme and the
 * unlocked flag and calls ShowTheme and ShowStake, which read them. setData runs InitEntry first,
 * and the level and unlock events run it again. A tap looks the row up afresh and then shakes the
 * lock, offers the theme, opens a bet screen or starts a classic round.
 */
#include "Classes/View/Lobby/VQCCBThemeEntry.h"

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQLogError.h"
#include "Classes/BrushCore/Runtime/VQTableLookup.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Tables/VQBetListClassicTable.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeConfigTable.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/VQViewManager.h"
#include "Classes/View/Widgets/VQTouchActionNode.h"
#include "engine/graphics/Sprite.h"
#include "libKelSDK/core/KelString.h"

namespace {

// A scheme that is not listed gets the name "Solitaire" instead of failing.
const char* NameOf(VQDeskSchemeType scheme) {
    switch (scheme) {
        case VQ_DESK_SCHEME_VEGAS: return "Vegas";
        case VQ_DESK_SCHEME_PHARAOH: return "Pharaoh";
        case VQ_DESK_SCHEME_GARDEN: return "Garden";
        case VQ_DESK_SCHEME_CLASSIC: return "Classic";
        case VQ_DESK_SCHEME_FROZEN: return "Frozen";
        case VQ_DESK_SCHEME_UNDERSEA: return "Undersea";
        case VQ_DESK_SCHEME_CASINO: return "Casino";
        case VQ_DESK_SCHEME_LIBERTY: return "Liberty";
        case VQ_DESK_SCHEME_CERULEAN: return "Cerulean";
        case VQ_DESK_SCHEME_HALLOWEEN: return "Halloween";
        default: return "Solitaire";
    }
}

}  // namespace

void VQCCBThemeEntry::Bind(VQBindings& bind) {
    bind.Member("m_pImg", m_pImg, "No m_pImg");
    bind.Member("m_pLockNode", m_pLockNode);
    bind.Member("m_pTouchNode", m_pTouchNode);
    bind.Member("m_pName", m_pName);
    bind.Member("m_pPlay", m_pPlay);
    bind.Member("m_pWheel", m_pWheel);
    bind.Member("m_pScratcher", m_pScratcher);
    // A layout may lack these two. ShowStake uses m_pBetFromNode untested, so the InitEntry of
    // each subclass checks it first; m_pUnlockNow is tested at each use.
    bind.Optional("m_pBetFromNode", m_pBetFromNode);
    bind.Optional("m_pUnlockNow", m_pUnlockNow);
    bind.Tap("onEnter", [this](engine::Button& sender) { onEnterTheme(&sender); }).Unguarded().Silent();
}

void VQCCBThemeEntry::OnNodeLoaded() {
    for (const VQ_GAME_EVENT event : {VQ_GAME_EVENT_PLAYER_LEVEL_CHANGED, VQ_GAME_EVENT_THEME_UNLOCKED}) {
        ListenOnEvent(event, [this](const KelEvent&) {
            // The scheme stays invalid until setData has led to InitEntry. An event that comes
            // earlier is ignored, since the tile has no theme yet.
            if (m_scheme != VQ_DESK_SCHEME_INVALID) InitEntry();
        });
    }
}

void VQCCBThemeEntry::setData(bool vegas, int themeId) {
    m_vegas = vegas;
    m_themeId = themeId;
    InitEntry();
}

void VQCCBThemeEntry::setEnable(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    m_pTouchNode->setEnabled(enabled);
    // The button's flag is read back by VQCCBThemeFairEntry::InitEntry, so it has to change
    // together with the touch node's.
    m_pTouchNode->getButton()->setEnabled(enabled);
    ShowActions();
}

// Lasts until the next ShowActions, which works out the visibility anew, for instance after an
// event has redrawn the tile.
void VQCCBThemeEntry::unsetUnlockNowVisible() {
    if (m_pUnlockNow) m_pUnlockNow->setVisible(false);
}

std::shared_ptr<const THEME_DATA_ENTRY> VQCCBThemeEntry::Row(bool vegas) const {
    auto row = FindTheme(vegas, m_themeId);
    VQ_CHECK(row, "No config found!");
    return row;
}

// ---- The look

void VQCCBThemeEntry::ShowTheme(const THEME_DATA_ENTRY& row, bool landscapePicture) {
    // Without a config row the old picture stays and the error is logged, but the name, lock and
    // buttons are still drawn.
    if (const auto look = VQGameRuntime::GetInstance()->GetThemeConfigTable()->getThemeConfig(m_scheme)) {
        SetSpriteTexture(m_pImg.get(), landscapePicture ? look->strEntryLandscapeImg : look->strEntryImg);
    } else {
        VQ_LOG_ERROR("No theme found!");
    }
    m_pName->setString(NameOf(m_scheme));
    m_pWheel->setVisible(row.bonusGame == VQ_MIN_GAME_WHEEL);
    m_pScratcher->setVisible(row.bonusGame == VQ_MIN_GAME_SCRATCHER);
    m_pLockNode->setVisible(!m_unlocked);
    m_pLockNode->SetLabelText("m_pLockLabel", FormatStr("Lv.%d", row.unlockLevel));
    // Kept in a field so that setEnable can redo the buttons without the row. It must be set
    // before ShowActions reads it.
    m_forSale = row.IsSoldForGold();
    ShowActions();
}

void VQCCBThemeEntry::ShowActions() {
    m_pPlay->setVisible(m_enabled && m_unlocked);
    if (m_pUnlockNow) m_pUnlockNow->setVisible(m_enabled && !m_unlocked && m_forSale);
}

void VQCCBThemeEntry::ShowStake(bool vegas, int betId) {
    // An id of 0 or less is not looked up at all. Like an id that the table lacks, it hides the
    // mark and leaves the label as it was.
    const auto stake = betId > 0 ? FindStake(vegas, betId) : nullptr;
    m_pBetFromNode->setVisible(m_unlocked && stake);
    if (stake) m_pBetFromNode->SetLabelText("m_pBetFromLabel", NumberOnlyTopValue(stake->getBetCount()));
}

// ---- The tap

void VQCCBThemeEntry::onEnterTheme(engine::Node*) {
    const auto row = Row(m_vegas);
    PlayInterfaceSound(m_unlocked ? "4_theme" : "6_error");
    // A locked theme never gets past this branch: the lock shakes, and the purchase is offered
    // only if the theme is sold for gold.
    if (!m_unlocked) {
        PlayCCBAnimation(m_pLockNode.get(), "Shake");
        if (row->IsSoldForGold()) VQViewManager::GetInstance()->showUnlockNowLayer(row, m_vegas);
    } else if (m_vegas) {
        VQViewManager::GetInstance()->ShowSelectBetLayer(m_scheme, m_themeId, false);
    } else {
        EnterClassicTheme();
    }
}

void VQCCBThemeEntry::EnterClassicTheme() {
    VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    const int enterBet = runtime.GetThemeClassicTable()->GetThemeData(m_themeId)->enterBet;
    // A negative enterBet leads to the bet screen; any other value is the id of the one stake, and
    // the round starts straight from the tile.
    if (enterBet < 0) return VQViewManager::GetInstance()->ShowClassicSelectBetLayer(m_scheme, m_themeId, false);

    const auto stake = runtime.GetBetListClassicTable()->GetEntry(enterBet);
    if (m_started || !stake) return;
    // No latch for the shop: the player comes back from it to tap this tile again.
    if (!runtime.CanAffordBet(stake)) return VQViewManager::GetInstance()->ShowShop(true);
    // Set before the start, so that a second tap cannot start another round. onEnter clears it
    // when the tile comes into a scene again.
    m_started = true;
    runtime.StartClassicGame(m_themeId, stake, m_scheme, false);
}
