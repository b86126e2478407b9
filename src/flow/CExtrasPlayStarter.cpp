#include "flow/CExtrasPlayStarter.h"

#include "flow/CAuthorizeScene.h"
#include "scenes/CSceneManager.h"

namespace
{
CAuthorizeScene* MainMenu()
{
    return dynamic_cast<CAuthorizeScene*>(g_SceneManager.GetScene());
}
}

void CExtrasPlayStarter::PlayWithoutSaving()
{
    CastPlayWithoutSaving(MainMenu());
}

void CExtrasPlayStarter::PlayBonusChapter()
{
    CastPlayExtraContentFromScene(MainMenu());
}

void CExtrasPlayStarter::Install()
{
    static CExtrasPlayStarter starter;
    SetExtrasPlayStarter(&starter);
}
