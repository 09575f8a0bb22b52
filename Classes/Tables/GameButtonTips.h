// The tip that a button shows when it is first pressed.
#pragma once

#include <string>

class GameButtonTips {
public:
    // A text id or a plain text; null when the button has no tip.
    static const char* GetText(const std::string& key);
};
