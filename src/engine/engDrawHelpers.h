// The common drawing calls of the game: a sprite under a temporary tint, sprites and quads in
// scene coordinates through the installed scene view, sprites along segments, outlined lines, scene
// markers and a polygon outline. No state; they draw through the shared engine instance and
// draw nothing while it does not exist. Sprites are the caller's; null sprites draw nothing.
#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <optional>

class CSprite;
class VMPolygon;

using OptionalColor = std::optional<uint32_t>;

// CSprite::DrawTransformed with all four vertices in `color` for the draw; afterwards the
// sprite carries vertex 0's former colour on all four.
void DrawSpriteTinted(CSprite* sprite, float x, float y, float rotation, float hs, float vs,
                      OptionalColor color = std::nullopt);
// As DrawSpriteTinted at a scene position, both scales times the camera scale.
void DrawSpriteInScene(CSprite* sprite, float sceneX, float sceneY, float rotation, float hs, float vs,
                       OptionalColor color = std::nullopt);
// The quad with its four corners mapped from scene to screen.
void DrawQuadInScene(TEngineQuad quad);
// From (x1, y1) toward (x2, y2), the region widened or cut to the segment's length; the
// sprite's anchor decides which point of its left edge follows the segment. Widened, the
// picture repeats along the segment (the texture wraps, BLEND_TEXWRAP), never stretches: a
// region narrower than its texture repeats the whole texture, so a picture meant to repeat has
// a texture of its own.
void DrawSpriteAlongSegment(CSprite* sprite, float x1, float y1, float x2, float y2,
                            OptionalColor color = std::nullopt);
// A circle's outline in screen pixels: ten straight engine lines, 2 pi / 10 apart, from the
// point right of the centre round and back to it.
void DrawCircleOutline(float x, float y, float radius, uint32_t color);
// End points in screen pixels; thickness and cap are scene lengths (times the camera scale).
// Neither above 0: one line. Thickness: two parallel lines. Cap: a cross line at each end (with
// the centre line when the thickness is 0).
void DrawThickLine(float x1, float y1, float x2, float y2, uint32_t color, float thickness, float cap);

void DrawSpriteAtScenePoint(CSprite* sprite, float sceneX, float sceneY, OptionalColor color = std::nullopt);
// Stretched over the band around the segment whose width is the sprite's region width.
void DrawSpriteAcrossSceneSegment(CSprite* sprite, float x1, float y1, float x2, float y2,
                                  OptionalColor color = std::nullopt);
// Ten triangles; the radius is in screen pixels.
void DrawSceneDisc(float sceneX, float sceneY, float radius, uint32_t color);
// (dx, dy) is a unit vector.
void DrawSceneArrowHead(float sceneX, float sceneY, float dx, float dy, float size, uint32_t color);
void DrawScenePointCross(float sceneX, float sceneY, uint32_t color);
void DrawScenePointDiamond(float sceneX, float sceneY, uint32_t color);
// A grey half-transparent untextured quad over the whole screen.
void DrawFullScreenQuad();
// Each edge of the working points, the closing edge last; fewer than two points draw nothing.
void DrawPolygonOutline(VMPolygon polygon, uint32_t color);
