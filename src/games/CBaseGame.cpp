#include "games/CBaseGame.h"

#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/TSaveSubLocation.h"
#include "data/XmlDocuments.h"
#include "media/CSpriteEffectCurveFly.h"

#include <utility>

namespace
{
constexpr int kObjectFlyEnd = 3;

// Sends the landing of each flight and deletes it; the list is the caller's own, so listeners
// may add or land flights of the game meanwhile.
void LandFlights(std::list<CSpriteEffectCurveFly*>& landed)
{
    while (!landed.empty())
    {
        CSpriteEffectCurveFly* flight = landed.front();
        landed.pop_front();
        const std::string name = flight->name;
        delete flight;
        g_WorldObjectRegistry.SendObjectEvent(kObjectFlyEnd, name, std::string());
    }
}
} // namespace

CBaseGame::~CBaseGame()
{
    for (CSpriteEffectCurveFly* flight : m_Flights)
        delete flight;
}

void CBaseGame::Update(float dt)
{
    m_ElapsedTime += dt;
}

void CBaseGame::SetDescription(TGame* desc)
{
    m_Desc = desc;
    m_IsSubGame = desc && desc->sub_game;
}

void CBaseGame::Start(TGame* desc)
{
    if (desc)
        SetDescription(desc);
    m_Finished = false;
    m_WinTime = 0.0f;
    m_ElapsedTime = 0.0f;
}

void CBaseGame::UpdateAlways(float dt)
{
    std::list<CSpriteEffectCurveFly*> landed;
    for (auto it = m_Flights.begin(); it != m_Flights.end();)
    {
        auto next = std::next(it);
        (*it)->Update(dt);
        if ((*it)->IsFinished())
            landed.splice(landed.end(), m_Flights, it);
        it = next;
    }
    LandFlights(landed);
}

void CBaseGame::FinishProcessToInventory()
{
    std::list<CSpriteEffectCurveFly*> landed;
    landed.swap(m_Flights);
    LandFlights(landed);
}

void CBaseGame::SaveState(TSaveSubLocation& record)
{
    char* text = nullptr;
    if (SaveSceneToText(&text, this) && text)
        record.m_SceneText1 = text;
    delete[] text;
}

void CBaseGame::AddFlight(CSpriteEffectCurveFly* flight)
{
    if (flight)
        m_Flights.push_back(flight);
}

void CBaseGame::RenderFlights()
{
    for (CSpriteEffectCurveFly* flight : m_Flights)
    {
        if (!flight->IsFinished())
            flight->Render(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f);
    }
}

void CBaseGame::CompletePendingFlight(const std::string& name)
{
    for (auto it = m_Flights.begin(); it != m_Flights.end(); ++it)
    {
        if ((*it)->name == name)
        {
            std::list<CSpriteEffectCurveFly*> landed;
            landed.splice(landed.end(), m_Flights, it);
            LandFlights(landed);
            return;
        }
    }
}

int CBaseGame::GetGameNumber() const
{
    return m_Desc ? m_Desc->n : -1;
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

void CBaseGame::SetSaveKey(const std::string& block, int subLocation, int game)
{
    m_SaveKeyBlock = block;
    m_SaveKeySubLocation = subLocation;
    m_SaveKeyGame = game;
}
