/*
 * Handles the game's texts: unescaping, splitting, comparing file names and translating. A label's
 * text becomes an id through GetStringTID, GetTranslatedString looks an id up in the language
 * logic, and the overload with names passes the result through FillPlaceholders. The other
 * functions depend only on their arguments, apart from GetCurrentLanguageCode, which asks the
 * device.
 */
#include <algorithm>

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQLanguageLogic.h"
#include "engine/platform/Language.h"
#include "libKelSDK/core/KelString.h"

namespace {

constexpr size_t kMaxLabelIdLength = 40;
constexpr size_t kMaxBaseNameLength = 1023;

char Unescape(char letter) {
    switch (letter) {
        case 'a': return '\a';
        case 'b': return '\b';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return letter;
    }
}

}  // namespace

std::string ParseEscapeString(const std::string& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
        } else if (++i < text.size()) {
            result += Unescape(text[i]);
        }
    }
    return result;
}

std::string StringFromTable(const std::string& text) {
    std::string result = text;
    ReplaceStrAll(result, "\\n", "\n");
    return result;
}

std::vector<std::string> SplitString(const std::string& text, char separator) {
    std::vector<std::string> pieces = SplitStr(text, separator);
    pieces.erase(std::remove(pieces.begin(), pieces.end(), ""), pieces.end());
    return pieces;
}

std::string RemoveFileExt(const std::string& name) {
    // Without a dot, find gives npos and the minimum becomes the length limit, so the name is
    // still cut to 1023 bytes.
    return name.substr(0, std::min(name.find('.'), kMaxBaseNameLength));
}

bool CheckFileNameIgnoreExt(const std::string& a, const std::string& b) {
    const size_t dot = a.find('.');
    // The dot is part of the comparison: "card.png" matches "card.jpg" but not "card" or
    // "cards.png". Without a dot in `a`, the names must be equal.
    return dot == std::string::npos ? a == b : a.compare(0, dot + 1, b, 0, dot + 1) == 0;
}

std::string GetCurrentLanguageCode() {
    using engine::Language;
    switch (engine::deviceLanguage()) {
        case Language::Chinese: return "Chs";
        case Language::French: return "Fr";
        case Language::Italian: return "It";
        case Language::German: return "De";
        case Language::Spanish: return "Es";
        case Language::Dutch: return "Nl";
        case Language::Russian: return "Ru";
        case Language::Korean: return "Kr";
        case Language::Japanese: return "Jp";
        case Language::Portuguese: return "Pt";
        default: return "En";
    }
}

std::string GetStringTID(const std::string& labelText) {
    std::string id;
    // The cut comes first, so newlines count towards the 40 bytes although they are then dropped.
    // Only ASCII letters are raised; other bytes are copied as they are.
    for (const char c : labelText.substr(0, kMaxLabelIdLength)) {
        if (c != '\n') id += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (std::none_of(id.begin(), id.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return {};
    // Trimmed last, because the cut can leave a space at the end. The check above guarantees a
    // letter, so a last non-space exists.
    return "TID_UI_" + id.substr(0, id.find_last_not_of(' ') + 1);
}

std::string GetTranslatedString(const std::string& language, const std::string& textId) {
    return VQGameRuntime::GetInstance()->GetLanguageLogic()->TranslateTID(textId, language);
}

std::string GetTranslatedString(const std::string& language, const std::string& textId,
                                const std::map<std::string, std::string>& names) {
    return FillPlaceholders(GetTranslatedString(language, textId), names);
}

// One pass with two buffers: `name` collects what stands between the markers, `result` the rest.
// With name = "Ann", "Hi <%name%>!" gives "Hi Ann!". Inserted text is not scanned again, and a
// placeholder that is never closed is left out.
std::string FillPlaceholders(const std::string& text, const std::map<std::string, std::string>& names) {
    std::string result;
    std::string name;
    bool inPlaceholder = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool opens = text.compare(i, 2, "<%") == 0;
        if (!opens && text.compare(i, 2, "%>") != 0) {
            (inPlaceholder ? name : result) += text[i];
            continue;
        }
        if (const auto found = names.find(name); !opens && found != names.end()) result += found->second;
        inPlaceholder = opens;
        name.clear();
        // Markers are two characters long; the loop's own step skips only one.
        ++i;
    }
    return result;
}
