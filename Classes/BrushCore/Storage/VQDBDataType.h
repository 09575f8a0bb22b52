// The keys of the database's GAMEDATA rows.
#pragma once

enum VQ_DBDATA_TYPE : int {
    VQ_DBDATA_USER_DATA = 0,
    VQ_DBDATA_SETTING = 1,
    VQ_DBDATA_RESERVED_2 = 2,
    VQ_DBDATA_RESERVED_3 = 3,
    VQ_DBDATA_RESERVED_4 = 4,
    VQ_DBDATA_DYN_CONFIG = 5,
    VQ_DBDATA_LAST_LEVEL = 6,
    VQ_DBDATA_COUNT
};
