/*
 * Shows one of three tokens with its amount. InitValue sets the visibility of all three each time,
 * so an item can be given another type later.
 */
#include "Classes/View/Quests/VQCCBResource.h"

void VQCCBResource::Bind(VQBindings& bind) {
    bind.Member("m_pChipNode", m_pChipNode);
    bind.Member("m_pExpNode", m_pExpNode);
    bind.Member("m_pGemNode", m_pGemNode);
    bind.Member("m_pValue", m_pValue);
}

void VQCCBResource::InitValue(VQ_RES_TYPE type, std::int64_t value) {
    m_pChipNode->setVisible(type == VQ_RES_TYPE_CHIP);
    m_pGemNode->setVisible(type == VQ_RES_TYPE_GEM);
    m_pExpNode->setVisible(type == VQ_RES_TYPE_EXP);
    m_pValue->setString(std::to_string(value));
}
