/*
 * Adds the choice of one or three cards to the bet screen and starts a Vegas round with it. The
 * choice is restored from the settings on entering, and StartGame passes on the last one made.
 */
#include "Classes/View/Lobby/VQSelectBetLayer.h"

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/BetEntry.h"

void VQSelectBetLayer::Bind(VQBindings& bind) {
    VQBetScreen::Bind(bind);
    bind.Member("m_pTick1", m_pTick1);
    bind.Member("m_pTick3", m_pTick3);
    bind.Tap("onFlipOne", [this] { SetFlip(false); });
    bind.Tap("onFlipThree", [this] { SetFlip(true); });
}

void VQSelectBetLayer::onEnter() {
    SetFlip(VQGameRuntime::GetInstance()->GetSetting()->currentDraw3);
}

void VQSelectBetLayer::SetFlip(bool draw3) {
    VQSetting& settings = *VQGameRuntime::GetInstance()->GetSetting();
    // The setting, the field and the ticks change together here, so a caller should not set one of
    // them alone.
    settings.currentDraw3 = m_draw3 = draw3;
    settings.Save();
    m_pTick1->setVisible(!draw3);
    m_pTick3->setVisible(draw3);
}

void VQSelectBetLayer::StartGame(const BetEntry& stake) {
    VQ_CHECK(stake.IsVegasTableEntry(), "Entry is not a vegas entry!");
    VQGameRuntime::GetInstance()->StartVegasGame(m_themeId, stake.GetAsVegasEntry(), m_draw3, m_scheme, m_fromIcon);
}

void VQSelectBetLayer::AutoTest() {
    if (!IsCanOperate()) return;
    // Goes through the same handlers as a player would, and only while the screen can be operated.
    OnButtonClick();
    OnPlay();
}
