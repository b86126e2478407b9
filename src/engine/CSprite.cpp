/*
 * Keeps one textured quad and turns a texel region, an anchor, scale factors and mirror flags into
 * its corner positions and texture coordinates. Each draw call rewrites the positions and passes
 * the quad to the engine through Submit, while texture coordinates, colours and depth persist
 * between draws. Vertices run clockwise from the top-left, and the index pairs used for mirroring
 * rely on that order. All sprites share one engine pointer: each constructor acquires a reference
 * and the destructor drops one.
 */
#include "engine/CSprite.h"

#include <cmath>
#include <utility>

Engine* CSprite::s_Engine = nullptr;

namespace {

float TextureSide(TEngineTexture* texture, Engine* engine, bool width)
{
    // A side of 1 instead of 0 keeps the divisions by the texture size valid.
    if (!texture || !engine)
        return 1.0f;
    return static_cast<float>(width ? engine->Texture_Width(&texture, false) : engine->Texture_Height(&texture, false));
}

} // namespace

CSprite::CSprite(TEngineTexture* texture, float x, float y, float width, float height)
    : regionX(x), regionY(y), regionW(width), regionH(height)
{
    // Must come before the size queries below, which go through this pointer.
    s_Engine = AcquireEngine(ENGINE_VERSION);
    textureW = TextureSide(texture, s_Engine, true);
    textureH = TextureSide(texture, s_Engine, false);
    quad.tex = texture;
    SetTexCoords(x / textureW, y / textureH, (x + width) / textureW, (y + height) / textureH);
    for (TEngineVertex& v : quad.v) {
        v.z = 0.5f;
        v.col = 0xFFFFFFFFu;
    }
    quad.blend = BLEND_DEFAULT;
}

CSprite::CSprite(const CSprite& other)
    : quad(other.quad), regionX(other.regionX), regionY(other.regionY), regionW(other.regionW),
      regionH(other.regionH), textureW(other.textureW), textureH(other.textureH), scaleX(other.scaleX),
      scaleY(other.scaleY), anchorX(other.anchorX), anchorY(other.anchorY), mirrorX(other.mirrorX),
      mirrorY(other.mirrorY), mirrorAnchor(other.mirrorAnchor), insetOn(other.insetOn), inset(other.inset)
{
    // The copy needs a reference of its own, because its destructor will drop one.
    s_Engine = AcquireEngine(ENGINE_VERSION);
}

CSprite& CSprite::operator=(const CSprite& other)
{
    if (this == &other)
        return *this;
    quad = other.quad;
    regionX = other.regionX;
    regionY = other.regionY;
    regionW = other.regionW;
    regionH = other.regionH;
    textureW = other.textureW;
    textureH = other.textureH;
    scaleX = other.scaleX;
    scaleY = other.scaleY;
    anchorX = other.anchorX;
    anchorY = other.anchorY;
    mirrorX = other.mirrorX;
    mirrorY = other.mirrorY;
    mirrorAnchor = other.mirrorAnchor;
    insetOn = other.insetOn;
    inset = other.inset;
    return *this;
}

CSprite::~CSprite()
{
    // The shared pointer is not cleared, since other sprites may still be using it.
    if (s_Engine)
        s_Engine->System_DropReference();
}

void CSprite::SetTexCoords(float uL, float vT, float uR, float vB)
{
    quad.v[0].tx = uL; quad.v[0].ty = vT;
    quad.v[1].tx = uR; quad.v[1].ty = vT;
    quad.v[2].tx = uR; quad.v[2].ty = vB;
    quad.v[3].tx = uL; quad.v[3].ty = vB;
}

void CSprite::Submit()
{
    // Moves each edge inward by the inset, in screen pixels. The corners are changed in place, so
    // a draw has to write all four before calling Submit, or the inset would add up from draw to
    // draw.
    if (insetOn) {
        const float i = inset;
        quad.v[0].x += i; quad.v[0].y += i;
        quad.v[1].x -= i; quad.v[1].y += i;
        quad.v[2].x -= i; quad.v[2].y -= i;
        quad.v[3].x += i; quad.v[3].y -= i;
    }
    if (s_Engine)
        s_Engine->Gfx_DrawTexturedQuad(&quad);
}

void CSprite::Draw(float x, float y)
{
    // With region width 100, anchor 25 and scale 2, drawing at x = 200 puts the left edge at 150
    // and the right edge at 350, so the anchor point lands exactly on x.
    const float l = x - anchorX * scaleX;
    const float t = y - anchorY * scaleY;
    const float r = x + (regionW - anchorX) * scaleX;
    const float b = y + (regionH - anchorY) * scaleY;
    quad.v[0].x = l; quad.v[0].y = t;
    quad.v[1].x = r; quad.v[1].y = t;
    quad.v[2].x = r; quad.v[2].y = b;
    quad.v[3].x = l; quad.v[3].y = b;
    Submit();
}

namespace {

// Corners of a region of size (w, h) anchored at (ax, ay), scaled and rotated about (x, y).
void TransformCorners(float x, float y, float rotation, float hs, float vs, float w, float h,
                      float ax, float ay, float outX[4], float outY[4])
{
    // Edges are measured from the anchor, which makes it the pivot for both scaling and rotation.
    const float l = -ax * hs;
    const float t = -ay * vs;
    const float r = (w - ax) * hs;
    const float b = (h - ay) * vs;
    const float px[4] = {l, r, r, l};
    const float py[4] = {t, t, b, b};
    if (rotation != 0.0f) {
        const float c = std::cos(rotation);
        const float s = std::sin(rotation);
        for (int i = 0; i < 4; ++i) {
            // With y pointing down, a quarter turn takes the offset (10, 0) to (0, 10), which is
            // clockwise on screen.
            outX[i] = x + px[i] * c - py[i] * s;
            outY[i] = y + px[i] * s + py[i] * c;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            outX[i] = px[i] + x;
            outY[i] = py[i] + y;
        }
    }
}

} // namespace

void CSprite::DrawTransformed(float x, float y, float rotation, float hs, float vs)
{
    hs = hs * scaleX;
    vs = vs * scaleY;
    // Tested after scaling, so the fallback already includes scaleX: hs 2, vs 0 and scaleX 1.5
    // give 3 on both axes, whatever scaleY is. A scaleY of 0 leads here as well.
    if (vs == 0.0f)
        vs = hs;
    float cx[4], cy[4];
    if (rotation == 0.0f) {
        // TransformCorners' own unturned branch, without the call: most sprites are drawn so.
        const float l = -anchorX * hs;
        const float t = -anchorY * vs;
        const float r = (regionW - anchorX) * hs;
        const float b = (regionH - anchorY) * vs;
        cx[0] = l + x; cx[1] = r + x; cx[2] = r + x; cx[3] = l + x;
        cy[0] = t + y; cy[1] = t + y; cy[2] = b + y; cy[3] = b + y;
    } else {
        TransformCorners(x, y, rotation, hs, vs, regionW, regionH, anchorX, anchorY, cx, cy);
    }
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = cx[i];
        quad.v[i].y = cy[i];
    }
    Submit();
}

void CSprite::DrawStretched(float x1, float y1, float x2, float y2)
{
    quad.v[0].x = x1; quad.v[0].y = y1;
    quad.v[1].x = x2; quad.v[1].y = y1;
    quad.v[2].x = x2; quad.v[2].y = y2;
    quad.v[3].x = x1; quad.v[3].y = y2;
    Submit();
}

void CSprite::DrawFourCorners(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3)
{
    quad.v[0].x = x0; quad.v[0].y = y0;
    quad.v[1].x = x1; quad.v[1].y = y1;
    quad.v[2].x = x2; quad.v[2].y = y2;
    quad.v[3].x = x3; quad.v[3].y = y3;
    Submit();
}

engRect& CSprite::GetTransformedBounds(float x, float y, float rotation, float hs, float vs, engRect& out) const
{
    float cx[4], cy[4];
    TransformCorners(x, y, rotation, hs, vs, regionW, regionH, anchorX, anchorY, cx, cy);
    // Starting from empty, the result is the upright box around these four corners, which for a
    // turned sprite is larger than the sprite itself.
    out.MakeEmpty();
    for (int i = 0; i < 4; ++i)
        out.ExtendToPoint(cx[i], cy[i]);
    return out;
}

void CSprite::ReapplyMirror()
{
    // Fresh coordinates are unmirrored; the anchor already stands as the flags want it.
    if (mirrorX)
        SwapTexCoords(0, 1, 3, 2);
    if (mirrorY)
        SwapTexCoords(0, 3, 1, 2);
}

// Swaps texture coordinates within two vertex pairs and leaves positions alone. Pairs 0-1 and 3-2
// exchange left and right, pairs 0-3 and 1-2 exchange top and bottom; doing the same swap twice
// restores the image.
void CSprite::SwapTexCoords(int a, int b, int c, int d)
{
    std::swap(quad.v[a].tx, quad.v[b].tx);
    std::swap(quad.v[a].ty, quad.v[b].ty);
    std::swap(quad.v[c].tx, quad.v[d].tx);
    std::swap(quad.v[c].ty, quad.v[d].ty);
}

void CSprite::SetRegion(float x, float y, float width, float height, bool changeSize)
{
    regionX = x;
    regionY = y;
    // Without changeSize the drawn size stays as it was, yet the coordinates below still span the
    // given width and height, so the new cut is stretched to the old size.
    if (changeSize) {
        regionW = width;
        regionH = height;
    }
    float uL = x / textureW;
    float vT = y / textureH;
    float uR = (width + x) / textureW;
    float vB = (height + y) / textureH;
    // Trims the cut on every side: x 64 and width 32 on a 256-texel texture with inset 0.5 give u
    // from 64.5/256 to 95.5/256.
    if (insetOn) {
        uL += inset / textureW;
        vT += inset / textureH;
        uR -= inset / textureW;
        vB -= inset / textureH;
    }
    SetTexCoords(uL, vT, uR, vB);
    ReapplyMirror();
}

void CSprite::SetFlip(bool bx, bool by, bool banchor)
{
    // The anchor is held mirrored exactly while the anchor flag and that axis's mirror are set:
    // undo it under the old flags, mirror the image, then apply it under the new flags.
    if (mirrorAnchor && mirrorX)
        anchorX = regionW - anchorX;
    if (mirrorAnchor && mirrorY)
        anchorY = regionH - anchorY;
    if (bx != mirrorX) {
        SwapTexCoords(0, 1, 3, 2);
        mirrorX = !mirrorX;
    }
    if (by != mirrorY) {
        SwapTexCoords(0, 3, 1, 2);
        mirrorY = !mirrorY;
    }
    mirrorAnchor = banchor;
    if (mirrorAnchor && mirrorX)
        anchorX = regionW - anchorX;
    if (mirrorAnchor && mirrorY)
        anchorY = regionH - anchorY;
}

void CSprite::ChangeTexture(TEngineTexture* texture)
{
    quad.tex = texture;
    const float w = TextureSide(texture, s_Engine, true);
    const float h = TextureSide(texture, s_Engine, false);
    if (w == textureW && h == textureH)
        return;
    // Old coordinate times old size is the texel position: 0.5 on a side of 256 is texel 128,
    // which becomes 0.25 on a side of 512. Vertices 0 and 2 are opposite corners and so hold all
    // four edge values; mirrored edges stay swapped.
    const float uL = quad.v[0].tx * textureW / w;
    const float uR = quad.v[2].tx * textureW / w;
    const float vT = quad.v[0].ty * textureH / h;
    const float vB = quad.v[2].ty * textureH / h;
    quad.v[0].tx = uL; quad.v[3].tx = uL;
    quad.v[1].tx = uR; quad.v[2].tx = uR;
    quad.v[0].ty = vT; quad.v[1].ty = vT;
    quad.v[2].ty = vB; quad.v[3].ty = vB;
    // Stored last, because the rescaling above still needs the old size.
    textureW = w;
    textureH = h;
}

void CSprite::SetVertexColor(uint32_t color, int vertex)
{
    if (vertex == -1) {
        for (TEngineVertex& v : quad.v)
            v.col = color;
    } else if (vertex >= 0 && vertex < 4) {
        quad.v[vertex].col = color;
    }
}

void CSprite::SetVertexDepth(float z, int vertex)
{
    if (vertex == -1) {
        for (TEngineVertex& v : quad.v)
            v.z = z;
    } else if (vertex >= 0 && vertex < 4) {
        quad.v[vertex].z = z;
    }
}

void CSprite::SetEdgeInset(bool on, float pixels)
{
    // The next draw already shrinks the corners, while the texture coordinates keep their old
    // extent until SetRegion runs.
    insetOn = on;
    inset = pixels;
}
