#include "app/CGuiGameLink.h"

#include "app/CCursorTable.h"
#include "app/CDebugInfo.h"
#include "data/CActionHolder.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CBaseScene.h"
#include "scenes/CSceneManager.h"
#include "shell/CResourceManager.h"

namespace
{
constexpr int kPlayScreen = 2;

CGuiGameLink s_Link;

void StopLiveMovie(const std::string& movieName)
{
    if (CLayeredMovie* movie = g_MovieManager.FindMovie(movieName))
        movie->MarkFinished();
}
} // namespace

CBaseGui* CGuiGameLink::FindGameGui(const std::string& name)
{
    return g_GuiManager.FindControl(kPlayScreen, name.c_str());
}

CPropertyGuiControl* CGuiGameLink::GuiControlRecord(const std::string& controlName)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return nullptr;
    auto& map = records[profile->GetName()];
    auto it = map.find(controlName);
    if (it == map.end())
    {
        CPropertyGuiControl record;
        record.name = controlName;
        it = map.emplace(controlName, record).first;
    }
    return &it->second;
}

bool CGuiGameLink::HasCurrentProfile()
{
    return g_ProfileManager.GetCurrentProfile() != nullptr;
}

bool CGuiGameLink::IsWideScreen()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile && profile->m_Settings.wide_screen;
}

int CGuiGameLink::ResourceCount(const std::string& name)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? profile->m_SaveLocation.GetResourceCount(name) : 0;
}

void CGuiGameLink::SetDragSprite(CSprite* sprite, const engVector& offset)
{
    g_CursorTable.SetDragOffset(&offset);
    g_CursorTable.SetDragSprite(sprite);
}

void CGuiGameLink::HideCursor()
{
    g_CursorTable.SetCurrentCursor(-1);
}

void CGuiGameLink::SetCurrentCursorByName(const std::string& cursorName)
{
    const int index = g_CursorTable.FindCursor(cursorName);
    if (index >= 0)
        g_CursorTable.SetCurrentCursor(index);
}

CSprite* CGuiGameLink::FindLocationSprite(const std::string& spriteName)
{
    CBaseScene* scene = g_SceneManager.GetScene();
    if (!scene || !scene->m_Resources || spriteName.empty())
        return nullptr;
    return scene->m_Resources->ObtainSprite(spriteName.c_str());
}

uint64_t CGuiGameLink::TextBoxDebugFlags()
{
    if ((g_DebugInfo.modeFlags & CDebugInfo::MODE_CTRL_INFO) == 0)
        return 0;
    const auto flags = g_DebugInfo.controlInfoFlags.find(2); // the "text" kind
    return flags == g_DebugInfo.controlInfoFlags.end() ? 0 : flags->second;
}

CBitmapFont* CGuiGameLink::DebugFont()
{
    return g_DebugInfo.font;
}

void CGuiGameLink::Install()
{
    SetGuiGameLink(&s_Link);
    TActionServices services;
    services.stopMovie = &StopLiveMovie;
    CActionHolder::SetServices(services);
}

void CGuiGameLink::Uninstall()
{
    SetGuiGameLink(nullptr);
    CActionHolder::SetServices(TActionServices());
}
