/*
 * Lets pots change places two at a time and then pours on a button: each pot fills to the height
 * of its contents picture, and it is right when its x equals that of its need_position. Step leads
 * from choosing to a swap and back, or to a pour, whose end either solves the game or holds a
 * pause over the wrong pots before choosing goes on. m_Contents, m_Success and m_Highlight are
 * indexed like the elements, so LoadDescription has to size them before play. Fills and swaps go
 * in fixed steps, effects and the pause by the frame's time.
 */
#include "games/mini/turning/CFillingPot.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"

#include <climits>
#include <set>

namespace
{
// Pots and the button take the release; input waits more than 500 ms of play; pots light while
// choosing; the effects run on every frame, so the rule's step runs on every frame too (its
// input closed under the gates); every element is drawn, shown or not, unturned.
constexpr TMiniGameRow kPotRow = {
    .name = "CFillingPot",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .hover = EHover::ByRole, .cursor = true},
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

CSprite* ContentsSprite(const TSpriteStates& pot)
{
    return pot.statesPressSprites.empty() ? nullptr : pot.statesPressSprites.front();
}

// The emitter made when there is none yet, then started afresh at the place.
void RestartEmitter(TOwnedEmitter& emitter, const std::string& kind, const engVector& place)
{
    if (!emitter.Has())
        emitter.Make(kind);
    emitter.Place(place);
    emitter.Stop(true);
    emitter.Start();
}
} // namespace

CFillingPot::CFillingPot() : CTemplateMiniGame(kPotRow) {}

float CFillingPot::FilledOf(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Contents.size() ? m_Contents[static_cast<size_t>(index)].filled : 0.0f;
}

// A height of 0 means no contents: LoadDescription gives one only to pots that have a contents
// sprite. An index out of range reads as 0 too.
float CFillingPot::FullOf(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Contents.size() ? m_Contents[static_cast<size_t>(index)].height : 0.0f;
}

// Pots and plates are matched by exactly equal x, without a tolerance and without regard to y: a
// plate at 300.5 is not under a pot at 300. The first match in list order counts.
TSpriteStates* CFillingPot::PlateUnder(const TSpriteStates& pot)
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kPlateMutex && e.position.x == pot.position.x)
            return &e;
    return nullptr;
}

bool CFillingPot::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPotMutex, kPotMutex, "mutex 200 (the pots)");
    check.RequireRole(kButtonMutex, INT_MAX, "mutex 1000 (the pour button)");
    // Read before the exchange is built, which takes its glide speed from it.
    m_SwapSpeed = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap (the swap speed)");
    m_Exchange = TPickTwoExchange({.motion = TPickTwoExchange::EMotion::Glided, .glideSpeed = TFixedStep::kStep * m_SwapSpeed});
    m_Movies.Take(Elements(), GetGameNumber());
    m_Contents.assign(Elements().size(), {});
    // Cleared before the resize, so that no emitter of an earlier load stays in a slot.
    m_Success.clear();
    m_Success.resize(Elements().size());
    m_Highlight.clear();
    m_Highlight.resize(Elements().size());
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        // A pot over a plate fills at the plate's speed, one over none at its own.
        const bool speeds = e.mutex == kPlateMutex || (IsPot(e) && !PlateUnder(e));
        if (speeds && loaded && !(e.min_length > 0.0f))
            GameLog("the %s %d has a min_length (fill speed) of %g; it fills at once", IsPot(e) ? "pot" : "plate", e.id,
                    static_cast<double>(e.min_length));
        // The full region is recorded because DrawExtras narrows the sprite's region while it
        // draws and needs these numbers to put it back.
        if (const CSprite* contents = IsPot(e) ? ContentsSprite(e) : nullptr)
            m_Contents[i] = {contents->regionX, contents->regionY, contents->GetRegionWidth(), contents->GetRegionHeight(), 0.0f};
    }
    m_Phase = kChoosing;
    m_PourButton = -1;
    m_ContentsShown = false;
    m_PauseLeft = 0.0f;
    m_FixedStep.Reset();
    return loaded;
}

// Both effects of each slot are stopped, whichever of them ran, and the movies go back to their
// start for the next pour.
void CFillingPot::StopPotEffects()
{
    for (size_t i = 0; i < m_Success.size(); ++i)
    {
        m_Success[i].Stop(true);
        m_Highlight[i].Stop(true);
    }
    m_Movies.Rewind();
}

void CFillingPot::ResetPlay()
{
    RestoreStartLayout();
    // Look 1, which the load does not set.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kLookNormal);
    StopPotEffects();
    m_Phase = kChoosing;
    // The fills keep their values: this flag hides them, and StartPour sets them to 0.
    m_ContentsShown = false;
    // A pair chosen before the Reset would swap at the next pick.
    m_Exchange.Clear();
    m_FixedStep.Reset();
}

// Goes on after the first wrong pot, since each pot gets its own effect: with a need of 300, a pot
// at x 300 starts particle_fx, while one at 420 starts particle_fx_highlight and makes the result
// false. Without a pot the result is true.
bool CFillingPot::CheckPots()
{
    bool right = true;
    const engVector origin = m_Puzzle.field_data.position;
    for (size_t i = 0; i < Elements().size() && i < m_Success.size(); ++i)
    {
        const TSpriteStates& pot = Elements()[i];
        if (!IsPot(pot))
            continue;
        if (pot.need_position.x == pot.position.x)
            RestartEmitter(m_Success[i], pot.particle_fx, pot.position + pot.particle_fx_delta + origin);
        else
        {
            right = false;
            RestartEmitter(m_Highlight[i], pot.particle_fx_highlight, pot.position + pot.particle_fx_highlight_delta + origin);
        }
    }
    return right;
}

// The exchange is cleared so that a single pot picked before the pour does not count as the first
// of a pair after it. The plate's speed is copied into the pot's min_length, which PourStep reads:
// a pot of 20 over a plate of 60 fills at 60.
void CFillingPot::StartPour(int button)
{
    m_PourButton = button;
    m_Phase = kPouring;
    m_ContentsShown = true;
    m_Exchange.Clear();
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (e.mutex == kPlateMutex)
            SetElementState(&e, kLookChosen);
        if (!IsPot(e))
            continue;
        SetElementState(&e, kLookNormal);
        m_Contents[i].filled = 0.0f;
        if (const TSpriteStates* plate = PlateUnder(e))
            e.min_length = plate->min_length;
    }
}

// Only a full pot in a wrong place moves its movie. The pour goes by x alone; with byPlace, as in
// the pause, a differing y counts as wrong too.
void CFillingPot::AdvanceWrongMovies(float dt, bool byPlace)
{
    // Pots naming one movie share it: it advances once.
    std::set<CLayeredMovie*> advanced;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& pot = Elements()[i];
        const bool wrong = pot.need_position.x != pot.position.x || (byPlace && pot.need_position.y != pot.position.y);
        CLayeredMovie* movie = m_Movies.Of(i);
        // The insert stands last in the test, so only a pot that meets all the other conditions
        // marks its movie as advanced; placed earlier, a half-full pot could use up the mark. Two
        // wrong pots that name one movie advance it by dt, not by twice dt.
        if (IsPot(pot) && m_Contents[i].height > 0.0f && m_Contents[i].filled == m_Contents[i].height && wrong && movie &&
            advanced.insert(movie).second)
            CLayeredMovie::Update(movie, dt);
    }
}

// One fixed step of the fill; true once no pot is still rising. The button's sound is asked for at
// each step, so it starts again whenever it has ended and lasts as long as the pour.
bool CFillingPot::PourStep()
{
    const float dt = TFixedStep::kStep;
    if (const TSpriteStates* button = ElementAt(m_PourButton))
        PlayNamedSoundUnlessPlaying(button->user_sound1);
    bool full = true;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& pot = Elements()[i];
        TContents& contents = m_Contents[i];
        // A pot without contents is passed over and so never holds up the end of the pour.
        if (!IsPot(pot) || contents.height <= 0.0f)
            continue;
        // Full is an exact comparison, here and in DrawExtras, so a fill has to end on the height
        // itself. The plate of a right pot can light while other pots still fill.
        if (contents.filled == contents.height)
        {
            if (pot.need_position.x == pot.position.x)
            {
                if (TSpriteStates* plate = PlateUnder(pot))
                    SetElementState(plate, kLookPlateRight);
            }
            continue;
        }
        // A pot at no speed would never fill.
        if (!(pot.min_length > 0.0f))
            contents.filled = contents.height;
        else if (MoveValueTowardWithStep(contents.filled, contents.height, dt * pot.min_length, dt))
        {
            PlayNamedSoundUnlessPlaying(pot.user_sound3);
            full = false;
        }
    }
    AdvanceWrongMovies(dt, false);
    return full;
}

void CFillingPot::EndPour()
{
    m_PourButton = -1;
    m_Solved = CheckPots();
    // When solved, m_ContentsShown stays on, so the full pots and their effects go on being drawn.
    // Otherwise they stay for the pause, with the plates back at their normal look.
    if (m_Solved)
    {
        m_Phase = kChoosing;
        return;
    }
    m_PauseLeft = m_Words.pause_time;
    m_Phase = kPause;
    for (TSpriteStates& e : Elements())
        if (e.mutex == kPlateMutex)
            SetElementState(&e, kLookNormal);
}

// Serves both the end of a glide and a game that finishes during one. The chosen pots are read
// before EndPair closes the pair.
void CFillingPot::EndSwap()
{
    for (int index : m_Exchange.Chosen())
        if (TSpriteStates* pot = ElementAt(index))
        {
            PlayNamedSound(pot->user_sound2);
            SetElementState(pot, kLookNormal);
        }
    m_Exchange.EndPair(Elements());
    m_Phase = kChoosing;
}

// A mutex from kButtonMutex up pours; a lower one, from kPotMutex up, is picked for a swap. The
// look is set to chosen first and taken back when the same pot is picked again. The button's
// chosen look stays through the pour and the pause.
void CFillingPot::Choose(const TMiniInput& input)
{
    TSpriteStates* hit = input.under;
    if (!hit || hit->mutex < kPotMutex || !input.click)
        return;
    SetElementState(hit, kLookChosen);
    PlayNamedSoundUnlessPlaying(hit->press_sound);
    if (hit->mutex >= kButtonMutex)
    {
        StartPour(input.underIndex);
        return;
    }
    const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), input.underIndex);
    if (choice.what == TPickTwoExchange::EChoice::Again)
        SetElementState(hit, kLookNormal);
    else if (choice.what == TPickTwoExchange::EChoice::Paired)
    {
        m_Exchange.ExchangePair(Elements());
        m_Phase = kSwapping;
    }
}

void CFillingPot::Step(const TMiniInput& input, float dt)
{
    // Ahead of the tests below, so the effects also move while input is closed.
    for (size_t i = 0; i < m_Success.size(); ++i)
    {
        m_Success[i].Advance(dt);
        m_Highlight[i].Advance(dt);
    }
    // A swap under way is ended at once, so no pair is left half exchanged, and nothing else of
    // the rule runs.
    if (input.finishing)
    {
        if (m_Phase == kSwapping)
            EndSwap();
        return;
    }
    if (!input.open)
        return;
    switch (m_Phase)
    {
    case kChoosing:
        Choose(input);
        break;
    case kSwapping:
        if (!ElementAt(m_Exchange.PairFirst()) || !ElementAt(m_Exchange.PairSecond()))
        {
            m_Exchange.EndPair(Elements());
            m_Phase = kChoosing;
            break;
        }
        m_FixedStep.Advance(dt, [this](float step) {
            // Several steps may run in one frame. Once EndSwap has closed the pair, the steps that
            // remain must stop here, because the next line uses the first pot without a null test.
            if (m_Phase != kSwapping)
                return;
            PlayNamedSoundUnlessPlaying(ElementAt(m_Exchange.PairFirst())->user_sound1);
            if (!m_Exchange.Glide(Elements(), step))
                EndSwap();
        });
        break;
    case kPouring:
        m_FixedStep.Advance(dt, [this](float) {
            if (m_Phase == kPouring && PourStep())
                EndPour();
        });
        break;
    case kPause:
        m_PauseLeft -= dt;
        AdvanceWrongMovies(dt, true);
        // The time has to fall below 0: from 2 seconds, with updates of 0.5, the fourth gives
        // exactly 0 and the fifth ends the pause.
        if (m_PauseLeft < 0.0f)
        {
            m_ContentsShown = false;
            m_Phase = kChoosing;
            SetElementState(FindElementByMutex(kButtonMutex), kLookNormal);
            StopPotEffects();
        }
        break;
    default:
        break;
    }
}

bool CFillingPot::LookOf(int index, TElementLook& look)
{
    if (!ChosenLook(index, look))
        return false;
    // Drawing goes by drawPosition, while the rules, such as CheckPots, compare position.
    look.place = m_Puzzle.field_data.position + ElementAt(index)->drawPosition;
    return true;
}

void CFillingPot::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
}

void CFillingPot::DrawExtras()
{
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    if (m_ContentsShown)
        for (size_t i = 0; i < Elements().size(); ++i)
        {
            TSpriteStates& e = Elements()[i];
            CSprite* sprite = ContentsSprite(e);
            const TContents& c = m_Contents[i];
            // With a region that starts at y 10 and is 100 high, a fill of 30 shows 30 rows from y
            // 80 on and draws them 70 lower, so the level rises while the bottom stays.
            if (sprite && c.filled > 0.0f)
            {
                // The contents show the lower part of their picture, their bottom in place.
                sprite->SetRegion(c.x, c.y + c.height - c.filled, c.width, c.filled, true);
                DrawSpriteTinted(sprite, e.drawPosition.x + origin.x + e.icon_position.x,
                                 e.drawPosition.y + origin.y + e.icon_position.y + (c.height - c.filled), 0.0f, 1.0f, 1.0f,
                                 colour);
                // The region belongs to the sprite and outlasts this draw. Left cut, it would be
                // recorded as the full size by a later load that got the same sprite.
                sprite->SetRegion(c.x, c.y, c.width, c.height, true);
            }
            for (const TOwnedEmitter* effect : {&m_Success[i], &m_Highlight[i]})
                if (effect->IsActive())
                    effect->Draw(m_Alpha);
            // The movie shows from the moment a pot wrong in x is full, so it can run while other
            // pots still fill.
            if (c.height > 0.0f && c.filled == c.height && e.need_position.x != e.position.x)
                m_Movies.Draw(i, origin + e.drawPosition, m_Alpha);
        }
    // Picked pots are drawn once more, after the contents and effects, so they lie on top of them.
    for (int index : m_Exchange.Chosen())
    {
        const TSpriteStates* pot = ElementAt(index);
        if (pot && !pot->statesSprites.empty() && pot->statesSprites.front())
            DrawSpriteTinted(pot->statesSprites.front(), origin.x + pot->drawPosition.x, origin.y + pot->drawPosition.y, 0.0f,
                             1.0f, 1.0f, colour);
    }
}

void CFillingPot::KeepState(TStateKeeper& keep)
{
    // Runs for saving and restoring alike, and keeps the place of every element, plates and
    // scenery included. drawPosition is set with it, or a restored pot would be drawn at its old
    // place while the rules took it as moved. Neither the phase nor the fills are kept.
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        item.Float(e.position.x, "x");
        item.Float(e.position.y, "y");
        e.drawPosition = e.position;
    });
}

void CFillingPot::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // These are the two values CheckPots compares, so a pot is right where they agree.
    const auto x = [](int, const TSpriteStates& e) { return ReportNumber(e.position.x); };
    const auto needX = [](int, const TSpriteStates& e) { return ReportNumber(e.need_position.x); };
    sheet.Answer("pots")
        .Kind("pots")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Rows("e", [](const TSpriteStates& e) { return IsPot(e) || e.mutex >= kButtonMutex; },
              {Index(), ByRole({{IsPot, {Tag("p")}}, {nullptr, {Tag("b")}}}), Click(), Look(), Of(x), Of(needX)});
}

DEFINE_GAME_CREATOR(CFillingPot)
