/*
 * Supplies the block step and the digest for SHA-1; gathering input and padding it are left to
 * KelBlockHash. Each full block is mixed into the five state words, in order.
 */
#include "libKelSDK/core/crypto/SHA1.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSteps = 80;

// The round's function of three words, plus its constant.
uint32_t Mix(int round, uint32_t b, uint32_t c, uint32_t d) {
    switch (round) {
        case 0: return ((b & c) | (~b & d)) + 0x5A827999;
        case 1: return (b ^ c ^ d) + 0x6ED9EBA1;
        case 2: return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
        default: return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

}  // namespace

void SHA1::Compress(const Words& block) {
    uint32_t w[kSteps];
    std::copy(block.begin(), block.end(), w);
    // Stretches the 16 words of the block to 80, one for each step. Every new word depends on
    // earlier ones, so the loop must run upwards.
    for (int t = 16; t < kSteps; ++t) w[t] = RotateLeft(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

    auto work = m_state;
    for (int t = 0; t < kSteps; ++t) {
        const auto [a, b, c, d, e] = work;
        work = {RotateLeft(a, 5) + Mix(t / 20, b, c, d) + e + w[t], a, RotateLeft(b, 30), c, d};
    }
    for (size_t i = 0; i < work.size(); ++i) m_state[i] += work[i];
}

void SHA1::getDigest(unsigned char* out, int outLen) const {
    if (outLen < kDigestLength) return;
    // Padding alters the state, so it is done on a copy. The original can take more input and give
    // another digest later.
    SHA1 padded = *this;
    padded.Finish(padded.m_state, out);
}

void SHA1::hexPrinter(const unsigned char* data, int n) {
    for (int i = 0; i < n; ++i) std::printf(" %02x", data[i]);
}
