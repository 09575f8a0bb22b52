// A prepared SQLite statement that is bound, stepped and reset in one call.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sqlite3.h>

class SqlStatement {
public:
    struct Result {
        int code = SQLITE_OK;
        std::optional<std::string> content;  // The last column of the first row, if there was a row.
    };

    // Returns SQLite's code.
    int Prepare(sqlite3* db, const std::string& sql);

    int ColumnCount() const { return sqlite3_column_count(m_statement.get()); }

    // The parameters are ints and strings.
    template <class... Parameters>
    Result Run(const Parameters&... parameters) {
        [[maybe_unused]] int index = 0;
        int code = SQLITE_OK;
        ((code = code == SQLITE_OK ? Bind(++index, parameters) : code), ...);
        return code == SQLITE_OK ? Step() : Result{code};
    }

private:
    int Bind(int index, int value);
    int Bind(int index, const std::string& value);
    Result Step();

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement{nullptr, sqlite3_finalize};
};
