// Digests, the RC4 cipher and Base64 over byte buffers. Everything here may run on any thread.
#pragma once

#include <string>

struct rc4_state {
    unsigned char permutation[256];
    unsigned char i;
    unsigned char j;
};

// `keyLen` must be at least 1.
void rc4_init(rc4_state* state, const char* key, int keyLen);
// Continues the key stream of `state`. `in` and `out` may be the same buffer.
void rc4_crypt(rc4_state* state, const char* in, char* out, int len);

class KelCrypto {
public:
    static constexpr int kMD5Length = 16;

    static void md5(const void* data, int len, unsigned char out[kMD5Length]);

    // The MD5 digest as 32 lowercase hexadecimal digits.
    static std::string CalcMD5(const std::string& text);
    static std::string CalcMD5(const void* data, unsigned len);

    // The 20-byte digest of `a` followed by `b`. Writes nothing when `out` is too small.
    static void sha1(const unsigned char* a, int aLen, const unsigned char* b, int bLen, unsigned char* out,
                     int outLen);

    static void rc4(const unsigned char* key, int keyLen, const unsigned char* in, int len, unsigned char* out);

    // Both zero `out`, store at most outLen - 1 bytes and return how many. The encoder ends a line every 72 characters
    // and after the last group; the decoder skips whatever is not in the alphabet.
    static int encodeBase64(const void* data, int len, char* out, int outLen);
    static int decodeBase64(const char* text, void* out, int outLen);
};
