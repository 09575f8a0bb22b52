// The base of the three dialogs about unlocking, each of which shows a theme's tile as its picture.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

struct THEME_DATA_ENTRY;
class VQCCBThemeEntry;

class VQThemeDialog : public VQCCBDialog {
public:
    void OnPushStack() override { PlayAnimation(kDefaultTimeline); }

protected:
    explicit VQThemeDialog(unsigned traits) : VQCCBDialog(traits | kPortraitBanner) {}

    void Bind(VQBindings& bind) override;
    // Replaces the tile by the flavour's own for this theme. False when there is none.
    bool initDeskScheme(const THEME_DATA_ENTRY& theme, bool vegas);

    engine::Handle<VQLabel> m_pDescription;

private:
    engine::Handle<VQCCBThemeEntry> m_pDeskScheme;
};
