// The stores that keep an object in the game's database.
#pragma once

#include "Classes/BrushCore/Storage/IStore.h"
#include "Classes/BrushCore/Storage/VQDBDataType.h"

// One row of GAMEDATA.
class DBStore : public IStore {
public:
    explicit DBStore(VQ_DBDATA_TYPE key) : m_key(key) {}

    bool StoreText(const std::string& text) override;
    // The row as it was when the database was opened.
    std::string Retrive() override;
    void KeepDamaged(const std::string& text) override;

private:
    VQ_DBDATA_TYPE m_key;
};

// One user's row of USERPROFILE.
class UserDataStore : public IStore {
public:
    explicit UserDataStore(std::string userId) : m_userId(std::move(userId)) {}

    bool StoreText(const std::string& text) override;
    // A fresh profile's text for a user without a row.
    std::string Retrive() override;

private:
    std::string m_userId;
};
