// Turns experience into player levels and pays for each level reached.
#pragma once

#include <cstdint>
#include <memory>

class VQPlayerLevelTable;
class VQUserData;

class VQPlayerLevelLogic {
public:
    bool Init(std::shared_ptr<const VQPlayerLevelTable> levels, std::shared_ptr<VQUserData> userData);

    // Both return whether a level was gained.
    bool AddExp(int amount);
    bool CheckLevel(std::int64_t exp);
    // Brings stored experience just below the next level, should the table have changed since it was earned.
    void CheckExpOnInit();

    int GetMaxLevel() const;
    bool IsMaxLevel() const;
    // The experience that leads from `level` to the next; -1 when there is no next.
    int GetUpgradeExp(int level) const;
    int GetCurrentExp() const;
    int GetCurrentLevel() const;

private:
    std::shared_ptr<const VQPlayerLevelTable> m_levels;
    std::shared_ptr<VQUserData> m_userData;
};
