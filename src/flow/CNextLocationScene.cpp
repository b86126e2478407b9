/*
 * Releases the world objects' data and resets the profile's saved location on creation, then runs
 * the black blender until its timer hands over to the hidden-objects scene.
 */
#include "flow/CNextLocationScene.h"

#include "engine/engMotion.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneIds.h"

bool CNextLocationScene::Create(const char*)
{
    // The splash draws nothing of a resource script: it makes no resource group.
    m_Timer = 0.0f;
    g_WorldObjectRegistry.ReleaseObjectData();
    // Without a current profile only the reset is skipped; the splash still runs.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        profile->m_SaveLocation.ResetForNextLocation();
    CBlackBlender::Init();
    CBlackBlender::Start(true, false, false);
    return true;
}

void CNextLocationScene::Update(float)
{
    CBlackBlender::Update();
    // m_Timer, zeroed in Create, heads for 1; a false result here ends the splash.
    if (!MoveValueTowardWithStep(m_Timer, 1.0f, 1.0f))
        g_SceneManager.SetScene(SCENE_HIDDEN_OBJECTS, false);
}

void CNextLocationScene::RenderBack()
{
    CBlackBlender::Render();
}
