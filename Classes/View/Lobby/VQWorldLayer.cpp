/*
 * Lays out one tile for each id of an ordered theme list, from top to bottom, on a map node at
 * least as tall as its container. AfterCreate lets the start screen set itself up before it builds
 * the tiles, and it refreshes the bonus button when server data arrives. The back key can bring up
 * the exit layer.
 */
#include "Classes/View/Lobby/VQWorldLayer.h"

#include <algorithm>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/Lobby/VQCCBThemeFairEntry.h"
#include "Classes/View/VQViewManager.h"

namespace {

constexpr float kRowHeight = 120;
constexpr float kBottomMargin = 20;
constexpr float kTileScale = 0.52f;
constexpr int kAutoTestTheme = 1;

}  // namespace

void VQWorldLayer::Bind(VQBindings& bind) {
    VQStartScreen::Bind(bind);
    bind.Member("m_pContainerNode", m_pContainerNode);
    bind.Member("m_pMapNode", m_pMapNode);
    // Optional, so a layout without these two nodes still binds.
    bind.Optional("m_pLockPharaoh", m_pLockPharaoh);
    bind.Optional("m_pLockGarden", m_pLockGarden);

    bind.Tap("onLobby", [] {});
    bind.Tap("onStarterPack", &OfferStarterPack);
    bind.Tap("onRewardedVideo", &OfferVideo);
    bind.BackKey(&VQWorldLayer::OnBackKey).Unguarded().Silent();
}

void VQWorldLayer::AfterCreate() {
    VQStartScreen::AfterCreate();
    ListenOnEvent(VQ_GAME_EVENT_SERVER_DATA_READY, [this](const KelEvent&) { ShowBonusLayer(); });
    InitEntries();
}

void VQWorldLayer::InitEntries() {
    const auto ids = VQGameRuntime::GetInstance()->GetThemeVegasTable()->GetVegasListInOrder(VQ_VEGAS_THEME_LUCKY);
    const float rows = static_cast<float>(ids.size()) * kRowHeight + kBottomMargin;
    // Five themes need 5 * 120 + 20 = 620. In a container 700 high the map becomes 700, so it
    // still fills the container.
    m_pMapNode->setSize({m_pMapNode->size().width, std::max(rows, m_pContainerNode->size().height)});

    // The first tile sits half a row below the top edge. On a map 620 high, five tiles lie at 560,
    // 440, 320, 200 and 80, which leaves the margin of 20 under the last row.
    float y = m_pMapNode->size().height - kRowHeight / 2;
    for (const int id : ids) {
        const auto tile = VQCCBThemeFairEntry::Create(id, false);
        tile->setScale(kTileScale);
        tile->setPosition({m_pMapNode->size().width / 2, y});
        m_pMapNode->addChild(tile);
        y -= kRowHeight;
    }
}

void VQWorldLayer::OnBackKey() {
    // The key is bound unguarded, so this check is what keeps a press from opening the exit layer
    // while another dialog is on top.
    if (isGameVersionFairOrigin() && IsTopDialog()) VQViewManager::GetInstance()->showExitLayer();
}

void VQWorldLayer::AutoTest() {
    if (IsCanOperate()) VQViewManager::GetInstance()->ShowSelectBetLayer(VQ_DESK_SCHEME_VEGAS, kAutoTestTheme, false);
}
