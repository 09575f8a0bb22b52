#include "Classes/BrushCore/Storage/DBStore.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Storage/VQDBHandler.h"

bool DBStore::Store(JsonStreaming* object) {
    return VQDBHandler::GetInstance()->UpdateData(m_key, object->toJSONStream());
}

std::string DBStore::Retrive() {
    const std::string* text = VQDBHandler::GetInstance()->GetData(m_key);
    return text ? *text : "";
}

void DBStore::KeepDamaged(const std::string& text) {
    VQDBHandler::GetInstance()->KeepDamagedData(m_key, text);
}

bool UserDataStore::Store(JsonStreaming* object) {
    return VQDBHandler::GetInstance()->UpdateUserProfileById(m_userId, object->toJSONStream());
}

std::string UserDataStore::Retrive() {
    const std::string text = VQDBHandler::GetInstance()->QueryUserProfileById(m_userId);
    return text.empty() ? VQUserData::Create()->toJSONStream() : text;
}
