/*
 * Runs a board where one press picks a coloured piece up and the next puts it on a slot. Loading
 * reads the slots out of the carrier elements, and AutoPlace then seats the pieces on them. Each
 * frame Step settles the hover, moves the held piece through Carry and only then handles the
 * press. m_Carry names the held piece, and a slot's occupant is the element index of the piece
 * that belongs to it, even while that piece is in the hand. A landing leads to CheckWin, and the
 * win effect has to run out before the game counts as solved.
 */
#include "games/mini/drag/CColorWeb.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/KeyValuePieces.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <climits>
#include <cmath>
#include <string>

namespace
{
// The numbers are states for SetElementState, and the carried one is also used as an index into
// statesSprites.
constexpr int kWebResting = 1;
constexpr int kWebOver = 2;
constexpr int kWebCarried = 3;
constexpr int kCarrierPlain = 1;
constexpr int kCarrierLit = 2;
// 3330 px/s.
constexpr float kWebFlyBackSpeed = 10.0f;
constexpr float kWebFarthest = 100000000.0f;

// The button's press; the game finds and lights its pieces itself; nothing under a dialog, the
// hint button included; every element drawn unturned, hidden or not, the held piece last; every
// element's place kept.
constexpr TMiniGameRow kColorWebRow = {
    .name = "CColorWeb",
    .edge = EClickEdge::Press,
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

engVector SpriteSize(const CSprite* sprite)
{
    return engVector(sprite->GetRegionWidth(), sprite->GetRegionHeight());
}

engVector SpriteAnchor(const CSprite* sprite)
{
    float hx = 0.0f, hy = 0.0f;
    sprite->GetAnchor(hx, hy);
    return engVector(hx, hy);
}

// A slot coordinate: its leading integer; nothing when the value starts with no digit.
bool ReadSlotNumber(const std::string& value, float& into)
{
    const TEngParsedInt parsed = engParseInteger(value, 10, INT_MIN, INT_MAX);
    if (!parsed.digits)
        return false;
    into = static_cast<float>(parsed.value);
    return true;
}
} // namespace

CColorWeb::CColorWeb() : CTemplateMiniGame(kColorWebRow) {}

bool CColorWeb::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(0, 4, "pieces (mutex 0 to 4)");
    check.RequireRole(kCarrier, kCarrier, "carriers (mutex 10)");
    // Made by the first load and kept by later ones.
    if (!m_Win.Has())
        m_Win.Make(m_Words.accept_particle);
    m_Action = kPlaying;
    m_Hovered = -1;
    m_FromSlot = -1;
    m_LitCarrier = -1;
    m_Carry.Clear();
    m_Slots.clear();
    if (loaded)
        ReadSlots();
    check.RequireLength(m_Slots.size(), 1, "slots (the carriers' Animations)");
    // The slots must have been read by now; with none, the pieces stay where the layout has them.
    AutoPlace();
    return loaded;
}

// Turns the strings of each carrier into slots, in list order, and keeps the carrier's index so
// that its look can be lit later. With the field origin at (10, 20), "id=2|x=140|y=96" becomes
// colour 2 at (150, 116).
void CColorWeb::ReadSlots()
{
    const engVector origin = m_Puzzle.field_data.position;
    for (size_t c = 0; c < Elements().size(); ++c)
    {
        const TSpriteStates& carrier = Elements()[c];
        if (carrier.mutex != kCarrier)
            continue;
        for (const std::string& text : carrier.Animations)
        {
            TSlot slot;
            slot.carrier = static_cast<int>(c);
            bool hasX = false, hasY = false, badId = false;
            ReadKeyValuePieces(text, "|",
                               {{"id=", [&](const std::string& v) {
                                     float id = -1.0f;
                                     badId = !ReadSlotNumber(v, id);
                                     // -1 is no piece's mutex, so the slot can be used, but a
                                     // piece sitting on it holds the win back.
                                     slot.id = badId ? -1 : SaturateCast<int>(id);
                                 }},
                                {"x=", [&](const std::string& v) { hasX = ReadSlotNumber(v, slot.at.x); }},
                                {"y=", [&](const std::string& v) { hasY = ReadSlotNumber(v, slot.at.y); }}});
            if (badId)
                GameLog("carrier %d: the slot \"%s\" has no number after id=; it takes no colour", carrier.id, text.c_str());
            if (!hasX || !hasY)
            {
                GameLog("carrier %d: the slot \"%s\" has no number after %s; left out", carrier.id, text.c_str(),
                        hasX ? "y=" : "x=");
                continue;
            }
            // From the field's frame to design coordinates, in which the distance and pixel tests
            // work; PlaceCentredOn takes the origin off again.
            slot.at += origin;
            m_Slots.push_back(slot);
        }
    }
}

void CColorWeb::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_Win.Stop(true);
    m_Action = kPlaying;
    m_Hovered = -1;
    m_FromSlot = -1;
    m_LitCarrier = -1;
    m_Carry.Clear();
    // The slots themselves stay as the load read them. Their occupants must go before the seating,
    // as AutoPlace passes over a taken slot.
    for (TSlot& slot : m_Slots)
        slot.occupant = -1;
    AutoPlace();
}

engVector CColorWeb::PlaceCentredOn(const CSprite* sprite, const engVector& point) const
{
    // Undoes the drawing rule, in which the picture's corner is origin + position - anchor. For
    // the point (150, 116), origin (10, 20) and a 40 by 40 picture anchored at (20, 20) the
    // position is (140, 96): the corner is then (130, 96) and the centre the point again.
    return point - m_Puzzle.field_data.position - SpriteSize(sprite) / 2.0f + SpriteAnchor(sprite);
}

// Seats the pieces one after another in list order, so an earlier piece can take a slot that lies
// nearer to a later one. A piece already centred on a slot measures a distance of about 0 to it
// and goes back there, which is how a restored board finds its seats again.
void CColorWeb::AutoPlace()
{
    const engVector origin = m_Puzzle.field_data.position;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& piece = Elements()[i];
        if (!IsPiece(piece) || piece.statesSprites.size() < 2 || !piece.statesSprites[1])
            continue;
        // Measured by the resting look and not by the one shown at the front, so the seat doesn't
        // depend on the look of the moment.
        const CSprite* resting = piece.statesSprites[1];
        const engVector centre = origin + piece.position + SpriteSize(resting) / 2.0f - SpriteAnchor(resting);
        int best = -1;
        float nearest = kWebFarthest;
        for (size_t k = 0; k < m_Slots.size(); ++k)
        {
            if (m_Slots[k].occupant >= 0)
                continue;
            const float d = (m_Slots[k].at - centre).Length();
            // On a tie the slot read first wins.
            if (d < nearest)
            {
                nearest = d;
                best = static_cast<int>(k);
            }
        }
        // With more pieces than slots, those left over keep their place and occupy nothing;
        // CheckWin doesn't look at them.
        if (best < 0)
            continue;
        TSlot& slot = m_Slots[static_cast<size_t>(best)];
        // In this game the flag means that the piece isn't flying back: Carry lets a held piece
        // follow the pointer while it is set, and PressWhileHolding clears it to start the flight.
        piece.accept_good_state = true;
        SetElementState(&piece, kWebResting);
        piece.position = PlaceCentredOn(resting, slot.at);
        slot.occupant = static_cast<int>(i);
    }
}

// Step asks this only while nothing is held, so the held piece never hides the one below it.
int CColorWeb::FindPieceAt(const engVector& point)
{
    const engVector origin = m_Puzzle.field_data.position;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (!IsPiece(e) || e.statesSprites.empty() || !e.statesSprites.front())
            continue;
        const CSprite* drawn = e.statesSprites.front();
        if (IsSpriteRegionPixelOpaque(drawn, point - (e.position + origin - SpriteAnchor(drawn))))
            return static_cast<int>(i);
    }
    return -1;
}

// A slot is a mere point, so the held picture is tested against it: first a whole-pixel box, then
// the picture's opaque pixels. The pointer itself plays no part.
int CColorWeb::FindSlotAt(const CSprite* sprite)
{
    const TSpriteStates* held = ElementAt(m_Carry.Carried());
    if (!held || !sprite)
        return -1;
    const engVector corner = m_Puzzle.field_data.position + held->position - SpriteAnchor(sprite);
    const engVector size = SpriteSize(sprite);
    const int left = SaturateCast<int>(corner.x), top = SaturateCast<int>(corner.y);
    const int right = SaturateCast<int>(corner.x + size.x), bottom = SaturateCast<int>(corner.y + size.y);
    const engVector centre = corner + size / 2.0f;
    int best = -1;
    float nearest = 0.0f;
    for (size_t k = 0; k < m_Slots.size(); ++k)
    {
        const TSlot& slot = m_Slots[k];
        const int x = SaturateCast<int>(slot.at.x), y = SaturateCast<int>(slot.at.y);
        // The left and top edges count as inside, the right and bottom ones don't: a corner at x
        // 130 and a width of 40 take 130 to 169. The slot the held piece came from still names it
        // as occupant, so it is no target either; a press above it starts the flight back.
        if (slot.occupant >= 0 || x < left || x >= right || y < top || y >= bottom)
            continue;
        if (!IsSpriteRegionPixelOpaque(sprite, slot.at - corner))
            continue;
        const float d = (slot.at - centre).Length();
        if (best < 0 || d < nearest)
        {
            best = static_cast<int>(k);
            nearest = d;
        }
    }
    return best;
}

// Gives -1 for a piece without a slot; a landing then has no old slot to free.
int CColorWeb::SlotOf(int piece) const
{
    for (size_t k = 0; k < m_Slots.size(); ++k)
        if (m_Slots[k].occupant == piece)
            return static_cast<int>(k);
    return -1;
}

void CColorWeb::LightCarrier(int carrier)
{
    // Keeps the looks from being set anew on each frame while the piece hangs over the same
    // carrier. A carrier of -1 puts the light out.
    if (m_LitCarrier == carrier)
        return;
    SetElementState(ElementAt(m_LitCarrier), kCarrierPlain);
    m_LitCarrier = carrier;
    SetElementState(ElementAt(m_LitCarrier), kCarrierLit);
}

// Empty slots don't count: with slots for colours 2 and 3, a piece of colour 2 on the first and
// nothing on the second is a win.
void CColorWeb::CheckWin()
{
    for (const TSlot& slot : m_Slots)
    {
        const TSpriteStates* occupant = ElementAt(slot.occupant);
        if (occupant && occupant->mutex != slot.id)
            return;
    }
    StartWinEffect();
}

void CColorWeb::StartWinEffect()
{
    m_Action = kWinEffect;
    m_Win.StartAt(m_Words.arroy_pos);
}

bool CColorWeb::ShowSolved()
{
    // m_Solved isn't set here; Step sets it when the effect has run out, just as after a win by
    // play.
    StartWinEffect();
    return false;
}

// Ends a carry after a landing, a finished flight or a save. The flag is raised again so that the
// next piece picked up follows the pointer. Occupants are left alone: after a flight back the old
// slot still names the piece.
void CColorWeb::LetGo(TSpriteStates& piece)
{
    piece.accept_good_state = true;
    SetElementState(&piece, kWebResting);
    m_Carry.Clear();
    m_FromSlot = -1;
    LightCarrier(-1);
}

void CColorWeb::Carry(TSpriteStates& piece, const TMiniInput& input, float dt)
{
    // A piece without a carried look is carried by the look it shows.
    const CSprite* shape = piece.statesSprites.size() > kWebCarried ? piece.statesSprites[kWebCarried] : nullptr;
    if (!shape && !piece.statesSprites.empty())
        shape = piece.statesSprites.front();
    if (!shape)
        return;
    // Looked up where the last frame left the piece, before this frame's move, so the light trails
    // the picture by one frame.
    const int s = FindSlotAt(shape);
    LightCarrier(s >= 0 ? m_Slots[static_cast<size_t>(s)].carrier : -1);
    // MovePointToward gives false once the piece has arrived, and that ends the carry.
    if (piece.accept_good_state)
        m_Carry.Follow(Elements(), PlaceCentredOn(shape, input.mouse));
    else if (!MovePointToward(piece.position, m_Carry.PickUpPlace(), kWebFlyBackSpeed, dt))
        LetGo(piece);
}

// Over a free slot the piece lands at once. Elsewhere only the flight begins: the piece stays held
// until Carry has brought it home, so no other can be picked up meanwhile.
void CColorWeb::PressWhileHolding(TSpriteStates& piece)
{
    const int s = piece.statesSprites.empty() ? -1 : FindSlotAt(piece.statesSprites.front());
    LightCarrier(-1);
    if (s < 0)
    {
        piece.accept_good_state = false;
        PlayNamedSound(m_Words.cursor);
        return;
    }
    TSlot& slot = m_Slots[static_cast<size_t>(s)];
    // Read before LetGo, which clears the carry.
    const int index = m_Carry.Carried();
    // Freed only now that a new slot is certain. Freed at the pick-up, it would count as empty
    // when the piece flies back to it.
    if (m_FromSlot >= 0)
        m_Slots[static_cast<size_t>(m_FromSlot)].occupant = -1;
    m_Carry.Drop(Elements(), piece.position + m_Carry.GrabOffset(), [&](int) {
        // The resting look comes first, because the centring below measures the look shown, and
        // the carried picture may have another size.
        SetElementState(&piece, kWebResting);
        if (!piece.statesSprites.empty() && piece.statesSprites.front())
            piece.position = PlaceCentredOn(piece.statesSprites.front(), slot.at);
        return true;
    });
    // Written before CheckWin, which judges the board by the occupants.
    slot.occupant = index;
    PlayNamedSound(piece.user_sound2);
    LetGo(piece);
    CheckWin();
}

void CColorWeb::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save finds the held piece at its pick-up place and the win effect played out.
        if (TSpriteStates* piece = ElementAt(m_Carry.PutBack(Elements())))
            LetGo(*piece);
        if (m_Action == kWinEffect)
        {
            m_Win.Advance(dt);
            // Once true it stays true, however many finishing steps follow.
            m_Solved = m_Solved || !m_Win.IsActive();
        }
        return;
    }
    if (!input.open)
        return;
    // From the start of the effect no press or hover counts any more; each step only drives the
    // effect on.
    if (m_Action == kWinEffect)
    {
        m_Win.Advance(dt);
        if (!m_Win.IsActive())
            m_Solved = true;
        return;
    }
    // Stays -1 while a piece is held, so no other piece lights up under it.
    int q = -1;
    if (!m_Carry.IsCarrying())
    {
        q = FindPieceAt(input.mouse);
        if (TSpriteStates* e = ElementAt(q); e && e->currentState <= kWebOver)
        {
            SetElementCursor(e);
            SetElementState(e, kWebOver);
        }
    }
    // The held piece keeps its carried look.
    if (m_Hovered != q && m_Hovered != m_Carry.Carried())
        SetElementState(ElementAt(m_Hovered), kWebResting);
    m_Hovered = q;
    if (TSpriteStates* held = ElementAt(m_Carry.Carried()))
        Carry(*held, input, dt);
    if (!input.click)
        return;
    // Asked again because Carry may just have ended the flight; q is then -1 and the press picks
    // nothing up. A press during the flight comes here too, so the piece can still land on a free
    // slot it is passing over.
    if (TSpriteStates* held = ElementAt(m_Carry.Carried()))
        PressWhileHolding(*held);
    else if (TSpriteStates* e = ElementAt(q); e && m_Carry.Pick(Elements(), q, e->position))
    {
        m_FromSlot = SlotOf(q);
        // A piece with fewer than four entries in its look list keeps its present look, and Carry
        // falls back on that.
        if (e->statesSprites.size() > kWebCarried)
            SetElementState(e, kWebCarried);
        PlayNamedSound(e->user_sound1);
    }
}

void CColorWeb::KeepState(TStateKeeper& keep)
{
    // Who sits on which slot isn't kept: after reading, AutoPlace works it out again from the
    // positions.
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(Elements()[static_cast<size_t>(index)].position, "position"); });
    if (!keep.Reading())
        return;
    m_Carry.Clear();
    m_Hovered = -1;
    m_FromSlot = -1;
    // Gives a carrier lit at that moment its plain look back; setting the index alone would leave
    // it lit.
    LightCarrier(-1);
    for (TSlot& slot : m_Slots)
        slot.occupant = -1;
    AutoPlace();
}

bool CColorWeb::DrawOrder(std::vector<int>& order)
{
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (i != m_Carry.Carried())
            order.push_back(i);
    return true;
}

void CColorWeb::DrawExtras()
{
    // The held piece goes over the other elements, and the win effect over both.
    DrawChosenLook(m_Carry.Carried());
    m_Win.Draw(m_Alpha);
}

void CColorWeb::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("web")
        .Kind("web")
        .Open()
        .Solved()
        .Int("action", m_Action)
        .Int("held", [this] { return long{m_Carry.Carried()}; })
        .Flag("flying", [this] {
            const TSpriteStates* held = ElementAt(m_Carry.Carried());
            return held && !held->accept_good_state;
        })
        .Rows("p", IsPiece, {Index(), Mutex(), OpaqueClick()}, "pieces")
        .Table(
            "s", [this] { return static_cast<int>(m_Slots.size()); },
            [this](int k) {
                // The occupant goes out as an element index, -1 for a free slot.
                const TSlot& slot = m_Slots[static_cast<size_t>(k)];
                return std::to_string(slot.id) + "," + ReportNumber(slot.at.x) + "," + ReportNumber(slot.at.y) + "," +
                       std::to_string(slot.occupant);
            },
            "slots");
}

DEFINE_GAME_CREATOR(CColorWeb)
