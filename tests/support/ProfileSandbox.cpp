/*
 * Swaps process-wide state (an environment variable, g_GameParams, g_ProfileManager) for a test's
 * own and puts it back from the members Enter filled, so each Enter needs its Leave before the
 * next one.
 */
#include "support/ProfileSandbox.h"

#include "profiles/CProfileManager.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cstdlib>

void ProfileSandbox::Enter(const char* techName, bool logToFolder)
{
    engine = AcquireEngine(ENGINE_VERSION);
    // A failed ASSERT returns from Enter alone; the test body that called it goes on.
    ASSERT_NE(engine, nullptr);
    m_LogToFolder = logToFolder;
    if (logToFolder)
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    m_SavedParams = g_GameParams;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Tells an unset variable from an empty one, so that Leave unsets it instead of leaving it set
    // to "".
    m_HadData = old != nullptr;
    m_OldData = old ? old : "";
    setenv("XDG_DATA_HOME", folder.File("user").c_str(), 1);
    ResetGamePath();
    g_GameParams.game_tech_name = techName;
    ASSERT_TRUE(g_ProfileManager.Init());
    ann = g_ProfileManager.AddProfile(L"Ann");
    ASSERT_NE(ann, nullptr);
    g_ProfileManager.SetCurrentProfile(L"Ann");
}

void ProfileSandbox::Leave()
{
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_CurrentName.clear();
    if (m_HadData)
        setenv("XDG_DATA_HOME", m_OldData.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ResetGamePath();
    g_GameParams = m_SavedParams;
    if (!engine)
        return;
    if (m_LogToFolder)
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
    engine->System_DropReference();
    // With the pointer null, another Leave returns before it drops the reference twice.
    engine = nullptr;
}
