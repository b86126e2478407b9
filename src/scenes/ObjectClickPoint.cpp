/*
 * Samples a grid of points over an object's scene box and keeps the usable one nearest the middle.
 * GetObjectSceneBox supplies the box; each sample is then projected by the scene view, tested
 * against the screen edges and offered to the object's own hit test. Positions and distances stay
 * in scene units, and just the projected point reaches the caller.
 */
#include "scenes/ObjectClickPoint.h"

#include "engine/CSprite.h"
#include "engine/engSceneView.h"
#include "scenes/CWorldObject.h"

#include <cmath>

namespace {
// Points tried across the box, per axis.
constexpr int kGrid = 15;
} // namespace

void GetObjectSceneBox(CWorldObject* object, engVector* origin, engVector* size)
{
    *origin = object->GetPos();
    *size = engVector(64.0f, 64.0f);
    if (CSprite* sprite = object->GetCurrentSprite()) {
        float ax = 0.0f;
        float ay = 0.0f;
        sprite->GetAnchor(ax, ay);
        *origin = *origin - engVector(ax, ay);
        *size = engVector(sprite->GetRegionWidth(), sprite->GetRegionHeight());
    } else {
        *origin = *origin - engVector(size->x / 2.0f, size->y / 2.0f);
    }
}

bool FindObjectClickPoint(CWorldObject* object, float screenWidth, float screenHeight, engVector* screen,
                          float margin)
{
    engVector origin;
    engVector size;
    GetObjectSceneBox(object, &origin, &size);
    const engVector middle = origin + engVector(size.x / 2.0f, size.y / 2.0f);
    bool hit = false;
    float bestDistance = 1e30f;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            // The half step puts samples at cell centres, so none lies on the border. For a
            // 64-pixel box, i = 7 gives 64 * 7.5 / 15 = 32, exactly the middle.
            const engVector scene = origin + engVector(size.x * (static_cast<float>(i) + 0.5f) / kGrid,
                                                       size.y * (static_cast<float>(j) + 0.5f) / kGrid);
            engVector shown;
            CurrentSceneView().SceneToScreen(shown, scene);
            if (shown.x < margin || shown.y < margin || shown.x >= screenWidth - margin ||
                shown.y >= screenHeight - margin)
                continue;
            if (!object->HitTest(scene.x, scene.y))
                continue;
            const float d = std::hypot(scene.x - middle.x, scene.y - middle.y);
            // Strictly nearer, so the first of equally distant points stays.
            if (d < bestDistance) {
                bestDistance = d;
                *screen = shown;
                hit = true;
            }
        }
    if (!hit)
        CurrentSceneView().SceneToScreen(*screen, middle);
    return hit;
}
