// A theme's tile: the button by which the player enters the theme, or is offered to unlock it.
#pragma once

#include <memory>

#include "Classes/Tables/VQGameTypes.h"
#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "libKelSDK/core/KelEventListener.h"

namespace engine {
class Sprite;
}
struct THEME_DATA_ENTRY;
class VQTouchActionNode;

class VQCCBThemeEntry : public VQCCBAnimNode, public KelEventListener {
public:
    // `themeId` is of the Vegas or the classic theme table.
    void setData(bool vegas, int themeId);
    // A disabled tile is only a picture.
    void setEnable(bool enabled);
    void unsetUnlockNowVisible();

    virtual void onEnterTheme(engine::Node* sender = nullptr);
    // Draws the tile from its theme's row.
    virtual void InitEntry() = 0;

    int GetThemeId() const { return m_themeId; }
    VQDeskSchemeType GetScheme() const { return m_scheme; }
    bool IsUnlocked() const { return m_unlocked; }

protected:
    void Bind(VQBindings& bind) override;
    void OnNodeLoaded() override;
    void onEnter() override { m_started = false; }

    // An unknown theme ends the process.
    std::shared_ptr<const THEME_DATA_ENTRY> Row(bool vegas) const;
    // Everything but the stake, for the present scheme and unlocked flag.
    void ShowTheme(const THEME_DATA_ENTRY& row, bool landscapePicture);
    // The mark shows only on an open theme, and for a real stake.
    void ShowStake(bool vegas, int betId);

    VQDeskSchemeType m_scheme = VQ_DESK_SCHEME_INVALID;
    bool m_vegas = true;
    int m_themeId = 0;
    bool m_unlocked = false;

    engine::Handle<VQCCBAnimNode> m_pLockNode;
    engine::Handle<VQCCBAnimNode> m_pBetFromNode;
    engine::Handle<VQTouchActionNode> m_pTouchNode;
    engine::Handle<engine::Sprite> m_pImg;

private:
    void ShowActions();
    void EnterClassicTheme();

    bool m_started = false;  // a theme with a fixed stake has been entered
    bool m_enabled = true;
    bool m_forSale = false;

    engine::Handle<VQCCBAnimNode> m_pUnlockNow;
    engine::Handle<engine::Node> m_pPlay;
    engine::Handle<engine::Node> m_pWheel;
    engine::Handle<engine::Node> m_pScratcher;
    engine::Handle<VQLabel> m_pName;
};
