// What MD5 and SHA-1 share: input gathered into blocks of 64 bytes, and padding that ends in the length.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class KelBlockHash {
public:
    void addBytes(const void* data, size_t n) {
        for (size_t i = 0; i < n; ++i) Add(static_cast<const unsigned char*>(data)[i]);
    }

protected:
    using Words = std::array<uint32_t, 16>;
    enum class ByteOrder { Little, Big };

    explicit KelBlockHash(ByteOrder order) : m_order(order) {}
    ~KelBlockHash() = default;

    virtual void Compress(const Words& block) = 0;

    // Pads the input, then writes out `state`, which the padding brings to its final value.
    template <size_t N>
    void Finish(const std::array<uint32_t, N>& state, unsigned char* out) {
        const uint64_t bits = m_byteCount * 8;
        Add(0x80);
        while (m_byteCount % kBlockSize != kBlockSize - sizeof bits) Add(0);
        for (size_t i = 0; i < sizeof bits; ++i) Add(static_cast<unsigned char>(bits >> Shift(i, sizeof bits)));
        for (size_t i = 0; i < 4 * N; ++i) out[i] = static_cast<unsigned char>(state[i / 4] >> Shift(i % 4, 4));
    }

    static uint32_t RotateLeft(uint32_t word, int by) { return word << by | word >> (32 - by); }

private:
    static constexpr size_t kBlockSize = 64;

    // Where byte `index` of a number `size` bytes wide lies in it.
    size_t Shift(size_t index, size_t size) const {
        return 8 * (m_order == ByteOrder::Little ? index : size - 1 - index);
    }

    void Add(unsigned char byte) {
        const size_t at = m_byteCount++ % kBlockSize;
        m_block[at / 4] |= uint32_t{byte} << Shift(at % 4, 4);
        if (at + 1 < kBlockSize) return;
        Compress(m_block);
        m_block = {};
    }

    ByteOrder m_order;
    Words m_block{};
    uint64_t m_byteCount = 0;
};
