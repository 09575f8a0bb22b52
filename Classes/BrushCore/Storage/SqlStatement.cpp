/*
 * Step() executes what Run() has bound, copies out the row and resets the statement, which can
 * then run again.
 */
#include "Classes/BrushCore/Storage/SqlStatement.h"

int SqlStatement::Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // Finalizes any statement held before; after a failure this one is null.
    m_statement.reset(statement);
    return code;
}

int SqlStatement::Bind(int index, int value) {
    return sqlite3_bind_int(m_statement.get(), index, value);
}

int SqlStatement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive the call.
    return sqlite3_bind_text64(m_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

SqlStatement::Result SqlStatement::Step() {
    Result result;
    if (sqlite3_step(m_statement.get()) == SQLITE_ROW) {
        const int column = ColumnCount() - 1;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
        // Copied before the reset, which ends the pointer's life. An SQL NULL gives an empty text,
        // not an absent one.
        result.content = text ? std::string(text, sqlite3_column_bytes(m_statement.get(), column)) : "";
    }
    // This repeats the step's error, and lets go of the database's lock.
    result.code = sqlite3_reset(m_statement.get());
    return result;
}
