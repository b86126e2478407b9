/*
 * Plays an abacus: a clicked bead slides along its rod with the beads beyond it until nothing more
 * can move, and the rods are then compared with their wanted counts. BuildRods turns the flat
 * element list into m_Rods, where each place holds the element index of the bead that owns it;
 * this ownership, not the drawn position, is what the slide, the check and the save go by. Step
 * leads through kWaiting, kSliding, kChecking and kDone and can pass several of them in one call.
 * Since rods hold element indexes and are built from bead positions, they must be rebuilt after
 * each load or reset.
 */
#include "games/mini/mechanism/CAbacus.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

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

// A click is the button going down, once 500 ms of game time have passed since the load; the
// pointer picks numbered shown elements, which hover by look; the elements' chosen looks are
// drawn; the beads' places are kept as points.
constexpr TMiniGameRow kAbacusRow = {
    .name = "CAbacus",
    .field = EFieldStep::WhenOpen,
    .delay = {EStartDelay::FewerThan, 500},
    .edge = EClickEdge::Press,
    .pointer = kLightShown,
    .kept = EKeptContainer::Points,
};

// Moves the bead toward the target by at most `budget` pixels; the budget left over once it
// stands on the target (0 while it is on its way).
float MoveBeadBy(TSpriteStates& bead, const engVector& target, float budget)
{
    const float dx = target.x - bead.position.x;
    const float dy = target.y - bead.position.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // For a target 3 right and 4 down the distance is 5: a budget of 8 lands the bead and returns
    // 3, a budget of 2 moves it by (1.2, 1.6) and returns 0. A bead already on its target also
    // ends here, which keeps a distance of 0 out of the division below.
    if (distance <= budget)
    {
        // The target is assigned rather than approached by sums, so the exact comparison in
        // SlideStep holds once the bead has arrived.
        bead.position = target;
        return budget - distance;
    }
    bead.position.x += dx / distance * budget;
    bead.position.y += dy / distance * budget;
    return 0.0f;
}
} // namespace

CAbacus::CAbacus() : CTemplateMiniGame(kAbacusRow) {}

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
    // The old rods go first, because they hold indexes into the element list that the load
    // replaces.
    m_Rods.clear();
    m_SlidingRod = -1;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // This runs after a failed load too, so that m_Rods fits whatever elements the list now holds.
    BuildRods();
    m_Phase = kWaiting;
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
                GameLog("rod %d repeats mutex %d; its beads slide on the first rod of it", e.id, e.mutex);
        }
    if (!anyRod)
        GameLog("the description has no rod (mutex 101 to 120); no bead can slide");
    for (const TSpriteStates& e : Elements())
        if (IsBead(e) && !rodMutexes.count(e.sequence))
            GameLog("bead %d names rod %d, which does not exist; it stays where it is", e.id, e.sequence);
    for (const TRod& rod : m_Rods)
    {
        int beads = 0;
        for (const TPlace& place : rod.places)
            beads += place.bead >= 0 ? 1 : 0;
        const int places = static_cast<int>(rod.places.size());
        const TSpriteStates& element = *ElementAt(rod.element);
        // With 3 beads on 5 places a need_state of 0 to 3 passes and 4 is reported. With 5 beads
        // on 5 places nothing can move and the packed count stays 5, so any smaller number is
        // reported as well.
        if (element.need_state < 0 || element.need_state > beads || (element.need_state < places && beads == places))
            GameLog("rod %d wants %d beads at its end but holds %d on %d places; it cannot be set", element.id,
                    element.need_state, beads, places);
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
        rod.element = IndexOf(&e);
        // An unusable speed leaves the default of 1 from TRod. A step of 0 pixels would report
        // movement forever and the phase would never leave kSliding.
        if (std::isfinite(e.speed) && e.speed > 0.0f)
            rod.speed = e.speed;
        else
            GameLog("rod %d has speed %g, which would never bring a bead to its place; it glides at 1", e.id,
                    static_cast<double>(e.speed));
        // The places keep the order of Points, from start to end; their indexes are the place
        // numbers used by the slide and the save.
        for (const engVector& point : e.Points)
            rod.places.push_back({point, -1});
        // Each bead takes the place nearest to it (the nearer bead wins a place, ties to the
        // earlier one); a bead whose place is taken takes the nearest free one.
        auto nearest = [&rod](const TSpriteStates& bead, bool freeOnly) {
            // Starting from infinity lets the first place qualify, and the strict comparison keeps
            // the earlier of two equally near places. A rod without a suitable place gives -1.
            float best = std::numeric_limits<float>::infinity();
            int found = -1;
            for (size_t p = 0; p < rod.places.size(); ++p)
            {
                const float d = (bead.position - rod.places[p].at).Length();
                if ((!freeOnly || rod.places[p].bead < 0) && d < best)
                {
                    best = d;
                    found = static_cast<int>(p);
                }
            }
            return found;
        };
        std::vector<int> displaced;
        for (TSpriteStates& b : Elements())
        {
            if (!IsBead(b) || b.sequence != e.mutex)
                continue;
            const int p = nearest(b, false);
            if (p < 0)
                continue;
            // This is a reference into the rod, so assigning to holder changes the owner of the
            // place.
            int& holder = rod.places[static_cast<size_t>(p)].bead;
            const engVector at = rod.places[static_cast<size_t>(p)].at;
            const TSpriteStates* held = ElementAt(holder);
            if (!held)
                holder = IndexOf(&b);
            else if ((b.position - at).Length() < (held->position - at).Length())
            {
                // If bead A stands 10 pixels from the place and a later bead B only 4, B takes it
                // over and A waits in the list for a second choice.
                displaced.push_back(holder);
                holder = IndexOf(&b);
            }
            else
                displaced.push_back(IndexOf(&b));
        }
        // Second choices are made only after every bead has claimed its nearest place, so a
        // displaced bead cannot take a place that a later bead stands nearest to.
        for (int b : displaced)
        {
            const int p = nearest(*ElementAt(b), true);
            // Only the ownership is set, and the bead's position stays as it was. A bead slightly
            // off its place is drawn there until a slide that takes it in glides it on.
            if (p >= 0)
                rod.places[static_cast<size_t>(p)].bead = b;
            else
                GameLog("rod %d has no place left for bead %d; it stays off the rod", e.id, ElementAt(b)->id);
        }
        // A rod without points gets a record too, so the rod numbers in a save follow the order of
        // the rod elements.
        m_Rods.push_back(std::move(rod));
    }
}

void CAbacus::ResetPlay()
{
    RestoreStartLayout();
    // The rebuild must follow the restore, since the claims are judged by the beads' starting
    // positions.
    BuildRods();
    m_Phase = kWaiting;
    m_SlidingRod = -1;
}

CAbacus::TRod* CAbacus::RodOfBead(const TSpriteStates& bead)
{
    // When the sequence names an element that is no rod, the element is found but no record
    // matches, and the result is null as well. The pointer returned is good only until m_Rods is
    // rebuilt.
    const int rodElement = IndexOf(FindElementByMutex(bead.sequence));
    if (rodElement < 0)
        return nullptr;
    for (TRod& rod : m_Rods)
        if (rod.element == rodElement)
            return &rod;
    return nullptr;
}

int CAbacus::PlaceOfBead(const TRod& rod, int bead)
{
    for (size_t p = 0; p < rod.places.size(); ++p)
        if (rod.places[p].bead == bead)
            return static_cast<int>(p);
    return -1;
}

bool CAbacus::SlideStep(TRod& rod, float t)
{
    // At speed 1 a frame of 0.05 seconds gives each moving bead 10 pixels.
    const float step = t * rod.speed * kAbacusPixelsPerSpeed;
    std::vector<TPlace>& places = rod.places;
    const int count = static_cast<int>(places.size());
    bool moved = false;
    auto isFree = [&](int p) { return p >= 0 && p < count && places[static_cast<size_t>(p)].bead < 0; };
    // The bead at `from` glides toward its place; once there, it passes into each free place
    // beyond it (`way` +1 toward the end, -1 toward the start) while movement is left over.
    auto glide = [&](int from, int way) {
        int at = from;
        const int beadIndex = places[static_cast<size_t>(at)].bead;
        TSpriteStates* bead = ElementAt(beadIndex);
        float left = step;
        bool onPlace = false;
        // A bead that is still on its way first finishes the path to the place it already owns.
        if (!(bead->position == places[static_cast<size_t>(at)].at))
        {
            left = MoveBeadBy(*bead, places[static_cast<size_t>(at)].at, left);
            moved = true;
        }
        else if (isFree(at + way))
            moved = onPlace = true;
        else
            return;
        // onPlace lets a resting bead take the next place; after that, only leftover movement
        // carries it on. With places 30 pixels apart and a step of 40, a bead on place 1 takes
        // place 2, has 10 left, takes place 3 if it is free and stops a third of the way there.
        while ((left > 0.0f || onPlace) && isFree(at + way))
        {
            onPlace = false;
            // The place changes owner as the bead sets off, not when it arrives, so the bead
            // behind can follow in the same step.
            places[static_cast<size_t>(at + way)].bead = beadIndex;
            places[static_cast<size_t>(at)].bead = -1;
            at += way;
            left = MoveBeadBy(*bead, places[static_cast<size_t>(at)].at, left);
        }
    };
    if (rod.towardEnd)
    {
        // The bead nearest the end goes first and frees its place for the one behind it; the
        // opposite order would hold up a packed row. Beads move to places the loop has already
        // passed, so none is moved twice in a step.
        for (int p = count - 1; p >= rod.startPlace && p >= 0; --p)
            if (ElementAt(places[static_cast<size_t>(p)].bead))
                glide(p, +1);
    }
    else
    {
        // This is the mirror image: the bead nearest the start goes first, and beads after
        // startPlace are left alone.
        for (int p = 0; p <= rod.startPlace && p < count; ++p)
            if (ElementAt(places[static_cast<size_t>(p)].bead))
                glide(p, -1);
    }
    // The result is false once each bead in the range rests on its place with nothing free ahead,
    // which is how RunSlide knows that the slide is over.
    return moved;
}

int CAbacus::PackedAtEnd(const TRod& rod)
{
    int packed = 0;
    // Counting stops at the first empty place from the end: bead, empty, bead, bead gives 2,
    // although the rod holds 3.
    for (auto it = rod.places.rbegin(); it != rod.places.rend() && it->bead >= 0; ++it)
        ++packed;
    return packed;
}

bool CAbacus::AreRodsSet() const
{
    for (const TRod& rod : m_Rods)
        if (PackedAtEnd(rod) != ElementAt(rod.element)->need_state)
            return false;
    return true;
}

void CAbacus::RunSlide(float dt)
{
    // The range checks stand before SlideStep, so a rod index of -1 is never used to reach into
    // m_Rods.
    if (m_SlidingRod < 0 || m_SlidingRod >= static_cast<int>(m_Rods.size()) ||
        !SlideStep(m_Rods[static_cast<size_t>(m_SlidingRod)], dt))
    {
        m_SlidingRod = -1;
        m_Phase = kChecking;
    }
}

void CAbacus::Step(const TMiniInput& input, float dt)
{
    if (!input.open)
    {
        // The slide is played out in fixed steps, 6 pixels each at speed 1, whatever dt is, so
        // that beads are not caught between places.
        for (int i = 0; i < kAbacusMostSaveSteps && m_Phase == kSliding; ++i)
            RunSlide(kSaveStep);
        // A slide finished here is left at kChecking, and the next open update judges the rods.
        return;
    }
    TSpriteStates* under = input.under;
    if (m_Phase == kWaiting && under && input.click)
    {
        PlayNamedSound(under->press_sound);
        SetElementState(under, kAbacusClicked);
        TRod* rod = IsBead(*under) ? RodOfBead(*under) : nullptr;
        const int p = rod ? PlaceOfBead(*rod, input.underIndex) : -1;
        if (p >= 0)
        {
            rod->towardEnd = false;
            // One free place anywhere after the bead is enough, even behind other beads. On bead,
            // bead, empty, bead, a click on the first slides toward the end, while a click on the
            // last finds nothing free after it and goes toward the start.
            for (size_t q = static_cast<size_t>(p) + 1; q < rod->places.size(); ++q)
                rod->towardEnd = rod->towardEnd || rod->places[q].bead < 0;
            rod->startPlace = p;
            m_SlidingRod = static_cast<int>(rod - m_Rods.data());
            m_Phase = kSliding;
        }
    }
    // These are separate ifs, so a click starts moving in its own update, and a slide that has
    // ended is checked and can solve the game in the same call.
    if (m_Phase == kSliding)
        RunSlide(dt);
    if (m_Phase == kChecking)
        m_Phase = AreRodsSet() ? kDone : kWaiting;
    if (m_Phase == kDone)
        m_Solved = true;
}

void CAbacus::KeepState(TStateKeeper& keep)
{
    // A bead on no rod is written as (number of rods, -1).
    struct TBead
    {
        float rod = 0.0f;
        float place = -1.0f;
        bool sound = true;
    };
    // Valid rod numbers run from 0 to one below this count, so the count itself can mark a bead on
    // no rod: with 3 rods that is (3, -1).
    const float rods = static_cast<float>(m_Rods.size());
    std::vector<TBead> beads;
    std::vector<int> beadIndices;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        if (!IsBead(*ElementAt(i)))
            continue;
        // Saved entries carry no bead id. They are matched to beads purely by order in the element
        // list, so writing and reading must walk it alike.
        beadIndices.push_back(i);
        TBead saved{rods, -1.0f, true};
        for (size_t r = 0; r < m_Rods.size(); ++r)
            if (const int p = PlaceOfBead(m_Rods[r], i); p >= 0)
                saved = {static_cast<float>(r), static_cast<float>(p), true};
        beads.push_back(saved);
    }
    // Every saved bead keeps its turn in the list, a number that is none too.
    keep.List<TBead>(beads, [](TBead& bead, TKeptItem& item) {
        const bool rod = item.Float(bead.rod, "rod");
        // The place is read before rod is tested; the other way round, a bad rod number would skip
        // the second read.
        bead.sound = item.Float(bead.place, "place") && rod;
        return true;
    });
    if (!keep.Reading())
        return;
    // All places are emptied before any is filled, or the owners set by BuildRods would block the
    // saved ones.
    for (TRod& rod : m_Rods)
        for (TPlace& place : rod.places)
            place.bead = -1;
    size_t next = 0;
    for (int index : beadIndices)
    {
        // When the save holds fewer entries than there are beads, the remaining beads keep their
        // position but own no place.
        if (next >= beads.size())
            break;
        // The counter advances before any test can skip the bead, which keeps later beads paired
        // with their own entries.
        const TBead saved = beads[next++];
        TSpriteStates& e = *ElementAt(index);
        if (!saved.sound || (saved.rod == rods && saved.place == -1.0f))
            continue;
        // The range and whole-number tests come before the conversion to an index. A value such as
        // 1.5, or one that is not a number, fails them.
        const bool whole = saved.rod >= 0.0f && saved.place >= 0.0f && saved.rod < rods &&
                           std::floor(saved.rod) == saved.rod && std::floor(saved.place) == saved.place;
        TRod* rod = whole ? &m_Rods[static_cast<size_t>(saved.rod)] : nullptr;
        if (!rod || saved.place >= static_cast<float>(rod->places.size()))
        {
            GameLog("the saved place (%g, %g) of bead %d does not exist; the bead stays off the rods",
                    static_cast<double>(saved.rod), static_cast<double>(saved.place), e.id);
            continue;
        }
        TPlace& place = rod->places[static_cast<size_t>(saved.place)];
        if (const TSpriteStates* holder = ElementAt(place.bead))
        {
            GameLog("bead %d is saved on the place of bead %d; it stays off the rods", e.id, holder->id);
            continue;
        }
        place.bead = index;
        // Unlike BuildRods, a restore also moves the bead exactly onto its place.
        e.position = place.at;
    }
    if (beads.size() > next)
        GameLog("the save holds %zu places for %zu beads; the rest are passed over", beads.size(), next);
    m_SlidingRod = -1;
    // The next open update compares the rods, so a layout saved as solved is recognised without a
    // click.
    m_Phase = kChecking;
}

void CAbacus::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Every rod element has its rod, in list order.
    const auto beads = [this](int index, const TSpriteStates&) {
        std::vector<long> ids;
        for (const TRod& rod : m_Rods)
            if (rod.element == index)
                for (const TPlace& place : rod.places)
                    ids.push_back(ElementAt(place.bead) ? ElementAt(place.bead)->id : 0);
        return ReportJoin(ids);
    };
    sheet.Answer("steps")
        .Kind("abacus")
        .Ready()
        .Int("phase", m_Phase)
        .Rows("r", IsRod, {Field(&TSpriteStates::need_state), Of(beads)}, "rods");
}

DEFINE_GAME_CREATOR(CAbacus)
