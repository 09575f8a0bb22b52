/*
 * Finds a button's tip by its exact key in a fixed map and returns a pointer to a string literal,
 * or null.
 */
#include "Classes/Tables/GameButtonTips.h"

#include <map>

// Dotted keys are not split: an unknown "option.x" gives null and does not fall back to the tip of
// "option".
const char* GameButtonTips::GetText(const std::string& key) {
    // Built once, on the first call, and only read afterwards. The values are literals, so a
    // returned pointer stays valid for the whole run and must not be freed.
    static const std::map<std::string, const char*> kTips{
        {"option", "TID_TIP_OPTION"},
        {"high score", "TID_TIP_HIGH SCORE"},
        {"game", "TID_TIP_GAME"},
        {"hint", "TID_TIP_HINT"},
        {"undo", "TID_TIP_UNDO"},
        {"help", "TID_TIP_HELP"},
        {"use magic", "Use magic to flip a closed card. Tap here when you have no future moves available."},
        {"buy magic",
         "Buy the magic!!!!!!!!!!!! blablablablablablablablabalbalba. Wa ha ha ha ha ha ha ha ha hahahahaha hahaha"},
        {"option.draw3", "TID_TIP_OPTION DRAW3"},
        {"option.sound", "TID_TIP_OPTION SOUND"},
        {"option.hint", "TID_TIP_OPTION HINT"},
        {"option.vegas", "TID_TIP_OPTION VEGAS"},
        {"option.left", "TID_TIP_OPTION LEFT"},
        {"option.tap", "TID_TIP_OPTION TAP"},
        {"option.timer", "TID_TIP_OPTION TIMER"},
        {"option.vegasAccumulate", "TID_TIP_OPTION VEGASACCUMULATE"},
        {"game.newgame", "TID_TIP_GAME NEWGAME"},
        {"game.replay", "TID_TIP_GAME REPLAY"},
        {"game.resume", "TID_TIP_GAME RESUME"},
        {"game.statist", "TID_TIP_GAME STATIST"},
        {"game.winningdeal", "TID_TIP_GAME WINNINGDEAL"},
        {"game.nowinningdeal", "TID_TIP_GAME NOWINNINGDEAL"},
        {"info.moregames", "TID_TIP INFO MOREGAMES"},
        {"info.rate", "TID_TIP INFO RATE"},
        {"info.contact", "TID_TIP INFO CONTACT"},
        {"option.speed", "TID_TIP OPTION SPEED"},
    };
    // The match is case-sensitive: "option" is found, "Option" is not.
    const auto found = kTips.find(key);
    return found == kTips.end() ? nullptr : found->second;
}
