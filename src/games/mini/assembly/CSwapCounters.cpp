/*
 * Lets the player exchange the places of two counters, on top of the jigsaw's looks and win test.
 * StepPieceLooks reports an ended press to OnPressEnded, which feeds m_Exchange; a second choice
 * starts a glide that Step advances until EndSwap closes it. While the pair glides, IsSolved
 * answers false and further presses are ignored, so a win shows only after EndSwap. The two
 * emitters run beside the exchange: started with the pair, moved in DrawExtras, stopped by EndSwap
 * or ResetPlay.
 */
#include "games/mini/assembly/CSwapCounters.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>

namespace
{
// A press on a counter is the button going down, its end the jigsaw's looks decide; nothing runs
// under a dialog, the hint button is never set; the field runs under the looks by mode.
constexpr TMiniGameRow kSwapCountersRow = {
    .name = "CSwapCounters",
    .edge = EClickEdge::Press,
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CSwapCounters::CSwapCounters() : CStrangePuzzleGame(kSwapCountersRow) {}

bool CSwapCounters::Init()
{
    CStrangePuzzleGame::Init();
    m_FirstEmitter.Make(m_Words.user_particle2);
    m_SecondEmitter.Make(m_Words.user_particle2);
    return true;
}

bool CSwapCounters::LoadDescription(const char* path)
{
    const bool loaded = CStrangePuzzleGame::LoadDescription(path);
    // Built after the base load because the glide speed comes from the words just read; the fresh
    // exchange also forgets an earlier selection or pair.
    m_Exchange = TPickTwoExchange({.motion = TPickTwoExchange::EMotion::Glided, .glideSpeed = m_Words.coeff_swap});
    return loaded;
}

// Goes by drawPosition, not position, so the effect sits where the counter is drawn.
engVector CSwapCounters::EmitterPoint(const TSpriteStates& e) const
{
    return m_Puzzle.field_data.position + e.drawPosition + m_Words.user_particle_fx_delta;
}

int CSwapCounters::FindCounterAt(const engVector& point) const
{
    // The fades that end on the element's frame are the jigsaw's looks'.
    const engVector origin = m_Puzzle.field_data.position;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    // Searched from the back of the list: of two overlapping counters the higher index answers,
    // and a transparent pixel lets the search go on to the one below.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        const TSpriteStates& e = elements[static_cast<size_t>(i)];
        CSprite* sprite = HitSprite(e);
        if (sprite && IsOpaqueAt(sprite, origin + e.position, point))
            return i;
    }
    return -1;
}

void CSwapCounters::OnPressEnded(int index)
{
    if (m_Exchange.HasPair() || m_Exchange.IsGliding())
        return;
    TSpriteStates* counter = ElementAt(index);
    // The finished look marks the choice: a first counter keeps it while selected, a pair until
    // EndSwap; a repeated choice loses it at once.
    counter->mode = kElementFinished;
    const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), index);
    if (choice.what == TPickTwoExchange::EChoice::Again)
        counter->mode = kElementNormal;
    if (choice.what != TPickTwoExchange::EChoice::Paired)
        return;
    m_Exchange.ExchangePair(Elements());
    m_FirstEmitter.StartAt(EmitterPoint(*ElementAt(choice.first)));
    m_SecondEmitter.StartAt(EmitterPoint(*counter));
}

void CSwapCounters::EndSwap()
{
    // The looks are reset first, because the indexes come from the pair that EndPair closes.
    for (const int index : {m_Exchange.PairFirst(), m_Exchange.PairSecond()})
        if (TSpriteStates* counter = ElementAt(index))
            counter->mode = kElementNormal;
    m_Exchange.EndPair(Elements());
    m_FirstEmitter.Stop();
    m_SecondEmitter.Stop();
}

void CSwapCounters::Step(const TMiniInput& input, float dt)
{
    // EndSwap has to come before IsSolved, which answers false for a gliding pair.
    if (input.finishing)
    {
        // The save records the win the ended swap brings.
        if (m_Exchange.IsGliding())
            EndSwap();
        m_Solved = IsSolved();
        return;
    }
    if (!input.open)
        return;
    // OnPressEnded runs inside this call, so a pair chosen now can take its first Glide in the
    // same frame.
    StepPieceLooks(input, dt, false, [this](int index) { OnPressEnded(index); });
    m_FirstEmitter.Advance(dt);
    m_SecondEmitter.Advance(dt);
    if (IsSolved())
    {
        for (TSpriteStates& e : Elements())
            e.mode = kElementFinished;
        return;
    }
    if (m_Exchange.IsGliding())
    {
        if (!m_Exchange.Glide(Elements(), dt))
            EndSwap();
        return;
    }
    const int selected = m_Exchange.Selected();
    // Only the topmost counter under the pointer counts: where another covers the selected one,
    // the selection stays.
    if (input.held && selected >= 0 && FindCounterAt(input.mouse) == selected)
    {
        ElementAt(selected)->mode = kElementNormal;
        m_Exchange.Clear();
    }
}

void CSwapCounters::DrawExtras()
{
    CStrangePuzzleGame::DrawExtras();
    if (m_Exchange.IsGliding())
    {
        m_FirstEmitter.Place(EmitterPoint(*ElementAt(m_Exchange.GlidingFirst())), false);
        m_SecondEmitter.Place(EmitterPoint(*ElementAt(m_Exchange.GlidingSecond())), false);
    }
    const float alpha = std::clamp(m_Alpha, 0.0f, 255.0f);
    m_FirstEmitter.Draw(alpha);
    m_SecondEmitter.Draw(alpha);
}

void CSwapCounters::ResetPlay()
{
    CStrangePuzzleGame::ResetPlay();
    m_Exchange.Clear();
    m_FirstEmitter.Stop();
    m_SecondEmitter.Stop();
}

void CSwapCounters::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates* e = ElementAt(index);
        // drawPosition is not saved, so a place read back is copied into it and the counter is
        // drawn there.
        if (item.Point(e->position, "position") && keep.Reading())
            e->drawPosition = e->position;
    });
}

void CSwapCounters::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto any = [](const TSpriteStates&) { return true; };
    sheet.Answer("counters")
        .Kind("counters")
        .Open()
        .Solved()
        .Flag("swapping", [this] { return m_Exchange.IsGliding(); })
        .Int("selected", [this] { return long{m_Exchange.Selected()}; })
        .Flag("pressing", [this] {
            return std::any_of(Elements().begin(), Elements().end(),
                               [](const TSpriteStates& e) { return e.mode == kElementPressed; });
        })
        .Rows("e", any, {Index(), Click(), Place(), NeedPlace(), Field(&TSpriteStates::min_length)});
}

DEFINE_GAME_CREATOR(CSwapCounters)
