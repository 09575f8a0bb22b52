/*
 * Looks a page up by content among the remembered pairs, and runs the cipher only when none
 * matches; the new pair is then remembered.
 */
#include "Classes/BrushCore/Storage/RecentPages.h"

namespace {

// Room for a long round's row and the profile's, twice over.
constexpr size_t kCapacity = 24;

}  // namespace

void RecentPages::Encipher(PageCipher::Page& page) {
    for (const Forms& known : m_pages) {
        if (known.plain != page) continue;
        page = known.enciphered;
        return;
    }
    Forms& forms = MakeRoom();
    // Copied first, since the cipher overwrites the page in place.
    forms.plain = page;
    m_cipher.Encipher(page);
    forms.enciphered = page;
}

void RecentPages::Decipher(PageCipher::Page& page) {
    for (const Forms& known : m_pages) {
        if (known.enciphered != page) continue;
        page = known.plain;
        return;
    }
    Forms& forms = MakeRoom();
    forms.enciphered = page;
    m_cipher.Decipher(page);
    forms.plain = page;
}

RecentPages::Forms& RecentPages::MakeRoom() {
    // A hit does not move its pair forward, so the oldest pair goes, however lately it was used.
    if (m_pages.size() == kCapacity) m_pages.pop_back();
    return m_pages.emplace_front();
}
