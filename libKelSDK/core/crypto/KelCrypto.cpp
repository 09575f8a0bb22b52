/*
 * Implements RC4 and Base64, and runs SHA-1 over two buffers in turn. Both Base64 directions first
 * build their whole result in a string, and StoreTerminated then fits it into the caller's buffer,
 * cutting off what is too long.
 */
#include "libKelSDK/core/crypto/KelCrypto.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <numeric>
#include <string_view>

#include "libKelSDK/core/crypto/SHA1.h"

namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// 54 bytes make 18 groups of three, hence 72 characters. It has to stay a multiple of three, or a
// line could not end between groups.
constexpr int kBase64BytesPerLine = 54;

// Appends the four characters of one to three bytes.
void AppendBase64Group(std::string& text, const unsigned char* bytes, int count) {
    // Missing bytes count as zero, and `count` bytes need count + 1 characters; the rest become
    // '='. The single byte 0x4D gives the bits 0x4D0000, whose first two sixes are 19 and 16, so
    // the text is "TQ==".
    uint32_t bits = 0;
    for (int i = 0; i < 3; ++i) bits = bits << 8 | (i < count ? bytes[i] : 0);
    for (int i = 0; i < 4; ++i) text += i <= count ? kBase64Alphabet[bits >> (18 - 6 * i) & 63] : '=';
}

int StoreTerminated(const std::string& bytes, void* out, int outLen) {
    if (outLen < 1) return 0;
    // Clearing the buffer supplies the terminator, which std::string::copy does not write. With
    // outLen 5 and eight bytes, four are stored and 4 is returned.
    std::memset(out, 0, outLen);
    return static_cast<int>(bytes.copy(static_cast<char*>(out), outLen - 1));
}

}  // namespace

void rc4_init(rc4_state* state, const char* key, int keyLen) {
    assert(keyLen > 0);
    auto& s = state->permutation;
    std::iota(std::begin(s), std::end(s), 0);
    unsigned char j = 0;
    for (int i = 0; i < 256; ++i) {
        // `j` is an unsigned char, so the sum wraps modulo 256 and is always a valid index. The
        // key repeats as often as needed, and an empty one would divide by zero.
        j += s[i] + key[i % keyLen];
        std::swap(s[i], s[j]);
    }
    state->i = state->j = 0;
}

void rc4_crypt(rc4_state* state, const char* in, char* out, int len) {
    // These names refer to the fields of the state itself, so the next call goes on where this one
    // stops. Both indexes wrap from 255 to 0.
    auto& [s, i, j] = *state;
    for (int n = 0; n < len; ++n) {
        j += s[++i];
        std::swap(s[i], s[j]);
        out[n] = static_cast<char>(in[n] ^ s[(s[i] + s[j]) % 256]);
    }
}

void KelCrypto::rc4(const unsigned char* key, int keyLen, const unsigned char* in, int len, unsigned char* out) {
    rc4_state state;
    rc4_init(&state, reinterpret_cast<const char*>(key), keyLen);
    rc4_crypt(&state, reinterpret_cast<const char*>(in), reinterpret_cast<char*>(out), len);
}

void KelCrypto::sha1(const unsigned char* a, int aLen, const unsigned char* b, int bLen, unsigned char* out,
                     int outLen) {
    SHA1 hash;
    // A negative length counts as empty; converted to size_t it would become enormous.
    hash.addBytes(a, std::max(aLen, 0));
    hash.addBytes(b, std::max(bLen, 0));
    hash.getDigest(out, outLen);
}

int KelCrypto::encodeBase64(const void* data, int len, char* out, int outLen) {
    std::string text;
    for (int at = 0; at < len; at += 3) {
        const int count = std::min(3, len - at);
        AppendBase64Group(text, static_cast<const unsigned char*>(data) + at, count);
        if ((at + count) % kBase64BytesPerLine == 0) text += '\n';
    }
    return StoreTerminated(text + '\n', out, outLen);
}

int KelCrypto::decodeBase64(const char* text, void* out, int outLen) {
    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : std::string_view(text)) {
        const size_t value = kBase64Alphabet.find(c);
        // Line ends and '=' are skipped here, so padding adds no bits.
        if (value == std::string_view::npos) continue;
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // Emits the oldest eight pending bits; the cast drops those already used. For "TQ==", 19
        // and 16 give twelve bits, the upper eight are 0x4D, and the four left over are never
        // stored.
        bytes += static_cast<char>(bits >> bitCount);
    }
    return StoreTerminated(bytes, out, outLen);
}
