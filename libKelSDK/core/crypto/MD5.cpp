// The MD5 digest of RFC 1321.
#include <algorithm>
#include <cmath>

#include "libKelSDK/core/KelString.h"
#include "libKelSDK/core/crypto/KelBlockHash.h"
#include "libKelSDK/core/crypto/KelCrypto.h"

namespace {

constexpr int kSteps = 64;

// Step i adds the whole part of 2^32 |sin(i + 1)|.
std::array<uint32_t, kSteps> SineTable() {
    // The sine of a whole number of radians never reaches 1 in size, so each product fits in 32
    // bits. Step 0 takes |sin 1|, about 0.8415, which gives 0xD76AA478.
    std::array<uint32_t, kSteps> table{};
    for (int i = 0; i < kSteps; ++i) table[i] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
    return table;
}

// The base class calls Compress for each full block of 64 bytes. An object yields one digest,
// because getDigest pads the very state it reads.
class MD5 final : public KelBlockHash {
public:
    MD5() : KelBlockHash(ByteOrder::Little) {}

    void getDigest(unsigned char* out) { Finish(m_state, out); }

private:
    // The step's function of three words, plus its word of the block.
    static uint32_t Mix(int step, uint32_t b, uint32_t c, uint32_t d, const Words& block) {
        // Each group of 16 steps uses every word of the block once, in its own order. Step 17, for
        // example, takes word (5 * 17 + 1) % 16 = 6.
        switch (step / 16) {
            case 0: return ((b & c) | (~b & d)) + block[step];
            case 1: return ((b & d) | (c & ~d)) + block[(5 * step + 1) % 16];
            case 2: return (b ^ c ^ d) + block[(3 * step + 5) % 16];
            default: return (c ^ (b | ~d)) + block[7 * step % 16];
        }
    }

    void Compress(const Words& block) override {
        // One row for each group of 16 steps, its four rotations used in turn. All lie between 1
        // and 31, as RotateLeft needs: a rotation by 0 would shift right by the full 32 bits.
        static constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
        // Computed on the first block and then shared by all hashes; C++ makes this initialization
        // safe between threads.
        static const auto kSines = SineTable();
        auto work = m_state;
        for (int step = 0; step < kSteps; ++step) {
            // Copies the four words, so the assignment below can replace `work` while still using
            // the old values.
            const auto [a, b, c, d] = work;
            const uint32_t sum = a + Mix(step, b, c, d, block) + kSines[step];
            work = {d, b + RotateLeft(sum, kRotations[step / 16][step % 4]), b, c};
        }
        // Adds the state from before the block, modulo 2^32. This is why the steps run on a copy.
        for (size_t i = 0; i < work.size(); ++i) m_state[i] += work[i];
    }

    std::array<uint32_t, 4> m_state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
};

}  // namespace

void KelCrypto::md5(const void* data, int len, unsigned char out[kMD5Length]) {
    MD5 hash;
    hash.addBytes(data, std::max(len, 0));
    hash.getDigest(out);
}

std::string KelCrypto::CalcMD5(const void* data, unsigned len) {
    unsigned char digest[kMD5Length];
    md5(data, static_cast<int>(len), digest);
    std::string text;
    // Two digits for every byte keep the leading zero: 10 becomes "0a", so the text always has 32
    // characters.
    for (const unsigned char byte : digest) text += FormatStr("%02x", byte);
    return text;
}

std::string KelCrypto::CalcMD5(const std::string& text) {
    return CalcMD5(text.data(), text.size());
}
