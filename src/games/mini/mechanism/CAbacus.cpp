#include "games/mini/mechanism/CAbacus.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "media/CParticleManager.h"

#include <cmath>
#include <limits>
#include <set>

namespace
{
constexpr int kAbacusIdle = 1;
constexpr int kAbacusClicked = 3;
// Pixels a second per unit of a rod's "speed".
constexpr float kAbacusPixelsPerSpeed = 200.0f;
// A slide that a save completes ends well within this many steps; the cap only guards a loop.
constexpr int kAbacusMostSaveSteps = 100000;

// Moves the bead toward the target by at most `budget` pixels; the budget left over once it
// stands on the target (0 while it is on its way).
float MoveBeadBy(TSpriteStates& bead, const engVector& target, float budget)
{
    const float dx = target.x - bead.position.x;
    const float dy = target.y - bead.position.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= budget)
    {
        bead.position = target;
        return budget - distance;
    }
    bead.position.x += dx / distance * budget;
    bead.position.y += dy / distance * budget;
    return 0.0f;
}
} // namespace

CAbacus::CAbacus()
    : m_Hover([](const TSpriteStates& e) { return e.mutex != 0; },
              [this](TSpriteStates& e, int state) { SetElementState(&e, static_cast<unsigned>(state)); })
{
}

CAbacus::~CAbacus()
{
    SetHintButtonState(0);
}

bool CAbacus::Init()
{
    CFindWords::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

bool CAbacus::IsRod(const TSpriteStates& element)
{
    return element.mutex >= kFirstRodMutex && element.mutex <= kLastRodMutex;
}

bool CAbacus::IsBead(const TSpriteStates& element)
{
    return element.mutex == kBeadMutex;
}

bool CAbacus::LoadDescription(const char* path)
{
    m_Rods.clear();
    m_SlidingRod = -1;
    m_Hover.Forget();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // drawPosition keeps each element's start: this game never glides through the template.
    for (TSpriteStates& e : Elements())
        e.drawPosition = e.position;
    Reset();
    if (loaded)
        ReportLayout();
    return loaded;
}

void CAbacus::ReportLayout()
{
    std::set<int> rodMutexes;
    bool anyRod = false;
    for (const TSpriteStates& e : Elements())
        if (IsRod(e))
        {
            anyRod = true;
            if (!rodMutexes.insert(e.mutex).second)
                EngineLog("CAbacus game_n=%d: rod %d repeats mutex %d; its beads slide on the first rod of it",
                          GetGameNumber(), e.id, e.mutex);
        }
    if (!anyRod)
        EngineLog("CAbacus game_n=%d: the description has no rod (mutex 101 to 120); no bead can slide", GetGameNumber());
    for (const TSpriteStates& e : Elements())
        if (IsBead(e) && !rodMutexes.count(e.sequence))
            EngineLog("CAbacus game_n=%d: bead %d names rod %d, which does not exist; it stays where it is",
                      GetGameNumber(), e.id, e.sequence);
    for (const TRod& rod : m_Rods)
    {
        int beads = 0;
        for (const TPlace& place : rod.places)
            beads += place.bead ? 1 : 0;
        const int places = static_cast<int>(rod.places.size());
        if (rod.element->need_state < 0 || rod.element->need_state > beads ||
            (rod.element->need_state < places && beads == places))
            EngineLog("CAbacus game_n=%d: rod %d wants %d beads at its end but holds %d on %d places; it cannot be set",
                      GetGameNumber(), rod.element->id, rod.element->need_state, beads, places);
    }
}

void CAbacus::BuildRods()
{
    m_Rods.clear();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kAbacusIdle);
    for (TSpriteStates& e : Elements())
    {
        if (!IsRod(e))
            continue;
        TRod rod;
        rod.element = &e;
        if (std::isfinite(e.speed) && e.speed > 0.0f)
            rod.speed = e.speed;
        else
            EngineLog("CAbacus game_n=%d: rod %d has speed %g, which would never bring a bead to its place; it glides at 1",
                      GetGameNumber(), e.id, static_cast<double>(e.speed));
        for (const engVector& point : e.Points)
            rod.places.push_back({point, nullptr});
        // Each bead takes the place nearest to it (the nearer bead wins a place, ties to the
        // earlier one); a bead whose place is taken takes the nearest free one.
        auto nearest = [&rod](const TSpriteStates& bead, bool freeOnly) {
            float best = std::numeric_limits<float>::infinity();
            int found = -1;
            for (size_t p = 0; p < rod.places.size(); ++p)
            {
                const float d = (bead.position - rod.places[p].at).Length();
                if ((!freeOnly || !rod.places[p].bead) && d < best)
                {
                    best = d;
                    found = static_cast<int>(p);
                }
            }
            return found;
        };
        std::vector<TSpriteStates*> displaced;
        for (TSpriteStates& b : Elements())
        {
            if (!IsBead(b) || b.sequence != e.mutex)
                continue;
            const int p = nearest(b, false);
            if (p < 0)
                continue;
            TSpriteStates*& holder = rod.places[static_cast<size_t>(p)].bead;
            const engVector at = rod.places[static_cast<size_t>(p)].at;
            if (!holder)
                holder = &b;
            else if ((b.position - at).Length() < (holder->position - at).Length())
            {
                displaced.push_back(holder);
                holder = &b;
            }
            else
                displaced.push_back(&b);
        }
        for (TSpriteStates* b : displaced)
        {
            const int p = nearest(*b, true);
            if (p >= 0)
                rod.places[static_cast<size_t>(p)].bead = b;
            else
                EngineLog("CAbacus game_n=%d: rod %d has no place left for bead %d; it stays off the rod", GetGameNumber(),
                          e.id, b->id);
        }
        m_Rods.push_back(std::move(rod));
    }
}

void CAbacus::Reset()
{
    for (TSpriteStates& e : Elements())
        if (IsBead(e))
            e.position = e.drawPosition;
    BuildRods();
    m_Phase = kWaiting;
    m_SlidingRod = -1;
}

CAbacus::TRod* CAbacus::RodOfBead(const TSpriteStates& bead)
{
    TSpriteStates* rodElement = FindElementByMutex(bead.sequence);
    if (!rodElement)
        return nullptr;
    for (TRod& rod : m_Rods)
        if (rod.element == rodElement)
            return &rod;
    return nullptr;
}

int CAbacus::PlaceOfBead(const TRod& rod, const TSpriteStates* bead)
{
    for (size_t p = 0; p < rod.places.size(); ++p)
        if (rod.places[p].bead == bead)
            return static_cast<int>(p);
    return -1;
}

bool CAbacus::SlideStep(TRod& rod, float t)
{
    const float step = t * rod.speed * kAbacusPixelsPerSpeed;
    std::vector<TPlace>& places = rod.places;
    const int count = static_cast<int>(places.size());
    bool moved = false;
    auto isFree = [&](int p) { return p >= 0 && p < count && !places[static_cast<size_t>(p)].bead; };
    // The bead at `from` glides toward its place; once there, it passes into each free place
    // beyond it (`way` +1 toward the end, -1 toward the start) while movement is left over.
    auto glide = [&](int from, int way) {
        int at = from;
        TSpriteStates* bead = places[static_cast<size_t>(at)].bead;
        float left = step;
        bool onPlace = false;
        if (!(bead->position == places[static_cast<size_t>(at)].at))
        {
            left = MoveBeadBy(*bead, places[static_cast<size_t>(at)].at, left);
            moved = true;
        }
        else if (isFree(at + way))
            moved = onPlace = true;
        else
            return;
        while ((left > 0.0f || onPlace) && isFree(at + way))
        {
            onPlace = false;
            places[static_cast<size_t>(at + way)].bead = bead;
            places[static_cast<size_t>(at)].bead = nullptr;
            at += way;
            left = MoveBeadBy(*bead, places[static_cast<size_t>(at)].at, left);
        }
    };
    if (rod.towardEnd)
    {
        for (int p = count - 1; p >= rod.startPlace && p >= 0; --p)
            if (places[static_cast<size_t>(p)].bead)
                glide(p, +1);
    }
    else
    {
        for (int p = 0; p <= rod.startPlace && p < count; ++p)
            if (places[static_cast<size_t>(p)].bead)
                glide(p, -1);
    }
    return moved;
}

int CAbacus::PackedAtEnd(const TRod& rod)
{
    int packed = 0;
    for (auto it = rod.places.rbegin(); it != rod.places.rend() && it->bead; ++it)
        ++packed;
    return packed;
}

bool CAbacus::AreRodsSet() const
{
    for (const TRod& rod : m_Rods)
        if (PackedAtEnd(rod) != rod.element->need_state)
            return false;
    return true;
}

int CAbacus::Update(float dt)
{
    if (!IsStartDelayOver() || IsMiniGameFrozen())
    {
        SetHintButtonLast(m_Solved);
        return 0;
    }
    CFieldMiniGame::Update(dt);
    const bool click = m_Click.UpdateFromLeftButton();
    TSpriteStates* under = FindShownElementAt(*this, GetDesignMousePos());
    SetElementCursor(under);
    m_Hover.Update(under);

    if (m_Phase == kWaiting && under && click)
    {
        PlayNamedSound(under->press_sound);
        SetElementState(under, kAbacusClicked);
        TRod* rod = IsBead(*under) ? RodOfBead(*under) : nullptr;
        const int p = rod ? PlaceOfBead(*rod, under) : -1;
        if (p >= 0)
        {
            rod->towardEnd = false;
            for (size_t q = static_cast<size_t>(p) + 1; q < rod->places.size(); ++q)
                rod->towardEnd = rod->towardEnd || !rod->places[q].bead;
            rod->startPlace = p;
            m_SlidingRod = static_cast<int>(rod - m_Rods.data());
            m_Phase = kSliding;
        }
    }
    if (m_Phase == kSliding)
    {
        if (m_SlidingRod < 0 || m_SlidingRod >= static_cast<int>(m_Rods.size()) ||
            !SlideStep(m_Rods[static_cast<size_t>(m_SlidingRod)], dt))
        {
            m_SlidingRod = -1;
            m_Phase = kChecking;
        }
    }
    if (m_Phase == kChecking)
        m_Phase = AreRodsSet() ? kDone : kWaiting;
    if (m_Phase == kDone)
        m_Solved = true;
    SetHintButtonLast(m_Solved);
    return 0;
}

void CAbacus::Render()
{
    const engVector origin = m_Puzzle.field_data.position;
    const int cap = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    for (TSpriteStates& e : Elements())
    {
        DrawChosenLook(e, origin, m_Alpha);
        if (e.particleFx >= 0)
        {
            engVector at;
            e.GetAbsolutePosition(at);
            g_ParticleManager.SetEmitterPosition(e.particleFx, origin + at + e.particle_fx_delta, true);
            g_ParticleManager.RenderEmitter(e.particleFx, &cap, false);
        }
    }
}

char* CAbacus::Serialize()
{
    if (m_Phase == kSliding && m_SlidingRod >= 0 && m_SlidingRod < static_cast<int>(m_Rods.size()))
    {
        TRod& rod = m_Rods[static_cast<size_t>(m_SlidingRod)];
        for (int i = 0; i < kAbacusMostSaveSteps && SlideStep(rod, kSaveStep); ++i)
        {
        }
        m_SlidingRod = -1;
        m_Phase = kChecking;
    }
    std::vector<engVector> points;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsBead(e))
            continue;
        engVector saved(static_cast<float>(m_Rods.size()), -1.0f);
        for (size_t r = 0; r < m_Rods.size(); ++r)
        {
            const int p = PlaceOfBead(m_Rods[r], &e);
            if (p >= 0)
                saved = engVector(static_cast<float>(r), static_cast<float>(p));
        }
        points.push_back(saved);
    }
    return SerializePoints(points);
}

bool CAbacus::Deserialize(const char* text)
{
    std::vector<engVector> points;
    if (!DeserializePoints(text, &points))
        return false;
    for (TRod& rod : m_Rods)
        for (TPlace& place : rod.places)
            place.bead = nullptr;
    size_t bead = 0;
    const float rods = static_cast<float>(m_Rods.size());
    for (TSpriteStates& e : Elements())
    {
        if (!IsBead(e))
            continue;
        if (bead >= points.size())
            break;
        const engVector saved = points[bead++];
        // The game writes a bead on no rod as (number of rods, -1).
        if (saved.x == rods && saved.y == -1.0f)
            continue;
        const bool whole = std::isfinite(saved.x) && std::isfinite(saved.y) && saved.x >= 0.0f && saved.y >= 0.0f &&
                           saved.x < rods && std::floor(saved.x) == saved.x && std::floor(saved.y) == saved.y;
        TRod* rod = whole ? &m_Rods[static_cast<size_t>(saved.x)] : nullptr;
        if (!rod || saved.y >= static_cast<float>(rod->places.size()))
        {
            EngineLog("CAbacus game_n=%d: the saved place (%g, %g) of bead %d does not exist; the bead stays off the rods",
                      GetGameNumber(), static_cast<double>(saved.x), static_cast<double>(saved.y), e.id);
            continue;
        }
        TPlace& place = rod->places[static_cast<size_t>(saved.y)];
        if (place.bead)
        {
            EngineLog("CAbacus game_n=%d: bead %d is saved on the place of bead %d; it stays off the rods", GetGameNumber(),
                      e.id, place.bead->id);
            continue;
        }
        place.bead = &e;
        e.position = place.at;
    }
    if (points.size() > bead)
        EngineLog("CAbacus game_n=%d: the save holds %zu places for %zu beads; the rest are passed over", GetGameNumber(),
                  points.size(), bead);
    m_SlidingRod = -1;
    m_Phase = kChecking;
    return true;
}

std::string CAbacus::ReportForTests(const std::string& question)
{
    if (question != "steps")
        return CTemplateMiniGame::ReportForTests(question);
    // Each rod's wanted count and the bead id on each of its places (0 for none).
    std::string out = std::string(" ready=") + (IsStartDelayOver() ? "1" : "0") + " phase=" + std::to_string(m_Phase) +
                      " rods=" + std::to_string(m_Rods.size());
    for (size_t r = 0; r < m_Rods.size(); ++r) {
        std::vector<long> beads;
        for (const TPlace& place : m_Rods[r].places)
            beads.push_back(place.bead ? place.bead->id : 0);
        out += " r" + std::to_string(r) + "=" + std::to_string(m_Rods[r].element->need_state) + "," + ReportJoin(beads);
    }
    return "kind=abacus" + out;
}

DEFINE_GAME_CREATOR(CAbacus)
