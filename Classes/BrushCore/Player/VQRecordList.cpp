/*
 * Keeps scores sorted from best to worst and ties them to their JSON keys.
 */
#include "Classes/BrushCore/Player/VQRecordList.h"

#include <algorithm>

#include "Classes/BrushCore/Storage/JsonFields.h"

void RECORD::Fields(JsonFields& field) {
    field("score", score);
    field("moves", moves);
    field("seconds", seconds);
    field("recordTime", recordTime);
}

// Into 90, 70, 50 a new 70 goes third; a score no better than any goes to the end.
void RECORD_LIST::Insert(RECORD record) {
    const auto isWorse = [&](const RECORD& other) { return other.score < record.score; };
    const auto place = std::find_if(records.begin(), records.end(), isWorse);
    records.insert(place, std::move(record));
    if (records.size() > kCapacity) records.resize(kCapacity);
}

void RECORD_LIST::Fields(JsonFields& field) {
    // Reading replaces the list, never adds to it.
    if (field.IsReading()) records.clear();
    field("records", records);
}
