/*
 * Slides pictures sideways behind a clip window until each stands on its place. Loading builds
 * tables of emitters, links and moved marks that run parallel to Elements() by index, so the
 * element list must keep its order and size afterwards. Step runs three phases, idle, held and
 * solved: a hold feeds SlidePiece from the hovered button or from the pointer's move, and EndHold
 * snaps the pieces before it judges them. The solved phase then sets the solved flag on the
 * following step. Drawing shares m_Clipped, set while the clip window is open and cleared by
 * DrawExtras at the latest.
 */
#include "games/mini/drag/CShield.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "profiles/CProfileManager.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace
{
// Input opens at once and stands still under a dialog (the hint button is still set); the
// pointer finds the numbered elements, the game sets its looks and cursor itself; it draws every
// element with pictures itself, hidden or not (the clip window opens and closes in their
// turns); the step sets the solved flag; every element's position is kept.
constexpr TMiniGameRow kShieldRow = {
    .name = "CShield",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered},
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

constexpr unsigned kLookIdle = 1;
constexpr unsigned kLookLit = 2;
constexpr unsigned kLookDone = 3;
constexpr int kLookDisabled = 4;
constexpr float kButtonStep = 2.0f;
constexpr int kLastPlaced = 19;

// Hovered, grabbed and moved by its buttons: 1 to 99.
bool IsPiece(const TSpriteStates& e)
{
    return e.mutex > 0 && e.mutex < CShield::kLeftButton;
}
// Slides when pulled by a link: any piece, negative ones too.
bool IsSliding(const TSpriteStates& e)
{
    return e.mutex != 0 && e.mutex < CShield::kLeftButton;
}
// Snaps at a release and has an emitter: a nonzero "mutex" below 20.
bool Snaps(const TSpriteStates& e)
{
    return e.mutex != 0 && e.mutex <= kLastPlaced;
}
bool IsButton(const TSpriteStates& e)
{
    return e.mutex >= CShield::kLeftButton;
}
bool IsSlidingButton(const TSpriteStates& e)
{
    return e.mutex == CShield::kLeftButton || e.mutex == CShield::kRightButton;
}
bool NearItsPlace(const TSpriteStates& e)
{
    // The comparison is strict: with "min_length" 10 a piece 9.9 away counts and one exactly 10
    // away does not. A "min_length" of 0 matches nothing, not even a piece exactly on its place.
    return (e.position - e.need_position).Length() < e.min_length;
}
float PictureWidth(const TSpriteStates& e)
{
    // The first picture gives the width whatever look is shown, so the left stop does not shift
    // when a piece lights up. Without a picture the width is 0.
    return !e.statesSprites.empty() && e.statesSprites.front() ? e.statesSprites.front()->GetRegionWidth() : 0.0f;
}
} // namespace

CShield::CShield() : CTemplateMiniGame(kShieldRow) {}

bool CShield::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, kLastPlaced, "pieces with a place (mutex 1 to 19)");
    const size_t count = Elements().size();
    // Clearing before the resize gives every slot a fresh emitter on a second load; resize alone
    // would keep the old ones.
    m_Emitters.clear();
    m_Emitters.resize(count);
    for (size_t i = 0; i < count; ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (e.mutex >= 0 && e.mutex <= kLastPlaced)
            m_Emitters[i].Make(e.particle_fx);
        if (loaded && IsButton(e) && IsSlidingButton(e) && !FindPieceByMutex(e.sequence))
            GameLog("the sequence %d of button id %d names no piece (mutex 1 to 99): it slides nothing", e.sequence, e.id);
        if (loaded && e.mutex == kOpensWindow && !(e.need_position.x > 0.0f && e.need_position.y > 0.0f))
            GameLog("the clip window of id %d (need_position) has no area: what follows it is drawn unclipped", e.id);
    }
    m_Moved.assign(count, 0);
    // Links are stored as element indices, so they can be read only once the base class has filled
    // the element list.
    ReadLinks(loaded);
    ReadPoints(loaded);
    BeginPlay();
    return loaded;
}

void CShield::ReadLinks(bool speak)
{
    const size_t count = Elements().size();
    m_Links.assign(count, {});
    for (size_t i = 0; i < count; ++i)
    {
        const TSpriteStates& e = Elements()[i];
        const std::string text = StripBlanks(e.neighbors);
        size_t from = 0;
        // Splits at each bar. For "3||7" the parts are "3", an empty one that is skipped, and "7";
        // the last part sets from to size + 1, which ends the loop. Empty text is excluded up
        // front because from <= size would hold for it.
        while (from <= text.size() && !text.empty())
        {
            size_t bar = text.find('|', from);
            if (bar == std::string::npos)
                bar = text.size();
            const std::string_view part = std::string_view(text).substr(from, bar - from);
            from = bar + 1;
            if (part.empty())
                continue;
            const TEngParsedInt read = engParseInteger(part, 10, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            TSpriteStates* linked = nullptr;
            // The first element with the number wins. A part without digits matches nothing, so it
            // is reported below instead of being taken as 0.
            for (TSpriteStates& other : Elements())
                if (read.digits && other.mutex == static_cast<int>(read.value))
                {
                    linked = &other;
                    break;
                }
            // A number that belongs to a button or to an element of "mutex" 0 is refused here,
            // which keeps m_Links to elements that SlideOnce may move. Repeated or circular links
            // need no check, since m_Moved stops a second move.
            if (linked && IsSliding(*linked))
                m_Links[i].push_back(IndexOf(linked));
            else if (speak)
                GameLog("the neighbors \"%s\" of id %d: \"%.*s\" names no piece (mutex 1 to 99 or negative)",
                        e.neighbors.c_str(), e.id, static_cast<int>(part.size()), part.data());
        }
    }
}

void CShield::ReadPoints(bool speak)
{
    // Cleared first so that a description with too few points does not keep the area and limits of
    // an earlier load.
    m_ActiveArea = engRect();
    m_RightLimit = 0.0f;
    m_LeftLimit = 0.0f;
    const std::vector<engVector>& points = m_Words.points;
    if (points.size() < 2)
    {
        TLoadCheck(*this, speak).RequireLength(points.size(), 2, "points (the limits and the active area)");
        return;
    }
    // Piece positions are relative to the field while the pointer is not, so the origin is added
    // to the area but not to the limits. With origin (50, 20) and points (100, 500) and (30, 400),
    // the limits stay 100 and 500 and the area runs from 150 to 550 across and from 50 to 420
    // down.
    const engVector origin = m_Puzzle.field_data.position;
    m_RightLimit = points[0].x;
    m_LeftLimit = points[0].y;
    m_ActiveArea = engRect(origin.x + points[0].x, origin.y + points[1].x, origin.x + points[0].y, origin.y + points[1].y);
    if (speak && !(m_ActiveArea.x1 < m_ActiveArea.x2 && m_ActiveArea.y1 < m_ActiveArea.y2))
        GameLog("the active area of points (%g to %g across, %g to %g down) is empty: no piece can be grabbed",
                static_cast<double>(points[0].x), static_cast<double>(points[0].y), static_cast<double>(points[1].x),
                static_cast<double>(points[1].y));
}

void CShield::BeginPlay()
{
    m_Phase = kIdle;
    m_Dragged = -1;
    m_HoveredButton = -1;
    m_HoveredPiece = -1;
    // The first dx after this is measured from (0, 0) and may be large. It moves nothing, because
    // the phase is idle and dx is read only while held, when m_LastMouse already holds the pointer
    // of an earlier step.
    m_LastMouse = engVector();
    m_Clipped = false;
}

void CShield::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kLookIdle);
    BeginPlay();
}

const std::vector<int>& CShield::LinksOf(int index) const
{
    static const std::vector<int> kNone;
    return index >= 0 && static_cast<size_t>(index) < m_Links.size() ? m_Links[static_cast<size_t>(index)] : kNone;
}

TSpriteStates* CShield::FindPieceByMutex(int mutex)
{
    return mutex > 0 && mutex < kLeftButton ? FindElementByMutex(mutex) : nullptr;
}

bool CShield::InActiveArea(const engVector& point) const
{
    return m_ActiveArea.ContainsPoint(point.x, point.y);
}

void CShield::ShowPlace(TSpriteStates& piece)
{
    // Hovering and dragging come through here, so a piece can show look 3 before it is snapped;
    // its position changes onto the place only in SnapPieces.
    SetElementState(&piece, NearItsPlace(piece) && piece.statesSprites.size() >= 4 ? kLookDone : kLookIdle);
}

bool CShield::SlidePiece(ESlide direction, float amount, TSpriteStates* piece)
{
    if (!piece || IndexOf(piece) < 0)
        return false;
    // One call is one slide: the marks are cleared here and then shared by the whole recursion.
    // Calling SlideOnce directly would leave pieces marked by the previous slide standing still.
    m_Moved.assign(Elements().size(), 0);
    return SlideOnce(direction, amount, *piece);
}

bool CShield::SlideOnce(ESlide direction, float amount, TSpriteStates& piece)
{
    if (piece.statesSprites.empty())
        return false;
    const size_t index = static_cast<size_t>(IndexOf(&piece));
    // Marked before the limit test and before the links are followed, so a ring such as A to B to
    // A ends, and a piece that stopped on a limit is not tried again by another link.
    m_Moved[index] = 1;
    // The right limit is normally the smaller number, as it is also the left edge of the active
    // area. With limits 100 and 500 and a picture 700 wide, position.x runs from -200 (right end
    // at 500) to 100, so the picture keeps covering the window.
    const float w = PictureWidth(piece);
    if (direction == ESlide::Right)
    {
        const float x = piece.position.x + amount;
        // Looks one amount beyond the new x and jumps to the limit early. With limit 100 and
        // amount 2, a piece at 96 moves to 98; from 98 the test is 100 < 102, so it is put on 100
        // and reported as stopped.
        if (m_RightLimit < x + amount)
        {
            piece.position.x = m_RightLimit;
            return false;
        }
        piece.position.x = x;
    }
    else if (direction == ESlide::Left)
    {
        const float x = piece.position.x - amount;
        if (m_LeftLimit > w + x - amount)
        {
            // Returning here skips the links: the piece still covers the short rest of the way to
            // the limit, but the pieces it pulls stay where they are in this slide.
            piece.position.x = m_LeftLimit - w;
            return false;
        }
        piece.position.x = x;
    }
    else
        return false;
    PlayNamedSoundUnlessPlaying(piece.user_sound2);
    // The turn is relative to this piece's own direction, so it adds up along a chain: if A and B
    // both have the flag, A going right sends B left and C right again.
    const ESlide linked = piece.accept_good_state ? (direction == ESlide::Right ? ESlide::Left : ESlide::Right) : direction;
    for (const int other : m_Links[index])
        if (!m_Moved[static_cast<size_t>(other)])
            SlideOnce(linked, amount, Elements()[static_cast<size_t>(other)]);
    return true;
}

bool CShield::CheckPieces() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
    {
        if (e.mutex == 0 || e.mutex >= kLeftButton)
            continue;
        // Exact comparison of floats works because SnapPieces copies "need_position" into the
        // position; a piece that is merely near fails. With no pieces at all the loop falls
        // through to true, and EndHold asks HasPlayableLoad before it relies on the answer.
        if (e.mutex < 0 || e.mutex > kLastPlaced || e.position.x != e.need_position.x || e.position.y != e.need_position.y)
            return false;
    }
    return true;
}

void CShield::SnapPieces()
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!Snaps(e))
            continue;
        if (NearItsPlace(e))
        {
            e.position = e.need_position;
            // "particle_fx_delta" is taken from the field's origin, not from the piece, so the
            // effect's spot does not depend on where the piece was let go.
            m_Emitters[i].Place(origin + e.particle_fx_delta, false);
            m_Emitters[i].Start();
            SetElementState(&e, kLookDone);
        }
        else
            SetElementState(&e, kLookIdle);
    }
}

void CShield::EndHold()
{
    // Snapping has to come first, since CheckPieces accepts only exact positions. This runs after
    // any hold, including one that began on a button.
    SnapPieces();
    m_Phase = HasPlayableLoad() && CheckPieces() ? kSolvedPhase : kIdle;
    m_HoveredButton = -1;
    m_Dragged = -1;
}

void CShield::Step(const TMiniInput& input, float dt)
{
    // A restored save that was written solved stays solved.
    if (m_Solved)
        m_Phase = kSolvedPhase;
    const engVector m = input.mouse;
    const float dx = m.x - m_LastMouse.x;
    TSpriteStates* s = input.under;
    const bool inArea = InActiveArea(m);

    if (s && (IsButton(*s) || (IsPiece(*s) && inArea)))
        SetElementCursor(s);

    // Runs before the new button is lit, so moving straight from one button to another puts out
    // the old one first. A disabled button keeps its look.
    if (TSpriteStates* button = ElementAt(m_HoveredButton); button && button != s)
    {
        if (button->currentState != kLookDisabled)
            SetElementState(button, kLookIdle);
        m_HoveredButton = -1;
    }
    // This sets look 2 again on every step, even while the button is pressed; the held phase below
    // then sets look 3, so the pressed look depends on this order.
    if (s && IsButton(*s) && s->currentState != kLookDisabled)
    {
        m_HoveredButton = input.underIndex;
        SetElementState(s, kLookLit);
    }

    switch (m_Phase)
    {
    case kIdle: {
        TSpriteStates* hovered = ElementAt(m_HoveredPiece);
        // Hover looks for pieces change only while idle. During a hold m_HoveredPiece keeps its
        // value, and the first idle step afterwards puts it right.
        if (s && IsPiece(*s) && inArea)
        {
            if (hovered && hovered != s)
                ShowPlace(*hovered);
            m_HoveredPiece = input.underIndex;
            SetElementState(s, kLookLit);
        }
        else if (hovered)
        {
            ShowPlace(*hovered);
            m_HoveredPiece = -1;
        }
        // A press on a piece outside the active area, or on a button, also starts a hold and plays
        // its sound, but leaves m_Dragged at -1. Such a hold slides something only while a button
        // is hovered.
        if (s && s->currentState != kLookDisabled && input.click)
        {
            if (IsPiece(*s) && inArea)
            {
                m_Dragged = input.underIndex;
                SetElementState(s, kLookLit);
            }
            PlayNamedSound(s->user_sound1);
            m_Phase = kHeld;
            // A press let go within the same frame ends its hold at once, so that nothing stays
            // grabbed with the button up.
            if (!input.held)
                EndHold();
        }
        break;
    }
    case kHeld:
        if (input.held)
        {
            TSpriteStates* button = ElementAt(m_HoveredButton);
            TSpriteStates* piece = nullptr;
            ESlide direction = ESlide::None;
            float amount = kButtonStep;
            // The hovered button is looked up on each step and takes precedence over the grabbed
            // piece. Dragging onto a button therefore moves that button's piece, and leaving it
            // resumes the drag, as m_Dragged is kept until the release.
            if (button)
            {
                piece = FindPieceByMutex(button->sequence);
                direction = button->mutex == kLeftButton    ? ESlide::Left
                            : button->mutex == kRightButton ? ESlide::Right
                                                            : ESlide::None;
            }
            else
            {
                piece = ElementAt(m_Dragged);
                amount = std::fabs(dx);
                direction = dx >= 0.0f ? ESlide::Right : ESlide::Left;
            }
            if (piece)
            {
                SlidePiece(direction, amount, piece);
                if (button && button->currentState != kLookDisabled)
                    SetElementState(button, kLookDone);
                ShowPlace(*piece);
            }
        }
        // Up: released now, or while a dialog held the game.
        if (input.release || !input.held)
            EndHold();
        break;
    case kSolvedPhase:
        // The win is heard once.
        if (!std::exchange(m_Solved, true))
            PlayNamedSound(m_Words.sound_win);
        break;
    }
    // Updated in every phase, so a drag starts from the pointer's place on the step before and
    // does not jump.
    m_LastMouse = m;
    for (TOwnedEmitter& emitter : m_Emitters)
        emitter.Advance(dt);
}

void CShield::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        engVector place = e.position;
        if (item.Point(place, "position") && keep.Reading())
        {
            // Both positions are written so that the drawn place agrees with the restored one. The
            // board is not judged here; that waits for the next release.
            e.position = place;
            e.drawPosition = place;
            if (place == e.need_position)
                SetElementState(&e, kLookDone);
        }
    });
}

void CShield::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    // The window opens before this element's own picture is drawn, and the closing one resets it
    // before its own, so the opener is clipped and the closer is not. The order of the elements
    // decides which pieces lie inside.
    if (e->mutex == kOpensWindow && g_ProfileManager.GetCurrentProfile() && e->need_position.x > 0.0f &&
        e->need_position.y > 0.0f)
    {
        const engVector corner = m_Puzzle.field_data.position + e->position;
        ClipToMiniGameField(corner.x, corner.y, e->need_position.x, e->need_position.y);
        m_Clipped = true;
    }
    else if (e->mutex == kClosesWindow && m_Clipped)
    {
        ResetClipToWindow();
        m_Clipped = false;
    }
    DrawChosenLook(index);
}

void CShield::DrawExtras()
{
    // Emitters are drawn before the reset, so a window left open by the elements clips the
    // particles too.
    for (const TOwnedEmitter& emitter : m_Emitters)
        emitter.Draw(m_Alpha);
    if (m_Clipped)
    {
        ResetClipToWindow();
        m_Clipped = false;
    }
}

void CShield::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("sliding")
        .Kind("sliding")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("dragged", m_Dragged)
        .Int("button", m_HoveredButton)
        .Text("limits", [this] { return ReportNumber(m_RightLimit) + "," + ReportNumber(m_LeftLimit); })
        .Text("area",
              [this] {
                  return ReportNumber(m_ActiveArea.x1) + "," + ReportNumber(m_ActiveArea.y1) + "," +
                         ReportNumber(m_ActiveArea.x2) + "," + ReportNumber(m_ActiveArea.y2);
              })
        .Rows("p", IsSliding,
              {Index(), Mutex(), Place(), NeedPlace(), Click(),
               Of([](int, const TSpriteStates& e) { return ReportNumber(PictureWidth(e)); }),
               Field(&TSpriteStates::min_length), Look(),
               Of([this](int index, const TSpriteStates&) {
                   std::string links;
                   for (const int other : LinksOf(index))
                   {
                       if (!links.empty())
                           links += '+';
                       links += std::to_string(other);
                   }
                   return links.empty() ? std::string("-") : links;
               })},
              "pieces")
        .Rows("b", IsSlidingButton, {Index(), Mutex(), Field(&TSpriteStates::sequence), Click()}, "buttons");
}

DEFINE_GAME_CREATOR(CShield)
