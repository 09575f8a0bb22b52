// Helpers with which the tables read, index and write their rows.
#pragma once

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/BrushCore/Storage/JsonFields.h"

namespace table_rows {

template <typename Entry>
using Rows = std::vector<std::shared_ptr<const Entry>>;

// A field that the game credits or charges, and that therefore must not be negative.
template <typename Number>
void Amount(JsonFields& field, const char* key, Number& member) {
    field(key, member);
    field.Expect(member >= 0);
}

// Of two rows with one key, the later stays.
template <typename Entry, typename Key, typename GetKey>
void AddToIndex(std::map<Key, std::shared_ptr<const Entry>>& index, const Rows<Entry>& rows, GetKey key) {
    for (const auto& row : rows) index[std::invoke(key, *row)] = row;
}

template <typename Entry, typename Key, typename GetKey>
void Reindex(std::map<Key, std::shared_ptr<const Entry>>& index, const Rows<Entry>& rows, GetKey key) {
    index.clear();
    AddToIndex(index, rows, key);
}

// Replaces the index by the rows of `json`, or leaves it alone when one of them does not fit.
template <typename Entry, typename Key, typename GetKey>
bool ReadIndex(const Json::Value& json, std::map<Key, std::shared_ptr<const Entry>>& index, GetKey key) {
    Rows<Entry> rows;
    if (!FromJson(json, rows)) return false;
    Reindex(index, rows, key);
    return true;
}

template <typename Index>
typename Index::mapped_type Find(const Index& index, const typename Index::key_type& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

template <typename Entry, typename Test>
Rows<Entry> Select(const Rows<Entry>& rows, Test test) {
    Rows<Entry> selected;
    for (const auto& row : rows) {
        if (test(*row)) selected.push_back(row);
    }
    return selected;
}

// The rows as an array, by ascending key.
template <typename Index>
Json::Value WriteIndex(const Index& index) {
    Json::Value rows(Json::arrayValue);
    for (const auto& [key, row] : index) rows.append(row->toJSON());
    return rows;
}

// 4.99 for "$4.99".
inline float ReadPrice(const std::string& text) {
    return text.empty() ? 0 : std::strtof(text.c_str() + 1, nullptr);
}

}  // namespace table_rows
