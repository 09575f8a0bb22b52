// The tile of the lobby and the world map, always of a Vegas theme.
#pragma once

#include "Classes/View/Lobby/VQCCBThemeEntry.h"

class VQCCBThemeFairEntry : public VQCCBThemeEntry {
public:
    // A tile for a landscape page, or a wide one for a list.
    static engine::Handle<VQCCBThemeFairEntry> Create(int themeId, bool landscape);

    void InitEntry() override;

private:
    bool m_landscape = false;
};
