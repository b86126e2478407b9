#include "games/CBaseGame.h"

#include "games/hidden/CParticleHint.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TSaveSubLocation.h"
#include "data/XmlDocuments.h"
#include "engine/CSprite.h"
#include "media/CSpriteEffect.h"

#include <cmath>
#include <utility>

namespace
{
constexpr int kObjectFlyEnd = 3;
} // namespace

CBaseGame::CBaseGame()
{
    m_SkipLineWait = g_GameParams.wait_time_skip_line;
    m_SceneHint = new CParticleHint(this, g_GameParams.particle_hint_scene.c_str());
    m_SceneHint->Create();
    m_InventoryHint = new CParticleHint(this, g_GameParams.particle_hint_inventory.c_str());
    m_InventoryHint->Create();
}

CBaseGame::~CBaseGame()
{
    if (m_SceneHint)
        m_SceneHint->Release();
    if (m_InventoryHint)
        m_InventoryHint->Release();
    delete m_SceneHint;
    delete m_InventoryHint;
    delete m_Blackout;
    ClearFlights();
}

bool CBaseGame::Init()
{
    return true;
}

int CBaseGame::Update(float dt)
{
    m_ElapsedTime += dt;
    m_GameTime += dt;
    return 0;
}

void CBaseGame::UpdateAlways(float dt)
{
    for (CSpriteEffect* flight : m_Flights)
        flight->Update(dt);
    for (;;)
    {
        CSpriteEffect* finished = nullptr;
        for (CSpriteEffect* flight : m_Flights)
        {
            if (flight->IsFinished())
            {
                finished = flight;
                break;
            }
        }
        if (!finished || !FinishProcessToInventory(this, finished))
            break;
    }
}

void CBaseGame::RenderLayerRange(int, int) {}
void CBaseGame::Render() {}
void CBaseGame::RenderForeground() {}
void CBaseGame::RenderMiniGameBackground() {}

void CBaseGame::Start(TGame* desc)
{
    if (desc)
        SetDescription(desc);
    m_Finished = false;
    m_WinTime = 0.0f;
    m_ElapsedTime = 0.0f;
}

void CBaseGame::RenderExitArrow() { m_ExitArrowShown = false; }
void CBaseGame::HideExitArrow(bool hide) { m_ExitArrowShown = !hide; }

std::string CBaseGame::GetBackgroundName()
{
    if (!m_Desc || m_Desc->Backgrounds.empty())
        return std::string();
    return m_Desc->Backgrounds.front();
}

int CBaseGame::GetSecondsLeft()
{
    const int elapsed = static_cast<int>(m_ElapsedTime);
    const int left = m_TimeLimitOverride > 0.0f ? static_cast<int>(m_TimeLimitOverride) - elapsed : m_TimeLimit - elapsed;
    return left < 0 ? 0 : left;
}

void CBaseGame::SaveState(TSaveSubLocation& record)
{
    char* text = nullptr;
    if (SaveSceneToText(&text, this) && text)
        record.m_SceneText1 = text;
    delete[] text;
}

CWorldObject* CBaseGame::FindObjectAt(float x, float y, CBaseGame* game, bool flag)
{
    return g_WorldObjectRegistry.GetObjectAt(x, y, game, flag);
}

CWorldObject* CBaseGame::GetObjectAt(float x, float y, CBaseGame* game)
{
    return FindObjectAt(x, y, game, false);
}

bool CBaseGame::IsInListBox(THidingObjectDesc*) { return false; }
bool CBaseGame::IsCursorOverGame() { return IsCursorOverGui(); }

void CBaseGame::SetDescription(TGame* desc)
{
    m_Desc = desc;
    m_IsSubGame = desc && desc->sub_game;
}

void CBaseGame::RenderDragged()
{
    for (CSpriteEffect* flight : m_Flights)
    {
        if (!flight->IsFinished())
            flight->Render(flight->x, flight->y, 0.0f, nullptr, 1.0f, 255.0f);
    }
}

int CBaseGame::GetDoneCount() { return 0; }

void CBaseGame::FadeOutHints(float seconds)
{
    if (m_SceneHint)
        m_SceneHint->FadeOut(seconds);
    if (m_InventoryHint)
        m_InventoryHint->FadeOut(seconds);
}

void CBaseGame::RemoveFromInventory(const std::string&) {}
void CBaseGame::BuildFindList() {}
bool CBaseGame::AddFindListEntry(const TFindEntry&) { return false; }
void CBaseGame::AddListLine(THidingObjectDesc*, CBaseListBox*, int) {}

bool CBaseGame::CountObjectsFor(THidingObjectDesc*, int* count, CBaseGame*)
{
    if (count)
        *count = 0;
    return false;
}

int CBaseGame::GetFoundCount(THidingObjectDesc*) { return 0; }
bool CBaseGame::IsCursorOverGui() { return false; }

int CBaseGame::GetGameNumber() const
{
    return m_Desc ? m_Desc->n : -1;
}

void CBaseGame::SetPromptKey(const std::string& location, int subLocation, int game)
{
    m_PromptLocation = location;
    m_PromptSubLocation = subLocation;
    m_PromptGame = game;
}

std::string CBaseGame::GetGameParam(const std::string& name) const
{
    for (const std::string& param : m_Params)
    {
        const size_t colon = param.find(':');
        if (colon != std::string::npos && param.compare(0, colon, name) == 0 && colon == name.size())
            return param.substr(colon + 1);
    }
    return std::string();
}

bool CBaseGame::FinishProcessToInventory(CBaseGame* game, CSpriteEffect* flight)
{
    if (!game || !flight)
        return false;
    for (auto it = game->m_Flights.begin(); it != game->m_Flights.end(); ++it)
    {
        if (*it == flight)
        {
            game->m_Flights.erase(it);
            break;
        }
    }
    const std::string name = flight->name;
    delete flight;
    g_WorldObjectRegistry.SendObjectEvent(kObjectFlyEnd, name, std::string());
    return true;
}

void CBaseGame::FinishProcessToInventory()
{
    while (!m_Flights.empty())
        FinishProcessToInventory(this, m_Flights.front());
}

void CBaseGame::ClearFlights()
{
    while (!m_Flights.empty())
    {
        CSpriteEffect* flight = m_Flights.back();
        m_Flights.pop_back();
        delete flight;
    }
}

void CBaseGame::AddFlight(CSpriteEffect* flight)
{
    if (flight)
        m_Flights.push_back(flight);
}

void CBaseGame::CompletePendingFlight(const std::string& name)
{
    for (CSpriteEffect* flight : m_Flights)
    {
        if (flight->name == name)
        {
            FinishProcessToInventory(this, flight);
            return;
        }
    }
}

void CBaseGame::RefreshFindList() {}
bool CBaseGame::GiveAchievement(const std::string&, int) { return false; }
bool CBaseGame::HasFindList() const { return DescHasFindList(m_Desc); }

bool DescHasFindList(const TGame* desc)
{
    if (!desc || desc->Location)
        return false;
    switch (desc->game_type)
    {
    case 0: case 3: case 4: case 6: case 8: case 43: case 157: case 2000:
        return true;
    default:
        return desc->sub_game;
    }
}
