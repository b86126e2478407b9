#include "engine/engDrawHelpers.h"

#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "engine/VMPolygon.h"
#include "engine/engSceneView.h"

#include <cmath>

namespace {

constexpr float kHalfPi = 1.5707964f;

engVector ToScreen(float x, float y)
{
    engVector out;
    return CurrentSceneView().SceneToScreen(out, engVector(x, y));
}

void Line(const engVector& a, const engVector& b, uint32_t color)
{
    if (Engine* e = g_EngineImpl)
        e->Gfx_DrawLine(a.x, a.y, b.x, b.y, color, 0.5f);
}

// Sets a temporary colour and puts vertex 0's colour back on all four afterwards. Corners that
// all have the colour already are left alone: setting and putting back would change nothing.
class TintScope
{
public:
    TintScope(CSprite* s, OptionalColor color) : sprite(s), active(color.has_value())
    {
        if (!active)
            return;
        const TEngineVertex* v = sprite->quad.v;
        if (v[0].col == *color && v[1].col == *color && v[2].col == *color && v[3].col == *color) {
            active = false;
            return;
        }
        saved = sprite->GetColor();
        sprite->SetVertexColor(*color, -1);
    }
    ~TintScope()
    {
        if (active)
            sprite->SetVertexColor(saved, -1);
    }
    TintScope(const TintScope&) = delete;
    TintScope& operator=(const TintScope&) = delete;

private:
    CSprite* sprite;
    bool active;
    uint32_t saved = 0;
};

engVector UnitNormal(float x1, float y1, float x2, float y2)
{
    engVector u(x2 - x1, y2 - y1);
    u.MakeUnitFast();
    return engVector::RotateBy(u, kHalfPi);
}

} // namespace

void DrawSpriteTinted(CSprite* sprite, float x, float y, float rotation, float hs, float vs, OptionalColor color)
{
    if (!sprite)
        return;
    TintScope tint(sprite, color);
    sprite->DrawTransformed(x, y, rotation, hs, vs);
}

void DrawSpriteInScene(CSprite* sprite, float sceneX, float sceneY, float rotation, float hs, float vs,
                       OptionalColor color)
{
    const engVector p = ToScreen(sceneX, sceneY);
    const float s = CurrentSceneView().scale;
    DrawSpriteTinted(sprite, p.x, p.y, rotation, hs * s, vs * s, color);
}

void DrawQuadInScene(TEngineQuad quad)
{
    for (TEngineVertex& v : quad.v) {
        const engVector p = ToScreen(v.x, v.y);
        v.x = p.x;
        v.y = p.y;
    }
    if (Engine* e = g_EngineImpl)
        e->Gfx_DrawTexturedQuad(&quad);
}

void DrawSpriteAlongSegment(CSprite* sprite, float x1, float y1, float x2, float y2, OptionalColor color)
{
    if (!sprite)
        return;
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float angle = engVector::GetAngle(engVector(dx, dy));
    const float length = std::sqrt(dx * dx + dy * dy);
    const float rx = sprite->regionX, ry = sprite->regionY, rw = sprite->regionW, rh = sprite->regionH;
    const uint32_t blend = sprite->quad.blend;
    sprite->SetRegion(rx, ry, length, rh, true);
    sprite->quad.blend = blend | BLEND_TEXWRAP;
    {
        TintScope tint(sprite, color);
        sprite->DrawTransformed(x1, y1, angle, 1.0f, 0.0f);
    }
    sprite->quad.blend = blend;
    sprite->SetRegion(rx, ry, rw, rh, true);
}

void DrawCircleOutline(float x, float y, float radius, uint32_t color)
{
    constexpr int kPieces = 10;
    constexpr float kStep = 6.2831855f / static_cast<float>(kPieces);
    engVector from(x + radius, y);
    for (int i = 1; i <= kPieces; ++i) {
        const float angle = static_cast<float>(i) * kStep;
        const engVector to = i == kPieces ? engVector(x + radius, y)
                                          : engVector(x + radius * std::cos(angle), y + radius * std::sin(angle));
        Line(from, to, color);
        from = to;
    }
}

void DrawThickLine(float x1, float y1, float x2, float y2, uint32_t color, float thickness, float cap)
{
    const engVector a(x1, y1);
    const engVector b(x2, y2);
    if (!(thickness > 0.0f) && !(cap > 0.0f)) {
        Line(a, b, color);
        return;
    }
    const engVector n = UnitNormal(x1, y1, x2, y2);
    const float s = CurrentSceneView().scale;
    if (thickness > 0.0f) {
        const engVector o = n * (s * 0.5f * thickness);
        Line(a + o, b + o, color);
        Line(a - o, b - o, color);
    }
    if (cap > 0.0f) {
        if (thickness == 0.0f)
            Line(a, b, color);
        const engVector c = n * (s * 0.5f * cap);
        Line(a + c, a - c, color);
        Line(b + c, b - c, color);
    }
}

void DrawSpriteAtScenePoint(CSprite* sprite, float sceneX, float sceneY, OptionalColor color)
{
    DrawSpriteInScene(sprite, sceneX, sceneY, 0.0f, 1.0f, 0.0f, color);
}

void DrawSpriteAcrossSceneSegment(CSprite* sprite, float x1, float y1, float x2, float y2, OptionalColor color)
{
    if (!sprite)
        return;
    const engVector o = UnitNormal(x1, y1, x2, y2) * (sprite->GetRegionWidth() * 0.5f);
    const engVector a(x1, y1);
    const engVector b(x2, y2);
    const engVector tl = ToScreen((a + o).x, (a + o).y);
    const engVector tr = ToScreen((a - o).x, (a - o).y);
    const engVector br = ToScreen((b - o).x, (b - o).y);
    const engVector bl = ToScreen((b + o).x, (b + o).y);
    TintScope tint(sprite, color);
    sprite->DrawFourCorners(tl.x, tl.y, tr.x, tr.y, br.x, br.y, bl.x, bl.y);
}

void DrawSceneDisc(float sceneX, float sceneY, float radius, uint32_t color)
{
    Engine* e = g_EngineImpl;
    if (!e)
        return;
    const engVector c = ToScreen(sceneX, sceneY);
    TEngineTriangle t;
    t.tex = nullptr;
    t.blend = 0;
    for (TEngineVertex& v : t.v) {
        v.z = 1.0f;
        v.col = color;
    }
    for (int i = 0; i < 10; ++i) {
        engVector p1(radius, 0.0f);
        engVector p2(radius, 0.0f);
        engVector::RotateBy(p1, static_cast<float>(i) * 0.62831855f);
        engVector::RotateBy(p2, static_cast<float>(i + 1) * 0.62831855f);
        const engVector corners[3] = {c, c + p1, c + p2};
        for (int k = 0; k < 3; ++k) {
            t.v[k].x = corners[k].x;
            t.v[k].y = corners[k].y;
        }
        e->Gfx_DrawTriangle(&t);
    }
}

void DrawSceneArrowHead(float sceneX, float sceneY, float dx, float dy, float size, uint32_t color)
{
    const engVector p(sceneX, sceneY);
    const engVector d(dx, dy);
    engVector n = d;
    engVector::RotateBy(n, kHalfPi);
    const engVector a = p + n * size;
    const engVector tip = p + d * (3.0f * size);
    const engVector b = p - n * size;
    const engVector sa = ToScreen(a.x, a.y), st = ToScreen(tip.x, tip.y), sb = ToScreen(b.x, b.y);
    Line(sa, st, color);
    Line(st, sb, color);
}

void DrawScenePointCross(float sceneX, float sceneY, uint32_t color)
{
    const engVector p = ToScreen(sceneX, sceneY);
    const float X = p.x, Y = p.y;
    Line({X, Y + 1}, {X, Y - 1}, color);
    Line({X + 1, Y}, {X - 1, Y}, color);
    Line({X + 1, Y + 1}, {X - 1, Y - 1}, color);
    Line({X - 1, Y + 1}, {X + 1, Y - 1}, color);
}

void DrawScenePointDiamond(float sceneX, float sceneY, uint32_t color)
{
    const engVector p = ToScreen(sceneX, sceneY);
    const float X = p.x, Y = p.y;
    Line({X - 1, Y}, {X, Y + 1}, color);
    Line({X, Y + 1}, {X + 1, Y}, color);
    Line({X + 1, Y}, {X, Y - 1}, color);
    Line({X, Y - 1}, {X - 1, Y}, color);
}

void DrawFullScreenQuad()
{
    Engine* e = g_EngineImpl;
    if (!e)
        return;
    // The screen size last given to the engine.
    const float w = static_cast<float>(e->System_GetNumber(ENGINE_SCREEN_WIDTH));
    const float h = static_cast<float>(e->System_GetNumber(ENGINE_SCREEN_HEIGHT));
    TEngineQuad q;
    const float xs[4] = {0, w, w, 0};
    const float ys[4] = {0, 0, h, h};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].z = 0.5f;
        q.v[i].col = 0x80808080u;
    }
    q.tex = nullptr;
    q.blend = BLEND_DEFAULT;
    e->Gfx_DrawTexturedQuad(&q);
}

void DrawPolygonOutline(VMPolygon polygon, uint32_t color)
{
    const int n = polygon.GetWorkingPointCount();
    if (n < 2)
        return;
    for (int i = 1; i < n; ++i) {
        const engVector a = polygon.GetWorkingPoint(i - 1);
        const engVector b = polygon.GetWorkingPoint(i);
        DrawThickLine(a.x, a.y, b.x, b.y, color, 0.0f, 0.0f);
    }
    const engVector last = polygon.GetWorkingPoint(n - 1);
    const engVector first = polygon.GetWorkingPoint(0);
    DrawThickLine(last.x, last.y, first.x, first.y, color, 0.0f, 0.0f);
}
