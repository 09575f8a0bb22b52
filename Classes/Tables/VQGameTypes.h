// The numbers by which tables, saved games and the server name themes, items and kinds of game.
#pragma once

enum VQDeskSchemeType : int {
    VQ_DESK_SCHEME_VEGAS = 0,
    VQ_DESK_SCHEME_PHARAOH = 1,
    VQ_DESK_SCHEME_GARDEN = 2,
    VQ_DESK_SCHEME_CLASSIC = 3,
    VQ_DESK_SCHEME_BASIC = 4,
    VQ_DESK_SCHEME_FROZEN = 5,
    VQ_DESK_SCHEME_UNDERSEA = 6,
    VQ_DESK_SCHEME_CASINO = 7,
    VQ_DESK_SCHEME_LIBERTY = 8,
    VQ_DESK_SCHEME_CERULEAN = 9,
    VQ_DESK_SCHEME_HALLOWEEN = 10,
    VQ_DESK_SCHEME_LAST = VQ_DESK_SCHEME_HALLOWEEN,
    VQ_DESK_SCHEME_INVALID = 18,
};

enum VQ_MERCHANDISE_TYPE : int {
    VQ_MERCHANDISE_NONE = 0,
    VQ_MERCHANDISE_ADD_FLIP = 1,
    VQ_MERCHANDISE_SHUFFLE = 2,
    VQ_MERCHANDISE_FREE_CARD = 3,
    VQ_MERCHANDISE_SHUFFLE_ALL = 4,
    VQ_MERCHANDISE_SPIN_AGAIN = 5,
};

enum VQGameMode : int {
    VQ_GAME_MODE_NONE = 0,
    VQ_GAME_MODE_CLASSIC = 1,
    VQ_GAME_MODE_VEGAS = 2,
    VQ_GAME_MODE_ANY = 3,  // only as the target of a quest
};

// The bonus game that follows a won round.
enum VQMinGameType : int {
    VQ_MIN_GAME_NONE = 0,
    VQ_MIN_GAME_WHEEL = 1,
    VQ_MIN_GAME_SCRATCHER = 2,
    VQ_MIN_GAME_INVALID = 3,
};

// The lobby's two tabs.
enum VQVegasThemeType : int {
    VQ_VEGAS_THEME_VEGAS = 0,  // without a bonus game
    VQ_VEGAS_THEME_LUCKY = 1,  // with one
};
