/*
 * Passes creation and release straight to the base scene, with nothing added.
 */
#include "flow/CBaseGameInitializatorScene.h"

bool CBaseGameInitializatorScene::Create(const char* resPath)
{
    return CBaseInitializatorScene::Create(resPath);
}

void CBaseGameInitializatorScene::Release()
{
    CBaseInitializatorScene::Release();
}
