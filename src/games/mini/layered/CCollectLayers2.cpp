#include "games/mini/layered/CCollectLayers2.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/mini/layered/LayeredGamesReport.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <vector>

namespace
{
TLayeredPieces CCollectLayers2Pieces()
{
    TLayeredPieces pieces;
    pieces.name = "CCollectLayers2";
    pieces.layerMap = ELayerMap::None;
    pieces.hoverMutex = CCollectLayers2::kButton;
    return pieces;
}
} // namespace

CCollectLayers2::CCollectLayers2() : CLayeredMiniGame(CCollectLayers2Pieces()) {}

CCollectLayers2::~CCollectLayers2()
{
    for (TSpriteStates& e : Elements())
        if (e.particleFx >= 0)
            g_ParticleManager.DestroyEmitter(&e.particleFx);
    if (m_WinEmitter >= 0)
        g_ParticleManager.DestroyEmitter(&m_WinEmitter);
    ReleaseComboMovie();
}

void CCollectLayers2::ReleaseComboMovie()
{
    if (m_ComboMovie)
        g_MovieManager.ReleaseMovie(m_ComboMovie);
    m_ComboMovie = nullptr;
}

void CCollectLayers2::HidePictures()
{
    for (TSpriteStates& e : Elements())
        if (IsPicture(e))
            e.visible = false;
}

bool CCollectLayers2::LoadDescription(const char* path)
{
    ReleaseComboMovie();
    if (m_WinEmitter >= 0)
        g_ParticleManager.DestroyEmitter(&m_WinEmitter);
    m_WinEmitter = -1;
    m_Pressed = nullptr;
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
    {
        if (IsWheel(e))
            e.currentState = e.first_state;
        if (!e.particle_fx.empty())
        {
            e.particleFx = g_ParticleManager.CreateEmitter(e.particle_fx.c_str());
            if (e.particleFx >= 0)
                g_ParticleManager.StartEmitter(e.particleFx);
        }
    }
    HidePictures();
    if (!m_Words.back_fx.empty())
        m_WinEmitter = g_ParticleManager.CreateEmitter(m_Words.back_fx.c_str());
    m_Holder = FindElementByMutex(kMovieHolder);
    m_Found.clear();
    if (loaded)
        for (const TSpriteStates& button : Elements())
            if (button.mutex == kButton)
                for (int wheel : button.vector_int)
                    if (wheel < 1 || wheel > 99 || !FindElementByMutex(wheel))
                        EngineLog("CCollectLayers2 game_n=%d: button %d turns the wheel %d that is not there",
                                  GetGameNumber(), button.id, wheel);
    return loaded;
}

TSpriteStates* CCollectLayers2::FindElementAtPoint(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->mutex == kButton && HitTestElement(point, &*it))
            return &*it;
    return nullptr;
}

int CCollectLayers2::FirstWheelPictures()
{
    for (const TSpriteStates& e : Elements())
        if (IsWheel(e))
            return PictureCount(e);
    return 0;
}

int CCollectLayers2::CheckCombination()
{
    int common = -1;
    bool any = false;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsWheel(e))
            continue;
        if (any && e.currentState != common)
            return -1;
        common = e.currentState;
        any = true;
    }
    if (!any)
        return -1;
    if (m_Words.max_count != 0 && m_Words.max_count == common)
        return kAllFound;
    const int answer = m_Found.insert(common).second ? common : -1;
    return static_cast<int>(m_Found.size()) == FirstWheelPictures() ? kAllFound : answer;
}

void CCollectLayers2::TurnWheel(TSpriteStates& wheel)
{
    const int count = PictureCount(wheel);
    if (wheel.accept_good_state)
        wheel.currentState = wheel.currentState - 1 < 0 ? count - 1 : wheel.currentState - 1;
    else
        wheel.currentState = wheel.currentState + 1 >= count ? 0 : wheel.currentState + 1;
}

void CCollectLayers2::ScrambleWheels()
{
    EngineRef engine;
    std::vector<int> used;
    for (TSpriteStates& e : Elements())
    {
        if (!IsWheel(e))
            continue;
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            const int r = engine ? engine->Random_NextInt(0, PictureCount(e) - 1) : 0;
            if (std::find(used.begin(), used.end(), r) != used.end())
                continue;
            e.currentState = r;
            used.push_back(r);
            break;
        }
    }
    HidePictures();
}

void CCollectLayers2::StartWin()
{
    if (m_WinEmitter >= 0)
        g_ParticleManager.StartEmitter(m_WinEmitter);
    PlaySoundUnlessPlaying(m_Words.user_sound1);
    m_Phase = kWon;
}

void CCollectLayers2::RevealPicture(int combination)
{
    const TSpriteStates* list = FindElementByMutex(kPictureList);
    if (!list || list->vector_int.empty())
        return;
    int mutex = 0;
    if (combination == kAllFound)
        mutex = list->vector_int.back();
    else if (combination >= 0 && static_cast<size_t>(combination) < list->vector_int.size())
        mutex = list->vector_int[static_cast<size_t>(combination)];
    else
        return;
    if (TSpriteStates* picture = FindElementByMutex(mutex))
        picture->visible = true;
}

void CCollectLayers2::UpdateIdle()
{
    if (!m_Hovered || m_Hovered->mutex != kButton || !WasPressed())
        return;
    TSpriteStates* button = m_Hovered;
    SetElementState(button, kPressed);
    PlaySound(button->press_sound);
    m_Pressed = button;
    m_TurnDelay = kTurnSeconds;
    m_Phase = kTurnDelay;
    for (int mutex : button->vector_int)
        if (TSpriteStates* wheel = FindElementByMutex(mutex); wheel && IsWheel(*wheel))
            TurnWheel(*wheel);
}

void CCollectLayers2::UpdateTurnDelay(float dt)
{
    m_TurnDelay -= dt;
    if (m_TurnDelay >= 0.0f)
        return;
    if (m_Pressed)
        SetElementState(m_Pressed, kNormal);
    const int c = CheckCombination();
    if (c == -1)
    {
        m_Phase = kIdle;
        return;
    }
    if (c == kAllFound)
        StartWin();
    else if (m_Holder && c >= 0 && static_cast<size_t>(c) < m_Holder->Animations.size())
    {
        ReleaseComboMovie();
        m_ComboMovie = g_MovieManager.CreateMovie(m_Holder->Animations[static_cast<size_t>(c)].c_str());
        m_Phase = kMovie;
    }
    RevealPicture(c);
}

void CCollectLayers2::UpdateComboMovie(float dt)
{
    if (m_ComboMovie)
    {
        CLayeredMovie::Update(m_ComboMovie, dt);
        if (!m_ComboMovie->IsFinished())
            return;
    }
    ReleaseComboMovie();
    m_Phase = kIdle;
    ScrambleWheels();
}

int CCollectLayers2::Update(float dt)
{
    return UpdatePastGate([&] {
        switch (m_Phase)
        {
        case kIdle:
            UpdateIdle();
            break;
        case kTurnDelay:
            UpdateTurnDelay(dt);
            break;
        case kMovie:
            UpdateComboMovie(dt);
            break;
        case kWon:
            if (m_WinEmitter >= 0)
                g_ParticleManager.UpdateEmitter(dt, m_WinEmitter);
            if (m_WinEmitter < 0 || !g_ParticleManager.IsEmitterActive(m_WinEmitter))
                m_Solved = true;
            break;
        default:
            break;
        }
        for (TSpriteStates& e : Elements())
            if (e.particleFx >= 0)
                g_ParticleManager.UpdateEmitter(dt, e.particleFx);
    });
}

void CCollectLayers2::Render()
{
    const engVector origin = m_Puzzle.field_data.position;
    const int cap = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    for (TSpriteStates& e : Elements())
    {
        const engVector place = e.position + origin;
        if (e.visible)
            if (CSprite* sprite = GetCurrentSprite(&e))
                DrawSpriteTinted(sprite, place.x, place.y, e.angle, ScaleOf(e), ScaleOf(e), GameColour());
        if (e.particleFx >= 0)
        {
            g_ParticleManager.SetEmitterPosition(e.particleFx, place + e.particle_fx_delta, false);
            g_ParticleManager.RenderEmitter(e.particleFx, &cap, false);
        }
        if (&e == m_Holder && m_ComboMovie)
            CLayeredMovie::Render(m_ComboMovie, &place, nullptr);
        else
            DrawMovie(e, place);
    }
    if (m_Phase == kWon && m_WinEmitter >= 0)
    {
        g_ParticleManager.SetEmitterPosition(m_WinEmitter, m_Words.back_fx_pos + origin, false);
        g_ParticleManager.RenderEmitter(m_WinEmitter, &cap, false);
    }
}

bool CCollectLayers2::ShowSolved()
{
    std::vector<TSpriteStates*> wheels;
    for (TSpriteStates& e : Elements())
        if (IsWheel(e))
            wheels.push_back(&e);
    if (!wheels.empty())
    {
        EngineRef engine;
        const int pick = engine ? std::clamp(engine->Random_NextInt(0, static_cast<int>(wheels.size()) - 1), 0,
                                             static_cast<int>(wheels.size()) - 1)
                                : 0;
        const int index = wheels[static_cast<size_t>(pick)]->currentState;
        for (TSpriteStates* wheel : wheels)
            wheel->currentState = index;
    }
    StartWin();
    return false;
}

void CCollectLayers2::Reset()
{
    for (TSpriteStates& e : Elements())
    {
        e.currentState = e.first_state;
        e.position = e.startPosition;
    }
    HidePictures();
    ReleaseComboMovie();
    if (m_Pressed)
        SetElementState(m_Pressed, kNormal);
    m_Found.clear();
    m_Phase = kIdle;
    m_Hovered = m_Pressed = nullptr;
}

char* CCollectLayers2::Serialize()
{
    std::vector<int> values(m_Found.begin(), m_Found.end());
    values.push_back(-1);
    for (const TSpriteStates& e : Elements())
        values.push_back(e.currentState);
    return SerializeInts(values);
}

bool CCollectLayers2::Deserialize(const char* text)
{
    std::vector<int> values;
    if (!DeserializeInts(text, &values))
        return false;
    const auto mark = std::find(values.begin(), values.end(), -1);
    const int combinations = FirstWheelPictures();
    m_Found.clear();
    for (auto it = values.begin(); it != mark; ++it)
    {
        if (*it >= 0 && *it < combinations)
            m_Found.insert(*it);
        else
            EngineLog("CCollectLayers2 game_n=%d: the saved combination %d is no combination of the wheels; it is left out",
                      GetGameNumber(), *it);
    }
    if (mark == values.end())
        return true;
    std::vector<TSpriteStates>& elements = Elements();
    size_t i = 0;
    for (auto it = std::next(mark); it != values.end() && i < elements.size(); ++it, ++i)
    {
        TSpriteStates& e = elements[i];
        // A wheel shows one of its pictures; another element keeps any index the save gives it.
        const int limit = std::max(1, static_cast<int>(e.statesSprites.size()));
        if (*it >= 0 && *it < limit)
            e.currentState = *it;
        else
            EngineLog("CCollectLayers2 game_n=%d: the saved state %d of element %d is no state of it; it keeps %d",
                      GetGameNumber(), *it, e.id, e.currentState);
    }
    return true;
}

std::string CCollectLayers2::ReportForTests(const std::string& question)
{
    if (question != "layers")
        return CLayeredMiniGame::ReportForTests(question);
    // The combinations found; a wheel's pictures and its first "vector_int".
    std::string found;
    for (int c : m_Found) {
        if (!found.empty())
            found += '+';
        found += std::to_string(c);
    }
    return ReportLayeredGame(*this, "wheels", true, " found=" + (found.empty() ? std::string("-") : found),
                             [](TSpriteStates& e) {
                                 return std::array<long, 4>{PictureCount(e), e.vector_int.empty() ? 0L : e.vector_int.front(), 0L, 0L};
                             },
                             std::string());
}

DEFINE_GAME_CREATOR(CCollectLayers2)
