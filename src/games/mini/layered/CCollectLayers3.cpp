/*
 * Plays a puzzle in two stages, carrying pieces to slots and then exchanging picked elements. Step
 * chooses the handler by m_Phase, and m_Layer decides in StepIdle whether a click lifts a piece or
 * makes a pick. Each finished move ends in CheckLayer, through PutDown or StepSwap, which opens
 * the second stage or reports the win. m_Carried holds the piece's index from the click that lifts
 * it until PutDown, the glide back included.
 */
#include "games/mini/layered/CCollectLayers3.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/TStateKeeper.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr TMiniGameRow kCollectLayers3Row = CLayeredMiniGame::RowNamed("CCollectLayers3");
constexpr TLayeredPieces kCollectLayers3Pieces = {.layerMap = ELayerMap::BySequence};

bool IsPiece(const TSpriteStates& e)
{
    // The range leaves out 0 and the slots' 1000, so neither can be lifted or hold up the end of
    // layer 1.
    return e.mutex >= 1 && e.mutex <= 999;
}
} // namespace

CCollectLayers3::CCollectLayers3() : CLayeredMiniGame(kCollectLayers3Row, kCollectLayers3Pieces) {}

void CCollectLayers3::SetStartAngles()
{
    // The description gives degrees while the angle in play is in radians: 90 becomes about 1.571.
    for (TSpriteStates& e : Elements())
        e.angle = DegreesToRadians(static_cast<float>(e.first_angle));
}

bool CCollectLayers3::LoadDescription(const char* path)
{
    m_Exchange.Clear();
    m_Carried = -1;
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    SetStartAngles();
    // An unknown piece code is only logged; such an entry never matches in FindSlotFor, so play is
    // not disturbed.
    if (loaded)
        for (const TSpriteStates& slot : Elements())
            if (slot.mutex == kSlotMutex)
                for (int code : slot.vector_int)
                    if (std::none_of(Elements().begin(), Elements().end(),
                                     [code](const TSpriteStates& e) { return IsPiece(e) && e.mutex == code; }))
                        GameLog("slot %d accepts the piece code %d that no piece has", slot.id, code);
    return loaded;
}

bool CCollectLayers3::CheckLayer()
{
    // Expects the positions and angles to be final already. A layer number without a layer counts
    // as complete.
    TLayer* layer = CurrentLayer();
    if (!layer)
        return true;
    if (m_Layer == 1)
    {
        // It is enough that no piece is on its start, because a piece at rest is either there or
        // on a slot. The comparison is exact, so a returned piece must get startPosition itself,
        // as PutBackAtOnce gives it.
        for (const int i : *layer)
            if (const TSpriteStates* e = ElementAt(i);
                IsPiece(*e) && e->position.x == e->startPosition.x && e->position.y == e->startPosition.y)
                return false;
    }
    else if (m_Layer == 2)
    {
        // With a goal of 90 degrees, about 1.571, an angle of 1.5 is off by 0.071 and counts,
        // while 1.4 is off by 0.171 and does not. Elements with "mutex" 0 are compared too.
        for (const int i : *layer)
            if (const TSpriteStates* e = ElementAt(i); std::fabs(e->angle - static_cast<float>(e->need_angle) * kDegree) > kAngleTolerance)
                return false;
    }
    else
        return false;
    if (m_Layer == 2)
        return true;
    // Copied before the number changes, because CurrentLayer answers for the new layer from then
    // on and the old places are still needed.
    const TLayer first = *layer;
    m_Layer = 2;
    if (TLayer* second = CurrentLayer())
        for (const int i : *second)
        {
            TSpriteStates* e = ElementAt(i);
            if (e->mutex == 0)
                continue;
            // The first element of layer 1 with the same "mutex" passes on its place: if piece 5
            // lies at (200, 100), element 5 of layer 2 appears there. Elements without a partner
            // stay where they are.
            const auto partner =
                std::find_if(first.begin(), first.end(), [this, e](int p) { return ElementAt(p)->mutex == e->mutex; });
            if (partner == first.end())
                continue;
            e->position = ElementAt(*partner)->position;
            e->angle = ElementAt(*partner)->angle;
        }
    return false;
}

TSpriteStates* CCollectLayers3::FindSlotFor(const TSpriteStates& piece)
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return nullptr;
    for (auto it = layer->rbegin(); it != layer->rend(); ++it)
    {
        TSpriteStates* slot = ElementAt(*it);
        // The distance must be strictly less: with a "min_length" of 40, a slot 39.9 away is
        // reached and one 40 away is not.
        if (slot->mutex != kSlotMutex || (slot->position - piece.position).Length() >= piece.min_length)
            continue;
        if (std::find(slot->vector_int.begin(), slot->vector_int.end(), piece.mutex) == slot->vector_int.end())
            continue;
        // A slot is taken when another element that is no slot has exactly its position, which
        // holds because StepCarry copies the slot's position. The piece is left out by its
        // address, so the caller must pass the element itself and not a copy.
        const bool taken = std::any_of(layer->begin(), layer->end(), [&](int i) {
            const TSpriteStates* other = ElementAt(i);
            return other != &piece && other->mutex != kSlotMutex && other->position.x == slot->position.x &&
                   other->position.y == slot->position.y;
        });
        if (!taken)
            return slot;
    }
    return nullptr;
}

void CCollectLayers3::Step(const TMiniInput& input, float dt)
{
    // A closed input is a save finishing the move: the piece goes back to its start at once.
    if (!input.open)
    {
        // With no piece in the hand this does nothing, so the other phases simply stand still
        // while the input is closed.
        PutBackAtOnce();
        return;
    }
    switch (m_Phase)
    {
    case kIdle:
        StepIdle(input);
        break;
    case kCarrying:
        StepCarry(input);
        break;
    case kGoingBack:
        StepGoingBack(dt);
        break;
    case kSwapping:
        StepSwap();
        break;
    case kWon:
        RunWinStep();
        break;
    default:
        break;
    }
}

void CCollectLayers3::StepIdle(const TMiniInput& input)
{
    if (!input.under || input.under->mutex == 0 || !input.click)
        return;
    TSpriteStates* e = input.under;
    // Only pieces are carried: a slot has no glide speed of its own and would never get back.
    if (m_Layer == 1 && !IsPiece(*e))
        return;
    SetElementState(e, kPressed);
    PlaySound(e->press_sound);
    if (m_Layer == 1)
    {
        m_Carried = input.underIndex;
        // Keeps the piece from jumping under the cursor. With the mouse at (310, 205), the piece
        // at (290, 190) and the field at (10, 10) the offset is (10, 5); a mouse at (400, 300)
        // then puts the piece at (380, 285).
        m_GrabOffset = input.mouse - e->position - m_Puzzle.field_data.position;
        m_Phase = kCarrying;
        return;
    }
    if (m_Layer != 2)
        return;
    const auto alike = [](const TSpriteStates& first, const TSpriteStates& second) { return first.paint == second.paint; };
    // A first pick stays pressed and waits for its partner. A pair goes on to StepSwap in the next
    // step, and any other answer raises both picks again.
    const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), input.underIndex, alike);
    if (choice.what == TPickTwoExchange::EChoice::Paired)
        m_Phase = kSwapping;
    else if (choice.what != TPickTwoExchange::EChoice::First)
        for (int index : {choice.first, choice.second})
            SetElementState(ElementAt(index), kNormal);
}

void CCollectLayers3::StepCarry(const TMiniInput& input)
{
    TSpriteStates* carried = ElementAt(m_Carried);
    if (!carried)
    {
        m_Phase = kIdle;
        return;
    }
    m_CursorIndex = -1;
    GameServices().SetCurrentCursor(-1);
    // The piece moves before the click is tested, so the slot is sought from where the mouse is in
    // this frame.
    carried->position = input.mouse - m_Puzzle.field_data.position - m_GrabOffset;
    if (!input.click)
        return;
    TSpriteStates* slot = FindSlotFor(*carried);
    if (slot)
    {
        carried->position = slot->position;
        carried->angle = static_cast<float>(slot->need_angle) * kDegree;
    }
    PlaySound(carried->user_sound_place);
    SetElementState(carried, kNormal);
    // On a slot the move is over. Otherwise m_Carried stays set, since StepGoingBack needs the
    // piece and IsMidMove must stay true until it is home.
    if (slot)
        PutDown();
    else
        m_Phase = kGoingBack;
}

void CCollectLayers3::PutDown()
{
    m_Carried = -1;
    // The piece must already be in its final place, since CheckLayer compares positions. If this
    // move ends layer 1, the answer is false and the game goes on idle in layer 2.
    m_Phase = CheckLayer() ? kWon : kIdle;
    m_GrabOffset = engVector(0.0f, 0.0f);
}

void CCollectLayers3::PutBackAtOnce()
{
    TSpriteStates* carried = ElementAt(m_Carried);
    if (!carried)
        return;
    // The angle needs no restoring, because carrying leaves it alone and only a slot changes it.
    carried->position = carried->startPosition;
    SetElementState(carried, kNormal);
    PutDown();
}

void CCollectLayers3::StepGoingBack(float dt)
{
    TSpriteStates* carried = ElementAt(m_Carried);
    if (!carried)
    {
        m_Phase = kIdle;
        return;
    }
    // The call answers true while the piece is still on its way; the sound and PutDown wait for
    // its arrival.
    if (MovePointToward(carried->position, carried->startPosition, carried->speed, dt))
        return;
    PlaySound(carried->user_sound_place);
    PutDown();
}

void CCollectLayers3::StepSwap()
{
    TSpriteStates* first = ElementAt(m_Exchange.PairFirst());
    TSpriteStates* second = ElementAt(m_Exchange.PairSecond());
    if (first && second)
    {
        PlaySoundUnlessPlaying(first->move_sound);
        PlaySoundUnlessPlaying(second->move_sound);
        m_Exchange.ExchangePair(Elements());
        SetElementState(first, kNormal);
        SetElementState(second, kNormal);
    }
    // If either element is missing, the pair is still ended and the phase returns to idle, but
    // CheckLayer is not asked because nothing moved.
    const bool swapped = first && second;
    m_Exchange.EndPair(Elements());
    m_Phase = swapped && CheckLayer() ? kWon : kIdle;
}

void CCollectLayers3::DrawExtras()
{
    // m_Carried stays set during the glide back as well, so the piece remains on top until it is
    // home.
    if (const TSpriteStates* carried = ElementAt(m_Carried))
    {
        const engVector place = PlaceOf(*carried);
        DrawFirstSprite(*carried, place, carried->angle, ScaleOf(*carried));
        DrawMovie(*carried, place);
    }
}

void CCollectLayers3::ResetPlay()
{
    CLayeredMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kNormal);
        RewindMovie(e);
    }
    m_Carried = -1;
    m_Exchange.Clear();
}

void CCollectLayers3::KeepState(TStateKeeper& keep)
{
    // This game has no extra number to save, so a local zero fills that argument and is dropped
    // afterwards.
    int none = 0;
    KeepElements(keep, none, true);
}

void CCollectLayers3::DeclareReport(TReportSheet& sheet)
{
    DeclareLayers(sheet, "slots", true, {FirstListed(), Zero(), Zero(), Zero()});
}

DEFINE_GAME_CREATOR(CCollectLayers3)
