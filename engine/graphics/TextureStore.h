// Decides which textures GL holds, and where.
#pragma once

#include <memory>

#include "engine/graphics/ShelfPacker.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TexturePainters.h"

namespace engine {

// Small textures share one GL texture, so that they can be drawn in any order by one call. Sampling several textures
// in one shader would do the same, but a software renderer pays for each of them at every pixel.
class TextureStore {
public:
    static TextureStore& instance();

    // A new GL texture, bound, filtered and clamped. `pixels` may be null.
    static unsigned createGlTexture(int width, int height, const void* pixels);

    void beginFrame(float pixelsPerPoint);
    const TextureRegion& use(Texture& texture);
    // Until paintGathered(), a texture that GL does not hold is only noted, and its region stays empty: a walk
    // through what a frame will draw finds what it needs, which is then painted all at once.
    void gather() { m_gathering = true; }
    void paintGathered();
    // A frame that drew everything has ended. What it drew stays on the surface through the frames that draw only
    // where something changed, so those of its textures that they do not draw are not idle.
    void endWholeFrame() { m_lastWholeFrame = m_frame; }
    // The heap holds what was freed in a burst: it is given back to the system aside, since trimming a large heap takes
    // milliseconds.
    void giveBackFreedMemory();
    // The context is gone, and all that it held.
    void forgetAll();

private:
    static constexpr int kLargestSide = 2048;

    struct Entry {
        Handle<Texture> texture;
        PixelRect area;
        bool shared;
    };

    void upload(Texture& texture);
    // Gives a bitmap small enough for the shared texture the border that it needs there, and tells whether it is.
    bool borderIfSmall(Bitmap& bitmap) const;
    void place(Texture& texture, Bitmap& bitmap, bool bordered);
    // False when there is no room for `bitmap`, which has its border.
    bool uploadShared(Texture& texture, Bitmap& bitmap);
    bool isIdle(const Entry& entry) const;
    // Drops the shared, or the separate, texture that has been idle longest. False when none is idle.
    bool evictOldest(bool shared);
    void evict(Entry& entry);
    long idleSeparatePixels() const;

    Bitmap m_canvas;
    std::vector<Entry> m_entries;
    int m_side = kLargestSide;  // of the shared texture
    ShelfPacker m_packer{m_side, m_side};
    unsigned m_sharedName = 0;
    unsigned long long m_frame = 0;
    unsigned long long m_lastWholeFrame = 0;
    bool m_gathering = false;
    std::vector<Handle<Texture>> m_gathered;
    bool m_memoryToGiveBack = false;
    std::unique_ptr<TexturePainters> m_painters;  // from the first frame that gathers several
};

}  // namespace engine
