/*
 * Keeps the scene size and turns it into corners and offset limits: Init and SetSceneSize both
 * write it, so the later call decides what GetSceneCorner1, GetSceneCorner2 and ClampOffset work
 * with.
 */
#include "shell/CSceneCamera.h"

#include <cmath>

CSceneCamera g_SceneCamera;

void CSceneCamera::Init(int w, int h)
{
    viewWidth = w;
    viewHeight = h;
    sceneWidth = 13312.0f;
    sceneHeight = 10400.0f;
    factor1 = 0.95f;
    factor2 = 0.05f;
}

engVector& CSceneCamera::GetSceneCorner1(engVector& out) const
{
    out = engVector(-0.5f * sceneWidth, 0.9f * sceneHeight);
    return out;
}

engVector& CSceneCamera::GetSceneCorner2(engVector& out) const
{
    out = engVector(0.5f * sceneWidth, -0.1f * sceneHeight);
    return out;
}

engVector& CSceneCamera::GetViewOrigin(engVector& out) const
{
    out = engVector(0.0f, 0.0f);
    return out;
}

engVector& CSceneCamera::GetViewSize(engVector& out) const
{
    out = engVector(static_cast<float>(viewWidth), static_cast<float>(viewHeight));
    return out;
}

void CSceneCamera::SetSceneSize(float width, float height)
{
    sceneWidth = width > 0.0f ? width : 0.0f;
    sceneHeight = height > 0.0f ? height : 0.0f;
    offsetX = 0.0f;
    offsetY = 0.0f;
}

void CSceneCamera::ClampOffset(float designWidth, float designHeight)
{
    if (sceneWidth <= 0.0f || sceneHeight <= 0.0f)
        return;
    if (offsetX < 0.0f)
        offsetX = 0.0f;
    if (offsetY > 0.0f)
        offsetY = 0.0f;
    const float spanX = sceneWidth - designWidth;
    const float spanY = sceneHeight - designHeight;
    // With a scene 13312 wide and a design width of 1024 the span is 12288, so an offsetX of 13000
    // comes back as 12288. offsetY runs negative, hence the minus on its span.
    if (std::fabs(offsetX) > spanX)
        offsetX = spanX;
    if (std::fabs(offsetY) > spanY)
        offsetY = -spanY;
}
