/*
 * Pairs each scene type number with a template factory for its concrete class and hands the pairs
 * to the scene manager, so a scene can be made from its number alone.
 */
#include "flow/SceneTypes.h"

#include "flow/CAuthorizeScene.h"
#include "flow/CBaseGameScene.h"
#include "flow/CHidingObjectsScene.h"
#include "flow/CNextLocationScene.h"
#include "scenes/CSceneManager.h"

namespace
{
template <class TScene>
CBaseScene* MakeScene()
{
    return new TScene();
}

struct TSceneType
{
    int type;
    SceneMakerFn maker;
};

const TSceneType kSceneTypes[] = {
    {1, MakeScene<CAuthorizeScene>},
    {2, MakeScene<CBaseGameScene>},
    {3, MakeScene<CHidingObjectsScene>},
    {4, MakeScene<CNextLocationScene>},
};
} // namespace

void RegisterSceneTypes()
{
    for (const TSceneType& entry : kSceneTypes)
        SetSceneMaker(entry.type, entry.maker);
}
