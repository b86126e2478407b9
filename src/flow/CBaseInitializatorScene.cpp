/*
 * Lends the global background a default picture for as long as the scene's resource group lives.
 * Create gives it only when there is no main picture, and Release takes back no more than what
 * Create gave.
 */
#include "flow/CBaseInitializatorScene.h"

#include "shell/CResourceManager.h"
#include "engine/CSceneDrawQueue.h"

bool CBaseInitializatorScene::Create(const char* resPath)
{
    // A second Create replaces the group that holds the picture given before.
    ForgetBackgroundSprite(m_DefaultBackground);
    m_DefaultBackground = nullptr;
    if (!CBaseScene::Create(resPath))
        return false;
    CSceneBackground& background = g_SceneDrawQueue.background;
    if (!background.mainSprite)
    {
        m_DefaultBackground = m_Resources->ObtainSprite("spt_back_default");
        background.SetSprites(m_DefaultBackground, nullptr, 0, nullptr);
        background.SetTileTexture(m_Resources->ObtainTexture("GrayBG"));
    }
    return true;
}

void CBaseInitializatorScene::Release()
{
    ForgetBackgroundSprite(m_DefaultBackground);
    m_DefaultBackground = nullptr;
    CBaseScene::Release();
}

void ForgetBackgroundSprite(CSprite* sprite)
{
    CSceneBackground& background = g_SceneDrawQueue.background;
    // Only the address is compared. A picture that another scene has set since then stays, and its
    // tile with it.
    if (!sprite || background.mainSprite != sprite)
        return;
    background.SetSprites(nullptr, nullptr, 0, nullptr);
    background.SetTileTexture(nullptr);
}
