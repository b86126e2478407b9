// The engine's axis-aligned rectangle: bounding boxes and hit areas across the game.
// Containment is half-open: left and top edges inside, right and bottom outside.
#pragma once

struct engRect
{
    float x1 = 0.0f;   // left
    float y1 = 0.0f;   // top
    float x2 = 0.0f;   // right
    float y2 = 0.0f;   // bottom
    bool clean = true; // empty: the next point added replaces it

    engRect() = default;
    engRect(float left, float top, float right, float bottom)
        : x1(left), y1(top), x2(right), y2(bottom), clean(false) {}

    void MakeEmpty() { clean = true; }
    void ExtendToPoint(float x, float y);
    bool ContainsPoint(float x, float y) const { return x1 <= x && x < x2 && y1 <= y && y < y2; }
    // Strict: rectangles that only touch do not intersect.
    bool Intersects(const engRect& o) const;
};
