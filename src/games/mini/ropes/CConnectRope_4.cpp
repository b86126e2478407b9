#include "games/mini/ropes/CConnectRope_4.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/ropes/RopeDrawing.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kBoardPegIdle = 1;
constexpr int kBoardPegHeld = 3;
constexpr float kBoardWinSeconds = 1.0f;

// A peg is picked on the press and dropped on the release; the pick turns the pointer back by
// each peg's angle; hidden pegs are hit too.
constexpr TMiniGameRow kRopeBoardRow = {
    .name = "CConnectRope_4",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .kept = EKeptContainer::Points,
};

engVector BoardPegPlace(const TSpriteStates& e)
{
    engVector at;
    return e.GetAbsolutePosition(at);
}
} // namespace

CConnectRope_4::CConnectRope_4() : CTemplateMiniGame(kRopeBoardRow) {}

CConnectRope_4::~CConnectRope_4()
{
    g_ParticleManager.DestroyEmitter(&m_RopeWinEmitter);
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
}

bool CConnectRope_4::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 99, "peg", 2);
    if (!m_Words.type_no_demo && check.RequireRole(kAnchorHolderMutex, kAnchorHolderMutex, "anchor holder") > 0)
        check.RequireLength(FindElementByMutex(kAnchorHolderMutex)->Points.size(), 1, "Points");
    if (m_RopeWinEmitter == -1 && !m_Words.fire_anim.empty())
        m_RopeWinEmitter = g_ParticleManager.CreateEmitter(m_Words.fire_anim.c_str());
    if (!m_Movie && !m_Words.steam_def_anim.empty())
        if ((m_Movie = g_MovieManager.CreateMovie(m_Words.steam_def_anim.c_str())))
        {
            m_Movie->position = m_Words.steam_position;
            CLayeredMovie::LoadLayers(m_Movie, false);
            CLayeredMovie::Update(m_Movie, 0.0f);
        }
    m_Phase = kIdle;
    m_Carry.Clear();
    BuildNodes();
    return loaded;
}

void CConnectRope_4::ResetPlay()
{
    for (TSpriteStates& e : Elements())
        e.position = e.startPosition;
    BuildNodes();
    m_Phase = kIdle;
    m_Carry.Clear();
}

bool CConnectRope_4::IsInPlayArea(const engVector& point) const
{
    const engVector corner = m_Puzzle.field_data.position + m_Words.gun_delta_pos;
    const engVector size = m_Words.arroy_pos;
    return corner.x < point.x && point.x < corner.x + size.x && corner.y < point.y && point.y < corner.y + size.y;
}

void CConnectRope_4::BuildNodes()
{
    m_Nodes.clear();
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        if (!IsPeg(e) || e.statesSprites.empty() || !e.visible)
            continue;
        TRopeNode node;
        node.peg = i;
        for (const int mutex : e.vector_int)
            if (const int tied = IndexOf(FindElementByMutex(mutex)); tied >= 0)
                node.tied.push_back(tied);
        m_Nodes.push_back(node);
    }
    BuildRopeSegments();
}

void CConnectRope_4::BuildRopeSegments()
{
    m_Ropes.clear();
    for (const TRopeNode& node : m_Nodes)
        for (const int tied : node.tied)
            m_Ropes.push_back({ElementAt(node.peg)->position, ElementAt(tied)->position, false});
    MarkAndFoldRopes(m_Ropes);
}

bool CConnectRope_4::HasNoCrossings()
{
    std::vector<TRopeTie> ties;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsPeg(e) || e.statesSprites.empty() || !e.visible)
            continue;
        for (const int mutex : e.vector_int)
        {
            const TSpriteStates* other = FindElementByMutex(mutex);
            if (!other || !IsPeg(*other))
                continue;
            const TRopeTie tie{BoardPegPlace(e), BoardPegPlace(*other)};
            const bool listed = std::any_of(ties.begin(), ties.end(), [&](const TRopeTie& t) {
                return (t.start == tie.start && t.end == tie.end) || (t.start == tie.end && t.end == tie.start);
            });
            if (!listed)
                ties.push_back(tie);
        }
    }
    return TiesCrossNowhere(ties);
}

bool CConnectRope_4::TakeDrop(int peg, const engVector& pointer)
{
    if (m_Words.type_no_demo)
        return IsInPlayArea(pointer);
    TSpriteStates& held = *ElementAt(peg);
    const TSpriteStates* holder = FindElementByMutex(kAnchorHolderMutex);
    if (!holder)
        return false;
    // The held peg dropped right on an anchor does not hold it against itself.
    const auto free = [&](const engVector& point) {
        return std::none_of(Elements().begin(), Elements().end(),
                            [&](const TSpriteStates& e) { return IsPeg(e) && &e != &held && e.position == point; });
    };
    for (const engVector& point : holder->Points)
    {
        const engVector off = point - held.position;
        if (std::sqrt(off.x * off.x + off.y * off.y) < holder->min_length && free(point))
        {
            held.position = point;
            return IsInPlayArea(pointer);
        }
    }
    return false;
}

void CConnectRope_4::Drop(const TMiniInput& input)
{
    const int peg = m_Carry.Carried();
    SetElementState(input.under, kBoardPegIdle);
    PlayNamedSound(ElementAt(peg)->user_sound1);
    m_Carry.Drop(Elements(), input.mouse, [&](int index) { return TakeDrop(index, input.mouse); });
    BuildRopeSegments();
    SetElementState(ElementAt(peg), kBoardPegIdle);
    if (HasNoCrossings())
    {
        m_WinTimer = 0.0f;
        g_ParticleManager.StartEmitter(m_RopeWinEmitter);
        g_ParticleManager.SetEmitterPosition(m_RopeWinEmitter, m_Words.fire_position, true);
        m_Phase = kWon;
        PlayNamedSoundUnlessPlaying(m_Words.sound_win);
    }
    else
        m_Phase = kIdle;
}

void CConnectRope_4::Step(const TMiniInput& input, float dt)
{
    // A save's finish: the drag ends at its pick-up place.
    if (input.finishing)
    {
        SetElementState(ElementAt(m_Carry.PutBack(Elements())), kBoardPegIdle);
        BuildRopeSegments();
        if (m_Phase == kHolding)
            m_Phase = kIdle;
        return;
    }
    if (m_Movie)
        CLayeredMovie::Update(m_Movie, dt);
    if (m_Phase == kIdle && input.click && input.under && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
    {
        if (input.under->mutex == kDialogPegMutex)
            ShowElementDialog(input.under);
        m_Phase = kHolding;
        PlayNamedSound(input.under->press_sound);
        SetElementState(input.under, kBoardPegHeld);
    }
    if (m_Phase == kHolding)
    {
        if (m_Carry.IsCarrying())
        {
            m_Carry.Follow(Elements(), input.mouse);
            BuildRopeSegments();
            if (input.release || !IsInPlayArea(input.mouse))
                Drop(input);
        }
        else
            m_Phase = kIdle;
    }
    if (m_Phase == kWon)
    {
        m_WinTimer += dt;
        g_ParticleManager.UpdateEmitter(dt, m_RopeWinEmitter);
        if (m_WinTimer > kBoardWinSeconds && !g_ParticleManager.IsEmitterActive(m_RopeWinEmitter))
            m_Solved = true;
    }
}

void CConnectRope_4::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        item.Point(ElementAt(index)->position, "position");
    });
    if (keep.Reading())
        BuildNodes();
}

void CConnectRope_4::DrawBeneath()
{
    const int alpha = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    if (m_Movie)
    {
        m_Movie->SetAlphaCap(alpha);
        const engVector at = m_Words.steam_position;
        CLayeredMovie::Render(m_Movie, &at, nullptr);
    }
    DrawRopes(m_Ropes, GetSprite(m_Words.border_spt), GetSprite(m_Words.dynamic_border_spt), m_Puzzle.field_data.position,
              WhiteWithAlpha(m_Alpha));
}

void CConnectRope_4::DrawExtras()
{
    const int cap = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    if (m_Phase == kWon && g_ParticleManager.IsEmitterActive(m_RopeWinEmitter))
        g_ParticleManager.RenderEmitter(m_RopeWinEmitter, &cap, false);
}

// "steps": whether a peg is taken now, the phase, the play area (design) and the anchor
// points (design, "-" without snapping); per peg its id, "mutex", where it stands (design), a
// design point where a press reaches it and the "mutex" values it is tied to ("a+b"); the
// ropes that cross.
std::string CConnectRope_4::ReportForTests(const std::string& question)
{
    if (question != "steps")
        return CTemplateMiniGame::ReportForTests(question);
    const engVector origin = m_Puzzle.field_data.position;
    std::string out;
    int pegs = 0;
    for (TSpriteStates& e : Elements())
    {
        if (!IsPeg(e))
            continue;
        engVector click(-1.0f, -1.0f);
        if (ReportOpaqueGridPoint(HitSprite(e), origin + e.position, &click))
            click = RotatePointAround(origin + e.position, click, -e.angle);
        out += " g" + std::to_string(pegs++) + "=" + std::to_string(e.id) + "," + std::to_string(e.mutex) + "," +
               ReportNumber(origin.x + e.position.x) + "," + ReportNumber(origin.y + e.position.y) + "," +
               ReportNumber(click.x) + "," + ReportNumber(click.y) + "," + (e.visible && !e.statesSprites.empty() ? "1" : "0") +
               "," + ReportJoin(e.vector_int);
    }
    std::vector<engVector> anchors;
    if (const TSpriteStates* holder = FindElementByMutex(kAnchorHolderMutex); holder && !m_Words.type_no_demo)
        for (const engVector& point : holder->Points)
            anchors.push_back(origin + point);
    const int crossing = static_cast<int>(std::count_if(m_Ropes.begin(), m_Ropes.end(), [](const TRopeSegment& r) { return r.crossing; }));
    const engVector corner = origin + m_Words.gun_delta_pos;
    const bool ready = IsStartDelayOver() && m_Phase == kIdle;
    return "phase=" + std::to_string(m_Phase) + " ready=" + (ready ? "1" : "0") + " area=" + ReportNumber(corner.x) + "," +
           ReportNumber(corner.y) + "," + ReportNumber(corner.x + m_Words.arroy_pos.x) + "," +
           ReportNumber(corner.y + m_Words.arroy_pos.y) + " anchors=" + ReportPoints(anchors) + " crossing=" +
           std::to_string(crossing) + " pegs=" + std::to_string(pegs) + out;
}

DEFINE_GAME_CREATOR(CConnectRope_4)
