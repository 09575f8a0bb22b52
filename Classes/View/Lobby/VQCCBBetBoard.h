// One stake on a bet selector. Its layout property "m_iBetID" names the row of the bet table.
#pragma once

#include <memory>

#include "Classes/View/Framework/VQCCBAnimNode.h"

class BetEntry;

class VQCCBBetBoard : public VQCCBAnimNode {
public:
    // A board whose stake the table lacks hides itself.
    void InitBoard(bool vegas);
    void InitUI();
    // The mask dims a board that is not chosen.
    void setMask() { ShowMask(true); }
    void unsetMask() { ShowMask(false); }

    int GetBetID() const { return m_iBetID; }
    const std::shared_ptr<const BetEntry>& GetBetEntry() const { return m_entry; }

    bool setProperty(std::string_view name, const engine::Property& value) override;

private:
    void Bind(VQBindings& bind) override;
    void ShowMask(bool shown);

    int m_iBetID = 0;
    std::shared_ptr<const BetEntry> m_entry;
    engine::Handle<VQLabel> m_pBetChips;
    engine::Handle<engine::Node> m_pMask;
};
