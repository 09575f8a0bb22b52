// Short names by which trackers group players.
#pragma once

#include <cstdint>
#include <string>

class VQTrackingHelp {
public:
    // The last 31 characters at most.
    static std::string getLenMax32String(const std::string& text);
    // "Bet_N" for the largest Vegas stake that these chips pay for, or "Bet_Special".
    static std::string getBetNameByChip(int64_t chips);
    // "Scheme_1_2" for the ids of the "classic" or "vegas" themes that are open at this level.
    static std::string getCanPlaySchemeNameByLevel(const std::string& kind, int level);
};
