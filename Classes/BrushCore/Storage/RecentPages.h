// The pages that were last enciphered or deciphered under one key, each in both forms.
#pragma once

#include <deque>

#include "Classes/BrushCore/Storage/PageCipher.h"

// A transaction journals the pages that an earlier one wrote, and reads the first page again. Equal pages encipher
// alike, so remembering a few spares half the cipher's work. They are found by content and so cannot go stale.
class RecentPages {
public:
    explicit RecentPages(std::string_view passphrase) : m_cipher(passphrase) {}

    void Encipher(PageCipher::Page& page);
    void Decipher(PageCipher::Page& page);

private:
    struct Forms {
        PageCipher::Page plain;
        PageCipher::Page enciphered;
    };

    Forms& MakeRoom();

    PageCipher m_cipher;
    std::deque<Forms> m_pages;  // The latest first.
};
