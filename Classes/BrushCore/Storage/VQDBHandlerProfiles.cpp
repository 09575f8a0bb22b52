/*
 * Keeps profiles as text under a user id, in tables that share one shape. Each call on VQDBHandler
 * goes through Drained() before it reaches a UserProfileTable, so it sees the rows handed over
 * earlier and learns whether the database is open. While it is closed, a query gives an empty text
 * and a change gives false.
 */
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQDBStatements.h"
#include "libKelSDK/core/KelLog.h"

int UserProfileTable::Prepare(sqlite3* db, const std::string& table) {
    m_db = db;
    // SQLite binds values but not table names, so the name is joined into the text. The table must
    // exist by now, because preparing a statement checks it against the schema.
    int code = m_select.Prepare(db, "SELECT * FROM " + table + " WHERE USERID = ?");
    if (code == SQLITE_OK) code = m_replace.Prepare(db, "REPLACE INTO " + table + " (USERID, CONTENT) VALUES (?, ?)");
    if (code == SQLITE_OK) code = m_delete.Prepare(db, "DELETE FROM " + table + " WHERE USERID = ?");
    return code;
}

std::string UserProfileTable::Query(const std::string& id) {
    if (m_select.ColumnCount() != kDBColumns) KelLog("wrong fieldCount in QueryUserProfileById select");
    const auto text = m_select.Run(id).content;
    if (text) KelLog("QueryUserProfileById %s from DB:\r\n%s", id.c_str(), text->c_str());
    // A missing row and a row with an empty text look the same to the caller.
    return text.value_or("");
}

bool UserProfileTable::Update(const std::string& id, const std::string& text) {
    if (m_replace.Run(id, text).code == SQLITE_OK) return true;
    KelLog("Failed to UpdateUserProfileById for %s: %s", id.c_str(), sqlite3_errmsg(m_db));
    return false;
}

bool UserProfileTable::Remove(const std::string& id) {
    if (m_delete.Run(id).code == SQLITE_OK) return true;
    KelLog("Failed to remove user profile by id for %s: %s", id.c_str(), sqlite3_errmsg(m_db));
    return false;
}

// These are not part of play, and may wait for the rows handed over before them.
bool VQDBHandler::Drained() {
    // A failed flush does not stop the call: its rows keep waiting, and the profile tables can
    // still be used.
    Flush();
    return m_statements != nullptr;
}

std::string VQDBHandler::QueryUserProfileById(const std::string& id) {
    return Drained() ? m_statements->profiles.Query(id) : "";
}

bool VQDBHandler::UpdateUserProfileById(const std::string& id, const std::string& text) {
    return Drained() && m_statements->profiles.Update(id, text);
}

bool VQDBHandler::RemoveUserProfileById(const std::string& id) {
    return Drained() && m_statements->profiles.Remove(id);
}

std::string VQDBHandler::EventQueryUserProfileById(const std::string& id) {
    return Drained() ? m_statements->eventProfiles.Query(id) : "";
}

bool VQDBHandler::EventUpdateUserProfileById(const std::string& id, const std::string& text) {
    return Drained() && m_statements->eventProfiles.Update(id, text);
}

bool VQDBHandler::EventRemoveUserProfileById(const std::string& id) {
    return Drained() && m_statements->eventProfiles.Remove(id);
}

int VQDBHandler::CheckAndTransferUserData() {
    const std::string& profile = m_rows[VQ_DBDATA_USER_DATA];
    std::string id;
    if (!FromJson(JsonMember(ParseJson(profile), "SocialUserId"), id)) return 0;
    // For the id "42" without a row this copies the profile and the result is 2; a second call
    // finds that text and gives 0. A row with an empty text counts as none and is overwritten.
    if (!QueryUserProfileById(id).empty() || !UpdateUserProfileById(id, profile)) return 0;
    return id.empty() ? 1 : 2;
}
