/*
 * Lets the player carry pieces into slots until the slots hold pieces of one group. Step finds
 * what lies under the pointer and runs one phase per update: Press picks a piece up or empties a
 * slot, Drop fills a slot or sends the piece home, and Fly brings it back. A slot's visible flag
 * means it is filled, and m_Placements holds the matching pairs of slot index and piece index, so
 * both must change together. IsOpened judges those pairs after a successful drop, and the opening
 * movie, if there is one, runs before the solved flag is set.
 */
#include "games/mini/locks/COpenLockGame.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "media/CAnimationManager.h"

#include <algorithm>
#include <map>
#include <string>

namespace
{
// A press picks up and the next drops; nothing under a dialog; the game finds what lies under
// the pointer itself and sets the solved flag; the hint button is never touched; the shown
// elements are drawn turned, by the game (the carried piece over the others); nothing kept.
constexpr TMiniGameRow kOpenLockRow = {
    .name = "COpenLockGame",
    .edge = EClickEdge::Press,
    .solvedAfterStep = false,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = false,
    .drawTurned = true,
};

// A full spin's worth per update, over half the way (8 pi as a float).
constexpr float kSpinPerHalfWay = 25.132742f;
// Handed to MovePointToward as the speed of a piece on its way home.
constexpr float kFlightSpeed = 2.0f;
// The limit SpritesOverlapByAlpha gets when a dropped piece is tested against a slot.
constexpr float kOverlapThreshold = 0.2f;
} // namespace

COpenLockGame::COpenLockGame() : CTemplateMiniGame(kOpenLockRow) {}

COpenLockGame::~COpenLockGame()
{
    // A negative handle stands for no animation, so there is nothing to destroy.
    if (m_OpenAnimation >= 0)
        g_AnimationManager.Destroy(&m_OpenAnimation, false);
}

bool COpenLockGame::Init()
{
    const bool started = CTemplateMiniGame::Init();
    // A repeated Init would otherwise lose the handle of the animation made before.
    if (m_OpenAnimation >= 0)
        g_AnimationManager.Destroy(&m_OpenAnimation, false);
    m_OpenAnimation = m_Words.fire_anim.empty() ? -1 : g_AnimationManager.Create(m_Words.fire_anim.c_str());
    if (!m_Words.fire_anim.empty() && m_OpenAnimation < 0)
        GameLog("fire_anim \"%s\" names no declared animation: the lock opens at once", m_Words.fire_anim.c_str());
    return started;
}

bool COpenLockGame::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_SlotCount = check.RequireRole(kSlot, kSlot, "slots (mutex 10)");
    std::map<int, int> groups;
    for (TSpriteStates& e : Elements())
    {
        // Slots start hidden, which is to say empty. Pieces are counted per nonzero mutex, because
        // IsOpened does not accept group 0.
        if (IsSlot(e))
            e.visible = false;
        else if (IsPiece(e) && e.mutex != 0)
            ++groups[e.mutex];
    }
    // With 4 slots, groups of 3 and 2 pieces are reported, while a single group of 4 is enough.
    // Larger groups are fine, since the surplus pieces can stay outside.
    if (loaded && m_SlotCount > 0 &&
        std::none_of(groups.begin(), groups.end(), [&](const auto& g) { return g.second >= m_SlotCount; }))
        GameLog("no group (mutex) has a piece for each of the %d slots: the lock can never open", m_SlotCount);
    ForgetPlay();
    return loaded;
}

void COpenLockGame::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, 1);
        e.position = e.startPosition;
        e.angle = 0.0f;
        // Slots become empty and everything else is shown, including pieces that were hidden
        // inside a slot. The lists are cleared afterwards to agree with this.
        e.visible = !IsSlot(e);
    }
    ForgetPlay();
}

// Clears the bookkeeping but moves and shows nothing; ResetPlay puts the elements back itself.
void COpenLockGame::ForgetPlay()
{
    m_Phase = kIdle;
    m_Carry.Clear();
    m_Returning.clear();
    m_Placements.clear();
}

// Returns the first element of the group, in list order, whose first look is opaque at the point,
// or -1. Hidden elements are not skipped, so empty slots are found too and the caller has to check
// visible.
int COpenLockGame::FindSlotAt(const engVector& point, int group)
{
    const engVector origin = m_Puzzle.field_data.position;
    const std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (e.mutex != group || e.statesSprites.empty() || !e.statesSprites.front())
            continue;
        const CSprite* look = e.statesSprites.front();
        float hx = 0.0f, hy = 0.0f;
        look->GetAnchor(hx, hy);
        // Turns the point into a pixel of the sprite. With the field at x 100, the slot at 200 and
        // an anchor of 32, a pointer at x 350 falls on pixel column 82.
        if (IsSpriteRegionPixelOpaque(look, point - origin - e.position + engVector(hx, hy)))
            return static_cast<int>(i);
    }
    return -1;
}

// Compares the shapes of the first looks, not the pointer, so a piece can be dropped by its edge.
// Both positions are relative to the field, so its offset is not needed. The first overlapping
// slot is returned even if it is filled; Drop decides on that.
int COpenLockGame::FindSlotUnder(const TSpriteStates& piece)
{
    if (piece.statesSprites.empty() || !piece.statesSprites.front())
        return -1;
    const CSprite* mine = piece.statesSprites.front();
    const std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (!IsSlot(e) || e.statesSprites.empty() || !e.statesSprites.front())
            continue;
        if (SpritesOverlapByAlpha(mine, piece.position.x, piece.position.y, e.statesSprites.front(), e.position.x,
                                  e.position.y, 0.0f, kOverlapThreshold))
            return static_cast<int>(i);
    }
    return -1;
}

bool COpenLockGame::IsOpened() const
{
    // The empty test guards front() below and keeps a lock without slots from counting as open.
    if (m_Placements.empty() || m_Placements.size() != static_cast<size_t>(m_SlotCount))
        return false;
    const TSpriteStates* first = ElementAt(m_Placements.front().second);
    if (!first || first->mutex == 0)
        return false;
    // The order does not matter, just the group: with 3 slots, pieces of groups 20, 20, 20 open
    // the lock in any arrangement, while 20, 20, 30 do not.
    return std::all_of(m_Placements.begin(), m_Placements.end(), [&](const std::pair<int, int>& p) {
        const TSpriteStates* piece = ElementAt(p.second);
        return piece && piece->mutex == first->mutex;
    });
}

float COpenLockGame::SpinStep(const engVector& from, const engVector& to)
{
    const float halfWay = (to - from).Length() * 0.5f;
    // A way of 200 units has a half of 100 and gives about 0.25 radians per update, so short
    // flights spin faster. A way of no length gives 0 instead of dividing by zero.
    return halfWay > 0.0f ? kSpinPerHalfWay / halfWay : 0.0f;
}

void COpenLockGame::Press(const TMiniInput& input, TSpriteStates* under)
{
    const int slot = FindSlotAt(input.mouse, kSlot);
    const auto filled = std::find_if(m_Placements.begin(), m_Placements.end(),
                                     [&](const std::pair<int, int>& p) { return p.first == slot; });
    // A filled slot is tried before the pieces, so it takes the press even when a piece lies under
    // the pointer as well.
    if (TSpriteStates* s = ElementAt(slot); s && s->visible && filled != m_Placements.end())
    {
        // Taken out: the piece flies back to its own start.
        s->visible = false;
        if (TSpriteStates* piece = ElementAt(filled->second))
        {
            // Drop left the position untouched when it hid the piece, so it reappears where it was
            // let go and flies from there.
            piece->visible = true;
            m_Returning.push_back(filled->second);
        }
        // Erased last, as filled is no longer valid afterwards.
        m_Placements.erase(filled);
        m_Phase = m_Returning.empty() ? kIdle : kReturning;
        return;
    }
    if (under && under->visible && IsPiece(*under))
    {
        m_Carry.Pick(Elements(), IndexOf(under), input.mouse);
        m_Phase = kCarrying;
    }
}

void COpenLockGame::Drop(TSpriteStates& piece)
{
    // The index is read before Clear gives it up; both outcomes below still need it.
    const int index = m_Carry.Carried();
    m_Carry.Clear();
    TSpriteStates* slot = ElementAt(FindSlotUnder(piece));
    // No slot under the piece and a slot already filled are treated alike. Refusing the filled one
    // keeps a slot from appearing twice in m_Placements, which IsOpened relies on when it compares
    // counts.
    if (!slot || slot->visible)
    {
        m_Returning.push_back(index);
        m_LastDropPoint = piece.position;
        m_Phase = kReturning;
        return;
    }
    PlayNamedSound(piece.user_sound1);
    slot->visible = true;
    piece.visible = false;
    m_Placements.emplace_back(IndexOf(slot), index);
    m_Phase = kIdle;
    if (!IsOpened())
        return;
    // Without a movie the game is solved within the same update; otherwise Step sets the flag when
    // the movie ends.
    if (m_OpenAnimation < 0)
    {
        m_Solved = true;
        return;
    }
    m_Phase = kOpening;
    g_AnimationManager.Restart(m_OpenAnimation);
    g_AnimationManager.Play(m_OpenAnimation, true, false, false);
}

void COpenLockGame::Fly(float dt)
{
    for (size_t k = 0; k < m_Returning.size(); ++k)
    {
        TSpriteStates* piece = ElementAt(m_Returning[k]);
        if (!piece)
        {
            m_Returning.erase(m_Returning.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
        // The turn is added per update and does not depend on dt, unlike the movement below.
        piece->angle += SpinStep(m_LastDropPoint, piece->startPosition);
        if (MovePointToward(piece->position, piece->startPosition, kFlightSpeed, dt))
            continue;
        // The first to arrive ends the round.
        PlayNamedSound(piece->user_sound2);
        // The exact start and a zero angle remove what the spin left over. The loop stops after
        // the erase because the later entries have moved down by one; they go on in the next
        // update.
        piece->position = piece->startPosition;
        piece->angle = 0.0f;
        m_Returning.erase(m_Returning.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    }
    if (m_Returning.empty())
        m_Phase = kIdle;
}

void COpenLockGame::Step(const TMiniInput& input, float dt)
{
    // While input is closed nothing advances, neither a flight nor the opening movie.
    if (!input.open)
        return;
    TSpriteStates* under = HitTestElement(input.mouse, nullptr);
    if (under && under->visible)
        SetElementCursor(under);
    SetElementCursor(ElementAt(FindSlotAt(input.mouse, kSlot)));
    if (m_Carry.IsCarrying())
    {
        // Comes after both cursor calls above, so neither of them can leave a cursor showing over
        // the carried piece.
        m_CursorIndex = -1;
        GameServices().SetCurrentCursor(-1);
    }
    switch (m_Phase)
    {
    case kIdle:
        if (input.click)
            Press(input, under);
        break;
    case kCarrying:
    {
        TSpriteStates* piece = ElementAt(m_Carry.Carried());
        if (!piece)
        {
            ForgetPlay();
            break;
        }
        m_Carry.Follow(Elements(), input.mouse);
        // The press that picked the piece up was handled in the idle phase of an earlier update,
        // so it cannot drop the piece as well. Follow runs first, so the drop is tested at the
        // current pointer.
        if (input.click)
            Drop(*piece);
        break;
    }
    case kReturning:
        Fly(dt);
        break;
    case kOpening:
        g_AnimationManager.Update(m_OpenAnimation, dt);
        // The ended flag belongs to the manager and not to one animation, so it is read straight
        // after this Update. The second test also ends the phase if the animation is not playing.
        if (g_AnimationManager.sequenceEnded || !g_AnimationManager.IsPlaying(m_OpenAnimation))
            m_Solved = true;
        break;
    default:
        m_Phase = kIdle;
        break;
    }
}

void COpenLockGame::DrawElement(int index)
{
    // The carried piece is left out here and drawn by DrawExtras instead; without this it would
    // appear twice.
    if (index != m_Carry.Carried())
        DrawChosenLook(index);
}

void COpenLockGame::DrawExtras()
{
    const engVector origin = m_Puzzle.field_data.position;
    TElementLook look;
    if (m_Carry.IsCarrying() && ChosenLook(m_Carry.Carried(), look))
        DrawLook(look);
    if (m_Phase == kOpening && m_OpenAnimation >= 0)
    {
        const engVector at = origin + m_Words.fire_position;
        g_AnimationManager.Render(m_OpenAnimation, at.x, at.y, 0.0f, nullptr, nullptr);
    }
}

void COpenLockGame::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("lock")
        .Kind("lock")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("carried", [this] { return long{m_Carry.Carried()}; })
        .Text("grab",
              [this] {
                  // The field's offset is taken out, and a dash replaces the value when nothing is
                  // carried.
                  const engVector grab = m_Carry.GrabOffset() - m_Puzzle.field_data.position;
                  return m_Carry.IsCarrying() ? ReportNumber(grab.x) + "," + ReportNumber(grab.y) : std::string("-");
              })
        .Int("flying", [this] { return static_cast<long>(m_Returning.size()); })
        .Int("filled", [this] { return static_cast<long>(m_Placements.size()); })
        .Int("slots", m_SlotCount)
        .Text("placed",
              [this] {
                  std::string out;
                  // Pairs are listed in the order they were filled: piece 9 in slot 4, then piece
                  // 7 in slot 5, reads 4:9+5:7.
                  for (const auto& [slot, piece] : m_Placements)
                  {
                      if (!out.empty())
                          out += '+';
                      out += std::to_string(slot);
                      out += ':';
                      out += std::to_string(piece);
                  }
                  return out.empty() ? std::string("-") : out;
              })
        .Rows("e", [](const TSpriteStates& e) { return e.mutex != kFixed; }, {Index(), Mutex(), Shown(), Place(), OpaqueClick()});
}

DEFINE_GAME_CREATOR(COpenLockGame)
