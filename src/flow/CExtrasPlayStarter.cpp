/*
 * Passes both kinds of extras play to the scene current at the moment of the call, cast to
 * CAuthorizeScene; another scene yields null, and that null is passed on.
 */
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

CExtrasPlayStarter& CExtrasPlayStarter::Instance()
{
    static CExtrasPlayStarter starter;
    return starter;
}

void CExtrasPlayStarter::Install()
{
    SetExtrasPlayStarter(&Instance());
}
