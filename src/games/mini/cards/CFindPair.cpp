/*
 * Runs a pair-matching card game whose elements travel round a ring of places after each pair is
 * settled. The base class handles turning up and comparing cards; this code adds the two sides of
 * a card, the trip and the effects. Step goes from choosing to the shown pair, then through moving
 * in, turning and moving on back to choosing, or to the win effect once every target is done.
 * PrepareTrip fills m_Travelling, the trip phases work on that list, and it is emptied on arrival.
 * A card's "brush" holds its side and its "first_state" whether it was found, and both outlast a
 * trip.
 */
#include "games/mini/cards/CFindPair.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>

namespace
{
// As the double image, but the game steps on every frame (the background effect runs under a
// dialog and the start delay too; the play waits for them), and a save runs a pause or a trip
// to its end in steps of a second.
constexpr TMiniGameRow kFindPairRow = {
    .name = "CFindPair",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::NumberedShown, .turned = true, .hover = EHover::ByRoleAnyLeaves, .cursor = true},
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
    .finishStep = 1.0f,
};

// Sides count from 1 because SideSprite subtracts 1: the first side then uses the look numbers
// unshifted.
constexpr int kFirstSide = 1;
constexpr int kSecondSide = 2;
} // namespace

CFindPair::CFindPair() : CShowDoubleImage(kFindPairRow) {}

bool CFindPair::LoadDescription(const char* path)
{
    // The list holds element indices, which mean nothing once another element list is loaded.
    m_Travelling.clear();
    const bool loaded = CShowDoubleImage::LoadDescription(path);
    if (!loaded)
        return loaded;
    for (const TSpriteStates& e : Elements())
        if (IsCard(e) && e.brush != kFirstSide && e.brush != kSecondSide)
            GameLog("card %d has brush (its side) %d, not 1 or 2; it shows no look of a side until a Reset", e.id, e.brush);
    TLoadCheck(*this).RequireLength(m_Words.final_cells.size(), m_Words.points.size(), "final_cells");
    return loaded;
}

void CFindPair::ResetPlay()
{
    CShowDoubleImage::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        e.brush = kFirstSide;
        e.first_state = 0;
    }
    m_Travelling.clear();
    // A Reset during the win effect takes it away; the next win makes it afresh.
    m_WinEffect.Free();
}

int CFindPair::SideSprite(const TSpriteStates& element, int look)
{
    // A side's looks lie "need_state" apart: with 3, look 2 is sprite 2 on side 1 and sprite 5 on
    // side 2. Elements that are no cards use the look number as it is. A result outside the sprite
    // list becomes -1.
    const long number = IsCard(element) ? look + (static_cast<long>(element.brush) - 1) * element.need_state : look;
    return number >= 0 && static_cast<size_t>(number) < element.statesSprites.size() ? static_cast<int>(number) : -1;
}

int CFindPair::FlipSprite(const TSpriteStates& card, int look) const
{
    // Passing the call on lets the base class turn a card without knowing which side is up.
    return SideSprite(card, look);
}

void CFindPair::SetLook(TSpriteStates& element, int look)
{
    const int sprite = SideSprite(element, look);
    if (sprite < 0)
        return;
    // Slot 0 holds the sprite on show. currentState keeps the look and not the sprite number, so a
    // test against kMatched works alike for both sides. With no sprite for the look, both stay as
    // they were.
    element.statesSprites[0] = element.statesSprites[static_cast<size_t>(sprite)];
    element.currentState = look;
}

void CFindPair::PrepareTrip()
{
    const std::vector<engVector>& places = m_Words.points;
    // Without places, or with fewer cells than places, no one travels and Step returns straight to
    // choosing.
    if (places.empty() || m_Words.final_cells.size() < places.size())
        return;
    const double turn = static_cast<double>(engLeadingFloat(m_Words.fire_anim)) * static_cast<double>(kPi) / 180.0;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        // An element takes part if it stands exactly on a place, whether or not it is a card. The
        // comparison has no tolerance, so each trip has to end precisely on a place for the next
        // one to find the element.
        const auto place = std::find(places.begin(), places.end(), e.position);
        if (place == places.end())
            continue;
        const size_t at = static_cast<size_t>(place - places.begin());
        e.need_position = m_Words.final_cells[at];
        e.spareAngle = static_cast<float>(static_cast<double>(e.angle) + turn);
        // The last place leads back to the first: with 4 places, index 3 gives (3 + 1) % 4 = 0.
        e.need_position2 = places[(at + 1) % places.size()];
        m_Travelling.push_back(static_cast<int>(i));
    }
}

void CFindPair::Step(const TMiniInput& input, float dt)
{
    if (!m_BackEffect.Has())
    {
        if (m_BackEffect.Make(m_Words.back_fx))
            m_BackEffect.StartAt(m_Words.back_fx_pos);
    }
    else
        m_BackEffect.Advance(dt);
    if (!input.open && !input.finishing)
        return;

    // Applies a step to every traveller and tells whether one still moves. The call stands before
    // the "or" on purpose of order: the other way round, the first moving element would keep the
    // rest from being stepped.
    const auto travelling = [this](const auto& each) {
        bool moving = false;
        for (const int index : m_Travelling)
            if (TSpriteStates* e = ElementAt(index))
                moving = each(*e) || moving;
        return moving;
    };
    switch (m_Phase)
    {
    case kChoosing:
        m_PairSoundDue = true;
        if (input.click && input.under && IsCard(*input.under) && input.under->currentState < kMatched)
            TurnUp(input.underIndex);
        break;
    case kPairShown:
        if (!RunPause(dt))
            break;
        {
            // The cards are fetched before ResolvePair, so marking them does not depend on what
            // m_First and m_Second hold afterwards.
            TSpriteStates* first = ElementAt(m_First);
            TSpriteStates* second = ElementAt(m_Second);
            if (ResolvePair())
                for (TSpriteStates* card : {first, second})
                    card->first_state = 1;
        }
        // This comes before PrepareTrip, so the last pair leads to the win without another trip.
        if (IsEveryTargetDone())
        {
            m_Phase = kAllMatched;
            break;
        }
        PrepareTrip();
        m_Phase = m_Travelling.empty() ? kChoosing : kMovingIn;
        break;
    case kMovingIn:
        PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
        if (!travelling([dt](TSpriteStates& e) { return MovePointToward(e.position, e.need_position, 1.0f, dt); }))
            m_Phase = kTurning;
        break;
    case kTurning:
        PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
        if (!travelling([this, dt](TSpriteStates& e) {
                // The final step is cut to what is left: with 0.02 to go, a step of 0.05 turns
                // angle and position by 0.02. An element already there gets a step of 0 and stays
                // put while others finish.
                float step = kTurnSpeed * dt;
                const float before = e.angle;
                e.angle += step;
                const bool arrived = e.angle >= e.spareAngle;
                if (arrived)
                {
                    e.angle = e.spareAngle;
                    step = e.spareAngle - before;
                }
                e.position = RotatePointAround(m_Words.fire_position, e.position, -step);
                return !arrived;
            }))
            m_Phase = kMovingOn;
        break;
    case kMovingOn:
        if (travelling([dt](TSpriteStates& e) { return MovePointToward(e.position, e.need_position2, 1.0f, dt); }))
            break;
        // This pass moves nothing; it runs once, when all have arrived. The angle returns to 0
        // because the next trip adds its turn to it, and the side changes before SetLook, which
        // picks the sprite by side. The found flag decides between the matched and the face-down
        // look.
        travelling([this](TSpriteStates& e) {
            e.angle = 0.0f;
            e.brush = e.brush == kFirstSide ? kSecondSide : kFirstSide;
            SetLook(e, e.first_state == 1 ? kMatched : kFaceDown);
            return false;
        });
        m_Travelling.clear();
        m_Phase = kChoosing;
        break;
    case kAllMatched:
        if (m_Solved)
            break;
        // The effect is made and the sound played on the first step here; the solved flag follows
        // only when the effect is no longer active.
        if (!m_WinEffect.Has())
        {
            if (m_WinEffect.Make(m_Words.user_particle1))
                m_WinEffect.StartAt(m_Words.user_particle_fx_delta);
            PlayNamedSoundUnlessPlaying(m_Words.sound_win);
        }
        m_WinEffect.Advance(dt);
        m_Solved = !m_WinEffect.IsActive();
        break;
    default:
        break;
    }
}

void CFindPair::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        // Values are read into copies, so a partly readable run does not leave an element half
        // changed: x and y are taken together, and so are side and found flag. A run that ends
        // after the position leaves the side alone.
        engVector position = e.position;
        const bool x = run.Float(position.x, "x");
        if (!run.HasMore())
            return;
        if (run.Float(position.y, "y") && x)
            e.position = position;
        if (!run.HasMore())
            return;
        int side = e.brush;
        int found = e.first_state;
        const bool sideRead = run.Int(side, kFirstSide, kSecondSide, "side");
        const bool foundRead = run.Int(found, 0, 1, "found flag");
        if (keep.Reading() && sideRead && foundRead)
        {
            e.brush = side;
            e.first_state = found;
            SetLook(e, found == 1 ? kMatched : kFaceDown);
        }
    });
    if (keep.Reading())
        m_Solved = IsEveryTargetDone();
}

void CFindPair::DrawElement(int index)
{
    // A reveal step of no known kind leaves the card undrawn.
    const TSpriteStates* e = ElementAt(index);
    if (!e || !IsCard(*e) || e->paint == kFlipNone || e->paint == kFlipOut || e->paint == kFlipIn)
        CShowDoubleImage::DrawElement(index);
}

void CFindPair::DrawExtras()
{
    // Travellers are drawn in element order, then the background effect over them and the win
    // effect on top. Outside a trip the list is empty.
    for (const int index : m_Travelling)
    {
        TElementLook look;
        if (ChosenLook(index, look) && look.sprite)
            DrawSpriteTinted(look.sprite, look.place.x, look.place.y, look.angle, look.scale, look.scale, WhiteWithAlpha(m_Alpha));
    }
    for (const TOwnedEmitter* effect : {&m_BackEffect, &m_WinEffect})
        if (effect->IsActive())
            effect->Draw(m_Alpha);
}

void CFindPair::DeclareReport(TReportSheet& sheet)
{
    // Found cards are told by "first_state", so a card merely turned up for comparison does not
    // count.
    sheet.Pieces("carousel", [this] { return !IsStartDelayOver() || m_Phase != kChoosing; },
                 [](const TSpriteStates& e) { return IsCard(e) && e.first_state == 1; });
}

DEFINE_GAME_CREATOR(CFindPair)
