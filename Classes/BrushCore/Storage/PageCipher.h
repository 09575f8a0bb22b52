// XXTEA over one database page, under the MD5 digest of a passphrase.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class PageCipher {
public:
    static constexpr int kPageSize = 4096;
    // Little-endian words, like the key.
    using Page = std::array<uint32_t, kPageSize / sizeof(uint32_t)>;

    explicit PageCipher(std::string_view passphrase);

    void Encipher(Page& page) const;
    void Decipher(Page& page) const;

private:
    std::array<uint32_t, 4> m_key{};
};
