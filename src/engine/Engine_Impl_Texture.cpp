// Texture family of the engine: texture records, loading on demand, idle release,
// pixel locks and opacity masks.
#include "engine/Engine_Impl.h"
#include "engine/EngineGfxState.h"

#include "platform/DdsReader.h"
#include "platform/ImageCodec.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <cstring>

namespace {

// Both formats hold one 32-bit word per pixel, which is what lets a lock be handed out as uint32_t
// pixels and a row be copied with memcpy.
bool IsPlainFormat(const GfxTexture* t)
{
    return t->format == GfxPixelFormat::A8R8G8B8 || t->format == GfxPixelFormat::X8R8G8B8;
}

// Pixels of these formats sit in packed blocks and can't be addressed one by one, so
// Texture_LockPixels gives out an unpacked copy kept in g.unpacked.
bool IsCompressedFormat(const GfxTexture* t)
{
    return t->format == GfxPixelFormat::Dxt1 || t->format == GfxPixelFormat::Dxt3 || t->format == GfxPixelFormat::Dxt5;
}

// The device texture is about to go: draw what was queued with it, and forget
// the binding so that the next quad binds afresh.
void ForgetBinding(EngineGfxState& g, Engine_Impl& e, TEngineTexture* record)
{
    // The null test comes first because a record with no device texture would otherwise match an
    // empty batchTexture and cause a needless flush.
    if (record->deviceTexture && record->deviceTexture == g.batchTexture) {
        Gfx_FlushBatch(e, false);
        g.batchTexture = nullptr;
    }
    // Tested apart from the texture above: a record can be the bound one while it has no device
    // texture.
    if (g.batchRecord == record) {
        g.batchRecord = nullptr;
        g.recordBound = false;
    }
}

// Frees the pixels but keeps the record, its name and its mask, so a record with a file name can
// be loaded again by EnsureTextureLoaded. The flush in ForgetBinding must come before the destroy,
// as the queued quads still draw with this texture. A pointer from an earlier lock of a compressed
// texture ends here too.
void DropDeviceTexture(EngineGfxState& g, Engine_Impl& e, TEngineTexture* record)
{
    ForgetBinding(g, e, record);
    g.unpacked.erase(record);
    if (record->deviceTexture && g.device)
        g.device->DestroyTexture(record->deviceTexture);
    record->deviceTexture = nullptr;
}

// Removes in constant time by moving the last record into the gap, so the list keeps no order.
// With A, B, C, D in slots 0 to 3, removing B puts D in slot 1, sets D's index to 1 and pops slot
// 3.
void RemoveFromList(EngineGfxState& g, TEngineTexture* record)
{
    auto it = g.textureIndex.find(record);
    if (it == g.textureIndex.end())
        return;
    const size_t i = it->second;
    g.textureIndex.erase(it);
    if (i + 1 != g.textures.size()) {
        g.textures[i] = g.textures.back();
        g.textureIndex[g.textures[i]] = i;
    }
    g.textures.pop_back();
    if (!record->fileName.empty()) {
        auto named = g.texturesByName.find(record->fileName);
        // The name entry may belong to another record, since Texture_Wrap leaves an existing entry
        // in place. It is erased just when it points to this record.
        if (named != g.texturesByName.end() && named->second == record)
            g.texturesByName.erase(named);
    }
}

TEngineTexture* FindByName(EngineGfxState& g, const char* name)
{
    if (!name || !*name)
        return nullptr;
    auto it = g.texturesByName.find(name);
    return it == g.texturesByName.end() ? nullptr : it->second;
}

// Returns null when there is no device. A level count of 0 is what Texture_Open passes when
// mipmaps are wanted; the other callers pass 1.
GfxTexture* CreateFromImage(EngineGfxState& g, const DecodedImage& img, int levels)
{
    if (!g.device)
        return nullptr;
    return g.device->CreateTexture(img.width, img.height, img.format, GfxTextureUsage::Static, img.pixels.data(), levels);
}

// D3D format numbers of TEngineImageInfo.
uint32_t ImageInfoFormat(const DecodedImage& img)
{
    auto fourCC = [](const char* s) {
        // The first letter goes into the lowest byte, so "DXT1" becomes 0x31545844. The uint8_t
        // casts keep a char from spreading its sign into the higher bytes.
        return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
               uint32_t(uint8_t(s[3])) << 24;
    };
    switch (img.format) {
    case GfxPixelFormat::Dxt1: return fourCC("DXT1");
    case GfxPixelFormat::Dxt3: return fourCC("DXT3");
    case GfxPixelFormat::Dxt5: return fourCC("DXT5");
    case GfxPixelFormat::X8R8G8B8: return 22;
    default: return img.hasAlpha ? 21u : 22u;
    }
}

// Bits run from the top of each byte down: n = 10 is byte 1, shifted right by 7 - 2 = 5. An empty
// mask, or a bit past its end, reads as transparent.
bool MaskBit(const TEngineTexture* t, int64_t n)
{
    const size_t byte = static_cast<size_t>(n / 8);
    // The sign needs its own test: -3 / 8 rounds to 0, so the byte check alone would let a
    // negative n through.
    if (n < 0 || byte >= t->mask.size())
        return false;
    return (t->mask[byte] >> (7 - n % 8)) & 1;
}

// Sets the mask bit of every pixel with some opacity. The level may differ from the
// header's size when the file changed meanwhile: only pixels inside both count.
void FillOpacityMask(TEngineTexture* t, const uint32_t* level, int levelWidth, int levelHeight)
{
    const int w = std::min(t->imageWidth, levelWidth), h = std::min(t->imageHeight, levelHeight);
    for (int y = 0; y < h; ++y) {
        // Rows of the level are levelWidth apart, while mask rows are imageWidth apart. The two
        // strides must not be mixed when the sizes differ.
        const uint32_t* row = level + static_cast<size_t>(y) * levelWidth;
        for (int x = 0; x < w; ++x) {
            if (row[x] >> 24) {
                const int64_t n = x + int64_t(y) * t->imageWidth;
                // For a picture 10 wide, pixel (3, 2) is n = 23, which sets the lowest bit of byte
                // 2. Bits are only added, so the caller must hand in a mask already sized and
                // zeroed.
                t->mask[static_cast<size_t>(n / 8)] |= uint8_t(0x80u >> (n % 8));
            }
        }
    }
}

} // namespace

// --- internal operations ---

TEngineTexture* Texture_Wrap(Engine_Impl& e, int width, int height, GfxTexture* deviceTexture, const char* fileName,
                             uint32_t flags)
{
    EngineGfxState& g = *e.m_gfxState;
    auto* t = new TEngineTexture;
    t->imageWidth = t->textureWidth = width;
    t->imageHeight = t->textureHeight = height;
    // May be null: Texture_Open makes file records without one, and the pixels come later through
    // EnsureTextureLoaded.
    t->deviceTexture = deviceTexture;
    t->flags = flags;
    if (fileName)
        t->fileName = fileName;
    // The size before the push is the slot the record is about to take, so this line must stay
    // ahead of push_back.
    g.textureIndex[t] = g.textures.size();
    g.textures.push_back(t);
    // emplace keeps an entry that is already there, so the first record made under a name stays
    // the one FindByName returns.
    if (!t->fileName.empty())
        g.texturesByName.emplace(t->fileName, t);
    return t;
}

// Looks the pointer up without reading through it, so it can be asked about a record that has
// already been deleted.
bool Texture_IsKnown(const Engine_Impl& e, const TEngineTexture* texture)
{
    return e.m_gfxState->textureIndex.count(const_cast<TEngineTexture*>(texture)) != 0;
}

// True means that the record has a device texture on return. Locks, writes, size queries and mask
// tests call this first, so a file's pixels are read at first need, and again after
// EvictIdleTextures has dropped them.
bool EnsureTextureLoaded(Engine_Impl& e, TEngineTexture* t)
{
    EngineGfxState& g = *e.m_gfxState;
    if (!g.device || !t)
        return false;
    if (t->deviceTexture)
        return true;
    // A file that failed once is not read again on every draw (nor its error logged).
    if (t->fileName.empty() || t->loadFailed)
        return false;
    uint32_t size = 0;
    void* data = e.Resource_ReadFile(t->fileName.c_str(), &size);
    if (!data) {
        t->loadFailed = true;
        return false;
    }
    // A DDS file keeps its own pixel format first; anything else becomes
    // A8R8G8B8. Failing that, the other choice.
    const bool dds = DdsHasMagic(data, size);
    DecodedImage img;
    GfxTexture* texture = nullptr;
    // Holds the cause of the first decoding attempt. It stays empty when decoding worked and the
    // device refused the texture, which picks the shorter message below.
    std::string reason;
    if (dds ? ImageDecodeKeepFormat(data, size, &img, &reason) : ImageDecode(data, size, &img, &reason))
        texture = CreateFromImage(g, img, 1);
    // Tried when a DDS file could not be decoded or created in its own format; img is filled
    // afresh, so the mask code below sees the format that was really used.
    if (!texture && dds && ImageDecode(data, size, &img))
        texture = CreateFromImage(g, img, 1);
    if (!texture && reason.empty())
        e.PostError("Can't create texture %s", t->fileName.c_str());
    else if (!texture)
        e.PostError("Can't create texture %s: %s", t->fileName.c_str(), reason.c_str());
    e.Resource_ReleaseFile(data);
    if (!texture) {
        t->loadFailed = true;
        return false;
    }
    // Must be set before the mask is built: Texture_LockPixels loads a record that has no device
    // texture, and would come back into this function.
    t->deviceTexture = texture;

    // The mask outlives the device texture, so a reload after eviction finds it filled and skips
    // this work.
    if (t->mask.empty() && t->imageWidth > 0 && t->imageHeight > 0) {
        const int64_t pixels = int64_t(t->imageWidth) * t->imageHeight;
        // One byte more than the whole groups of eight holds the remainder: 100 pixels take 13
        // bytes. An exact multiple such as 64 gets 9, the last one unused.
        t->mask.assign(static_cast<size_t>(pixels / 8 + 1), 0);
        // ARGB pixels come from the decoded picture, so that the device need not keep a
        // copy for this; DXT blocks are unpacked by a lock.
        const bool plain = img.format == GfxPixelFormat::A8R8G8B8 || img.format == GfxPixelFormat::X8R8G8B8;
        // FillOpacityMask reads width times height words using the texture's size, so the decoded
        // picture must have that same size and enough bytes before it is read directly.
        if (plain && img.width == texture->width && img.height == texture->height &&
            img.pixels.size() >= static_cast<size_t>(img.width) * img.height * 4) {
            FillOpacityMask(t, reinterpret_cast<const uint32_t*>(img.pixels.data()), texture->width, texture->height);
        } else if (const uint32_t* p = e.Texture_LockPixels(t, true, 0, 0, 0, 0)) {
            FillOpacityMask(t, p, texture->width, texture->height);
            e.Texture_UnlockPixels(t);
        }
    }
    return true;
}

// Deletes every record whatever its reference count. Pointers still held by callers are stale
// afterwards; Texture_Release ignores them because the index is empty. The batch binding is
// cleared without drawing what was queued.
void Texture_FreeAll(Engine_Impl& e)
{
    EngineGfxState& g = *e.m_gfxState;
    for (TEngineTexture* t : g.textures) {
        if (t->deviceTexture && g.device)
            g.device->DestroyTexture(t->deviceTexture);
        delete t;
    }
    g.textures.clear();
    g.textureIndex.clear();
    g.texturesByName.clear();
    g.unpacked.clear();
    g.batchTexture = nullptr;
    g.batchRecord = nullptr;
    g.recordBound = false;
}

// Drops the device textures of records unused for more than ENGINE_TEXTURE_IDLE_PASSES passes. The
// file flag is required because a texture made in memory has no source to be read from again. The
// records stay in the list, so it can be walked while textures go.
void Engine_Impl::EvictIdleTextures(uint32_t pass)
{
    EngineGfxState& g = *m_gfxState;
    for (TEngineTexture* t : g.textures) {
        if (t->deviceTexture && (t->flags & ENGINE_TEXTURE_FROM_FILE) &&
            pass - t->lastUsedPass > ENGINE_TEXTURE_IDLE_PASSES)
            DropDeviceTexture(g, *this, t);
    }
}

// --- making and releasing ---

TEngineTexture* Engine_Impl::Texture_MakeBlank(int width, int height, int kind, int format)
{
    EngineGfxState& g = *m_gfxState;
    GfxTexture* t = nullptr;
    // Format 1 is A8R8G8B8; the other codes name no pixel format.
    if (g.device && format == 1) {
        const GfxTextureUsage usage = (kind == 1 || kind == 3) ? GfxTextureUsage::Dynamic : GfxTextureUsage::Static;
        t = g.device->CreateTexture(width, height, GfxPixelFormat::A8R8G8B8, usage, nullptr);
    }
    // A format code other than 1, a missing device and a failed creation all end here.
    if (!t) {
        PostError("Can't create static texture ");
        return nullptr;
    }
    return Texture_Wrap(*this, width, height, t, nullptr, 0);
}

TEngineTexture* Engine_Impl::Texture_FromMemoryNamed(const void* data, uint32_t size, TEngineImageInfo* info,
                                                     const char* name)
{
    EngineGfxState& g = *m_gfxState;
    // Names share one table with Texture_Open, so a picture opened from a file of the same name is
    // returned here, with one more reference to release.
    if (TEngineTexture* found = FindByName(g, name)) {
        ++found->refCount;
        return found;
    }
    DecodedImage img;
    if (!data || size == 0 || !ImageDecodeKeepFormat(data, size, &img))
        return nullptr;
    if (info) {
        info->width = static_cast<uint32_t>(img.width);
        info->height = static_cast<uint32_t>(img.height);
        info->depth = 1;
        info->mipLevels = 1;
        info->format = ImageInfoFormat(img);
    }
    GfxTexture* t = CreateFromImage(g, img, 1);
    if (!t)
        return nullptr;
    // The name serves for lookup here. Without the file flag, EvictIdleTextures leaves the record
    // alone, whose pixels came from the caller's memory.
    return Texture_Wrap(*this, img.width, img.height, t, name, 0);
}

TEngineTexture* Engine_Impl::Texture_Open(const void* fileOrData, uint32_t size, bool mipmap)
{
    EngineGfxState& g = *m_gfxState;
    // The size selects the meaning of the first argument: 0 means a file name, anything else an
    // image of that many bytes in memory.
    if (size == 0) {
        const char* name = static_cast<const char*>(fileOrData);
        if (!name || !*name)
            return nullptr;
        if (TEngineTexture* found = FindByName(g, name)) {
            ++found->refCount;
            return found;
        }
        int w = 0, h = 0;
        // Just the picture's size is read now. The probe uses the resolved path, but the record
        // keeps the name as given, since that is the key for later lookups.
        if (!ImageProbeFile(ResolvePath(name), &w, &h)) {
            PostError("Can't create texture %s", name);
            return nullptr;
        }
        return Texture_Wrap(*this, w, h, nullptr, name, ENGINE_TEXTURE_FROM_FILE);
    }
    DecodedImage img;
    GfxTexture* t = nullptr;
    if (fileOrData && ImageDecodeKeepFormat(fileOrData, size, &img))
        t = CreateFromImage(g, img, mipmap ? 0 : 1);
    if (!t) {
        // The data is pixels, not text: name it by its size.
        PostError("Can't create texture from an image in memory (%u bytes)", size);
        return nullptr;
    }
    TEngineTexture* record = Texture_Wrap(*this, img.width, img.height, t, nullptr, 0);
    record->mipmap = mipmap;
    return record;
}

void Engine_Impl::Texture_Release(TEngineTexture* texture, int)
{
    EngineGfxState& g = *m_gfxState;
    // A record the engine does not know (freed at graphics stop, or never made
    // here) is not touched.
    if (!texture || !Texture_IsKnown(*this, texture))
        return;
    // Texture_Open and Texture_FromMemoryNamed add a reference when they return an existing
    // record, so each such call needs its own release.
    if (--texture->refCount > 0)
        return;
    // The order matters: the queued quads are drawn while the record is whole, and RemoveFromList
    // still needs its file name, so the delete comes last.
    DropDeviceTexture(g, *this, texture);
    RemoveFromList(g, texture);
    delete texture;
}

// --- sizes ---

int Engine_Impl::Texture_Width(TEngineTexture* const* texture, bool imageSize)
{
    if (!texture || !*texture)
        return 1;
    TEngineTexture* t = *texture;
    if (imageSize)
        return t->imageWidth;
    // Texture_Wrap fills this from the picture's size, so a zero means that the size must come
    // from the device texture. If that gives nothing, zero stays stored, the caller gets 1, and
    // the next call tries again.
    if (t->textureWidth == 0) {
        EnsureTextureLoaded(*this, t);
        t->textureWidth = t->deviceTexture ? t->deviceTexture->width : 0;
        if (t->textureWidth == 0)
            return 1;
    }
    return t->textureWidth;
}

int Engine_Impl::Texture_Height(TEngineTexture* const* texture, bool imageSize)
{
    if (!texture || !*texture)
        return 1;
    TEngineTexture* t = *texture;
    if (imageSize)
        return t->imageHeight;
    // Follows Texture_Width. The two sizes are filled separately, but a load started by one serves
    // the other.
    if (t->textureHeight == 0) {
        EnsureTextureLoaded(*this, t);
        t->textureHeight = t->deviceTexture ? t->deviceTexture->height : 0;
        if (t->textureHeight == 0)
            return 1;
    }
    return t->textureHeight;
}

// --- pixels ---

uint32_t* Engine_Impl::Texture_LockPixels(TEngineTexture* texture, bool readOnly, int left, int top, int width,
                                          int height)
{
    EngineGfxState& g = *m_gfxState;
    if (!texture || !g.device)
        return nullptr;
    if (!texture->deviceTexture)
        EnsureTextureLoaded(*this, texture);
    GfxTexture* dev = texture->deviceTexture;
    if (!dev)
        return nullptr;
    // A zero in either dimension asks for the whole level, and left and top are then ignored.
    const bool wholeLevel = width == 0 || height == 0;
    const GfxRect rect = wholeLevel ? GfxRect{0, 0, dev->width, dev->height} : GfxRect{left, top, width, height};

    if (IsPlainFormat(dev)) {
        void* p = g.device->LockTexture(dev, wholeLevel ? nullptr : &rect, readOnly, nullptr);
        if (!p) {
            PostError("Can't lock texture");
            return nullptr;
        }
        return static_cast<uint32_t*>(p);
    }
    if (IsCompressedFormat(dev)) {
        // Compared by subtraction, so that a large x plus width can't overflow. On a texture 64
        // wide, x = 60 with width 8 fails because 60 is more than 56.
        const bool inside = rect.x >= 0 && rect.y >= 0 && rect.w > 0 && rect.h > 0 && rect.x <= dev->width - rect.w &&
                            rect.y <= dev->height - rect.h;
        // Blocks are locked whole and read-only whatever the caller asked for. What the caller
        // gets is a copy, and changes made to it do not reach the device.
        const void* blocks = inside ? g.device->LockTexture(dev, nullptr, true, nullptr) : nullptr;
        if (!blocks) {
            PostError("Can't lock texture");
            return nullptr;
        }
        std::vector<uint32_t> full(static_cast<size_t>(dev->width) * dev->height);
        // ARGB values, as a lock of an uncompressed texture gives them.
        DdsUnpackDxt(static_cast<const uint8_t*>(blocks), dev->width, dev->height, dev->format, full.data());
        g.device->UnlockTexture(dev);
        if (rect.w != dev->width || rect.h != dev->height) {
            std::vector<uint32_t> part(static_cast<size_t>(rect.w) * rect.h);
            // For a texture 64 wide and a rectangle at (8, 4) of size 16 x 2, row 1 starts at 5 *
            // 64 + 8 = 328 in the full picture and at 16 in the part. The result has rows rect.w
            // pixels long.
            for (int y = 0; y < rect.h; ++y)
                std::memcpy(&part[static_cast<size_t>(y) * rect.w],
                            &full[static_cast<size_t>(rect.y + y) * dev->width + rect.x],
                            static_cast<size_t>(rect.w) * 4);
            full.swap(part);
        }
        // There is one copy per record: locking the same compressed texture again replaces it, and
        // the pointer from the earlier lock goes bad.
        std::vector<uint32_t>& kept = g.unpacked[texture];
        kept.swap(full);
        return kept.data();
    }
    PostError("Can't lock texture");
    return nullptr;
}

void Engine_Impl::Texture_UnlockPixels(TEngineTexture* texture)
{
    EngineGfxState& g = *m_gfxState;
    if (!texture || !texture->deviceTexture || !g.device)
        return;
    // Must choose by the same test as Texture_LockPixels. A compressed texture was already
    // unlocked on the device there, so only its copy is left to free.
    if (IsPlainFormat(texture->deviceTexture))
        g.device->UnlockTexture(texture->deviceTexture);
    else
        g.unpacked.erase(texture);
}

int32_t Engine_Impl::Texture_CopyFromBitmap(const void* bitmap, TEngineTexture* texture, bool discard,
                                            const uint8_t* alpha)
{
    EngineGfxState& g = *m_gfxState;
    if (!bitmap || !texture || !texture->deviceTexture || !g.device || !IsPlainFormat(texture->deviceTexture))
        return ENGINE_RESULT_FAIL;
    const auto* bytes = static_cast<const uint8_t*>(bitmap);
    uint32_t headerSize;
    int32_t width, height;
    // memcpy reads the fields without asking for any alignment of the caller's buffer. A header of
    // at least 12 bytes covers the three fields, and the pixels start right after it.
    std::memcpy(&headerSize, bytes, 4);
    std::memcpy(&width, bytes + 4, 4);
    std::memcpy(&height, bytes + 8, 4);
    if (headerSize < 12 || width <= 0 || height <= 0)
        return ENGINE_RESULT_FAIL;
    GfxTexture* dev = texture->deviceTexture;
    int pitch = 0;
    auto* dst = static_cast<uint8_t*>(g.device->LockTexture(dev, nullptr, false, &pitch));
    (void)discard; // the whole level is written from memory either way
    if (!dst)
        return ENGINE_RESULT_FAIL;
    const uint8_t* src = bytes + headerSize;
    // Rows are stored bottom-up; only what lies inside the texture is written.
    for (int i = 0; i < height; ++i) {
        // In a bitmap 5 rows high, the first stored row is row 4 of the picture. A texture 4 high
        // has no such row, so it is skipped.
        const int row = height - 1 - i;
        if (row >= dev->height)
            continue;
        auto* out = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(row) * pitch);
        const int cols = std::min(width, dev->width);
        for (int j = 0; j < cols; ++j) {
            // Three bytes per pixel with rows joined directly: at width 10, pixel 2 of stored row
            // 1 is at (10 + 2) * 3 = 36. The alpha buffer has the same layout, and the first byte
            // of each triple is taken.
            const size_t k = (static_cast<size_t>(i) * width + j) * 3;
            const uint32_t a = alpha ? alpha[k] : 255u;
            out[j] = a << 24 | uint32_t(src[k + 2]) << 16 | uint32_t(src[k + 1]) << 8 | src[k];
        }
    }
    g.device->UnlockTexture(dev);
    return ENGINE_RESULT_OK;
}

bool Engine_Impl::Texture_FillFromPixels(int width, int height, const void* pixels, TEngineTexture* const* texture,
                                         TEngineTexture* const* alpha)
{
    EngineGfxState& g = *m_gfxState;
    if (!pixels || !texture || !*texture || !g.device || width <= 0 || height <= 0)
        return false;
    // Nothing is loaded here: the target must already have an uncompressed device texture.
    GfxTexture* dev = (*texture)->deviceTexture;
    if (!dev || !IsPlainFormat(dev))
        return false;
    GfxTexture* alphaDev = alpha && *alpha ? (*alpha)->deviceTexture : nullptr;
    const uint8_t* alphaPixels = nullptr;
    int alphaPitch = 0;
    // The same texture given as both target and alpha is not locked twice; it is then filled as if
    // no alpha had been given.
    if (alphaDev && IsPlainFormat(alphaDev) && alphaDev != dev)
        alphaPixels = static_cast<const uint8_t*>(g.device->LockTexture(alphaDev, nullptr, true, &alphaPitch));
    if (!alphaPixels && dev->usage != GfxTextureUsage::RenderTarget) {
        // Written straight to the device, so that it need not keep a copy of each frame.
        const GfxRect rect{0, 0, std::min(width, dev->width), std::min(height, dev->height)};
        // The rectangle is clipped, but the last argument stays the source's full row length. A
        // source 100 wide going into a texture 64 wide still steps 100 pixels per row.
        return g.device->WriteTexture(dev, rect, static_cast<const uint32_t*>(pixels), width);
    }
    int pitch = 0;
    auto* dst = static_cast<uint8_t*>(g.device->LockTexture(dev, nullptr, false, &pitch));
    if (!dst) {
        if (alphaPixels)
            g.device->UnlockTexture(alphaDev);
        return false;
    }
    const auto* src = static_cast<const uint8_t*>(pixels);
    int rows = std::min(height, dev->height), cols = std::min(width, dev->width);
    // All three pictures may differ in size, so the loop covers the area common to them.
    if (alphaPixels) {
        rows = std::min(rows, alphaDev->height);
        cols = std::min(cols, alphaDev->width);
    }
    for (int i = 0; i < rows; ++i) {
        const uint8_t* s = src + static_cast<size_t>(i) * width * 4;
        auto* out = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(i) * pitch);
        if (!alphaPixels) {
            // Without an alpha texture, the fourth byte of each source pixel is kept as its alpha.
            std::memcpy(out, s, static_cast<size_t>(cols) * 4);
            continue;
        }
        const auto* a = reinterpret_cast<const uint32_t*>(alphaPixels + static_cast<size_t>(i) * alphaPitch);
        for (int j = 0; j < cols; ++j) {
            // The alpha texture works as a grey picture: its red channel gives the opacity. A
            // pixel 0xFF804020 there yields alpha 0x80, and the source's own fourth byte is
            // dropped.
            const uint32_t red = (a[j] >> 16) & 0xFF;
            out[j] = red << 24 | uint32_t(s[j * 4 + 2]) << 16 | uint32_t(s[j * 4 + 1]) << 8 | s[j * 4];
        }
    }
    g.device->UnlockTexture(dev);
    if (alphaPixels)
        g.device->UnlockTexture(alphaDev);
    return true;
}

bool Engine_Impl::Texture_WriteRect(TEngineTexture* texture, int x, int y, int width, int height,
                                    const uint32_t* pixels, int pitch, bool opaque)
{
    EngineGfxState& g = *m_gfxState;
    // Loading first lets a part of a file's picture be overwritten even if it has not been drawn
    // yet.
    if (!texture || !g.device || !EnsureTextureLoaded(*this, texture))
        return false;
    return g.device->WriteTexture(texture->deviceTexture, GfxRect{x, y, width, height}, pixels, pitch, opaque);
}

bool Engine_Impl::Texture_WriteYuv(TEngineTexture* texture, const GfxYuvFrame& frame)
{
    EngineGfxState& g = *m_gfxState;
    if (!texture || !g.device || !EnsureTextureLoaded(*this, texture))
        return false;
    return g.device->WriteTextureYuv(texture->deviceTexture, frame);
}

int32_t Engine_Impl::Texture_UploadToDevice(TEngineTexture* source, TEngineTexture* destination)
{
    EngineGfxState& g = *m_gfxState;
    // Unlike the writes above, this does not load: both records must already have device textures.
    if (!g.device || !source || !destination || !source->deviceTexture || !destination->deviceTexture)
        return ENGINE_RESULT_INVALIDCALL;
    return g.device->UpdateTexture(source->deviceTexture, destination->deviceTexture) ? ENGINE_RESULT_OK
                                                                                        : ENGINE_RESULT_INVALIDCALL;
}

// --- opacity masks ---

bool Engine_Impl::Texture_IsPixelOpaque(TEngineTexture* texture, int x, int y, bool rectOnly, int)
{
    if (!texture || x < 0 || y < 0 || x >= texture->imageWidth || y >= texture->imageHeight)
        return false;
    // Answered from the picture's size alone, so no file is read.
    if (rectOnly)
        return true;
    const int64_t n = x + int64_t(y) * texture->imageWidth;
    // A file's picture fills its mask as it loads: a lock would leave a copy of its pixels.
    if (texture->mask.empty() && !texture->deviceTexture)
        EnsureTextureLoaded(*this, texture);
    if (!texture->mask.empty())
        return MaskBit(texture, n);
    // Reached by textures with no mask, such as those made in memory. Each query locks the whole
    // level, and for a compressed texture unpacks all of it to read one pixel.
    const uint32_t* p = Texture_LockPixels(texture, true, 0, 0, 0, 0);
    if (!p)
        return false;
    bool opaque = false;
    const GfxTexture* dev = texture->deviceTexture;
    // The bounds test above used the picture's size; the device texture may be smaller, and pixels
    // outside it count as transparent.
    if (dev && x < dev->width && y < dev->height)
        opaque = (p[static_cast<size_t>(y) * dev->width + x] >> 24) != 0;
    Texture_UnlockPixels(texture);
    return opaque;
}

bool Engine_Impl::Texture_MasksOverlap(TEngineTexture* a, int ax, int ay, TEngineTexture* b, int bx, int by,
                                       bool rectOnly)
{
    if (!a || !b)
        return false;
    // A cell is left, top, width and height in texture pixels; this one spans the whole picture.
    const int cellA[4] = {0, 0, a->imageWidth, a->imageHeight};
    const int cellB[4] = {0, 0, b->imageWidth, b->imageHeight};
    return Texture_CellMasksOverlap(a, cellA, ax, ay, b, cellB, bx, by, rectOnly);
}

bool Engine_Impl::Texture_CellMasksOverlap(TEngineTexture* a, const int cellA[4], int ax, int ay, TEngineTexture* b,
                                           const int cellB[4], int bx, int by, bool rectOnly)
{
    if (!a || !b)
        return false;
    // Each cell is cut to its texture's picture: what lies beyond it is no pixel of the cell.
    const auto clip = [](const TEngineTexture* t, const int cell[4], int at, bool vertical, int64_t* from, int64_t* to) {
        // Turns one axis of a cell into a screen span, end excluded. A cell starting at 10 and 20
        // wide, on a picture 24 wide, placed at 100, runs from 10 to 24 and so covers 100 to 114.
        // The 64-bit sums keep large positions from overflowing.
        const int64_t start = std::max<int64_t>(0, cell[vertical ? 1 : 0]);
        const int64_t end = std::min<int64_t>(int64_t(cell[vertical ? 1 : 0]) + std::max(0, cell[vertical ? 3 : 2]),
                                              vertical ? t->imageHeight : t->imageWidth);
        *from = int64_t(at) + start - cell[vertical ? 1 : 0];
        *to = int64_t(at) + end - cell[vertical ? 1 : 0];
    };
    int64_t aLeft = 0, aRight = 0, aTop = 0, aBottom = 0, bLeft = 0, bRight = 0, bTop = 0, bBottom = 0;
    clip(a, cellA, ax, false, &aLeft, &aRight);
    clip(a, cellA, ay, true, &aTop, &aBottom);
    clip(b, cellB, bx, false, &bLeft, &bRight);
    clip(b, cellB, by, true, &bTop, &bBottom);
    const int64_t left = std::max(aLeft, bLeft), top = std::max(aTop, bTop);
    const int64_t right = std::min(aRight, bRight), bottom = std::min(aBottom, bBottom);
    // Ends are exclusive, so cells that merely touch do not overlap. This comes before any
    // loading, which keeps distant pairs cheap.
    if (left >= right || top >= bottom)
        return false;
    if (rectOnly)
        return true;
    if (!a->deviceTexture && a->mask.empty())
        EnsureTextureLoaded(*this, a);
    if (!b->deviceTexture && b->mask.empty())
        EnsureTextureLoaded(*this, b);
    // A texture made in memory has no mask: its pixels are read instead.
    const auto pixelsOf = [this](TEngineTexture* t) -> const uint32_t* {
        return t->mask.empty() && t->deviceTexture ? Texture_LockPixels(t, true, 0, 0, 0, 0) : nullptr;
    };
    const uint32_t* pixelsA = pixelsOf(a);
    // A texture tested against itself shares one lock; a second lock would replace the unpacked
    // copy that the first pointer refers to.
    const uint32_t* pixelsB = a == b ? pixelsA : pixelsOf(b);
    const auto opaque = [](const TEngineTexture* t, const uint32_t* pixels, int64_t x, int64_t y) {
        // Clipping has kept x within the picture's width, which matters here: a larger x would
        // read a bit of the next row.
        if (!pixels)
            return MaskBit(t, x + y * t->imageWidth);
        const GfxTexture* dev = t->deviceTexture;
        return x >= 0 && y >= 0 && x < dev->width && y < dev->height && (pixels[y * dev->width + x] >> 24) != 0;
    };
    bool overlap = false;
    // Each side needs a mask or locked pixels. If either has neither, the answer is no overlap.
    if ((!a->mask.empty() || pixelsA) && (!b->mask.empty() || pixelsB)) {
        // Screen pixel (x, y) is texture pixel (x - at + cell origin) of each.
        const int64_t aShiftX = int64_t(cellA[0]) - ax, aShiftY = int64_t(cellA[1]) - ay;
        const int64_t bShiftX = int64_t(cellB[0]) - bx, bShiftY = int64_t(cellB[1]) - by;
        // Stops at the first pixel opaque in both, so the full cost is paid when nothing meets.
        for (int64_t y = top; y < bottom && !overlap; ++y)
            for (int64_t x = left; x < right && !overlap; ++x)
                overlap = opaque(a, pixelsA, x + aShiftX, y + aShiftY) && opaque(b, pixelsB, x + bShiftX, y + bShiftY);
    }
    // Runs even if the scan was skipped, since one texture may have been locked when the other
    // could not be. The second test mirrors the shared lock above.
    if (pixelsA)
        Texture_UnlockPixels(a);
    if (pixelsB && b != a)
        Texture_UnlockPixels(b);
    return overlap;
}
