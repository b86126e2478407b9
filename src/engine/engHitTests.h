// Pixel-precise hit and overlap tests of sprites (the texture's opacity mask or its alpha
// channel), 1-bit hit masks, and a small toolbox of pixel routines. Points and
// positions are in texture pixels relative to the picture's top-left.
#pragma once

#include "engine/Engine.h"
#include "engine/engVector.h"

#include <cmath>
#include <cstdint>

class CSprite;
class TSpriteAlphaMask;

// The texture's opacity at the point (true anywhere inside the image with rectOnly); false for
// a null sprite or one without texture.
bool IsSpritePixelOpaque(const CSprite* sprite, const engVector& point, float unused1 = 0.0f,
                         float unused2 = 0.0f, bool rectOnly = false);
// The sprite's own pixel at `local` (from its region's top-left) is opaque: false outside its
// region, which an atlas shares with other sprites.
bool IsSpriteRegionPixelOpaque(const CSprite* sprite, const engVector& local, float unused1 = 0.0f, float unused2 = 0.0f,
                               bool rectOnly = false);
// IsSpritePixelOpaque at `offset` from where the sprite is drawn (its anchor is added).
bool IsSpritePixelOpaqueFromAnchor(const CSprite* sprite, const engVector& offset, bool rectOnly = false);
// The engine's mask test of the two sprites' cells (their regions of their textures), each
// cell's top-left at its position.
bool SpritesOverlapByMask(const CSprite* a, float ax, float ay, const CSprite* b, float bx, float by,
                          float unused1 = 0.0f, float unused2 = 0.0f, float unused3 = 0.0f, bool rectOnly = false);
// True when some pixel of A's region and the pixel of B's region under it both have alpha / 255
// above the threshold; each region's top-left is at its position (regions are cut to their textures).
bool SpritesOverlapByAlpha(const CSprite* a, float ax, float ay, const CSprite* b, float bx, float by,
                           float unused, float threshold);
// SpritesOverlapByAlpha of the sprites the masks were read from, at the masks' threshold.
bool SpritesOverlapByAlpha(const TSpriteAlphaMask& a, float ax, float ay, const TSpriteAlphaMask& b, float bx, float by);
// The pixel's alpha / 255 lies above the threshold: what the alpha overlap tests count as opaque.
inline bool PixelAlphaAbove(uint32_t pixel, float threshold)
{
    return static_cast<float>(pixel >> 24) / 255.0f > threshold;
}
// The first test of SpritesOverlapByAlpha, for callers that ask it of many pairs: true when the
// boxes of sizes (wA, hA) and (wB, hB) at those top-lefts lie apart, and so the sprites too.
inline bool RegionBoxesApart(float ax, float ay, float wA, float hA, float bx, float by, float wB, float hB)
{
    const float mx = ax < bx ? ax : bx;
    const float my = ay < by ? ay : by;
    ax -= mx; bx -= mx;
    ay -= my; by -= my;
    const float rightA = ax + wA, bottomA = ay + hA;
    const float rightB = bx + wB, bottomB = by + hB;
    return !((rightB - bx) + (rightA - ax) > std::fabs((rightA + ax) - (bx + rightB)) &&
             (bottomB - by) + (bottomA - ay) > std::fabs((bottomA + ay) - (by + bottomB)));
}
// The bit under the point (in mask pixels) of a 1-bit hit mask: rows of `width` pixels, pixel n
// in bit n % 8 of byte n / 8, lowest bit first. False without a mask, outside width x height or
// beyond `size` bytes. This is the test behind an object state's hit mask.
bool IsHitMaskPixelSet(const uint8_t* mask, float width, float height, int size, const engVector& point);

// Channels 0..1 to ARGB: 1 or more gives 255, 0 or less 0, else v * 255 + 0.5 truncated.
uint32_t ColorFromFloats(float red, float green, float blue, float alpha);
// Adds `amount` to red, green and blue; nothing for null or a pixel with alpha 0.
void BrightenPixel(uint32_t* pixel, float amount, float unused = 0.0f);
// Every pixel whose red, green and blue equal the key becomes 0 (transparent black).
void MakeColorKeyTransparent(TEngineTexture** handle, float red, float green, float blue);
// Texture_FromMemoryNamed, or null for null data.
TEngineTexture* LoadTextureFromMemory(const void* data, uint32_t size, TEngineImageInfo* info, const char* name);
