// The statements that VQDBHandler prepares once and keeps while it is open.
#pragma once

#include "Classes/BrushCore/Storage/SqlStatement.h"
#include "Classes/BrushCore/Storage/VQDBHandler.h"

// Every table has a key and a text.
constexpr int kDBColumns = 2;

// A table of profiles by user id.
class UserProfileTable {
public:
    // Returns SQLite's code.
    int Prepare(sqlite3* db, const std::string& table);

    std::string Query(const std::string& id);
    bool Update(const std::string& id, const std::string& text);
    bool Remove(const std::string& id);

private:
    sqlite3* m_db = nullptr;
    SqlStatement m_select;
    SqlStatement m_replace;
    SqlStatement m_delete;
};

struct VQDBHandler::Statements {
    std::array<SqlStatement, VQ_DBDATA_COUNT> readRow;
    SqlStatement writeRow;
    UserProfileTable profiles;
    UserProfileTable eventProfiles;
};
