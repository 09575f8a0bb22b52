// Celebrates each new player level in turn. The profile has its rewards already; collecting shows them on the counters.
#pragma once

#include <deque>
#include <memory>

#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQLabel.h"
#include "engine/graphics/ParticleSystem.h"

struct PLAYER_LEVEL_TABLE_ENTRY;

class VQLevelUpLayer : public VQCCBDialog {
public:
    using Level = std::shared_ptr<const PLAYER_LEVEL_TABLE_ENTRY>;

    VQLevelUpLayer() : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner) {}

    void InitUI(const Level& level);
    void AddNextLevelUp(Level level) { m_queue.push_back(std::move(level)); }

    void OnPopStack() override;

private:
    void Bind(VQBindings& bind) override;
    void OnCollect();
    void CountRewardsUp();
    void ShowNextLevel();
    void PlayDisappear();

    engine::Handle<VQLabel> m_pChipsValue;
    engine::Handle<VQLabel> m_pGemValue;
    engine::Handle<VQLabel> m_pLevelValue;
    engine::Handle<VQLabel> m_pLoginChipLabel;
    engine::Handle<VQLabel> m_pLoginGemLabel;
    engine::Handle<engine::Node> m_pNodeChip;
    engine::Handle<engine::Node> m_pNodeGem;
    engine::Handle<engine::ParticleSystem> m_topParticle;
    int m_chips = 0;  // of the level shown, until they are on the counters
    int m_gold = 0;
    std::deque<Level> m_queue;
};
