/*
 * Passes JSON texts to and from the database handler, under a row key or a user id.
 */
#include "Classes/BrushCore/Storage/DBStore.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Storage/VQDBHandler.h"

bool DBStore::StoreText(const std::string& text) {
    return VQDBHandler::GetInstance()->UpdateData(m_key, text);
}

std::string DBStore::Retrive() {
    // Null means that the database is not open, and reads as an empty text.
    const std::string* text = VQDBHandler::GetInstance()->GetData(m_key);
    return text ? *text : "";
}

void DBStore::KeepDamaged(const std::string& text) {
    VQDBHandler::GetInstance()->KeepDamagedData(m_key, text);
}

bool UserDataStore::StoreText(const std::string& text) {
    return VQDBHandler::GetInstance()->UpdateUserProfileById(m_userId, text);
}

std::string UserDataStore::Retrive() {
    const std::string text = VQDBHandler::GetInstance()->QueryUserProfileById(m_userId);
    // A row whose text is empty also gets the fresh profile.
    return text.empty() ? VQUserData::Create()->toJSONStream() : text;
}
