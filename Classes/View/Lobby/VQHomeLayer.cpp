/*
 * Runs the start screen with two theme carousels, a holiday button and a quest icon. AfterCreate
 * fills the carousels, then puts them at the places held in the settings. From then on each frame
 * refreshes the icons and arrows from the game state and stores a place that has changed, so no
 * other code has to report a scroll. Taps on the holiday button choose between playing the theme
 * and the ways of unlocking it.
 */
#include "Classes/View/Lobby/VQHomeLayer.h"

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQLogError.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/BonusGames/VQBonusLayer.h"
#include "Classes/View/VQViewManager.h"
#include "Classes/View/Widgets/VQCCBUserChips.h"
#include "Classes/View/Widgets/VQCCBUserExp.h"
#include "Classes/View/Widgets/VQCCBUserGold.h"

using engine::Node;

namespace {

VQGameRuntime& Runtime() {
    return *VQGameRuntime::GetInstance();
}

// Null when the table has none.
std::shared_ptr<const THEME_DATA_ENTRY> HolidayTheme() {
    const VQThemeVegasTable& table = *Runtime().GetThemeVegasTable();
    return table.GetThemeData(table.getIndexFromDeskSchemeType(VQHomeLayer::kHolidayScheme));
}

// For the quest marks, which are bound as optional and may be null.
void ShowIfPresent(const engine::Handle<Node>& node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void VQHomeLayer::Bind(VQBindings& bind) {
    VQStartScreen::Bind(bind);
    m_vegas.Bind(bind, "Vegas");
    m_classic.Bind(bind, "Classic");
    bind.Member("m_pVegas", m_pVegas);
    bind.Member("m_pHolidayLock", m_pHolidayLock);
    bind.Optional("m_pTaskNode", m_pTaskNode);
    bind.Optional("m_pTaskOn", m_pTaskOn);
    bind.Optional("m_pTaskOff", m_pTaskOff);
    bind.Optional("m_pTaskClear", m_pTaskClear);
    bind.Tap("onHoliday", &VQHomeLayer::onHoliday).Unguarded().Silent();
}

// ---- Creation

void VQHomeLayer::AfterCreate() {
    // The tiles have to be there before doAfterCreate, which moves the carousels to their saved
    // places and may take the first Vegas tile from its carousel.
    populateClassicThemes(IsLaidOutLandscape());
    populateVegasThemes(IsLaidOutLandscape());
    reattachButtons();
    doAfterCreate();
}

void VQHomeLayer::populateVegasThemes(bool landscape) {
    VQViewManager::GetInstance()->populateVegasThemes(m_vegas.themes.get(), landscape);
}

void VQHomeLayer::populateClassicThemes(bool landscape) {
    VQViewManager::GetInstance()->populateClassicThemes(m_classic.themes.get(), landscape);
}

void VQHomeLayer::reattachButtons() {
    for (const VQThemeCarousel* carousel : {&m_classic, &m_vegas}) {
        for (const auto& helper : carousel->helpers) reattachButton(*helper);
        reattachButton(*carousel->left);
        reattachButton(*carousel->right);
    }
    // The element type is spelled out because the pointers are of different classes and cannot be
    // deduced to one. The null test is needed at least for the settings button, which a layout may
    // lack.
    for (Node* node : std::initializer_list<Node*>{m_pStarterPackIcon.get(), m_pButtonSetting.get(), m_pUserExp.get(),
                                                   m_pUserChips.get(), m_pUserGold.get(), m_pBonusLayer.get()}) {
        if (node) reattachButton(*node);
    }
}

// In front of its siblings, the carousels among them.
void VQHomeLayer::reattachButton(Node& node) {
    node.setZOrder(node.zOrder());
}

void VQHomeLayer::doAfterCreate() {
    VQStartScreen::AfterCreate();
    const VQSetting& settings = *Runtime().GetSetting();
    // The saved places are applied before the update below, which ends in SaveSetting. In the
    // other order the carousels' starting places would overwrite the saved ones.
    m_vegas.Show(settings.vegasThemeIndex, IsLaidOutLandscape());
    m_classic.Show(settings.classicThemeIndex, IsLaidOutLandscape());

    Node* ownTile = m_pVegas->GetNodeHelper().TryGetVar("m_pEnterNode1");
    // The layout's own m_pEnterNode1 goes before tile 0 of the carousel. The cast gives null when
    // the node is missing or is no theme tile, and AutoTest tests for that.
    m_firstVegasTile = dynamic_cast<VQCCBThemeEntry*>(ownTile ? ownTile : m_vegas.GetTile(0));
    // Sets the icons and arrows at once instead of leaving them as the layout has them until the
    // first frame.
    update(0);
}

// ---- Each frame

void VQHomeLayer::update(float dt) {
    VQStartScreen::update(dt);
    UpdateTaskIcon();
    UpdateHolidayIcon();
    updateArrowState();
    SaveSetting();
}

void VQHomeLayer::onExit() {
    VQStartScreen::onExit();
    // Catches a place that has changed since the last frame's update.
    SaveSetting();
}

void VQHomeLayer::UpdateTaskIcon() {
    if (!m_pTaskNode) return;
    const VQTaskLogic& quests = *Runtime().GetTaskLogic();
    const bool claimable = quests.HasCanClaimTask();
    const bool done = quests.IsAllClaimed();
    m_pTaskNode->setVisible(quests.HasTask());
    // At most one of the three marks shows. With something to claim it is m_pTaskOff, with nothing
    // to claim but quests still open it is m_pTaskOn, and once all is claimed it is m_pTaskClear,
    // whatever the other flag says.
    ShowIfPresent(m_pTaskOn, !claimable && !done);
    ShowIfPresent(m_pTaskOff, claimable && !done);
    ShowIfPresent(m_pTaskClear, done);
}

void VQHomeLayer::UpdateHolidayIcon() {
    // A theme missing from the table counts as locked, and the unlock state is then not asked for.
    m_pHolidayLock->setVisible(!HolidayTheme() || !Runtime().isThemeUnlocked(true, kHolidayScheme));
}

void VQHomeLayer::updateArrowState() {
    m_vegas.UpdateControls();
    m_classic.UpdateControls();
}

void VQHomeLayer::SaveSetting() {
    VQSetting& settings = *Runtime().GetSetting();
    // This runs every frame, so the settings are written only when one of the two places differs
    // from the stored one.
    if (settings.vegasThemeIndex == m_vegas.GetPlace() && settings.classicThemeIndex == m_classic.GetPlace()) return;
    settings.vegasThemeIndex = m_vegas.GetPlace();
    settings.classicThemeIndex = m_classic.GetPlace();
    settings.Save();
}

// ---- Entering a theme

void VQHomeLayer::onHoliday() {
    VQViewManager& navigator = *VQViewManager::GetInstance();
    const auto theme = HolidayTheme();
    if (!theme) {
        VQ_LOG_ERROR("goddamnit, the theme data is null.");
    } else if (Runtime().isThemeUnlocked(true, kHolidayScheme)) {
        // The order of the tests matters: an open theme is played, and a theme sold for gold gets
        // the purchase offer before its condition is looked at. The level notice is left for
        // themes that only a level opens.
        navigator.ShowSelectBetLayer(kHolidayScheme, theme->themeId, true);
    } else if (theme->IsSoldForGold()) {
        navigator.showUnlockNowLayer(theme, true);
    } else if (theme->condition == VQ_THEME_UNLOCK_BY_LEVEL) {
        navigator.showUnlockLevelLayer(theme, true);
    } else {
        VQ_LOG_ERROR("incorrect unlock method");
    }
}

void VQHomeLayer::AutoTest() {
    // Goes the way of a real tap, so a locked tile shakes or offers its theme instead of starting
    // anything.
    if (IsCanOperate() && m_firstVegasTile) m_firstVegasTile->onEnterTheme();
}
