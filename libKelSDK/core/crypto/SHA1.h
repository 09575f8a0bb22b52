// The SHA-1 digest of FIPS 180, fed piece by piece.
#pragma once

#include "libKelSDK/core/crypto/KelBlockHash.h"

class SHA1 final : public KelBlockHash {
public:
    static constexpr int kDigestLength = 20;

    SHA1() : KelBlockHash(ByteOrder::Big) {}

    // The digest of what has been added so far. Writes nothing when `out` is too small.
    void getDigest(unsigned char* out, int outLen) const;

    // Prints bytes to standard output, for debugging.
    static void hexPrinter(const unsigned char* data, int n);

private:
    void Compress(const Words& block) override;

    std::array<uint32_t, 5> m_state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
};
