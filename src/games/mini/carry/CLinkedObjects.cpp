/*
 * Lets the player carry pieces onto sockets and judges the board at each drop on a socket. Step
 * switches on m_Phase: a click while idle hands a piece to m_Carry, the next click runs PutDown,
 * and a missed drop leaves the index in m_Gliding until the piece is home. FindFreeSocket serves
 * both the preview while carrying and the drop itself, so the two agree. The flag
 * accept_good_state links these steps to DrawBeneath, which draws a mark under the pieces that
 * have it set.
 */
#include "games/mini/carry/CLinkedObjects.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/carry/KeptPlaces.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kPlain = 1;
constexpr int kPickedUp = 3;

// Pieces take the button's release, found by their own pictures; hover by look with the
// cursor; input waits more than 700 ms; the hint button is set on every frame; elements drawn
// unturned, the hidden ones not.
constexpr TMiniGameRow kLinkedObjectsRow = {
    .name = "CLinkedObjects",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = kLightByGame,
    .hint = EHintStep::EveryFrame,
    .drawHidden = false,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

// Exact float equality is enough here because PutDown copies a socket's position into the piece. A
// need_position that differs from the socket's by even a fraction does not count as the same
// place.
bool SamePlace(const engVector& a, const engVector& b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

CLinkedObjects::CLinkedObjects() : CTemplateMiniGame(kLinkedObjectsRow) {}

bool CLinkedObjects::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, kSocketRole - 1, "piece");
    check.RequireRole(kSocketRole, kSocketRole, "socket");
    // Emptied first, so a repeated load keeps no indices from the earlier description.
    m_Sockets.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
        if (IsSocket(Elements()[i]))
            m_Sockets.push_back(static_cast<int>(i));
    // Without a catch radius every drop glides back.
    m_Reach = check.PositiveOr(m_Words.divide_min_lim, 0.0f, "divide_min_lim");
    // A step of 0 counts as not given and becomes 1 without going through the check.
    m_Speed = m_Words.step == 0.0f ? 1.0f : check.PositiveOr(m_Words.step, 1.0f, "step");
    m_Phase = kIdle;
    m_Carry.Clear();
    m_Gliding = -1;
    return loaded;
}

void CLinkedObjects::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kPlain);
    m_Phase = kIdle;
    m_Carry.Clear();
    m_Gliding = -1;
}

// The result can be a socket as well as a piece, which is why Step tests IsPiece before a pick-up.
int CLinkedObjects::PickByGame(const engVector& point)
{
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
        if (ElementAt(i)->mutex != 0 && HitTestElement(point, ElementAt(i)))
            return i;
    return -1;
}

// Returns the first match in description order, not the nearest. Squared lengths are compared:
// with a reach of 30, an offset of (18, 20) gives 724 < 900 and is caught, while (18, 24) gives
// exactly 900 and is not.
int CLinkedObjects::FindFreeSocket(int piece) const
{
    const TSpriteStates* p = ElementAt(piece);
    if (!p)
        return -1;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (const int s : m_Sockets)
    {
        const engVector at = elements[static_cast<size_t>(s)].position;
        const float dx = p->position.x - at.x;
        const float dy = p->position.y - at.y;
        if (m_Reach <= 0.0f || !(dx * dx + dy * dy < m_Reach * m_Reach))
            continue;
        // The piece itself is left out of the search, or one standing exactly on a socket would
        // block its own place.
        bool taken = false;
        for (size_t i = 0; i < elements.size() && !taken; ++i)
            taken = static_cast<int>(i) != piece && IsPiece(elements[i]) && SamePlace(elements[i].position, at);
        if (!taken)
            return s;
    }
    return -1;
}

// Sockets and unnumbered elements pass the test, so they cannot hold up the win; a board without
// pieces counts as home.
bool CLinkedObjects::AllPiecesHome() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    return std::all_of(elements.begin(), elements.end(),
                       [](const TSpriteStates& e) { return !IsPiece(e) || SamePlace(e.position, e.need_position); });
}

void CLinkedObjects::PutDown(const engVector& mouse)
{
    m_Carry.Drop(Elements(), mouse, [&](int index) {
        TSpriteStates& p = *ElementAt(index);
        const int socket = FindFreeSocket(index);
        p.accept_good_state = socket >= 0;
        if (socket < 0)
        {
            PlayNamedSound(p.user_sound2);
            m_Gliding = index;
            m_Phase = kGlidingBack;
            return true;
        }
        // The exact copy is what lets SamePlace recognise an occupied socket and a piece at home
        // later on.
        p.position = ElementAt(socket)->position;
        m_Phase = kIdle;
        PlayNamedSound(SamePlace(p.position, p.need_position) ? p.user_sound3 : p.user_sound1);
        m_Solved = AllPiecesHome();
        return true;
    });
}

void CLinkedObjects::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save finds a carried piece at its pick-up place and a gliding one home.
        if (TSpriteStates* carried = ElementAt(m_Carry.PutBack(Elements())))
            carried->accept_good_state = !SamePlace(carried->position, carried->startPosition);
        if (TSpriteStates* gliding = m_Phase == kGlidingBack ? ElementAt(m_Gliding) : nullptr)
            gliding->position = gliding->startPosition;
        // Both are cleared after the positions are put right, so no glide goes on from a place
        // that has already been settled.
        m_Phase = kIdle;
        m_Gliding = -1;
        return;
    }
    TSpriteStates* found = input.under;
    switch (m_Phase)
    {
    case kIdle:
        if (found && IsPiece(*found) && input.click && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
        {
            SetElementState(found, kPickedUp);
            PlayNamedSound(found->press_sound);
            // The mark goes out at the pick-up; from the next Step on, the carrying case works it
            // out afresh.
            found->accept_good_state = false;
            m_Phase = kCarrying;
        }
        break;
    case kCarrying:
    {
        TSpriteStates* piece = ElementAt(m_Carry.Carried());
        if (!piece)
        {
            m_Phase = kIdle;
            break;
        }
        // Follow has to come before FindFreeSocket, which reads the piece's position and would
        // otherwise judge the place of the frame before.
        m_Carry.Follow(Elements(), input.mouse);
        piece->accept_good_state = FindFreeSocket(m_Carry.Carried()) >= 0;
        if (input.click)
            PutDown(input.mouse);
        break;
    }
    case kGlidingBack:
    {
        TSpriteStates* piece = ElementAt(m_Gliding);
        // A false result from MovePointToward is taken as arrival; a missing piece ends the glide
        // in the same way.
        if (!piece || !MovePointToward(piece->position, piece->startPosition, m_Speed, dt))
        {
            m_Phase = kIdle;
            m_Gliding = -1;
        }
        break;
    }
    default:
        break;
    }
}

void CLinkedObjects::KeepState(TStateKeeper& keep)
{
    KeepElementPlaces(keep, *this);
    if (!keep.Reading())
        return;
    // The mark is not stored but derived again from the places just read: a piece away from its
    // description place is taken to stand on a socket.
    for (TSpriteStates& e : Elements())
        if (IsPiece(e))
            e.accept_good_state = !SamePlace(e.position, e.startPosition);
}

void CLinkedObjects::DrawBeneath()
{
    // Element positions are relative to the field, so its origin is added to each.
    const engVector origin = m_Puzzle.field_data.position;
    for (const TSpriteStates& e : Elements())
        if (e.accept_good_state && !e.statesPressSprites.empty() && e.statesPressSprites.front())
            DrawSpriteTinted(e.statesPressSprites.front(), origin.x + e.position.x, origin.y + e.position.y, 0.0f, 1.0f, 1.0f,
                             WhiteWithAlpha(std::trunc(m_Alpha)));
}

void CLinkedObjects::DrawExtras()
{
    TElementLook look;
    // look.place is used as it comes, without adding the field's origin as DrawBeneath does.
    const TSpriteStates* carried = ElementAt(m_Carry.Carried());
    if (carried && carried->visible && ChosenLook(m_Carry.Carried(), look) && look.sprite)
        DrawSpriteTinted(look.sprite, look.place.x, look.place.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(std::trunc(m_Alpha)));
}

void CLinkedObjects::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("sockets")
        .Int("phase", m_Phase)
        .Ready()
        .Int("moving", [this] { return long{Moving()}; })
        .Number("reach", m_Reach)
        .Solved()
        .RowsByIndex("p", IsPiece, {Click(), Place(), NeedPlace()})
        .RowsByIndex("s", IsSocket, {Place()});
}

DEFINE_GAME_CREATOR(CLinkedObjects)
