/*
 * Guides pieces over the opaque pixels of a way picture and judges where they stand. Step takes a
 * piece when idle, calls Glide while the button is held, and on a release with nothing carried
 * asks CheckLayout whether to enter the won phase, where RunWin plays the effect and sets the
 * solved flag. Places are relative to the field, so its position is added before a hit test and
 * taken off the pointer. The slots' accept_good_state flags are shared state: a pick frees a slot,
 * a landing occupies it.
 */
#include "games/mini/drag/CSpriteOnTheWay.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>

namespace
{
// Input waits until 700 ms of play have passed and stands still under a dialog, hint button
// included; the pointer finds the shown numbered elements, lights them by look and the cursor
// follows; the game orders the drawing; an empty list is written and never read.
constexpr TMiniGameRow kSpriteOnTheWayRow = {
    .name = "CSpriteOnTheWay",
    .delay = kOpenAtInputDelay,
    .pointer = kLightShown,
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

constexpr int kWayLookIdle = 1;
constexpr int kWayLookHeld = 3;
constexpr int kWayLookRight = 4;
constexpr float kWaySlide = 1.3f;

bool IsWayPiece(const TSpriteStates& e)
{
    return e.mutex == CSpriteOnTheWay::kPiece;
}

bool IsWaySlot(const TSpriteStates& e)
{
    return e.mutex == CSpriteOnTheWay::kSlot;
}
} // namespace

CSpriteOnTheWay::CSpriteOnTheWay() : CTemplateMiniGame(kSpriteOnTheWayRow) {}

bool CSpriteOnTheWay::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Way = check.RequireId(kWayId, "way");
    m_Line = m_Words.type_no_demo ? -1 : check.RequireId(kLineId, "dividing line");
    check.RequireRole(kPiece, kPiece, "pieces (mutex 100)");
    if (m_Words.type_no_demo)
        check.RequireRole(kSlot, kSlot, "slots (mutex 200)");
    // A speed of 0 would hold every piece still, and a negative one would turn the step in Glide
    // round and drive the piece away from the pointer.
    m_Words.divide_min_lim = check.PositiveOr(m_Words.divide_min_lim, kFallbackSpeed, "divide_min_lim (the glide speed)");
    // As Reset shows them.
    for (TSpriteStates& e : Elements())
        if (e.statesSprites.size() >= 2)
            SetElementState(&e, kWayLookIdle);
    // The verdict is dropped here and in ResetPlay: a layout that is right from the start is still
    // won only after a piece was taken, has settled and the button was released.
    CheckLayout();
    m_WinEffect.Free();
    BeginPlay();
    return loaded;
}

void CSpriteOnTheWay::BeginPlay()
{
    m_Phase = kIdle;
    m_Carry.Clear();
    m_LeftSlots = false;
    m_EffectMade = false;
}

void CSpriteOnTheWay::ResetPlay()
{
    // The start layout brings the slots' free flags back with the pieces.
    CTemplateMiniGame::ResetPlay();
    CheckLayout();
    m_WinEffect.Free();
    BeginPlay();
}

bool CSpriteOnTheWay::IsNear(const engVector& a, const engVector& b) const
{
    return std::fabs(a.x - b.x) < m_Words.divide_max_lim && std::fabs(a.y - b.y) < m_Words.divide_max_lim;
}

int CSpriteOnTheWay::FindSlotUnder(const TSpriteStates& piece)
{
    const engVector place = piece.position + m_Puzzle.field_data.position;
    const int count = static_cast<int>(Elements().size());
    for (int i = 0; i < count; ++i)
    {
        TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        if (IsWaySlot(e) && HitTestElement(place, &e))
            return i;
    }
    return -1;
}

bool CSpriteOnTheWay::IsOnWay(const engVector& place)
{
    // Without a way the template's search of every element stands in for it.
    return HitTestElement(place + m_Puzzle.field_data.position, ElementAt(m_Way)) != nullptr;
}

bool CSpriteOnTheWay::CheckLayout()
{
    if (m_Words.type_no_demo)
    {
        for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        {
            if (!IsWayPiece(e))
                continue;
            const TSpriteStates* slot = ElementAt(FindSlotUnder(e));
            if (!slot || slot->paint != e.paint)
                return false;
        }
        return true;
    }
    const TSpriteStates* line = ElementAt(m_Line);
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (!IsWayPiece(e))
            continue;
        // Screen y grows downward, so a line with the larger y lies below the piece. With the line
        // at y 300 and a need_position y of 1, a piece at 250 is right and one at 350 is wrong;
        // exactly 300 is wrong for either side. Without a line no piece is right.
        const bool right = line && (e.need_position.y != 0.0f ? line->position.y > e.position.y
                                                                : line->position.y < e.position.y);
        SetElementState(&e, right ? kWayLookRight : kWayLookIdle);
        // No early return: the remaining pieces need their looks even after one has failed.
        all = all && right;
    }
    return all;
}

void CSpriteOnTheWay::Glide(TSpriteStates& piece, const engVector& mouse, float dt)
{
    const engVector at = piece.position;
    if (IsNear(at, mouse))
        return;
    // u points from the pointer to the piece, hence the minus signs below. With the piece at (100,
    // 100) and the pointer at (130, 140), length is 50 and u is (-0.6, -0.8); at 200 px/s and 0.05
    // s, s is 10 and the step leads to (106, 108).
    engVector u = at - mouse;
    const float length = u.Length();
    u = length > 0.0f ? u / length : engVector();
    piece.need_position2 = at;
    // A step never passes the pointer (a long frame would swing it about the pointer).
    const float s = std::min(m_Words.divide_min_lim * dt, length);
    engVector next = at - u * s;
    if (!IsOnWay(next))
    {
        next = engVector(at.x - kWaySlide * u.x * s, at.y);
        // An x step ending within the limit of the pointer's x gives way to y. With the pointer
        // straight below, u.x is 0 and the x step would stay on the way without moving, so y would
        // not be tried.
        if (!IsOnWay(next) || std::fabs(mouse.x - next.x) < m_Words.divide_max_lim)
        {
            next = engVector(at.x, at.y - kWaySlide * u.y * s);
            if (!IsOnWay(next) || std::fabs(mouse.y - next.y) < m_Words.divide_max_lim)
                return;
        }
    }
    piece.position = next;
    TSpriteStates* slot = ElementAt(FindSlotUnder(piece));
    if (!slot)
    {
        // Only from here on can a free slot catch the piece; otherwise the slot it was just lifted
        // from, free since the pick, would take it back at the first step.
        m_LeftSlots = true;
        return;
    }
    if (!slot->accept_good_state)
        piece.position = piece.need_position2;
    else if (m_LeftSlots)
    {
        m_LeftSlots = false;
        slot->accept_good_state = false;
        piece.position = slot->position;
        SetElementState(&piece, kWayLookIdle);
        // Lets go while the button is still down; Step then waits in kGuiding for the release
        // before it judges.
        m_Carry.Clear();
    }
}

void CSpriteOnTheWay::RunWin(float dt)
{
    if (!m_EffectMade)
    {
        // Set before Make, so that a Make that fails is not tried again on every update.
        m_EffectMade = true;
        if (m_WinEffect.Make(m_Words.fire_anim))
            m_WinEffect.StartAt(m_Words.fire_position);
    }
    m_WinEffect.Advance(dt);
    PlayNamedSoundUnlessPlaying(m_Words.sound_win);
    if (!m_WinEffect.IsActive())
        m_Solved = true;
}

void CSpriteOnTheWay::Step(const TMiniInput& input, float dt)
{
    if (!input.open)
        return;
    const engVector mouse = input.mouse - m_Puzzle.field_data.position;
    switch (m_Phase)
    {
    case kIdle:
        if (input.held && input.under && IsWayPiece(*input.under) && !m_Carry.IsCarrying())
        {
            TSpriteStates& piece = *input.under;
            m_Carry.Pick(Elements(), input.underIndex, input.mouse);
            SetElementState(&piece, kWayLookHeld);
            // A piece standing on no slot frees none.
            if (TSpriteStates* slot = ElementAt(FindSlotUnder(piece)))
                slot->accept_good_state = true;
            m_LeftSlots = false;
            m_Phase = kGuiding;
        }
        break;
    case kGuiding:
        // Two cases do nothing: button up with a piece still carried, which glides on at the next
        // press wherever the pointer is, and button down after the piece has settled.
        if (input.held && m_Carry.IsCarrying())
        {
            if (TSpriteStates* piece = ElementAt(m_Carry.Carried()))
                Glide(*piece, mouse, dt);
        }
        else if (!input.held && !m_Carry.IsCarrying())
            m_Phase = CheckLayout() ? kWon : kIdle;
        break;
    case kWon:
        RunWin(dt);
        break;
    default:
        break;
    }
}

bool CSpriteOnTheWay::DrawOrder(std::vector<int>& order)
{
    const int count = static_cast<int>(Elements().size());
    if (m_Words.type_no_demo)
    {
        std::vector<int> pieces;
        for (int i = 0; i < count; ++i)
            (IsWayPiece(Elements()[static_cast<size_t>(i)]) ? pieces : order).push_back(i);
        // Compared as integers: pieces whose y converts to the same number keep their list order,
        // which the stable sort guarantees. A lower piece is drawn over a higher one.
        std::stable_sort(pieces.begin(), pieces.end(), [this](int a, int b) {
            return SaturateCast<int>(Elements()[static_cast<size_t>(a)].position.y) <
                   SaturateCast<int>(Elements()[static_cast<size_t>(b)].position.y);
        });
        order.insert(order.end(), pieces.begin(), pieces.end());
        return true;
    }
    const int held = m_Carry.Carried();
    for (int i = 0; i < count; ++i)
        if (i != held)
            order.push_back(i);
    if (held >= 0 && held < count)
        order.push_back(held);
    return true;
}

void CSpriteOnTheWay::DrawExtras()
{
    if (m_WinEffect.IsActive())
        m_WinEffect.Draw(m_Alpha);
}

// A piece's side goes out as 1 for a need_position y other than 0, the same test CheckLayout
// makes.
void CSpriteOnTheWay::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("way")
        .Kind("way")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("held", [this] { return long{m_Carry.Carried()}; })
        .Flag("left", m_LeftSlots)
        .Flag("bykind", m_Words.type_no_demo)
        .Number("near", m_Words.divide_max_lim)
        .Rows("p", IsWayPiece,
              {Index(), Click(), Place(), Field(&TSpriteStates::paint),
               Of([](int, const TSpriteStates& e) { return std::string(e.need_position.y != 0.0f ? "1" : "0"); }), Look()},
              "pieces")
        .Rows("t", IsWaySlot, {Index(), Place(), Field(&TSpriteStates::paint), Field(&TSpriteStates::accept_good_state)},
              "slots")
        .Rows("w", [this](const TSpriteStates& e) { return IndexOf(&e) == m_Way; }, {Place(), Points()}, "ways");
}

DEFINE_GAME_CREATOR(CSpriteOnTheWay)
