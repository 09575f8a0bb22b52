#include "engine/graphics/TextureStore.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include "engine/graphics/TextLayout.h"

namespace engine {
namespace {

// Up to this many pixels a point, pictures are small enough for a shared texture of half the side.
constexpr float kDenseScreen = 2.2f;
// A shared picture takes at most this part of the height, and of the area.
constexpr int kHeightShare = 4;
constexpr int kAreaShare = 16;
// Besides the thread that draws. Each holds fonts of its own, a megabyte or more.
constexpr int kPaintingThreads = 2;

// Painting what a screen needs takes megabytes for a moment, some of them on the painting threads' own heaps, which
// would otherwise keep them.
void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

const TextureRegion& Texture::region() {
    return TextureStore::instance().use(*this);
}

TextureStore& TextureStore::instance() {
    static TextureStore store;
    return store;
}

unsigned TextureStore::createGlTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

void TextureStore::beginFrame(float pixelsPerPoint) {
    if (m_sharedName == 0) {
        m_side = pixelsPerPoint > kDenseScreen ? kLargestSide : kLargestSide / 2;
        m_packer = {m_side, m_side};
    }
    ++m_frame;
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        if (m_entries[i].texture->useCount() == 1) evict(m_entries[i]);
    }
    // Some that are out of sight are kept, in case they come back.
    while (idleSeparatePixels() > m_side * m_side / 4) evictOldest(false);
}

const TextureRegion& TextureStore::use(Texture& texture) {
    const bool firstUse = std::exchange(texture.m_lastFrame, m_frame) != m_frame;
    if (texture.m_region.glName != 0) return texture.m_region;
    if (!m_gathering) {
        upload(texture);
    } else if (firstUse) {
        m_gathered.emplace_back(&texture);
    }
    return texture.m_region;
}

void TextureStore::paintGathered() {
    m_gathering = false;
    const std::vector<Handle<Texture>> textures = std::exchange(m_gathered, {});
    if (textures.empty() && m_painters && std::exchange(m_memoryToGiveBack, false)) m_painters->runAside(trimHeap);
    if (textures.size() < 2) return;  // painted when drawn, in the canvas
    if (!m_painters) m_painters = std::make_unique<TexturePainters>(kPaintingThreads, TextLayout::prepareThisThread);
    std::vector<Bitmap> bitmaps(textures.size());
    std::vector<char> bordered(textures.size());
    m_painters->paintAll(
        textures.size(),
        [&](std::size_t i) {
            textures[i]->m_paint(bitmaps[i]);
            bordered[i] = borderIfSmall(bitmaps[i]);
        },
        [&](std::size_t i) { return textures[i]->paintsText(); });
    for (std::size_t i = 0; i < textures.size(); ++i) place(*textures[i], bitmaps[i], bordered[i]);
    giveBackFreedMemory();
}

// Once a frame paints nothing, so as not to keep the threads from the next one.
void TextureStore::giveBackFreedMemory() {
    m_memoryToGiveBack = true;
}

void TextureStore::forgetAll() {
    for (const Entry& entry : m_entries) entry.texture->m_region = {};
    m_entries.clear();
    m_packer = {m_side, m_side};
    m_sharedName = 0;
}

void TextureStore::upload(Texture& texture) {
    Bitmap& bitmap = m_canvas;
    bitmap.pixels.reserve(static_cast<std::size_t>(m_side) * m_side);  // so that it grows in place
    texture.m_paint(bitmap);
    place(texture, bitmap, borderIfSmall(bitmap));
}

bool TextureStore::borderIfSmall(Bitmap& bitmap) const {
    if (bitmap.pixels.empty()) bitmap.reset(1, 1);
    const bool small = bitmap.height <= m_side / kHeightShare && bitmap.width + 2 <= m_side &&
                       bitmap.width * bitmap.height <= m_side * m_side / kAreaShare;
    if (small) bitmap.addBorder();
    return small;
}

void TextureStore::place(Texture& texture, Bitmap& bitmap, bool bordered) {
    if (bordered && uploadShared(texture, bitmap)) return;
    if (bordered) bitmap = bitmap.cut({1, 1, bitmap.width - 2, bitmap.height - 2});  // no room left in the atlas

    texture.m_region = {createGlTexture(bitmap.width, bitmap.height, bitmap.pixels.data()), {0, 1}, {1, 0}};
    m_entries.push_back({&texture, {0, 0, bitmap.width, bitmap.height}, false});
}

bool TextureStore::uploadShared(Texture& texture, Bitmap& bitmap) {
    std::optional<PixelRect> area;
    while (!(area = m_packer.take(bitmap.width, bitmap.height))) {
        if (!evictOldest(true)) return false;
    }
    if (m_sharedName == 0) m_sharedName = createGlTexture(m_side, m_side, nullptr);
    const auto [x, y, width, height] = *area;
    glBindTexture(GL_TEXTURE_2D, m_sharedName);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    const auto coords = [this](float u, float v) { return Vec2{u, v} / static_cast<float>(m_side); };
    texture.m_region = {m_sharedName, coords(x + 1, y + height - 1), coords(x + width - 1, y + 1)};
    m_entries.push_back({&texture, *area, true});
    return true;
}

// What the last frame drew is probably still to come in this one. So is what the last whole frame drew and no frame
// has drawn since: it is still on the surface.
bool TextureStore::isIdle(const Entry& entry) const {
    const unsigned long long last = entry.texture->m_lastFrame;
    return last + 1 < m_frame && last != m_lastWholeFrame;
}

bool TextureStore::evictOldest(bool shared) {
    Entry* oldest = nullptr;
    for (Entry& entry : m_entries) {
        if (entry.shared != shared || !isIdle(entry)) continue;
        if (!oldest || entry.texture->m_lastFrame < oldest->texture->m_lastFrame) oldest = &entry;
    }
    if (oldest) evict(*oldest);
    return oldest != nullptr;
}

void TextureStore::evict(Entry& entry) {
    if (entry.shared) {
        m_packer.giveBack(entry.area);
    } else {
        glDeleteTextures(1, &entry.texture->m_region.glName);
    }
    entry.texture->m_region = {};
    std::swap(entry, m_entries.back());
    m_entries.pop_back();
}

long TextureStore::idleSeparatePixels() const {
    long pixels = 0;
    for (const Entry& entry : m_entries) {
        if (!entry.shared && isIdle(entry)) pixels += static_cast<long>(entry.area.width) * entry.area.height;
    }
    return pixels;
}

}  // namespace engine
