/*
 * Runs a puzzle of turned pieces that trade place and angle in pairs until the elements all stand
 * home. Step is a small phase machine: its first open frame picks the partner mode or the pick-two
 * mode from the level's words, and the chosen handler then deals with hover and press until the
 * win. Both handlers trade through ExchangePieces and let CheckPlaces judge the layout. Angles can
 * be compared exactly because start and goal both come from TurnOfDegrees.
 */
#include "games/mini/swap/CSwapRotation.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <cmath>

namespace {

// Input and the hint button wait until 700 ms of play have passed and stand still under a
// dialog; the game reads the press and the held button itself; its own search finds any
// element under the pointer, turned, and the cursor follows; the game lights them; the step
// sets the solved flag; nothing is read back.
constexpr TMiniGameRow kSwapRotationRow = {
    .name = "CSwapRotation",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

bool SameKind(const TSpriteStates& a, const TSpriteStates& b)
{
    return a.sequence == b.sequence;
}

} // namespace

CSwapRotation::CSwapRotation() : CTemplateMiniGame(kSwapRotationRow) {}

float CSwapRotation::TurnOfDegrees(int degrees)
{
    // The product is taken in double and narrowed once; 90 gives 1.5707964 as a float. Full turns
    // are not taken off, so 450 and 90 do not compare equal.
    return static_cast<float>(static_cast<double>(degrees) * 3.1415927 / 180.0);
}

bool CSwapRotation::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    for (const TSpriteStates& e : Elements())
        if (m_Words.type_no_demo && e.mutex != 0 && e.parent != TSpriteStates().parent && !GetElementById(e.parent))
            check.RequireId(e.parent, "parent");
    TurnToFirstAngles();
    m_Phase = kChoosing;
    m_HoverIndex = -1;
    m_Latch = false;
    m_Exchange.Clear();
    return loaded;
}

void CSwapRotation::ResetPlay()
{
    // The angles are turned again after the base reset, while m_Latch keeps its value: a button
    // that has acted and is still held does not act again until a new press.
    CTemplateMiniGame::ResetPlay();
    TurnToFirstAngles();
    m_Phase = kChoosing;
    m_HoverIndex = -1;
    m_Exchange.Clear();
}

void CSwapRotation::TurnToFirstAngles()
{
    for (TSpriteStates& e : Elements())
        e.angle = TurnOfDegrees(e.first_angle);
}

int CSwapRotation::PickByGame(const engVector& point)
{
    TElementFilter every;
    every.scenery = true;
    return FindElementAtRotated(point, every);
}

int CSwapRotation::PartnerOf(const TSpriteStates* e)
{
    if (!e)
        return -1;
    const TSpriteStates* partner = GetElementById(e->parent);
    return partner ? IndexOf(partner) : -1;
}

bool CSwapRotation::CheckPlaces()
{
    bool placed = true;
    // The loop does not stop at the first misplaced element, because the rest still need their
    // looks set. Hover and selected looks are overwritten as well.
    for (TSpriteStates& e : Elements())
    {
        const bool home = e.position == e.need_position && e.angle == TurnOfDegrees(e.need_angle);
        SetElementState(&e, home ? kPlaced : kIdle);
        placed = placed && home;
    }
    return placed;
}

void CSwapRotation::ExchangePieces(int a, int b)
{
    TSpriteStates* first = ElementAt(a);
    TSpriteStates* second = ElementAt(b);
    if (!first || !second)
        return;
    // Pieces of different sequence keep their places and make no sound here, yet both still go
    // idle below, which takes the selected look off such a pair.
    if (SameKind(*first, *second))
    {
        PlayNamedSoundUnlessPlaying(first->user_sound_place);
        m_Exchange.Exchange(Elements(), a, b);
    }
    SetElementState(first, kIdle);
    SetElementState(second, kIdle);
}

bool CSwapRotation::TakePress(const TMiniInput& input)
{
    // A click frame clears the latch and the action sets it again, so the held frames that follow
    // return false. A press that starts on no element leaves the latch clear, and the first
    // element reached with the button still held takes the action.
    if (input.click)
        m_Latch = false;
    if (!input.under || !input.held || m_Latch)
        return false;
    m_Latch = true;
    PlayNamedSound(input.under->press_sound);
    return true;
}

void CSwapRotation::StepPartners(const TMiniInput& input)
{
    // CheckPlaces first rewrites the looks to idle or placed, and the hover below lights on top of
    // that; a trade made at the end of this frame is judged in the next.
    if (CheckPlaces())
        m_Phase = kWon;
    TSpriteStates* p = input.under;
    TSpriteStates* last = ElementAt(m_HoverIndex);
    if (last && last != p && last->currentState < kSelected)
    {
        for (const int partner : {PartnerOf(last), PartnerOf(p)})
            if (TSpriteStates* e = ElementAt(partner))
                SetElementState(e, kIdle);
        SetElementState(last, kIdle);
    }
    if (p && p->mutex != 0 && p->currentState < kOver)
    {
        SetElementState(p, kOver);
        if (TSpriteStates* partner = ElementAt(PartnerOf(p)))
            SetElementState(partner, kOver);
    }
    m_HoverIndex = input.underIndex;
    if (TakePress(input))
        if (const int partner = PartnerOf(p); partner >= 0)
            ExchangePieces(input.underIndex, partner);
}

void CSwapRotation::StepPickTwo(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    if (p && p->mutex != 0 && p->currentState < kOver)
        SetElementState(p, kOver);
    TSpriteStates* last = ElementAt(m_HoverIndex);
    // This mode does not reset the looks each frame, so the limit keeps a selected piece (3) or a
    // placed one (4) as it is after the pointer leaves.
    if (last && last != p && last->currentState < kSelected)
        SetElementState(last, kIdle);
    m_HoverIndex = input.underIndex;
    if (!TakePress(input))
        return;
    const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), input.underIndex, SameKind);
    switch (choice.what)
    {
    case TPickTwoExchange::EChoice::First:
        SetElementState(p, kSelected);
        break;
    case TPickTwoExchange::EChoice::Again:
        SetElementState(p, kIdle);
        break;
    case TPickTwoExchange::EChoice::Rejected:
        ExchangePieces(choice.first, choice.second);
        break;
    case TPickTwoExchange::EChoice::Paired:
        ExchangePieces(choice.first, choice.second);
        // The trade is done before the pair is closed, and CheckPlaces comes last since it needs
        // the new places and writes the final looks.
        m_Exchange.EndPair(Elements());
        if (CheckPlaces())
            m_Phase = kWon;
        break;
    case TPickTwoExchange::EChoice::Refused:
        break;
    }
}

void CSwapRotation::Step(const TMiniInput& input, float)
{
    if (!input.open)
        return;
    if (m_Phase == kChoosing)
        m_Phase = m_Words.type_no_demo ? kPartners : kPickTwo;
    else if (m_Phase == kPartners)
        StepPartners(input);
    else if (m_Phase == kPickTwo)
        StepPickTwo(input);
    else if (m_Phase == kWon && HasPlayableLoad())
        m_Solved = true;
}

void CSwapRotation::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("turns")
        .Kind("turns")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("selected", [this] { return long{m_Exchange.Selected()}; })
        .Rows("e", [](const TSpriteStates&) { return true; },
              {Index(), TurnedClick(), Id(), Field(&TSpriteStates::parent), Field(&TSpriteStates::sequence), Place(),
               NeedPlace(), Milliradians(),
               Of([](int, const TSpriteStates& e) {
                   // A goal of 90 degrees is shown as 1571, from 1570.796 rounded.
                   return std::to_string(std::lround(TurnOfDegrees(e.need_angle) * 1000.0f));
               })});
}

DEFINE_GAME_CREATOR(CSwapRotation)
