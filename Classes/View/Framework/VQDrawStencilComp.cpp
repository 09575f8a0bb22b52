/*
 * Draws the outline from the owner's present bounds into one reused ShapeNode, so handles already
 * given out see each rebuild.
 */
#include "Classes/View/Framework/VQDrawStencilComp.h"

void VQDrawStencilComp::SetRadius(float radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    RebuildDrawNode();
}

void VQDrawStencilComp::RebuildDrawNode() {
    if (!m_drawNode) m_drawNode = engine::make<engine::ShapeNode>();
    m_drawNode->clear();
    m_drawNode->addRoundedRect(m_owner.bounds(), m_radius);
}
