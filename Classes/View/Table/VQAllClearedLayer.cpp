/*
 * Shows one of two banner nodes and starts the appear timeline with the matching sound; the
 * layout's onEnd callback then closes the dialog.
 */
#include "Classes/View/Table/VQAllClearedLayer.h"

#include "Classes/View/Framework/VQViewDef.h"

void VQAllClearedLayer::Bind(VQBindings& bind) {
    bind.Member("m_pClassicClear", m_pClassicClear);
    bind.Member("m_pVegasClear", m_pVegasClear);
    bind.Callback("onEnd", &VQAllClearedLayer::onAnimationEnd);
}

void VQAllClearedLayer::Play(bool classic) {
    m_pClassicClear->setVisible(classic);
    m_pVegasClear->setVisible(!classic);
    PlayAnimation(kAppear);
    PlayInterfaceSound(classic ? "37_all_clear_classic" : "21_all_collect");
}
