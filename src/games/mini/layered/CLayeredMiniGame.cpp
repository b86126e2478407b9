#include "games/mini/layered/CLayeredMiniGame.h"

#include "data/TGame.h"
#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "games/framework/MiniGameClock.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "gui/CBaseGui.h"
#include "gui/CLayeredMovie.h"
#include "gui/IGuiGameLink.h"
#include "gui/CMovieManager.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// A saved layer number beyond this is no layer a description can hold.
constexpr float kLargestLayer = 1.0e9f;
} // namespace

CLayeredMiniGame::~CLayeredMiniGame()
{
    SetHintButtonState(0);
    ReleaseMovies();
}

bool CLayeredMiniGame::Init()
{
    CFindWords::Init();
    return true;
}

bool CLayeredMiniGame::LoadDescription(const char* path)
{
    // A new load is a new element list: the movies of the old one go.
    ReleaseMovies();
    m_Hovered = nullptr;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Scales.assign(Elements().size(), 1.0f);
    BuildLayerMap();
    if (loaded && m_Pieces.layerMap == ELayerMap::ByVectorOrSequence)
        for (const TSpriteStates& e : Elements())
            if (std::find(e.vector_int.begin(), e.vector_int.end(), 0) != e.vector_int.end())
                EngineLog("%s game_n=%d: element %d lists layer 0 in \"vector_int\", which is no layer; it plays there all "
                          "the same", m_Pieces.name, GetGameNumber(), e.id);
    m_Layer = SmallestLayer(m_Layer);
    m_LoadTimeMs = MiniGameNowMs();
    return loaded;
}

void CLayeredMiniGame::BuildLayerMap()
{
    m_Layers.clear();
    std::vector<TSpriteStates>& elements = Elements();
    m_Movies.resize(elements.size(), nullptr);
    for (TSpriteStates& e : elements)
    {
        if (m_Pieces.layerMap == ELayerMap::ByVectorOrSequence && !e.vector_int.empty())
        {
            for (int layer : e.vector_int)
                m_Layers[layer].push_back(&e);
        }
        else if (m_Pieces.layerMap != ELayerMap::None && e.sequence != 0)
            m_Layers[e.sequence].push_back(&e);
        if (m_Pieces.movies && !e.movie.empty() && !MovieOf(e))
            SetMovieOf(e, g_MovieManager.CreateMovie(e.movie.c_str()));
    }
}

CLayeredMiniGame::TLayer* CLayeredMiniGame::CurrentLayer()
{
    const auto it = m_Layers.find(m_Layer);
    return it == m_Layers.end() ? nullptr : &it->second;
}

int CLayeredMiniGame::SmallestLayer(int otherwise) const
{
    return m_Layers.empty() ? otherwise : m_Layers.begin()->first;
}

bool CLayeredMiniGame::IsStatic(const TSpriteStates& element) const
{
    if (m_Pieces.layerMap == ELayerMap::ByVectorOrSequence && !element.vector_int.empty())
        return false;
    return element.sequence == 0 || m_Pieces.layerMap == ELayerMap::None;
}

bool CLayeredMiniGame::InCurrentLayer(const TSpriteStates* element)
{
    const TLayer* layer = CurrentLayer();
    return layer && std::find(layer->begin(), layer->end(), element) != layer->end();
}

bool CLayeredMiniGame::RemoveFromCurrentLayer(const TSpriteStates* element)
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return false;
    const auto it = std::find(layer->begin(), layer->end(), element);
    if (it == layer->end())
        return false;
    layer->erase(it);
    if (m_Hovered == element)
        m_Hovered = nullptr;
    return true;
}

bool CLayeredMiniGame::PassInputGate()
{
    if (m_Pieces.inputDelay)
    {
        // Unsigned difference: the delay ends on time also across the clock's wrap.
        if (!m_InputReady && static_cast<uint32_t>(MiniGameNowMs() - m_LoadTimeMs) > kInputDelayMs)
            m_InputReady = true;
        if (!m_InputReady)
            return false;
    }
    else
        m_InputReady = true;
    return !IsMiniGameFrozen();
}

bool CLayeredMiniGame::IsHoverRole(const TSpriteStates& element) const
{
    return m_Pieces.hoverMutex == 0 ? element.mutex != 0 : element.mutex == m_Pieces.hoverMutex;
}

int CLayeredMiniGame::UpdatePastGate(const std::function<void()>& step)
{
    if (PassInputGate())
    {
        UpdateHover(FindElementAtPoint(GetDesignMousePos()));
        step();
    }
    RefreshHintButton();
    return 0;
}

void CLayeredMiniGame::UpdateHover(TSpriteStates* candidate)
{
    SetElementCursor(candidate);
    if (candidate && IsHoverRole(*candidate) && candidate->currentState < static_cast<int>(kHovered))
        SetElementState(candidate, kHovered);
    if (m_Hovered && m_Hovered != candidate && m_Hovered->currentState < static_cast<int>(kPressed) &&
        (m_Pieces.hoverMutex == 0 || IsHoverRole(*m_Hovered)))
        SetElementState(m_Hovered, kNormal);
    m_Hovered = candidate;
}

bool CLayeredMiniGame::WasPressed()
{
    EngineRef engine;
    return engine && engine->Input_WasKeyReleased(1);
}

void CLayeredMiniGame::PlaySound(const std::string& name)
{
    if (!name.empty())
        g_SoundManager.Play(name, false);
}

void CLayeredMiniGame::PlaySoundUnlessPlaying(const std::string& name)
{
    if (!name.empty() && !g_SoundManager.IsPlaying(name))
        PlaySound(name);
}

TSpriteStates* CLayeredMiniGame::FindInLayerRotated(const engVector& point)
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return nullptr;
    const engVector origin = m_Puzzle.field_data.position;
    const engVector p = point - origin;
    for (auto it = layer->rbegin(); it != layer->rend(); ++it)
    {
        TSpriteStates* e = *it;
        const engVector turned = RotatePointAround(e->position, p, e->angle) + origin;
        if (HitTestElement(turned, e))
            return e;
    }
    return nullptr;
}

TSpriteStates* CLayeredMiniGame::FindInLayerPlain(const engVector& point)
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return nullptr;
    for (auto it = layer->rbegin(); it != layer->rend(); ++it)
        if (HitTestElement(point, *it))
            return *it;
    return nullptr;
}

void CLayeredMiniGame::RunWinStep()
{
    if (m_Phase != kWon || m_Solved)
        return;
    m_Solved = true;
    PlaySound(m_Words.sound_win);
}

void CLayeredMiniGame::RefreshHintButton()
{
    SetHintButtonLast(m_Solved);
}

void CLayeredMiniGame::HoldCloseButton()
{
    m_DoNotCloseAtInit = m_Desc && m_Desc->do_not_close_by_click;
    m_CloseButton = GuiGameLink().FindGameGui("CloseMiniWindowBtn");
    ShowCloseButton(false);
}

void CLayeredMiniGame::ShowCloseButton(bool shown)
{
    if (m_CloseButton)
        m_CloseButton->SetVisible(shown);
}

void CLayeredMiniGame::SetCloseByClick(bool doNotClose, bool restore)
{
    if (m_Desc)
        m_Desc->do_not_close_by_click = restore ? m_DoNotCloseAtInit : doNotClose;
}

int CLayeredMiniGame::ElementIndex(const TSpriteStates& element) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    if (elements.empty() || &element < elements.data() || &element >= elements.data() + elements.size())
        return -1;
    return static_cast<int>(&element - elements.data());
}

float& CLayeredMiniGame::ScaleOf(const TSpriteStates& element)
{
    static float spare = 1.0f;
    const int i = ElementIndex(element);
    if (i < 0)
        return spare = 1.0f;
    if (static_cast<size_t>(i) >= m_Scales.size())
        m_Scales.resize(Elements().size(), 1.0f);
    return m_Scales[static_cast<size_t>(i)];
}

CLayeredMovie* CLayeredMiniGame::MovieOf(const TSpriteStates& element) const
{
    const int i = ElementIndex(element);
    return i >= 0 && static_cast<size_t>(i) < m_Movies.size() ? m_Movies[static_cast<size_t>(i)] : nullptr;
}

void CLayeredMiniGame::SetMovieOf(const TSpriteStates& element, CLayeredMovie* movie)
{
    const int i = ElementIndex(element);
    if (i < 0)
    {
        g_MovieManager.ReleaseMovie(movie);
        return;
    }
    if (static_cast<size_t>(i) >= m_Movies.size())
        m_Movies.resize(Elements().size(), nullptr);
    m_Movies[static_cast<size_t>(i)] = movie;
}

bool CLayeredMiniGame::UpdateElementMovies(float dt, const std::function<bool(const TSpriteStates&)>& which)
{
    // Elements naming one movie share it (the movie manager hands out one per name).
    std::vector<CLayeredMovie*> advanced;
    bool finished = true;
    for (const TSpriteStates& e : Elements())
    {
        CLayeredMovie* movie = which && !which(e) ? nullptr : MovieOf(e);
        if (!movie)
            continue;
        if (std::find(advanced.begin(), advanced.end(), movie) == advanced.end())
        {
            advanced.push_back(movie);
            CLayeredMovie::Update(movie, dt);
        }
        finished = finished && movie->IsFinished();
    }
    return finished;
}

void CLayeredMiniGame::RewindMovie(const TSpriteStates& element)
{
    if (CLayeredMovie* movie = MovieOf(element))
        CLayeredMovie::LoadLayers(movie, false);
}

void CLayeredMiniGame::DrawMovie(const TSpriteStates& element, const engVector& place, bool gameAlpha)
{
    CLayeredMovie* movie = MovieOf(element);
    if (!movie)
        return;
    if (gameAlpha)
        movie->SetAlphaCap(static_cast<int32_t>(std::clamp(m_Alpha, 0.0f, 255.0f)));
    CLayeredMovie::Render(movie, &place, nullptr);
}

void CLayeredMiniGame::ReleaseMovies()
{
    // Each element holds one reference of the movie it took; it gives back exactly that one.
    for (CLayeredMovie*& movie : m_Movies)
    {
        if (movie)
            g_MovieManager.ReleaseMovie(movie);
        movie = nullptr;
    }
    m_Movies.clear();
}

uint32_t CLayeredMiniGame::GameColour() const
{
    return (static_cast<uint32_t>(static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f))) << 24) | 0xFFFFFFu;
}

void CLayeredMiniGame::DrawFirstSprite(const TSpriteStates& element, const engVector& place, float angle, float scale)
{
    if (element.statesSprites.empty())
        return;
    DrawSpriteTinted(element.statesSprites.front(), place.x, place.y, angle, scale, scale, GameColour());
}

void CLayeredMiniGame::DrawStaticElements(bool (*skip)(const TSpriteStates&))
{
    const engVector origin = m_Puzzle.field_data.position;
    for (TSpriteStates& e : Elements())
    {
        if (!IsStatic(e) || e.statesSprites.empty() || (skip && skip(e)))
            continue;
        DrawFirstSprite(e, e.position + origin, e.angle, ScaleOf(e));
    }
}

engVector CLayeredMiniGame::PlaceOf(const TSpriteStates& element) const
{
    engVector place = element.position;
    if (element.parentElement)
    {
        engVector parent;
        element.parentElement->GetAbsolutePosition(parent);
        place += parent;
    }
    return place + m_Puzzle.field_data.position;
}

char* CLayeredMiniGame::SerializeElements(float gameValue)
{
    std::vector<engVector> points;
    points.reserve(2 + 2 * Elements().size());
    points.emplace_back(static_cast<float>(m_Layer), gameValue);
    points.emplace_back(0.0f, 0.0f);
    for (const TSpriteStates& e : Elements())
    {
        points.push_back(e.position);
        points.emplace_back(e.angle, 0.0f);
    }
    return SerializePoints(points);
}

bool CLayeredMiniGame::DeserializeElements(const char* text, bool elements, float* gameValue)
{
    std::vector<engVector> points;
    if (!DeserializePoints(text, &points))
        return false;
    if (TakeSavedLayer(points, gameValue) && elements)
        TakeSavedPlaces(points);
    return true;
}

bool CLayeredMiniGame::TakeSavedLayer(const std::vector<engVector>& points, float* gameValue)
{
    if (points.empty())
        return true;
    const float layer = points[0].x;
    if (!std::isfinite(layer) || std::fabs(layer) > kLargestLayer || !HasLayer(static_cast<int>(layer)))
    {
        EngineLog("%s game_n=%d: the saved layer %g is no layer of the description; the game stays as loaded",
                  m_Pieces.name, GetGameNumber(), static_cast<double>(layer));
        return false;
    }
    m_Layer = static_cast<int>(layer);
    if (gameValue)
    {
        const float value = points[0].y;
        *gameValue = std::isfinite(value) ? std::clamp(value, -kLargestLayer, kLargestLayer) : 0.0f;
    }
    return true;
}

void CLayeredMiniGame::TakeSavedPlaces(const std::vector<engVector>& points)
{
    std::vector<TSpriteStates>& list = Elements();
    for (size_t i = 0; i < list.size(); ++i)
    {
        const size_t at = 2 + 2 * i;
        if (at + 1 >= points.size())
            break;
        const engVector place = points[at];
        const float angle = points[at + 1].x;
        if (!std::isfinite(place.x) || !std::isfinite(place.y) || !std::isfinite(angle))
            continue;
        list[i].position = place;
        list[i].angle = angle;
    }
}

void CLayeredMiniGame::ReapplyDescription()
{
    const bool solved = m_Solved;
    CTemplateMiniGame::Reset();
    m_Solved = solved;
    m_Hovered = nullptr;
    m_Scales.assign(Elements().size(), 1.0f);
    BuildLayerMap();
    m_Layer = SmallestLayer(m_Layer);
}
