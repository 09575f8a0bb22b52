/*
 * Runs XXTEA in place over a page taken as one block of 1024 words, so it needs no padding or
 * extra room. Decipher() undoes Encipher()'s steps in exactly the reverse order, with the same
 * sums and key words.
 */
#include "Classes/BrushCore/Storage/PageCipher.h"

#include "libKelSDK/core/crypto/KelCrypto.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pages and keys are read as the words that lie in memory");

namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr unsigned kWords = std::tuple_size_v<PageCipher::Page>;
// For 1024 words 52 / kWords is 0, so a page gets 6 rounds.
constexpr unsigned kRounds = 6 + 52 / kWords;

// What a round adds to a word, from its two neighbours.
inline uint32_t Mix(uint32_t before, uint32_t after, uint32_t sum, uint32_t key) {
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^ ((sum ^ after) + (key ^ before));
}

}  // namespace

PageCipher::PageCipher(std::string_view passphrase) {
    static_assert(sizeof m_key == KelCrypto::kMD5Length);
    KelCrypto::md5(passphrase.data(), static_cast<int>(passphrase.size()),
                   reinterpret_cast<unsigned char*>(m_key.data()));
}

void PageCipher::Encipher(Page& page) const {
    uint32_t* words = page.data();
    const uint32_t* key = m_key.data();
    uint32_t before = words[kWords - 1];
    for (unsigned round = 1; round <= kRounds; ++round) {
        const uint32_t sum = round * kDelta;
        for (unsigned i = 0; i < kWords; ++i) {
            // The last word's right neighbour is words[0], which this round has already changed.
            before = words[i] += Mix(before, words[(i + 1) % kWords], sum, key[(i ^ sum >> 2) & 3]);
        }
    }
}

void PageCipher::Decipher(Page& page) const {
    uint32_t* words = page.data();
    const uint32_t* key = m_key.data();
    uint32_t after = words[0];
    for (unsigned round = kRounds; round >= 1; --round) {
        const uint32_t sum = round * kDelta;
        for (unsigned i = kWords; i-- > 0;) {
            // At i = 0 the unsigned i - 1 wraps to 4294967295, and % 1024 makes that 1023, the
            // last word.
            after = words[i] -= Mix(words[(i - 1) % kWords], after, sum, key[(i ^ sum >> 2) & 3]);
        }
    }
}
