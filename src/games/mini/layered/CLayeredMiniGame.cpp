/*
 * Gives layered mini games their shared ground: which elements belong to which layer, the movies
 * and scales held beside them, the draw order, the hit tests and the saved state. LoadDescription
 * and ResetPlay both rebuild the layer map and go to the smallest layer. The layer lists, m_Movies
 * and m_Scales go by an element's index in Elements(), so they must be rebuilt when that list is
 * replaced. The current layer and the draw order are kept between calls and have to be renewed
 * when a layer's list changes.
 */
#include "games/mini/layered/CLayeredMiniGame.h"

#include "data/TGame.h"
#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CBaseGui.h"
#include "gui/CLayeredMovie.h"
#include "gui/IGuiGameLink.h"
#include "gui/CMovieManager.h"
#include "platform/SaturateCast.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// A saved layer number beyond this is no layer a description can hold.
constexpr float kLargestLayer = 1.0e9f;

// One entry of the saved element state: a point, and which of its numbers read.
struct TKeptPoint
{
    float x = 0.0f;
    float y = 0.0f;
    bool readX = false;
    bool readY = false;
};
} // namespace

CLayeredMiniGame::~CLayeredMiniGame()
{
    ReleaseMovies();
}

bool CLayeredMiniGame::LoadDescription(const char* path)
{
    // A new load is a new element list: the movies of the old one go.
    ReleaseMovies();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Scales.assign(Elements().size(), 1.0f);
    BuildLayerMap();
    if (loaded && m_Pieces.layerMap == ELayerMap::ByVectorOrSequence)
        for (const TSpriteStates& e : Elements())
            if (std::find(e.vector_int.begin(), e.vector_int.end(), 0) != e.vector_int.end())
                GameLog("element %d lists layer 0 in \"vector_int\", which is no layer; it plays there all the same", e.id);
    // Without layers m_Layer keeps the value it had.
    m_Layer = SmallestLayer(m_Layer);
    return loaded;
}

void CLayeredMiniGame::BuildLayerMap()
{
    m_Layers.clear();
    m_StaticElements.clear();
    // Clearing the map destroys the list that FindCurrentLayer's kept pointer refers to, so the
    // lookup has to be dropped with it.
    LayersChanged();
    std::vector<TSpriteStates>& elements = Elements();
    // Growing the table keeps the movies already held; after a reset the MovieOf check below then
    // stops a second reference from being taken for the same element.
    m_Movies.resize(elements.size(), nullptr);
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        // Where lists are used, a filled vector_int wins over sequence: {1, 3} puts the element in
        // layers 1 and 3. Otherwise sequence 5 gives layer 5, and sequence 0 makes the element
        // static.
        if (m_Pieces.layerMap == ELayerMap::ByVectorOrSequence && !e.vector_int.empty())
        {
            for (int layer : e.vector_int)
                m_Layers[layer].push_back(i);
        }
        else if (m_Pieces.layerMap != ELayerMap::None && e.sequence != 0)
            m_Layers[e.sequence].push_back(i);
        else
            m_StaticElements.push_back(i);
        if (m_Pieces.movies && !e.movie.empty() && !MovieOf(e))
            SetMovieOf(e, g_MovieManager.CreateMovie(e.movie.c_str()));
    }
}

void CLayeredMiniGame::FindCurrentLayer()
{
    // A number without a layer is kept as null with m_CurrentFound set, which tells "no such
    // layer" from "not looked up yet".
    const auto it = m_Layers.find(m_Layer);
    m_CurrentList = it == m_Layers.end() ? nullptr : &it->second;
    m_CurrentNumber = m_Layer;
    m_CurrentFound = true;
}

int CLayeredMiniGame::SmallestLayer(int otherwise) const
{
    return m_Layers.empty() ? otherwise : m_Layers.begin()->first;
}

bool CLayeredMiniGame::InCurrentLayer(int index)
{
    const TLayer* layer = CurrentLayer();
    return index >= 0 && layer && std::find(layer->begin(), layer->end(), index) != layer->end();
}

bool CLayeredMiniGame::RemoveFromCurrentLayer(int index)
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return false;
    const auto it = std::find(layer->begin(), layer->end(), index);
    if (it == layer->end())
        return false;
    // The element leaves this layer's list but stays in Elements(), and BuildLayerMap puts it back
    // on a reset. The kept draw order may still name it, and so may the hover.
    layer->erase(it);
    RenewDrawOrder();
    if (HoveredIndex() == index)
        ForgetHover();
    return true;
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

int CLayeredMiniGame::PickInLayerRotated(const engVector& point)
{
    // Walks the layer backwards, since later entries are drawn over earlier ones, and returns the
    // topmost hit or -1. The point is made relative to the field's origin, as element positions
    // are, turned about the element and shifted back, because HitTestElement takes it with the
    // origin included.
    TLayer* layer = CurrentLayer();
    if (!layer)
        return -1;
    const engVector origin = m_Puzzle.field_data.position;
    const engVector p = point - origin;
    // The hit test leaves the list as it is: its bounds are taken once.
    TSpriteStates* const elements = Elements().data();
    const size_t count = Elements().size();
    for (auto it = layer->rbegin(); it != layer->rend(); ++it)
    {
        if (*it < 0 || static_cast<size_t>(*it) >= count)
            continue;
        TSpriteStates* e = elements + *it;
        // Far from an element without a parent (turned about its own place): no turn to undo.
        if (!e->parentElement && IsBeyondTurnedHit(*e, p - e->position))
            continue;
        const engVector turned = RotatePointAround(e->position, p, e->angle) + origin;
        if (HitTestElement(turned, e))
            return *it;
    }
    return -1;
}

int CLayeredMiniGame::PickInLayerPlain(const engVector& point)
{
    // Searches from the top like PickInLayerRotated, but passes the point on as it is, without
    // undoing the element's angle.
    TLayer* layer = CurrentLayer();
    if (!layer)
        return -1;
    TSpriteStates* const elements = Elements().data();
    const size_t count = Elements().size();
    for (auto it = layer->rbegin(); it != layer->rend(); ++it)
        if (*it >= 0 && static_cast<size_t>(*it) < count && HitTestElement(point, elements + *it))
            return *it;
    return -1;
}

void CLayeredMiniGame::RunWinStep()
{
    // The m_Solved check keeps the win sound from playing again when this is called on later
    // steps.
    if (m_Phase != kWon || m_Solved)
        return;
    m_Solved = true;
    PlaySound(m_Words.sound_win);
}

void CLayeredMiniGame::HoldCloseButton()
{
    // Remembers the flag for SetCloseByClick to restore. This has to run before that method
    // changes the flag, or the changed value would be the one remembered.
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

float& CLayeredMiniGame::ScaleOutsideTable(const TSpriteStates& element)
{
    static float spare = 1.0f;
    const int i = IndexOf(&element);
    // Elements outside the list share one spare scale, put back to 1 on each request so that what
    // one caller writes doesn't reach the next.
    if (i < 0)
        return spare = 1.0f;
    // Growing the table can move it, so a reference returned earlier must not be held across this
    // call.
    if (static_cast<size_t>(i) >= m_Scales.size())
        m_Scales.resize(Elements().size(), 1.0f);
    return m_Scales[static_cast<size_t>(i)];
}

void CLayeredMiniGame::SetMovieOf(const TSpriteStates& element, CLayeredMovie* movie)
{
    const int i = IndexOf(&element);
    if (i < 0)
    {
        // The caller's reference passes to this method; with no slot to hold it, it is given back
        // at once.
        g_MovieManager.ReleaseMovie(movie);
        return;
    }
    if (static_cast<size_t>(i) >= m_Movies.size())
        m_Movies.resize(Elements().size(), nullptr);
    // The slot is expected to be empty, as a movie already in it is not released here.
    // BuildLayerMap checks MovieOf first.
    m_Movies[static_cast<size_t>(i)] = movie;
}

bool CLayeredMiniGame::UpdateElementMovies(float dt, const std::function<bool(const TSpriteStates&)>& which)
{
    // Elements naming one movie share it (the movie manager hands out one per name).
    std::vector<CLayeredMovie*> advanced;
    bool finished = true;
    const std::vector<TSpriteStates>& elements = Elements();
    // Most elements have none: `which` is asked only of those with a movie.
    for (size_t i = 0, count = std::min(m_Movies.size(), elements.size()); i < count; ++i)
    {
        CLayeredMovie* movie = m_Movies[i];
        if (!movie || (which && !which(elements[i])))
            continue;
        // With three elements on one movie, an update for each would run it at three times its
        // speed.
        if (std::find(advanced.begin(), advanced.end(), movie) == advanced.end())
        {
            advanced.push_back(movie);
            CLayeredMovie::Update(movie, dt);
        }
        // The result is true when all the chosen movies have finished, and also when none was
        // chosen.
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
    // Clamped before the cast: an m_Alpha of 300 gives 255 and one of -5 gives 0.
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

const std::vector<int>* CLayeredMiniGame::KeptDrawOrder()
{
    // A new layer number brings a new order by itself; other changes to the lists need
    // RenewDrawOrder, as in RemoveFromCurrentLayer.
    if (!m_OrderComposed || m_OrderLayer != m_Layer)
    {
        m_KeptOrder.clear();
        ComposeDrawOrder(m_KeptOrder);
        m_OrderLayer = m_Layer;
        m_OrderComposed = true;
    }
    return &m_KeptOrder;
}

void CLayeredMiniGame::ComposeDrawOrder(std::vector<int>& order)
{
    // Static elements come first and so lie beneath the layer. m_FirstOfLayer stays -1 when there
    // is no current layer or it has been emptied.
    order = m_StaticElements;
    m_FirstOfLayer = -1;
    if (const TLayer* layer = CurrentLayer())
    {
        order.insert(order.end(), layer->begin(), layer->end());
        if (!layer->empty())
            m_FirstOfLayer = layer->front();
    }
}

void CLayeredMiniGame::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
    DrawLayerMovie(index);
}

void CLayeredMiniGame::DrawLayerMovieAt(int index)
{
    if (const TSpriteStates* e = ElementAt(index); e && !IsStatic(*e))
        DrawMovie(*e, PlaceOf(*e));
}

TReportSheet& CLayeredMiniGame::DeclareLayers(TReportSheet& sheet, const char* kind, bool busyOffIdle,
                                             std::vector<TReportColumn> told)
{
    using namespace report;
    const auto middle = [this](int, const TSpriteStates& e) {
        return RoundedPoint(ReportSpriteMiddle(e.statesSprites.empty() ? nullptr : e.statesSprites.front(), PlaceOf(e)));
    };
    // In a game without a layer map each element counts as being in the layer.
    const auto inLayer = [this](int index, const TSpriteStates&) {
        return std::string(m_Pieces.layerMap == ELayerMap::None || InCurrentLayer(index) ? "1" : "0");
    };
    const auto onStart = [](int, const TSpriteStates& e) { return std::string(e.position == e.startPosition ? "1" : "0"); };
    const auto need = [](int, const TSpriteStates& e) {
        return std::to_string(std::lround(static_cast<float>(e.need_angle) * kDegree * 1000.0f));
    };
    std::vector<TReportColumn> columns = {Index(), Id(), Mutex(), Of(middle), Look(), Of(inLayer), Of(onStart),
                                          Milliradians(), Of(need), Field(&TSpriteStates::paint)};
    columns.insert(columns.end(), told.begin(), told.end());
    // Busy means that the start delay is still running or, for games that pass busyOffIdle, that
    // the phase has left idle.
    return sheet.Answer("layers")
        .Kind(kind)
        .Int("layer", m_Layer)
        .Int("phase", m_Phase)
        .Flag("busy", [this, busyOffIdle] { return !IsStartDelayOver() || (busyOffIdle && m_Phase != kIdle); })
        .Rows("e", nullptr, std::move(columns));
}

TReportColumn CLayeredMiniGame::Zero()
{
    return report::Of([](int, const TSpriteStates&) { return std::string("0"); });
}

TReportColumn CLayeredMiniGame::FirstListed()
{
    return report::Of([](int, const TSpriteStates& e) {
        return std::to_string(e.vector_int.empty() ? 0 : e.vector_int.front());
    });
}

std::string CLayeredMiniGame::RoundedPoint(const engVector& point)
{
    return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

void CLayeredMiniGame::KeepElements(TStateKeeper& keep, int& gameValue, bool elements, const std::function<void()>& layerTaken)
{
    // Entry 0 holds the layer and the game's value, entry 1 stays zero, and each element then
    // takes two entries: its position, then its angle. Element 3 sits in entries 8 and 9.
    std::vector<TKeptPoint> points;
    if (!keep.Reading())
    {
        points.reserve(2 + 2 * Elements().size());
        points.push_back({static_cast<float>(m_Layer), static_cast<float>(gameValue)});
        points.push_back({});
        for (const TSpriteStates& e : Elements())
        {
            points.push_back({e.position.x, e.position.y});
            points.push_back({e.angle, 0.0f});
        }
    }
    keep.List<TKeptPoint>(points, [](TKeptPoint& p, TKeptItem& item) {
        p.readX = item.Float(p.x, "x");
        p.readY = item.Float(p.y, "y");
        return true;
    });
    if (!keep.Reading() || points.empty())
        return;
    const float layer = points[0].x;
    // The bound is tested before the cast, as converting a float beyond the range of int is
    // undefined. On failure nothing has been changed yet.
    if (!points[0].readX || std::fabs(layer) > kLargestLayer || !HasLayer(static_cast<int>(layer)))
    {
        keep.Log("the saved layer %g is no layer of the description; the game stays as loaded", static_cast<double>(layer));
        return;
    }
    m_Layer = static_cast<int>(layer);
    if (points[0].readY)
        gameValue = SaturateCast<int>(std::clamp(points[0].y, -kLargestLayer, kLargestLayer));
    // Called once the layer and the game's value are in place but before the saved positions and
    // angles are set, so those overlay whatever the callback lays out.
    if (layerTaken)
        layerTaken();
    if (!elements)
        return;
    std::vector<TSpriteStates>& list = Elements();
    for (size_t i = 0; i < list.size(); ++i)
    {
        const size_t at = 2 + 2 * i;
        // A save with fewer elements leaves the remaining ones where they are.
        if (at + 1 >= points.size())
            break;
        // Place and angle are taken together or not at all.
        if (!points[at].readX || !points[at].readY || !points[at + 1].readX)
            continue;
        list[i].position = engVector(points[at].x, points[at].y);
        list[i].angle = points[at + 1].x;
    }
}

void CLayeredMiniGame::ResetPlay()
{
    // The layout comes back first, then the map, which returns removed elements to their layers.
    // The movies stay held, since ReleaseMovies isn't called here.
    RestoreStartLayout();
    m_Scales.assign(Elements().size(), 1.0f);
    BuildLayerMap();
    m_Layer = SmallestLayer(m_Layer);
    m_Phase = kIdle;
}
