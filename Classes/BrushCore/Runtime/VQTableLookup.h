// Looks up themes and stakes in the Vegas or the classic table, for code that serves both.
#pragma once

#include <memory>

#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQThemeTable.h"

// Each is null for an id that the table lacks.
std::shared_ptr<const THEME_DATA_ENTRY> FindTheme(bool vegas, int themeId);
std::shared_ptr<const BetEntry> FindStake(bool vegas, int betId);
