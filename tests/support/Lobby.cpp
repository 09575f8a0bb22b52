/*
 * Plays the way from the lobby to the table in the order that the screens demand: theme, stake,
 * draw mode, play. Tiles are searched for in the node tree, while buttons are tapped by name, and
 * a missing tile or stake ends the test with an exception that names it.
 */
#include "tests/support/Lobby.h"

#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/Lobby/VQCCBBetList.h"
#include "Classes/View/Lobby/VQLobbyLayer.h"
#include "Classes/View/Lobby/VQSelectBetLayer.h"

namespace test {

std::vector<VQCCBThemeEntry*> shownTiles(const engine::Node& root) {
    std::vector<VQCCBThemeEntry*> tiles;
    root.forEachDescendant([&](engine::Node& node) {
        auto* tile = dynamic_cast<VQCCBThemeEntry*>(&node);
        if (tile && tile->isShown()) tiles.push_back(tile);
    });
    return tiles;
}

VQCCBThemeEntry& tileOf(int themeId, const engine::Node& root) {
    for (VQCCBThemeEntry* tile : shownTiles(root)) {
        if (tile->GetThemeId() == themeId) return *tile;
    }
    throw std::runtime_error("no tile of theme " + std::to_string(themeId) + "; on top: " + topLayout());
}

void tapTheme(Device& game, int themeId) {
    waitFor<VQLobbyLayer>(game);
    const auto theme = VQGameRuntime::GetInstance()->GetThemeVegasTable()->GetThemeData(themeId);
    // The tile is looked for only after its tab is chosen. A theme that the table does not know
    // falls to the "onVintage" tab.
    tap(game, theme && theme->mode == VQ_VEGAS_THEME_LUCKY ? "onBonus" : "onVintage");
    tap(game, tileOf(themeId), "onEnter");
}

void chooseStake(Device& game, int betId) {
    waitFor<VQBetScreen>(game);
    auto& selector = member<VQCCBBetSelectBase>("m_pBetCircle");
    // Any negative id stands for the special stake.
    const int wanted = betId < 0 ? VQCCBBetSelectBase::kSpecialIndex : betId;
    if (dynamic_cast<VQCCBBetList*>(&selector)) {
        game.tap(*selector.GetBoards().at(wanted));
    } else {
        const engine::Rect front = member("m_pBetCircle/m_pHotPoint").worldBounds();
        // The other selector has no boards to tap directly, so it is stepped by touches one
        // board's width beside the front one. From index 1 to 4 that is three taps to the right;
        // from 4 to 1, three to the left.
        for (int steps = wanted - selector.GetCurrentIndex(), left = std::abs(steps); left > 0; --left) {
            game.tap(front.center() + engine::Vec2{steps > 0 ? front.size.width : -front.size.width, 0});
        }
    }
    // Taps may miss or be refused, so the selector itself has the last word.
    if (selector.GetCurrentIndex() != wanted) throw std::runtime_error("no stake " + std::to_string(betId));
}

void startRoundFromLobby(Device& game, int themeId, int betId, bool draw3) {
    tapTheme(game, themeId);
    chooseStake(game, betId);
    tap(game, draw3 ? "onFlipThree" : "onFlipOne");
    tap(game, "onPlay");
}

}  // namespace test
