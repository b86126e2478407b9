/*
 * Runs objects round a closed curve and lets collectors catch them. MoveObjects advances the curve
 * parameters in m_Travelling; a catch takes an entry from there and puts a flight into
 * m_Collected, so an object is in one list or the other. MoveFlights judges a flight when it
 * lands, then either sets the board back or, with the curve empty and all flights landed, sets the
 * won phase. Step runs movement, catch and flights in that order, and both lists hold element
 * indices, valid for the current load.
 */
#include "games/mini/collect/CCollectObject.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/hidden/hints/HintButton.h"
#include "games/mini/collect/CollectGamesReport.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
constexpr float kFlightSpeed = 1.0f;

// A press on a collector, picked with its turn undone, catches; the objects run only past the
// delay and while no dialog is open.
constexpr TMiniGameRow kCollectObjectRow = {
    .name = "CCollectObject",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightByGame,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// The unit vector of v; a zero vector stays zero.
engVector UnitOf(const engVector& v)
{
    // (3, 4) has length 5 and gives (0.6, 0.8); the test avoids a division by zero.
    const float length = v.Length();
    return length > 0.0f ? v / length : v;
}
} // namespace

CCollectObject::CCollectObject() : CTemplateMiniGame(kCollectObjectRow) {}

int CCollectObject::PickByGame(const engVector& point)
{
    // The travelling objects are many and never picked: the search passes them over by "mutex"
    // before any look is tested.
    return FindElementAtRotated(point, {.lowMutex = kCollectorMutex, .highMutex = kCollectorMutex, .pickableOnly = true});
}

engVector CCollectObject::CatchPoint(const TSpriteStates& collector)
{
    return collector.position + collector.need_position;
}

void CCollectObject::PutObjectsOnCurve()
{
    m_Travelling.clear();
    m_Collected.clear();
    for (TSpriteStates& e : Elements())
    {
        e.angle = FirstAngleOf(e);
        // For an object min_height is its start parameter on the curve, not a height.
        if (e.mutex == kObjectMutex)
            m_Travelling.push_back({IndexOf(&e), e.min_height});
    }
}

bool CCollectObject::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kPlaying;
    m_Movies.Take(Elements(), GetGameNumber());
    std::vector<int> movieHolders;
    for (size_t i = 0; i < Elements().size(); ++i)
        if (m_Movies.Of(i))
            movieHolders.push_back(static_cast<int>(i));
    HookOnlyElements(std::move(movieHolders));
    LinkParentsByMutex(*this);
    PutObjectsOnCurve();
    m_Path = TBezierPath();
    // Four points make one segment and seven make two, each sharing an end with the next; 5 or 6
    // points fit no whole chain and are logged.
    const size_t points = m_Words.points.size();
    if (loaded && (points == 0 || points % 3 != 1))
        GameLog("the curve has %zu points, not 3k + 1; the objects stay where they are", points);
    m_Path.SetPoints(m_Words.points);
    if (loaded && points % 3 == 1 && !m_Path.HasSegments())
        GameLog("the curve has no segment with a length; the objects stay where they are");
    for (TTraveller& traveller : m_Travelling)
    {
        // A NaN or infinite value would spread through t to the position on each later move.
        TSpriteStates& e = *ElementAt(traveller.object);
        if (!std::isfinite(e.speed) || !std::isfinite(e.min_height))
        {
            GameLog("object %d has a speed or start that is no number; it stands at 0", e.id);
            e.speed = 0.0f;
            traveller.t = 0.0f;
        }
    }
    // Puts the objects on the curve before the first Step, and the copy for Reset is taken after
    // it, so parameters and positions agree.
    MoveObjects();
    m_LoadedTravelling = m_Travelling;
    return loaded;
}

void CCollectObject::ResetPlay()
{
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, 1);
    m_Travelling = m_LoadedTravelling;
    m_Collected.clear();
    m_Movies.Rewind();
    m_Phase = kPlaying;
}

void CCollectObject::SetBack()
{
    ForgetHover();
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, 1);
        e.position = e.startPosition;
    }
    PutObjectsOnCurve();
    // PutObjectsOnCurve has read min_height afresh, so the load's correction of t must be
    // repeated; the corrected speed is still in the element.
    for (TTraveller& traveller : m_Travelling)
        if (!std::isfinite(traveller.t))
            traveller.t = 0.0f;
    m_Movies.Rewind();
    m_Phase = kPlaying;
}

void CCollectObject::MoveObjects()
{
    if (!m_Path.HasSegments())
        return;
    const float k = m_Path.segmentCount;
    // The travellers are this load's objects (Reset and the load take them again).
    TSpriteStates* const elements = Elements().data();
    for (TTraveller& traveller : m_Travelling)
    {
        TSpriteStates& e = elements[traveller.object];
        // The step in t is divided by the weight: speed 0.1 at weight 2 moves t by 0.05. It takes
        // no dt because Step calls this from a fixed step.
        const float weight = m_Path.GetSegmentWeight(traveller.t);
        float t = traveller.t + e.speed / weight;
        // The curve is a loop; a speed of more than a lap a step still lands inside it.
        if (t > k || t < 0.0f)
            t = std::fmod(t, k);
        // std::fmod keeps the sign, so moving backwards needs a lap added: with 4 segments 4.25
        // becomes 0.25, while -0.25 stays and then becomes 3.75.
        if (t < 0.0f)
            t += k;
        traveller.t = t;
        m_Path.GetPoint(t, &e.position, &e.angle);
        PlayNamedSoundUnlessPlaying(e.move_sound);
    }
}

void CCollectObject::Catch(TSpriteStates& collector)
{
    const engVector at = CatchPoint(collector);
    // Takes the first match in list order, not the nearest; an object at exactly min_length is out
    // of reach.
    const auto caught = std::find_if(m_Travelling.begin(), m_Travelling.end(), [&](const TTraveller& traveller) {
        return (ElementAt(traveller.object)->position - at).Length() < collector.min_length;
    });
    if (caught == m_Travelling.end())
        return;
    TSpriteStates& object = *ElementAt(caught->object);
    const engVector along = UnitOf(collector.need_position - collector.icon_position);
    object.position = at;
    object.angle = GetVectorAngle(along);
    std::vector<TFlight>& stack = m_Collected[collector.paint];
    const float n = static_cast<float>(stack.size());
    // Each object already in the stack moves the place one max_height further. With the collector
    // at (100, 100), icon_position (0, 0), need_position (0, -50) and max_height 20, the third
    // object goes to (100, 60). Collectors of equal paint share the count.
    stack.push_back({caught->object, collector.position + collector.icon_position + along * (n * collector.max_height), false});
    // Last, because erasing invalidates caught.
    m_Travelling.erase(caught);
}

bool CCollectObject::MoveFlights(float dt)
{
    bool allLanded = true;
    bool wrongLanded = false;
    for (auto& [kind, stack] : m_Collected)
    {
        for (TFlight& flight : stack)
        {
            TSpriteStates& object = *ElementAt(flight.object);
            flight.landed = !MovePointToward(object.position, flight.target, kFlightSpeed, dt);
            allLanded = allLanded && flight.landed;
            // The kind is compared only on landing, so a wrong catch flies its whole way first.
            if (flight.landed && object.paint != kind)
            {
                wrongLanded = true;
                break;
            }
        }
        if (wrongLanded)
            break;
    }
    // SetBack empties m_Collected, so it is called only after both loops over it have ended.
    if (wrongLanded)
    {
        SetBack();
        return true;
    }
    // The win waits for the last flight: a wrong last catch sets the game back when it lands.
    if (m_Travelling.empty() && allLanded)
        m_Phase = kWon;
    return false;
}

void CCollectObject::Step(const TMiniInput& input, float dt)
{
    m_Movies.Update(dt);
    m_FixedStep.Advance(dt, [this](float) { MoveObjects(); });
    if (m_Phase == kWon)
    {
        // The phase was set by an earlier Step's MoveFlights, so the win comes one step after the
        // last landing.
        SolveWithSound(m_Solved, m_Words.sound_win);
    }
    else if (input.under && input.click)
    {
        PlayNamedSound(input.under->press_sound);
        Catch(*input.under);
    }
    MoveFlights(dt);
}

void CCollectObject::DrawElement(int index)
{
    DrawChosenLook(index);
    // Most elements hold no movie: their place is not worked out.
    if (!m_Movies.Of(static_cast<size_t>(index)))
        return;
    engVector at;
    ElementAt(index)->GetAbsolutePosition(at);
    m_Movies.Draw(static_cast<size_t>(index), at + m_Puzzle.field_data.position, std::clamp(m_Alpha, 0.0f, 255.0f));
}

void CCollectObject::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("collect").Kind("curve");
    DeclareCollectWords(sheet, *this, m_Phase,
                        [this](int index, const TSpriteStates& e, const engVector& origin, TCollectPiece* piece) {
                            piece->role = e.mutex == kObjectMutex ? 'o' : e.mutex == kCollectorMutex ? 'c' : '-';
                            if (piece->role == 'c')
                                piece->target = origin + CatchPoint(e);
                            // The place is counted afresh: when an earlier traveller is caught,
                            // the later ones move up by one.
                            for (size_t k = 0; k < m_Travelling.size(); ++k)
                                if (m_Travelling[k].object == index)
                                    piece->travel = static_cast<int>(k);
                        });
}

DEFINE_GAME_CREATOR(CCollectObject)
