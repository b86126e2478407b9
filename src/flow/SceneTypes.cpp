#include "flow/SceneTypes.h"

#include "flow/CAuthorizeScene.h"
#include "scenes/CSceneManager.h"

namespace
{
CBaseScene* MakeMenuScene() { return new CAuthorizeScene(); }
} // namespace

void RegisterSceneTypes()
{
    SetSceneMaker(1, MakeMenuScene);
}
