/*
 * Asks the installed source afresh on each query; defaults stand wherever it writes nothing.
 */
#include "scenes/SceneScreen.h"

namespace
{
ScreenTransformSourceFn s_Source = nullptr;
} // namespace

void SetScreenTransformSource(ScreenTransformSourceFn source)
{
    s_Source = source;
}

TScreenTransform CurrentScreenTransform()
{
    TScreenTransform transform;
    if (s_Source)
        s_Source(&transform);
    return transform;
}
