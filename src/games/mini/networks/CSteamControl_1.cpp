/*
 * Works out the flow of steam through a graph of points built over the elements, and turns the
 * result into gauge angles, particle steam and the win. Points hold raw pointers to each other and
 * the index of their element, so they are built, linked and freed of cycles in that order, and
 * dropped together. A click changes a valve's "brush"; RunNetworkPass carries it to the faucets,
 * clears old amounts, spreads the flow and sets the gauges. An end point may raise m_Phase during
 * that spread, and Step turns it into m_Solved on a later update. Load, reset and restore rebuild
 * the graph; a click keeps it.
 */
#include "games/mini/networks/CSteamControl_1.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TRowTable.h"
#include "games/framework/TStateKeeper.h"
#include "media/CParticleManager.h"
#include "platform/SaturateCast.h"

#include <climits>
#include <cmath>
#include <string>

namespace
{
// Input opens at 700 ms of play; a valve takes the press; the search skips scenery and used
// one-shot valves, the turn undone; numbered elements light under the pointer. The steam runs
// and the hint is set under a dialog too, never under the start delay alone. Every element is
// drawn, shown or not; decorations carry their steam over their look.
constexpr TMiniGameRow kSteamRow = {
    .name = "CSteamControl_1",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByLook, .cursor = true},
    .step = EStepGate::UnlessDelayed,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

constexpr float kSteamDegree = kPi / 180.0f;

bool IsValve(const TSpriteStates& e)
{
    return e.mutex == CSteamControl_1::kValveMutex;
}

// A range test, so it relies on the five kinds being consecutive, 500 to 504.
bool IsPointKind(int mutex)
{
    return mutex >= CSteamControl_1::kStartKind && mutex <= CSteamControl_1::kEndKind;
}
} // namespace

// Needs every point to exist already, because targets are looked up by id; an id without a point
// adds no link. Each link is stored at both ends, and code that removes one has to remove both
// halves.
void CSteamControl_1::sConnectionPoint::Connect()
{
    const TSpriteStates* e = game ? game->ElementAt(element) : nullptr;
    if (!e)
        return;
    for (const int target : e->vector_int)
        if (sConnectionPoint* q = game->FindPoint(target))
        {
            outputs.push_back(q);
            q->inputs.emplace_back(0.0f, this);
        }
}

float CSteamControl_1::sConnectionPoint::GetInput() const
{
    float sum = 0.0f;
    for (const auto& [amount, source] : inputs)
        sum += amount;
    return sum;
}

// The base links come first, then the source amount is read from "speed". A value that is not
// finite becomes 0, since NaN or infinity would spread through every sum downstream. GetInput
// returns this amount in place of a sum, so OutputOf needs no case for a start point.
void CSteamControl_1::sStartPoint::Connect()
{
    sConnectionPoint::Connect();
    const TSpriteStates* e = game ? game->ElementAt(element) : nullptr;
    output = e && std::isfinite(e->speed) ? e->speed : 0.0f;
}

void CSteamControl_1::sFausetPoint::Connect()
{
    sConnectionPoint::Connect();
    if (game)
        game->ApplyFaucetRule(*this);
}

// Puts the regulator back to its described state: "first_state" above 0 enables it, and a factor
// that is not finite becomes 1, which leaves the amount unchanged. Since only a rebuild calls
// this, a regulator switched by an end point keeps that setting from one click to the next.
void CSteamControl_1::sChangePoint::Connect()
{
    sConnectionPoint::Connect();
    const TSpriteStates* e = game ? game->ElementAt(element) : nullptr;
    if (!e)
        return;
    enabled = e->first_state > 0;
    factor = std::isfinite(e->velocity_angle) ? e->velocity_angle : 1.0f;
}

CSteamControl_1::CSteamControl_1() : CTemplateMiniGame(kSteamRow) {}

CSteamControl_1::sConnectionPoint* CSteamControl_1::FindPoint(int id) const
{
    for (const auto& p : m_Points)
        if (p->id == id)
            return p.get();
    return nullptr;
}

void CSteamControl_1::ApplyFaucetRule(sFausetPoint& faucet)
{
    const TSpriteStates* e = ElementAt(faucet.element);
    TSpriteStates* valve = e ? GetElementById(e->parent) : nullptr;
    if (!valve || !IsValve(*valve))
    {
        faucet.state = kClosed;
        return;
    }
    // A position outside 1 to 3 keeps the state the faucet had; on a freshly built point that is
    // kClosed.
    if (valve->brush >= kOpen && valve->brush <= kVenting)
        faucet.state = valve->brush;
}

void CSteamControl_1::TurnValve(TSpriteStates& valve)
{
    if (valve.max_height > static_cast<float>(valve.brush) && valve.brush < INT_MAX)
        ++valve.brush;
    else
        valve.brush = 1;
}

// The angle is worked out afresh from "first_angle" each time, so repeated turns add up no error.
// Position n uses offset n - 1: with "first_angle" 45 and offsets of 0, 90 and 180 degrees,
// position 2 gives 135 degrees. A position without an offset shows "first_angle" alone.
void CSteamControl_1::SetValveAngle(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e || static_cast<size_t>(index) >= m_Offsets.size())
        return;
    const std::vector<float>& offsets = m_Offsets[static_cast<size_t>(index)];
    e->angle = static_cast<float>(e->first_angle) * kSteamDegree;
    if (e->brush >= 1 && static_cast<size_t>(e->brush) <= offsets.size())
        e->angle += offsets[static_cast<size_t>(e->brush) - 1];
}

// Emitters belong to the elements, not to the points, so the steam of faucets and regulators is
// released here while the points still tell which ones those are. Decoration emitters are left
// running. Clearing the list ends every raw pointer between points, hence the start pointer is
// cleared with it.
void CSteamControl_1::FreePoints()
{
    for (const auto& p : m_Points)
        if ((p->kind == kFaucetKind || p->kind == kChangeKind) && static_cast<size_t>(p->element) < m_Emitters.size())
            m_Emitters[static_cast<size_t>(p->element)].Free();
    m_Points.clear();
    m_StartPoint = nullptr;
}

// Expects an empty m_Points, which FreePoints leaves behind. No links are made here, because a
// point may feed one that comes later in the element list.
void CSteamControl_1::BuildPoints()
{
    m_StartPoint = nullptr;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (e.mutex < kStartKind)
            continue;
        std::unique_ptr<sConnectionPoint> point;
        switch (e.mutex)
        {
        case kStartKind: point = std::make_unique<sStartPoint>(); break;
        case kForkKind: point = std::make_unique<sForkPoint>(); break;
        case kFaucetKind: point = std::make_unique<sFausetPoint>(); break;
        case kChangeKind: point = std::make_unique<sChangePoint>(); break;
        case kEndKind: point = std::make_unique<sEndPoint>(); break;
        default: break;
        }
        if (!point)
            continue;
        point->game = this;
        point->element = static_cast<int>(i);
        point->id = e.id;
        // Each point has its own allocation, so growth of the vector does not move it and the raw
        // pointers taken to it stay valid.
        m_Points.push_back(std::move(point));
        // The search must follow the push, or it would miss the point just made. With several
        // start points of different ids, the last one is the source.
        if (e.mutex == kStartKind)
            m_StartPoint = FindPoint(e.id);
    }
}

// Runs after all points are linked and before any flow. Which link of a cycle is cut depends on
// the order of the elements: with A feeding B, B feeding C and C feeding A, and A first in the
// list, the link from C to A goes. Two ways that merely meet in one point are kept, since that
// point is already kDone when the second way reaches it.
void CSteamControl_1::CutCycles()
{
    // Depth first from every point, on a stack of its own; a link to a point still on the way
    // down closes a cycle and is cut.
    enum EMark { kUnseen, kOnWay, kDone };
    std::vector<EMark> marks(m_Points.size(), kUnseen);
    // Returns the number of points when the pointer is not found; the size tests on qi rely on
    // that.
    const auto slot = [this](const sConnectionPoint* p) {
        for (size_t i = 0; i < m_Points.size(); ++i)
            if (m_Points[i].get() == p)
                return i;
        return m_Points.size();
    };
    struct TFrame
    {
        size_t point;
        size_t next;
    };
    for (size_t root = 0; root < m_Points.size(); ++root)
    {
        if (marks[root] != kUnseen)
            continue;
        std::vector<TFrame> stack = {{root, 0}};
        marks[root] = kOnWay;
        while (!stack.empty())
        {
            sConnectionPoint& p = *m_Points[stack.back().point];
            size_t& next = stack.back().next;
            if (next >= p.outputs.size())
            {
                marks[stack.back().point] = kDone;
                stack.pop_back();
                continue;
            }
            sConnectionPoint* q = p.outputs[next];
            const size_t qi = slot(q);
            if (qi < marks.size() && marks[qi] == kOnWay)
            {
                GameLog("the point %d feeds the point %d (vector_int), which feeds it again; the link is cut", p.id, q->id);
                // "next" is not advanced after the erase, as the following link has moved into its
                // place.
                p.outputs.erase(p.outputs.begin() + static_cast<std::ptrdiff_t>(next));
                // The other half of the link goes too, or the point would keep an input that no
                // output feeds.
                for (auto it = q->inputs.end(); it != q->inputs.begin();)
                    if ((--it)->second == &p)
                    {
                        q->inputs.erase(it);
                        break;
                    }
                continue;
            }
            // Advanced before the push below, because push_back may move the frames and leave the
            // reference "next" dangling.
            ++next;
            if (qi < marks.size() && marks[qi] == kUnseen)
            {
                marks[qi] = kOnWay;
                stack.push_back({qi, 0});
            }
        }
    }
}

// Returns the amount sent along each output, not a total to be shared among them. It also has side
// effects at end points, so calling it just to read an amount could switch a regulator or win the
// game.
float CSteamControl_1::OutputOf(sConnectionPoint& p)
{
    const float a = p.GetInput();
    float d = a;
    switch (p.kind)
    {
    case kForkKind:
    {
        // One closed faucet among the outputs stops the halving. An input of 8 gives 4 to each
        // branch while none is closed; with one closed, 8 goes to each and the closed faucet
        // passes on 0. A venting faucet does not count as closed, so its half is lost. The factor
        // stays 0.5 however many outputs there are.
        bool closedOutput = false;
        for (const sConnectionPoint* q : p.outputs)
            if (q->kind == kFaucetKind && static_cast<const sFausetPoint*>(q)->state == kClosed)
                closedOutput = true;
        d = closedOutput ? a : a * 0.5f;
        break;
    }
    case kFaucetKind:
    {
        const int state = static_cast<const sFausetPoint&>(p).state;
        if (state == kClosed || state == kVenting)
            d = 0.0f;
        break;
    }
    // A disabled regulator passes its input on unchanged; it does not block the flow.
    case kChangeKind:
    {
        const auto& change = static_cast<const sChangePoint&>(p);
        if (change.enabled)
            d = a * change.factor;
        break;
    }
    case kEndKind:
        if (const TSpriteStates* e = ElementAt(p.element))
        {
            // The amounts are floats: the goal is met on exact equality in float.
            const bool exact = a == e->min_length;
            // The regulator follows the match both ways, so a wrong amount disables it again. The
            // new setting counts from the regulator's next visit: later in this pass if the flow
            // still reaches it, otherwise in the next pass that keeps the points.
            sConnectionPoint* switched = FindPoint(e->need_state);
            if (switched && switched->kind == kChangeKind)
                static_cast<sChangePoint*>(switched)->enabled = exact;
            // The phase is only raised here; load and reset put it back.
            if (e->parent == 1 && exact)
                m_Phase = kWon;
        }
        break;
    default: break;
    }
    return d;
}

// Each visit writes the point's output into its targets before they are visited. Where two
// branches of 4 meet, the first visit sees 4 + 0 and passes on 4, the second sees 4 + 4 and passes
// on 8, so the last visit leaves the full amount downstream.
void CSteamControl_1::Propagate(sConnectionPoint* start)
{
    if (!start)
        return;
    // Depth first as a recursion would go, a point worked out again each time a way reaches it,
    // on a stack of its own.
    struct TFrame
    {
        sConnectionPoint* point;
        size_t next;
    };
    std::vector<TFrame> stack;
    long visits = 0;
    // A target may have several inputs, so the entry is found by its source; writing another one
    // would overwrite a different branch's amount.
    const auto visit = [&](sConnectionPoint* p) {
        const float d = OutputOf(*p);
        for (sConnectionPoint* q : p->outputs)
            for (auto& input : q->inputs)
                if (input.second == p)
                {
                    input.first = d;
                    break;
                }
        stack.push_back({p, 0});
    };
    visit(start);
    while (!stack.empty())
    {
        TFrame& frame = stack.back();
        if (frame.next >= frame.point->outputs.size())
        {
            stack.pop_back();
            continue;
        }
        // The target is copied out and the frame advanced before visit pushes, since the push may
        // invalidate "frame".
        sConnectionPoint* q = frame.point->outputs[frame.next++];
        // Ways multiply at each fork whose branches join again: eighteen such stages in a row make
        // 2^18 = 262144 ways, over the limit. Amounts already written stay as they are, and the
        // message is logged once per load.
        if (++visits > kMaxVisits)
        {
            if (!m_VisitsLogged)
                GameLog("the network (vector_int) reaches its points by more than %ld ways; the amounts stop there", kMaxVisits);
            m_VisitsLogged = true;
            return;
        }
        visit(q);
    }
}

void CSteamControl_1::UpdateGauges()
{
    for (const auto& p : m_Points)
    {
        const TSpriteStates* e = ElementAt(p->element);
        TSpriteStates* gauge = e ? GetElementById(e->paint) : nullptr;
        // A zero "max_height" would divide by zero, so that needle keeps its angle. NaN passes
        // this test and is caught by the finite check below.
        if (!gauge || !(gauge->max_height != 0.0f))
            continue;
        // An amount of 5 on a gauge with "max_height" 10 gives 135 degrees. There is no upper
        // clamp, so an amount above "max_height" turns the needle past 270. If several points name
        // one gauge, the last in the list sets it.
        const float angle = p->GetInput() * 270.0f / gauge->max_height * kSteamDegree;
        gauge->angle = std::isfinite(angle) ? angle : 0.0f;
    }
}

void CSteamControl_1::RunNetworkPass(bool rebuild)
{
    if (rebuild)
    {
        FreePoints();
        BuildPoints();
        for (const auto& p : m_Points)
            p->Connect();
        CutCycles();
    }
    // This is how a turned valve reaches its faucet when the points are kept. It has to come
    // before the flow, as both forks and faucets read the state.
    for (const auto& p : m_Points)
        if (p->kind == kFaucetKind)
            ApplyFaucetRule(static_cast<sFausetPoint&>(*p));
    // Points the flow does not reach this time would otherwise keep amounts from the pass before,
    // and a join would add a stale branch to a new one.
    for (const auto& p : m_Points)
        for (auto& input : p->inputs)
            input.first = 0.0f;
    Propagate(m_StartPoint);
    UpdateGauges();
}

bool CSteamControl_1::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kStartKind, kStartKind, "mutex 500 (the start point)");
    FreePoints();
    std::vector<TSpriteStates>& elements = Elements();
    // Cleared before the resize, because a resize alone would keep emitters from an earlier load.
    m_Emitters.clear();
    m_Emitters.resize(elements.size());
    m_StartBrush.assign(elements.size(), 0);
    m_Used.assign(elements.size(), 0);
    m_Offsets.assign(elements.size(), {});
    m_VisitsLogged = false;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        // Kept because play changes "brush" itself; ResetPlay has no other record of the loaded
        // position.
        m_StartBrush[i] = e.brush;
        if (!IsValve(e))
            continue;
        std::vector<float>& offsets = m_Offsets[i];
        // Values from "floats" take the first positions and are used as radians unchanged; those
        // from "neighbors" follow and are converted from degrees.
        offsets = e.floats;
        std::string text;
        for (const char c : e.neighbors)
            if (!std::isspace(static_cast<unsigned char>(c)))
                text += c;
        TRowTable table(0, TRowTable::EWidth::OwnLengths);
        table.Read({text});
        for (int x = 0; x < table.RowLength(0); ++x)
            offsets.push_back(static_cast<float>(table.At(x, 0)) * kSteamDegree);
        SetValveAngle(static_cast<int>(i));
    }
    for (const TSpriteStates& e : elements)
    {
        if (!loaded || !IsPointKind(e.mutex))
            continue;
        for (const int target : e.vector_int)
            if (!FindPointElement(target))
                GameLog("the point %d feeds the id %d (vector_int), which no point carries; it is passed over", e.id, target);
        if (e.paint != 0)
            if (const TSpriteStates* gauge = GetElementById(e.paint); gauge && gauge->max_height == 0.0f)
                GameLog("the gauge %d has a max_height of 0; its needle stays", gauge->id);
    }
    RunNetworkPass(true);
    // The decorations steam from the load on, the start delay or not.
    StepDecorations(0.0f);
    // Set after the pass, which can itself raise the phase when the loaded layout already feeds
    // the goal. Such a layout therefore starts as playing.
    m_Phase = kPlaying;
    return loaded;
}

const TSpriteStates* CSteamControl_1::FindPointElement(int id)
{
    for (const TSpriteStates& e : Elements())
        if (e.id == id && IsPointKind(e.mutex))
            return &e;
    return nullptr;
}

void CSteamControl_1::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // The steam starts again as at a fresh load.
    for (TOwnedEmitter& emitter : m_Emitters)
        emitter.Free();
    StepDecorations(0.0f);
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size() && i < m_StartBrush.size(); ++i)
    {
        elements[i].brush = m_StartBrush[i];
        // m_Used has the same length as m_StartBrush, so the loop's bound covers both.
        m_Used[i] = 0;
        if (IsValve(elements[i]))
            SetValveAngle(static_cast<int>(i));
    }
    // A full rebuild, not a plain pass, so that regulators switched during play return to
    // "first_state". The positions must be restored first, as the faucets read them.
    RunNetworkPass(true);
    m_Phase = kPlaying;
}

bool CSteamControl_1::IsUsedOneShot(int index) const
{
    const TSpriteStates* e = ElementAt(index);
    return e && IsValve(*e) && e->accept_good_state && static_cast<size_t>(index) < m_Used.size() &&
           m_Used[static_cast<size_t>(index)] != 0;
}

int CSteamControl_1::PickByGame(const engVector& point)
{
    const int index = FindElementAtRotated(point, {.pickableOnly = true});
    return index;
}

// Elements with "mutex" 0 are scenery, and a spent one-shot valve drops out as well.
bool CSteamControl_1::IsPickable(const TSpriteStates& e)
{
    return e.mutex != 0 && !IsUsedOneShot(IndexOf(&e));
}

void CSteamControl_1::Step(const TMiniInput& input, float dt)
{
    if (input.open)
    {
        TSpriteStates* valve = input.under;
        // The win is taken up on an update after the pass that found it, and from then on no valve
        // turns.
        if (m_Phase == kWon)
            m_Solved = true;
        else if (m_Phase == kPlaying && valve && IsValve(*valve) && input.click && !IsUsedOneShot(input.underIndex))
        {
            TurnValve(*valve);
            SetValveAngle(input.underIndex);
            PlayNamedSoundUnlessPlaying(valve->press_sound);
            if (valve->accept_good_state)
                m_Used[static_cast<size_t>(input.underIndex)] = 1;
            // The links have not changed, so the points are kept. A rebuild would free the running
            // steam and reset the regulators.
            RunNetworkPass(false);
        }
    }
    StepDecorations(dt);
    StepSteam(dt);
}

void CSteamControl_1::StepDecorations(float dt)
{
    std::vector<TSpriteStates>& elements = Elements();
    const engVector field = FieldPosition();
    for (size_t i = 0; i < elements.size() && i < m_Emitters.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (e.mutex != 0)
            continue;
        TOwnedEmitter& emitter = m_Emitters[i];
        const engVector at = field + e.position + e.particle_fx_delta;
        // An element without an emitter gets one attempt per call, so a failed Make is tried again
        // on the next update. A new emitter is started and first advanced on the following call.
        if (!emitter.Has())
        {
            if (emitter.Make(e.particle_fx))
                emitter.StartAt(at);
            continue;
        }
        emitter.Place(at);
        emitter.Advance(dt);
    }
}

bool CSteamControl_1::IsSteaming(const sConnectionPoint& p) const
{
    if (p.kind == kFaucetKind)
        return static_cast<const sFausetPoint&>(p).state == kVenting;
    return p.kind == kChangeKind && static_cast<const sChangePoint&>(p).enabled;
}

void CSteamControl_1::StepSteam(float dt)
{
    const engVector field = FieldPosition();
    for (const auto& p : m_Points)
    {
        const TSpriteStates* e = ElementAt(p->element);
        if ((p->kind != kFaucetKind && p->kind != kChangeKind) || !e || e->particle_fx.empty() ||
            static_cast<size_t>(p->element) >= m_Emitters.size())
            continue;
        // Steam that has to end is stopped first and freed on a later step, once the emitter
        // reports itself inactive. If venting resumes before that, the same emitter is started
        // again.
        TOwnedEmitter& emitter = m_Emitters[static_cast<size_t>(p->element)];
        if (IsSteaming(*p))
        {
            if (!emitter.Has())
            {
                if (emitter.Make(e->particle_fx))
                    emitter.StartAt(field + e->particle_fx_delta);
                continue;
            }
            if (!emitter.IsActive())
                emitter.Start();
            emitter.Place(field + e->particle_fx_delta);
            g_ParticleManager.SetEmitterDirection(emitter.Handle(), static_cast<float>(e->need_angle));
            emitter.Advance(dt);
        }
        else if (emitter.Has())
        {
            emitter.Advance(dt);
            if (emitter.IsActive())
                emitter.Stop();
            else
                emitter.Free();
        }
    }
}

void CSteamControl_1::DrawElement(int index)
{
    DrawChosenLook(index);
    if (static_cast<size_t>(index) < m_Emitters.size())
        m_Emitters[static_cast<size_t>(index)].Draw(m_Alpha);
}

void CSteamControl_1::DrawExtras()
{
    for (const auto& p : m_Points)
        if ((p->kind == kFaucetKind || p->kind == kChangeKind) && static_cast<size_t>(p->element) < m_Emitters.size())
            m_Emitters[static_cast<size_t>(p->element)].Draw(m_Alpha);
}

void CSteamControl_1::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // A local copy is exchanged, so the flag is written back only when reading succeeded and
        // the index fits.
        int used = static_cast<size_t>(index) < m_Used.size() ? m_Used[static_cast<size_t>(index)] : 0;
        // Accepts any integer; SetValveAngle and ApplyFaucetRule cope with positions outside their
        // range.
        item.Int(e.brush, INT_MIN, INT_MAX, "brush");
        if (item.Int(used, INT_MIN, INT_MAX, "used flag") && keep.Reading() && static_cast<size_t>(index) < m_Used.size())
            m_Used[static_cast<size_t>(index)] = used;
    });
    if (!keep.Reading())
        return;
    // Angles are not saved, so they are derived again from the restored positions.
    for (size_t i = 0; i < Elements().size(); ++i)
        if (IsValve(Elements()[i]))
            SetValveAngle(static_cast<int>(i));
    // The phase stays: a restored layout that feeds the goal wins at the next update.
    RunNetworkPass(true);
}

void CSteamControl_1::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto amount = [this](int index, const TSpriteStates&) {
        for (const auto& p : m_Points)
            if (p->element == index)
                return ReportNumber(p->GetInput());
        return std::string("0");
    };
    const auto used = [this](int index, const TSpriteStates&) { return std::string(IsUsedOneShot(index) ? "1" : "0"); };
    // Gives 1 for a "max_height" below 1, from 1000 up, or NaN, so the reported count is at least
    // 1.
    const auto positions = [](int, const TSpriteStates& e) {
        return std::to_string(e.max_height >= 1.0f && e.max_height < 1000.0f ? SaturateCast<int>(e.max_height) : 1);
    };
    sheet.Answer("steam")
        .Kind("steam")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Rows("v", IsValve, {Index(), TurnedClick(), Field(&TSpriteStates::brush), Of(positions),
                             Field(&TSpriteStates::accept_good_state), Of(used)})
        .Rows("p", [](const TSpriteStates& e) { return IsPointKind(e.mutex); }, {Index(), Id(), Mutex(), Of(amount)},
              "points");
}

DEFINE_GAME_CREATOR(CSteamControl_1)
