/*
 * Reads the current profile's wide_screen setting first and asks the engine for its windowed flag
 * only when that is set.
 */
#include "profiles/WideScreenStretch.h"

#include "engine/Engine.h"
#include "engine/EngineRef.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"

bool IsWideScreenStretched()
{
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || !profile->m_Settings.wide_screen)
        return false;
    EngineRef engine;
    return engine && !engine->System_GetFlag(ENGINE_WINDOWED);
}
