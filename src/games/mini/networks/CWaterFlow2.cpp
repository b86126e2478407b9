/*
 * Runs a pipe puzzle in which water spreads from element to element by timers. StartFlow puts an
 * emitter on an element and sets a timer for each connection of its current variant; Step fires
 * the due timers, and each start sets the timers of the next element along. Turning a piece
 * restarts its feeder, which first cuts the water downstream through StopFlow. Elements and the
 * nodes of m_Flow share one index, so m_Flow must be sized before any water starts.
 */
#include "games/mini/networks/CWaterFlow2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <climits>

namespace
{
// The swapped pipes' row under this game's name.
constexpr TMiniGameRow kWaterFlow2Row = RowNamed(kFlowGameRow, "CWaterFlow2");
} // namespace

CWaterFlow2::CWaterFlow2() : CTemplateMiniGame(kWaterFlow2Row) {}

CWaterFlow2::~CWaterFlow2()
{
    StopBackground();
}

void CWaterFlow2::StopBackground()
{
    if (m_Channel != 0)
        g_SoundManager.Stop(m_Channel);
    // With the channel at 0 a second call does nothing, so the win, a save and the destructor can
    // each call this without knowing of the others.
    m_Channel = 0;
}

int CWaterFlow2::IndexOfId(int id)
{
    const TSpriteStates* e = GetElementById(id);
    // Callers either test for -1 or hand it to ElementAt and check for null, so an id that no
    // element has starts and stops nothing.
    return e ? IndexOf(e) : -1;
}

void CWaterFlow2::SetPieceState(int index, int state)
{
    TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    if (IsPiece(*e))
        SetBlockState(*this, *e, state, kBrushBlocksExact);
    else if (state >= 0 && static_cast<size_t>(state) < e->statesSprites.size())
    {
        // The chosen picture overwrites slot 0, so asking for state 0 later keeps the last picture
        // copied here.
        e->statesSprites[0] = e->statesSprites[static_cast<size_t>(state)];
        e->currentState = state;
    }
}

void CWaterFlow2::TurnPiece(TSpriteStates& piece)
{
    // With max_height 3 the variants run 1, 2, 3, 1: at 3 the height is no longer above the brush.
    // The INT_MAX test keeps the addition from overflowing.
    piece.brush = piece.max_height > static_cast<float>(piece.brush) && piece.brush < INT_MAX ? piece.brush + 1 : 1;
}

bool CWaterFlow2::LoadDescription(const char* path)
{
    // The last load's emitters go first: a restore that fails loads again.
    m_Flow.Free();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPieceMutex, kPieceMutex, "mutex 100 (the pieces)");
    check.RequireRole(kSourceMutex, kSourceMutex, "mutex 20 (the sources)");
    const size_t count = Elements().size();
    // Must come before the loop below: StartEmitter and AddTimer ignore an index that has no node.
    m_Flow.Take(count);
    m_StartVariant.assign(count, 0);
    m_Phase = kPlaying;
    for (size_t i = 0; i < count; ++i)
    {
        TSpriteStates& e = Elements()[i];
        // Taken before play can turn a piece; ResetPlay puts these variants back.
        m_StartVariant[i] = e.brush;
        if (loaded)
            CheckWater(e);
        // The looks by the variants, as the first turn or hover would choose them.
        SetPieceState(static_cast<int>(i), 1);
        if (e.mutex == kSourceMutex)
            StartFlow(static_cast<int>(i));
    }
    return loaded;
}

void CWaterFlow2::CheckWater(const TSpriteStates& e)
{
    if (e.need_state != 0 && !GetElementById(e.need_state))
        GameLog("the element %d: its need_state names the id %d, which no element has", e.id, e.need_state);
    // Variant 1 passes whatever max_height says, so a piece of one shape may leave it at 0. Brush
    // 3 with max_height 2 is logged, as is brush 0.
    if (IsPiece(e) && (e.brush < 1 || (e.brush > 1 && static_cast<float>(e.brush) > e.max_height)))
        GameLog("the piece %d: its brush (variant) %d is outside 1 to its max_height %g", e.id, e.brush, static_cast<double>(e.max_height));
    for (const std::string& lack : TFlowNetwork::Lacks(e, [this](int id) { return GetElementById(id) != nullptr; }))
        GameLog("the element %d: %s", e.id, lack.c_str());
}

void CWaterFlow2::ResetPlay()
{
    for (size_t i = 0; i < Elements().size() && i < m_StartVariant.size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        const int index = static_cast<int>(i);
        e.brush = m_StartVariant[i];
        SetPieceState(index, 1);
        // A stop moves a live emitter to the fading ones, which is why the fading water is freed
        // after this loop and not before it.
        StopFlow(index);
        if (e.mutex == kSourceMutex)
            StartFlow(index);
    }
    // The water of before the Reset is gone at once: the game holds what a fresh load holds.
    m_Flow.FreeFading();
    m_Phase = kPlaying;
}

int CWaterFlow2::FlowVariant(const TSpriteStates& e)
{
    // Goes one link deep: the named element's brush counts, not what its own need_state names. If
    // need_state names an element with brush 3, this element's water uses the third Animations
    // entry and the connections of variant 3. An id that no element has falls back to the own
    // brush.
    const TSpriteStates* feeder = e.need_state != 0 ? GetElementById(e.need_state) : nullptr;
    return feeder ? feeder->brush : e.brush;
}

void CWaterFlow2::StartFlow(int index)
{
    TSpriteStates* e = ElementAt(index);
    TFlowNetwork::TEffect effect;
    if (!e)
        return;
    const int variant = FlowVariant(*e);
    // Without a readable effect entry for the variant the element stays as it was: its water is
    // not stopped and no timers are set.
    if (!TFlowNetwork::ReadEffect(*e, variant, effect))
        return;
    // StartEmitter needs an element without a flow emitter, and timers of the former variant must
    // not fire beside the new ones.
    StopFlow(index);
    const size_t at = static_cast<size_t>(index);
    m_Flow.StartEmitter(at, effect.kind, m_Puzzle.field_data.position + effect.offset);
    // The connections hold also where no effect shows the water.
    for (const TFlowNetwork::TConnection& c : TFlowNetwork::ReadConnections(*e))
        if (c.variant == variant)
            m_Flow.AddTimer(at, c.delay, c.target);
}

void CWaterFlow2::StopFlow(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    // Follows the connections of every variant, because a click has already changed the brush and
    // the variant the water ran by is no longer known. The emitter is stopped before the targets
    // are visited, so a ring of connections ends when it comes back to an element without one.
    if (m_Flow.StopEmitter(static_cast<size_t>(index)))
        for (const TFlowNetwork::TConnection& c : TFlowNetwork::ReadConnections(*e))
            StopFlow(IndexOfId(c.target));
    // Done even if there was no emitter, since StartFlow sets timers for an element whose effect
    // could not be made.
    m_Flow.DropTimers(static_cast<size_t>(index));
}

void CWaterFlow2::RestartFeeder(const TSpriteStates& piece)
{
    const int feeder = IndexOfId(piece.need_state);
    // A dry feeder is left alone; when water reaches it, StartFlow reads the new shape anyway.
    if (feeder >= 0 && m_Flow.Flows(static_cast<size_t>(feeder)))
        StartFlow(feeder);
}

bool CWaterFlow2::AreTargetsFlowing() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    // True also when no element is a target. A pending timer does not count as water, as Flows
    // asks for an emitter.
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsTarget(elements[i]) && !m_Flow.Flows(i))
            return false;
    return true;
}

void CWaterFlow2::Step(const TMiniInput& input, float dt)
{
    if (input.open)
    {
        // Tested at each open step, so the sound starts again whenever it has run out.
        if (!m_Words.user_sound1.empty() && !g_SoundManager.IsPlaying(m_Words.user_sound1))
        {
            const int32_t channel = g_SoundManager.Play(m_Words.user_sound1, false);
            m_Channel = channel > 0 ? static_cast<uint32_t>(channel) : 0;
        }
        // The phase was set at the end of an earlier step. Stopping comes after the block above,
        // which may have started the sound in this very step.
        if (m_Phase == kWon)
        {
            StopBackground();
            m_Solved = true;
        }
        else if (m_Phase == kPlaying && input.under && IsPiece(*input.under) && input.click)
        {
            // The brush must change first: SetPieceState picks the look by it, and the feeder's
            // water may take its variant from it.
            TurnPiece(*input.under);
            SetPieceState(input.underIndex, 1);
            PlayNamedSoundUnlessPlaying(input.under->press_sound);
            RestartFeeder(*input.under);
        }
    }
    m_Flow.FireDue(dt, [this](int target) { StartFlowById(target); });
    m_Flow.AdvanceFlows(dt, [this](size_t i) {
        // Pieces and sources run their effect again when it ends; on other elements an ended
        // effect is not restarted.
        const int mutex = Elements()[i].mutex;
        return mutex == kPieceMutex || mutex == kSourceMutex;
    });
    m_Flow.AdvanceFading(dt);
    // Checked after the timers, so water that reached the last target in this step counts. Nothing
    // in a step sets the phase back, and from here on clicks turn no piece.
    if (AreTargetsFlowing())
        m_Phase = kWon;
}

char* CWaterFlow2::Serialize()
{
    StopBackground();
    return CTemplateMiniGame::Serialize();
}

void CWaterFlow2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        // After a read the look is chosen again to match the restored variant; a write leaves the
        // element untouched.
        if (item.Int(e.brush, INT_MIN, INT_MAX, "brush") && keep.Reading())
            SetPieceState(index, 1);
    });
}

void CWaterFlow2::DrawElement(int index)
{
    DrawChosenLook(index);
    m_Flow.Draw(static_cast<size_t>(index), m_Alpha);
}

void CWaterFlow2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto connections = Of([](int, const TSpriteStates& e) { return TFlowNetwork::ConnectionsText(e); });
    const auto flows = Of([this](int index, const TSpriteStates&) { return std::string(m_Flow.Flows(static_cast<size_t>(index)) ? "1" : "0"); });
    // Clamped before the cast, as a float outside the range of int has no defined conversion: 2.7
    // gives 2, -3 gives 0 and 5000 gives 1000.
    const auto variants = Of([](int, const TSpriteStates& e) { return std::to_string(static_cast<int>(std::clamp(e.max_height, 0.0f, 1000.0f))); });
    sheet.Answer("water")
        .Kind("water2")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("timers", [this] { return static_cast<long>(m_Flow.TimerCount()); })
        .Rows("e", nullptr,
              {Index(), Id(), Mutex(), Field(&TSpriteStates::brush), Look(), flows, Click(), Field(&TSpriteStates::need_state),
               Field(&TSpriteStates::need_angle), variants, connections});
}

DEFINE_GAME_CREATOR(CWaterFlow2)
