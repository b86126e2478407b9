#include "engine/engHitTests.h"

#include "engine/CSprite.h"
#include "platform/SaturateCast.h"
#include "engine/Engine_Impl.h"
#include "engine/TRegionCell.h"
#include "engine/TSpriteAlphaMask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

uint8_t EncodeChannel(float v)
{
    if (v >= 1.0f)
        return 255;
    if (!(v > 0.0f))
        return 0;
    return static_cast<uint8_t>(static_cast<int>(v * 255.0f + 0.5f));
}

float DecodeChannel(uint32_t byte)
{
    return static_cast<float>(byte & 0xFF) * 0.003921569f;
}

// The first line (column or row) of A from `first` on whose pixel can lie on B's line `lowestB`
// or after, when A's line k (from A's region edge `edgeA`) lies over B's line
// edgeB + (int)(k + offset): the lines before it lie before that line, B's edge and texture
// line 0 by at least a pixel and a half, more than the float sum can round. `first` itself
// when that cannot be told for sure.
int FirstLineOver(int first, int edgeA, float offset, int edgeB, int lowestB)
{
    if (!(std::fabs(offset) < 1.0e6f))
        return first;
    const double lowest = std::max({0.0, static_cast<double>(edgeB), static_cast<double>(lowestB)});
    // Line k lies before B's lowest line while k + offset <= lowest - edgeB - 2.5.
    const double last = std::floor(lowest - static_cast<double>(edgeB) - 2.5 - static_cast<double>(offset)) + edgeA;
    return last + 1.0 > first ? SaturateCast<int>(last + 1.0) : first;
}

// Whether some pixel of A's cell and the pixel of B's cell under it are both opaque, each cell's
// top-left at its position. opaqueA and opaqueB answer for texture pixels inside their cells;
// rowsA and rowsB give the rows [first, end) of a column outside which it holds no opaque pixel
// (inside its cell's opaque box): those pixels, and the lines outside the opaque boxes, are
// passed over (the result is the same as for the whole cells). Two upright rectangles whose
// boxes overlap also overlap as outlines (a corner of their common part lies on an edge of
// each, or is a corner of one inside the other): the pixels decide.
template <class Opaque, class Rows>
bool ScanRegionOverlap(const TRegionCell& cA, const TRegionCell& boxA, float ax, float ay, Opaque opaqueA, Rows rowsA,
                       const TRegionCell& cB, const TRegionCell& boxB, float bx, float by, Opaque opaqueB, Rows rowsB)
{
    if (boxA.Empty() || boxB.Empty())
        return false;
    const float mx = ax < bx ? ax : bx;
    const float my = ay < by ? ay : by;
    ax -= mx; bx -= mx;
    ay -= my; by -= my;
    const int xFirst = std::max(FirstLineOver(cA.x0 > 0 ? cA.x0 : 0, cA.x0, ax - bx, cB.x0, boxB.x0), boxA.x0);
    const int yFirst = std::max(FirstLineOver(cA.y0 > 0 ? cA.y0 : 0, cA.y0, ay - by, cB.y0, boxB.y0), boxA.y0);
    for (int x = xFirst; x < boxA.x1; ++x) {
        // Region pixel (x, y) of A lies over region pixel (xb, yb) of B; a column of A off B's
        // region is passed over whole (the test then costs the overlap, not A's area). B's pixel
        // moves on with A's, so past B's far edge no later one lies on it.
        const float fx = static_cast<float>(static_cast<long long>(x) - cA.x0) + ax - bx;
        const long long xb = static_cast<long long>(cB.x0) + SaturateCast<int>(fx);
        if (xb >= boxB.x1)
            break;
        if (xb < 0 || xb < boxB.x0)
            continue;
        const TLineSpan spanA = rowsA(x);
        const TLineSpan spanB = rowsB(static_cast<int>(xb));
        const int yEnd = std::min(boxA.y1, spanA.end);
        for (int y = std::max(yFirst, spanA.first); y < yEnd; ++y) {
            const float fy = static_cast<float>(static_cast<long long>(y) - cA.y0) + ay - by;
            const long long yb = static_cast<long long>(cB.y0) + SaturateCast<int>(fy);
            if (yb >= spanB.end)
                break;
            if (yb < 0 || yb < spanB.first)
                continue;
            if (opaqueA(x, y) && opaqueB(static_cast<int>(xb), static_cast<int>(yb)))
                return true;
        }
    }
    return false;
}

} // namespace

bool IsSpritePixelOpaque(const CSprite* sprite, const engVector& point, float, float, bool rectOnly)
{
    Engine* e = g_EngineImpl;
    if (!sprite || !sprite->GetTexture() || !e)
        return false;
    return e->Texture_IsPixelOpaque(sprite->GetTexture(), SaturateCast<int>(point.x), SaturateCast<int>(point.y),
                                    rectOnly, SaturateCast<int>(sprite->regionX));
}

bool IsSpriteRegionPixelOpaque(const CSprite* sprite, const engVector& local, float unused1, float unused2, bool rectOnly)
{
    if (!sprite || !(local.x >= 0.0f && local.y >= 0.0f && local.x < sprite->GetRegionWidth() && local.y < sprite->GetRegionHeight()))
        return false;
    return IsSpritePixelOpaque(sprite, local + engVector(sprite->regionX, sprite->regionY), unused1, unused2, rectOnly);
}

bool IsSpritePixelOpaqueFromAnchor(const CSprite* sprite, const engVector& offset, bool rectOnly)
{
    if (!sprite)
        return false;
    float hx = 0.0f;
    float hy = 0.0f;
    sprite->GetAnchor(hx, hy);
    return IsSpritePixelOpaque(sprite, engVector(offset.x + hx, offset.y + hy), 0.0f, 0.0f, rectOnly);
}

bool SpritesOverlapByMask(const CSprite* a, float ax, float ay, const CSprite* b, float bx, float by, float, float,
                          float, bool rectOnly)
{
    Engine_Impl* e = g_EngineImpl;
    if (!a || !b || !e)
        return false;
    // Each sprite's own cell of its texture: an atlas holds many sprites side by side.
    const int cellA[4] = {SaturateCast<int>(a->regionX), SaturateCast<int>(a->regionY), SaturateCast<int>(a->GetRegionWidth()),
                          SaturateCast<int>(a->GetRegionHeight())};
    const int cellB[4] = {SaturateCast<int>(b->regionX), SaturateCast<int>(b->regionY), SaturateCast<int>(b->GetRegionWidth()),
                          SaturateCast<int>(b->GetRegionHeight())};
    return e->Texture_CellMasksOverlap(a->GetTexture(), cellA, SaturateCast<int>(ax), SaturateCast<int>(ay), b->GetTexture(),
                                       cellB, SaturateCast<int>(bx), SaturateCast<int>(by), rectOnly);
}

bool SpritesOverlapByAlpha(const CSprite* a, float ax, float ay, const CSprite* b, float bx, float by, float,
                           float threshold)
{
    Engine* e = g_EngineImpl;
    if (!a || !b || !e)
        return false;
    // Boxes apart (the outlines' own first test, without building them or asking the textures):
    // no overlap. Hover tests ask this of the palette's paints every frame.
    if (RegionBoxesApart(ax, ay, a->GetRegionWidth(), a->GetRegionHeight(), bx, by, b->GetRegionWidth(),
                         b->GetRegionHeight()))
        return false;
    TEngineTexture* ta = a->GetTexture();
    TEngineTexture* tb = b->GetTexture();
    if (!ta || !tb)
        return false;
    const int wA = e->Texture_Width(&ta, false);
    const int hA = e->Texture_Height(&ta, false);
    const int wB = e->Texture_Width(&tb, false);
    const int hB = e->Texture_Height(&tb, false);
    if (wA <= 0 || hA <= 0 || wB <= 0 || hB <= 0)
        return false;
    const TRegionCell cA = TRegionCell::Of(*a, wA, hA);
    const TRegionCell cB = TRegionCell::Of(*b, wB, hB);
    if (cA.Empty() || cB.Empty())
        return false;
    // The whole textures are locked; only the regions' pixels are read.
    const uint32_t* pa = e->Texture_LockPixels(ta, true, 0, 0, wA, hA);
    if (!pa)
        return false;
    const bool same = ta == tb;
    const uint32_t* pb = same ? pa : e->Texture_LockPixels(tb, true, 0, 0, wB, hB);
    if (!pb) {
        e->Texture_UnlockPixels(ta);
        return false;
    }
    struct TPixels
    {
        const uint32_t* pixels;
        int width;
        float threshold;
        bool operator()(int x, int y) const
        {
            return PixelAlphaAbove(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)],
                                   threshold);
        }
    };
    struct TWholeColumns
    {
        TLineSpan rows;
        TLineSpan operator()(int) const { return rows; }
    };
    const TRegionCell boxA = cA.Box(), boxB = cB.Box();
    const bool hit = ScanRegionOverlap(cA, boxA, ax, ay, TPixels{pa, wA, threshold}, TWholeColumns{{boxA.y0, boxA.y1}}, cB,
                                       boxB, bx, by, TPixels{pb, wB, threshold}, TWholeColumns{{boxB.y0, boxB.y1}});
    e->Texture_UnlockPixels(ta);
    if (!same)
        e->Texture_UnlockPixels(tb);
    return hit;
}

bool SpritesOverlapByAlpha(const TSpriteAlphaMask& a, float ax, float ay, const TSpriteAlphaMask& b, float bx, float by)
{
    if (a.Empty() || b.Empty() ||
        RegionBoxesApart(ax, ay, a.RegionWidth(), a.RegionHeight(), bx, by, b.RegionWidth(), b.RegionHeight()))
        return false;
    struct TMaskPixels
    {
        const TSpriteAlphaMask* mask;
        bool operator()(int x, int y) const { return mask->IsOpaque(x, y); }
    };
    struct TMaskColumns
    {
        const TSpriteAlphaMask* mask;
        TLineSpan operator()(int x) const { return mask->OpaqueRows(x); }
    };
    return ScanRegionOverlap(a.Cell(), a.OpaqueBox(), ax, ay, TMaskPixels{&a}, TMaskColumns{&a}, b.Cell(), b.OpaqueBox(), bx,
                             by, TMaskPixels{&b}, TMaskColumns{&b});
}

bool IsHitMaskPixelSet(const uint8_t* mask, float width, float height, int size, const engVector& point)
{
    if (!mask || !(point.x >= 0.0f) || !(point.y >= 0.0f) || !(point.x < width) || !(point.y < height))
        return false;
    const long long n = static_cast<long long>(SaturateCast<int>(width)) * SaturateCast<int>(point.y) +
                        SaturateCast<int>(point.x);
    const long long byte = n / 8;
    if (byte >= size)
        return false;
    return ((mask[byte] >> (n - byte * 8)) & 1) != 0;
}

uint32_t ColorFromFloats(float red, float green, float blue, float alpha)
{
    return static_cast<uint32_t>(EncodeChannel(alpha)) << 24 | static_cast<uint32_t>(EncodeChannel(red)) << 16 |
           static_cast<uint32_t>(EncodeChannel(green)) << 8 | static_cast<uint32_t>(EncodeChannel(blue));
}

void BrightenPixel(uint32_t* pixel, float amount, float)
{
    if (!pixel || (*pixel >> 24) == 0)
        return;
    const uint32_t p = *pixel;
    const float r = DecodeChannel(p >> 16) + amount;
    const float g = DecodeChannel(p >> 8) + amount;
    const float b = DecodeChannel(p) + amount;
    *pixel = (p & 0xFF000000u) | static_cast<uint32_t>(EncodeChannel(r)) << 16 |
             static_cast<uint32_t>(EncodeChannel(g)) << 8 | static_cast<uint32_t>(EncodeChannel(b));
}

void MakeColorKeyTransparent(TEngineTexture** handle, float red, float green, float blue)
{
    Engine* e = g_EngineImpl;
    if (!handle || !*handle || !e)
        return;
    const int w = e->Texture_Width(handle, false);
    const int h = e->Texture_Height(handle, false);
    if (w <= 0 || h <= 0)
        return;
    uint32_t* pixels = e->Texture_LockPixels(*handle, false, 0, 0, w, h);
    if (!pixels)
        return;
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        if (DecodeChannel(p >> 16) == red && DecodeChannel(p >> 8) == green && DecodeChannel(p) == blue)
            pixels[i] = 0;
    }
    e->Texture_UnlockPixels(*handle);
}

TEngineTexture* LoadTextureFromMemory(const void* data, uint32_t size, TEngineImageInfo* info, const char* name)
{
    std::fputs("GetEngTextureFromMemory_TODO\n", stdout);
    Engine* e = g_EngineImpl;
    if (!data || !e)
        return nullptr;
    return e->Texture_FromMemoryNamed(data, size, info, name);
}
