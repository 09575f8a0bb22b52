/*
 * Drives the carousels through the controls that a player touches, and judges each step by the
 * theme id of the tile then in front, not by counting taps.
 */
#include "tests/support/Home.h"

#include "Classes/View/Lobby/VQHomeLayer.h"

namespace test {

void reachHome(Device& game) {
    waitFor(game);
    if (topLayout() == "Welcome.ccbi") tap(game, "onPlay");
    waitFor<VQHomeLayer>(game);
    settle(game);
}

VQCCBThemeEntry& frontTile(const std::string& kind) {
    const auto& carousel = member<VQStepScrollNode>("m_p" + kind + "Themes");
    return dynamic_cast<VQCCBThemeEntry&>(*carousel.GetPage(carousel.GetIndex()));
}

void turnTo(Device& game, const std::string& kind, int themeId) {
    for (int shown = frontTile(kind).GetThemeId(); shown != themeId;) {
        // Landscape swaps the arrows: from theme 2 to theme 5, portrait taps Right and landscape
        // taps Left.
        const bool onwards = (shown < themeId) != navigator().IsLandscape();
        tap(game, "m_p" + kind + (onwards ? "Right" : "Left"));
        const int before = std::exchange(shown, frontTile(kind).GetThemeId());
        // Without this check, a carousel stuck at its end would be tapped forever.
        if (shown == before) throw std::runtime_error("the carousel has no such theme");
    }
    settle(game);
}

void enterTheme(Device& game, const std::string& kind, int themeId) {
    turnTo(game, kind, themeId);
    game.tap(frontTile(kind));
}

}  // namespace test
