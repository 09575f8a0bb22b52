// The player's best scores.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/BrushCore/Storage/IJsonSerializable.h"

struct RECORD : JsonRecord {
    std::string recordTime;  // local date and time, as shown
    int64_t score = 0;
    int moves = 0;
    int seconds = 0;

    void Fields(JsonFields& field) override;
};

struct RECORD_LIST : JsonRecord {
    static constexpr size_t kCapacity = 9;

    std::vector<RECORD> records;  // best first

    // Behind the records with the same score; the worst one drops out of a full list.
    void Insert(RECORD record);

    void Fields(JsonFields& field) override;
};
