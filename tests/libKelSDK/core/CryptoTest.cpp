/*
 * Checks the digests, RC4 and Base64 against known results, with input at the edges of blocks,
 * lines and buffers.
 */
#include <gtest/gtest.h>

#include "libKelSDK/core/KelString.h"
#include "libKelSDK/core/crypto/KelCrypto.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::string Hex(const Bytes& bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += FormatStr("%02x", byte);
    return text;
}

// Takes just the length that the encoder returns, so a wrong count shows up as stray question
// marks or a cut text.
std::string Encoded(const std::string& bytes, int room = 200) {
    std::vector<char> out(room, '?');
    return std::string(out.data(), KelCrypto::encodeBase64(bytes.data(), bytes.size(), out.data(), room));
}

std::string Decoded(const std::string& text, int room = 200) {
    std::vector<char> out(room, '?');
    return std::string(out.data(), KelCrypto::decodeBase64(text.c_str(), out.data(), room));
}

TEST(KelCrypto, DigestsOnBothSidesOfThePaddingBoundary) {
    const struct {
        int length;
        const char* md5;
        const char* sha1;
    } cases[] = {
        {0, "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {55, "30abf1207e5a04797210e373fb6172f4", "db1dcbd965053b8332c4895768eb68e8b4114424"},
        {56, "5cafc859052b4ab6cfd36829c3f5433f", "be6c9774cd13dc34869d1cb65df1ca82096a8eb3"},
        {64, "231d36e96e93f3d5b002c95012ec74c4", "00bc92c17b682336817a74f8877e6d621f30e61f"},
        {1000, "5bbd330398aec2e7d0ebcfa68068ec64", "d9333d7a50d501fac938bf46cd153cb03dfbc5bc"},
    };
    // 55 bytes, the marker byte and the 8-byte length fill one block of 64; 56 bytes need a second
    // block.
    for (const auto& [length, md5, sha1] : cases) {
        const Bytes input(length, 0xE9);
        Bytes digest(20);
        // The input goes in as two pieces, 18 and 37 bytes for 55. Both may start at the front
        // because all the bytes are the same.
        KelCrypto::sha1(input.data(), length / 3, input.data(), length - length / 3, digest.data(), 20);
        EXPECT_EQ(Hex(digest), sha1);
        EXPECT_EQ(KelCrypto::CalcMD5(input.data(), length), md5);
    }
    EXPECT_EQ(KelCrypto::CalcMD5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(KelCrypto, LeavesATooSmallSha1BufferAlone) {
    Bytes out(19, 7);
    KelCrypto::sha1(nullptr, 0, nullptr, 0, out.data(), 19);
    EXPECT_EQ(out, Bytes(19, 7));
}

TEST(KelCrypto, EnciphersWithRc4InPlaceAndInPieces) {
    const Bytes key = {'K', 'e', 'y'};
    Bytes text = {'P', 'l', 'a', 'i', 'n', 't', 'e', 'x', 't'};
    KelCrypto::rc4(key.data(), 3, text.data(), 9, text.data());
    EXPECT_EQ(Hex(text), "bbf316e8d940af0ad3");

    std::string back(text.begin(), text.end());
    rc4_state state;
    rc4_init(&state, "Key", 3);
    // RC4 undoes itself with the same key; the state carries the key stream over from the first 4
    // bytes to the last 5.
    rc4_crypt(&state, &back[0], &back[0], 4);
    rc4_crypt(&state, &back[4], &back[4], 5);
    EXPECT_EQ(back, "Plaintext");
}

TEST(KelCrypto, WritesBase64InLines) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "\n"},
        {"f", "Zg==\n"},
        {"fo", "Zm8=\n"},
        {"\xFB\xFF\xFE", "+//+\n"},
        {std::string(55, '\0'), std::string(72, 'A') + "\nAA==\n"},
    };
    // A line holds 72 characters, or 54 bytes, so 55 bytes leave one for a second line; the
    // decoder has to skip the breaks.
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Encoded(bytes), text);
        EXPECT_EQ(Decoded(text), bytes);
    }
}

TEST(KelCrypto, CutsBase64ToTheRoomGiven) {
    // One place of the room is kept back, so room 4 gives 3 characters and room 3 gives 2 bytes;
    // room 0 must report a length of 0.
    EXPECT_EQ(Encoded("abc", 4), "YWJ");
    EXPECT_EQ(Decoded("YWJj", 3), "ab");
    EXPECT_EQ(Encoded("abc", 0), "");
    EXPECT_EQ(Decoded("YWJj", 0), "");
}

}  // namespace
