/*
 * Converts points between screen and scene, and holds the one view shared by all callers.
 */
#include "engine/engSceneView.h"

namespace {

engSceneView s_ownView;
engSceneView* s_view = nullptr;

} // namespace

engVector& engSceneView::ScreenToScene(engVector& out, const engVector& in) const
{
    // The result is built before it is assigned, so out and in may be the same vector.
    out = engVector((in.x + offsetX) / scale, (in.y - offsetY) / scale);
    return out;
}

engVector& engSceneView::SceneToScreen(engVector& out, const engVector& in) const
{
    out = engVector(in.x * scale - offsetX, in.y * scale + offsetY);
    return out;
}

engSceneView& CurrentSceneView()
{
    return s_view ? *s_view : s_ownView;
}

void SetSceneView(engSceneView* view)
{
    s_view = view;
}
