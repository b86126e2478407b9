// The HUD's list of global-object finds from arbitrary bytes: the text up to the first newline
// is the save's count text (m_TextC) of a current profile, the rest is the finds file. Every
// input works on a fresh controller.
#include "FileLoaderDispatch.h"
#include "flow/CGameControlCenter.h"
#include "profiles/CProfileManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool entered = (EnterOwnFuzzFolder("global_object_finds"), true);
    (void)entered;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    g_ProfileManager.m_Profiles.clear();
    CProfile& profile = g_ProfileManager.m_Profiles[L"Fuzz"];
    g_ProfileManager.m_CurrentName = L"Fuzz";
    profile.m_SaveLocation.m_TextC = input.substr(0, newline);
    const char* path = "GlobalObjectFind.xml";
    if (std::FILE* file = std::fopen(path, "wb"))
    {
        if (newline != std::string::npos)
            std::fwrite(input.data() + newline + 1, 1, input.size() - newline - 1, file);
        std::fclose(file);
    }
    {
        CGameControlCenter controller;
        controller.Hud().LoadGlobalObjectFinds(path);
        controller.Hud().CountGlobalObjectFind("a");
        controller.Hud().StoreGlobalObjectCounts();
        controller.Hud().ReleaseHud();
    }
    g_ProfileManager.m_Profiles.clear();
    std::remove(path);
    return 0;
}
