/*
 * Runs a puzzle of switches that cycle through picture variants and push linked switches along,
 * with optional stages of targets. Step takes a click, shows the pressed look and stores the
 * element's index in m_Pending; the following Step hands it to ApplyPending, which turns the
 * switch and its links and then calls CheckSolution. The variant number lives in paint, and
 * SelectVariant brings that variant's looks to the front of the list, where SetUpVariants must
 * first have made room. CheckSolution also sets lamps and can advance m_Stage, so calling it is
 * not a mere query.
 */
#include "games/mini/networks/CStateRelation2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{
constexpr int kSwitchIdle = 1;
constexpr int kSwitchOver = 2;
constexpr int kSwitchPressed = 3;

// A click is the release, taken once more than half a second has passed since the first load
// (a Reset does not bring the wait back); the game's pick is the switches and proxies, their
// turn undone; hover and the cursor are the game's; the step runs on every frame (element 777's
// effect goes on under a dialog and before the wait ends); every element drawn, hidden or not,
// turned; each element's "paint" kept.
constexpr TMiniGameRow kStateRelation2Row = {
    .name = "CStateRelation2",
    .delay = kOpenPastHalfSecond,
    .renewal = EDelayRenewal::AtLoad,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame},
    .step = EStepGate::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

int SwitchLinkNumber(float v)
{
    return SaturateCast<int>(v);
}
} // namespace

CStateRelation2::CStateRelation2() : CTemplateMiniGame(kStateRelation2Row) {}

// Variant v owns looks 3v + 1 to 3v + 3: in a list of 10, variant 2 ends at look 9, while variant
// 3 would need look 12. The long long keeps 3 * v from overflowing for any int held in paint.
bool CStateRelation2::IsVariant(const TSpriteStates& e, long long v)
{
    return v >= 1 && 3 * v + 3 < static_cast<long long>(e.statesSprites.size());
}

// A list of 10 gives (10 - 4) / 3 = 2 variants; one with just the slots, or shorter, has none.
int CStateRelation2::VariantCount(const TSpriteStates& e)
{
    const int size = static_cast<int>(e.statesSprites.size());
    return size > kSlots ? (size - kSlots) / kVariantLooks : 0;
}

// When the variant is missing, the current look is not reset and paint keeps the number the caller
// set.
bool CStateRelation2::SelectVariant(TSpriteStates& e)
{
    if (!IsVariant(e, e.paint) || !CopyLookBlock(e, e.paint, kVariantLooks))
        return false;
    SetElementState(&e, kSwitchIdle);
    return true;
}

void CStateRelation2::SetUpVariants()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsSwitch(e))
            continue;
        // Once per resolve of the looks: a list already extended is not extended again.
        if (e.statesSprites.size() == e.States.size())
            e.statesSprites.insert(e.statesSprites.begin(), kSlots, nullptr);
        // first_state is copied without a test: a number that has no variant stays in paint until
        // a click or a restore changes it.
        e.paint = e.first_state;
        SelectVariant(e);
    }
    // -1 means play without stages; otherwise the stage is an index into vector_int, starting at
    // 0.
    m_Stage = m_Words.gun_default_strings != 0 ? 0 : -1;
    m_Phase = kWaiting;
    m_LastHovered = -1;
    m_Pending = -1;
}

void CStateRelation2::StartEffect()
{
    TSpriteStates* e = GetElementById(kEffectId);
    if (!e || !m_Effect.Make(e->particle_fx))
        return;
    m_Effect.StartAt(m_Puzzle.field_data.position + e->position);
}

bool CStateRelation2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 99, "a switch (mutex 1 to 99, not 50)");
    SetUpVariants();
    if (loaded)
    {
        for (const TSpriteStates& e : Elements())
        {
            if (!IsSwitch(e))
                continue;
            // This has to follow SetUpVariants, since IsVariant counts the slots put in front of
            // the list.
            if (!IsVariant(e, e.first_state))
                GameLog("the switch id=%d has no variant first_state %d: it is not shown until stepped", e.id, e.first_state);
            // A negative stage count becomes 0 before the size_t cast, which would otherwise turn
            // it into a huge number and report a list as too short.
            if (m_Stage >= 0 && !e.vector_int.empty() && e.vector_int.size() < static_cast<size_t>(std::max(0, m_Words.gun_default_strings)))
                GameLog("the switch id=%d has %zu vector_int entries for %d stages: it counts as right past them", e.id,
                        e.vector_int.size(), m_Words.gun_default_strings);
        }
    }
    // This load's effect (the last load's freed).
    m_Effect.Free();
    m_Highlight.Free();
    StartEffect();
    return loaded;
}

void CStateRelation2::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    SetUpVariants();
    // An effect that already exists is left alone, so a reset does not restart it.
    if (!m_Effect.Has())
        StartEffect();
}

int CStateRelation2::PickByGame(const engVector& point)
{
    // The range takes in proxies as well as switches. Stage lamps fall outside it, so the pointer
    // does not pick them.
    return FindElementAtRotated(point, {.lowMutex = 1, .highMutex = 99});
}

// Measures against need_state in staged play too, where IsRight looks at vector_int instead. Mutex
// 0 is no group and counts as finished.
bool CStateRelation2::IsGroupUnsolved(int mutex)
{
    if (mutex == 0)
        return false;
    return std::any_of(Elements().begin(), Elements().end(),
                       [mutex](const TSpriteStates& e) { return e.mutex == mutex && e.paint != e.need_state; });
}

void CStateRelation2::StepVariant(TSpriteStates* e, int direction)
{
    if (!e || !IsSwitch(*e))
        return;
    const long long size = static_cast<long long>(e->statesSprites.size());
    long long v = e->paint;
    if (direction == 1)
    {
        ++v;
        // Past the last variant the number wraps to 1: with 10 looks, stepping from 2 gives 3, and
        // 12 is not below 10.
        if (3 * v + 3 >= size)
            v = 1;
    }
    else if (direction == -1)
    {
        --v;
        // Backward from variant 1 gives 0, which wraps to the last: with 10 looks, (10 - 2) / 3 =
        // 2.
        if (v <= 0 || 3 * v + 3 >= size)
            v = (size - 2) / 3;
    }
    else
        return;
    e->paint = static_cast<int>(std::clamp(v, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    SelectVariant(*e);
}

bool CStateRelation2::IsRight(const TSpriteStates& e) const
{
    if (m_Stage < 0)
        return e.paint == e.need_state;
    // Past the end of a short list there is no target: the switch counts as right.
    if (e.vector_int.empty() || static_cast<size_t>(m_Stage) >= e.vector_int.size())
        return true;
    return e.paint == e.vector_int[static_cast<size_t>(m_Stage)];
}

// The loop goes on after a wrong switch because it also sets the lamps. In staged play the layout
// is tested against the present stage, and m_Stage moves on afterwards, by at most one a call.
bool CStateRelation2::CheckSolution()
{
    bool ok = true;
    for (TSpriteStates& e : Elements())
    {
        if (!IsSwitch(e))
            continue;
        if (!IsRight(e))
            ok = false;
        // A sequence of 0 means no lamp; without that test an element of mutex 0 could be taken
        // for one. The lamp follows need_state whatever the stage.
        if (TSpriteStates* lamp = FindElementByMutex(e.sequence); lamp && e.sequence != 0)
            SetElementState(lamp, e.paint == e.need_state ? kSwitchPressed : kSwitchIdle);
    }
    if (ok && m_Stage >= 0)
    {
        if (m_Stage < INT_MAX)
            ++m_Stage;
        PlayNamedSound(m_Words.user_sound1);
    }
    return ok;
}

bool CStateRelation2::IsWonNow() const
{
    // With 3 stages m_Stage runs through 0, 1 and 2, and the third match makes it 3, which wins.
    return m_Stage >= 0 && m_Stage >= m_Words.gun_default_strings;
}

void CStateRelation2::ApplyPending()
{
    TSpriteStates* p = ElementAt(m_Pending);
    // Cleared before the work starts, so a click is applied once.
    m_Pending = -1;
    if (!p)
    {
        m_Phase = kWaiting;
        return;
    }
    // StepVariant ignores null and elements that are not switches, so a pending proxy turns
    // nothing itself, but its links still act.
    StepVariant(p, 1);
    for (const engVector& point : p->Points)
        StepVariant(FindElementByMutex(SwitchLinkNumber(point.x)), point.y == 0.0f ? 1 : -1);
    // Tested after the links have moved, as one of them may have completed or undone the group.
    if (m_Words.type_no_demo && !IsGroupUnsolved(p->mutex) && !p->particle_fx_highlight.empty())
    {
        // A new highlight frees the one still alive.
        if (m_Highlight.Make(p->particle_fx_highlight))
            m_Highlight.StartAt(m_Puzzle.field_data.position + p->particle_fx_highlight_delta);
        PlayNamedSound(m_Words.user_sound1);
    }
    // Without stages a match wins at once; with them it advances m_Stage, and the win waits for
    // the last stage.
    const bool ok = CheckSolution();
    if ((m_Stage < 0 && ok) || IsWonNow())
    {
        m_Phase = kWon;
        PlayNamedSound(m_Words.sound_win);
    }
    else
        m_Phase = kWaiting;
}

void CStateRelation2::Step(const TMiniInput& input, float dt)
{
    // Advanced ahead of both early returns, so this effect moves on closed frames too, unlike the
    // highlight below.
    m_Effect.Advance(dt);
    if (input.finishing)
    {
        // A click already taken is applied here so that it is not lost; no new click is read.
        if (m_Phase == kPending)
            ApplyPending();
        return;
    }
    if (!input.open)
        return;
    m_Highlight.Advance(dt);
    if (m_Highlight.Has() && !m_Highlight.IsActive())
        m_Highlight.Free();

    TSpriteStates* hovered = input.under;
    bool allowed = true;
    // Under the lock, a finished group is refused the cursor, the pointer look and the click
    // alike.
    if (m_Words.type_no_demo && hovered)
        allowed = IsGroupUnsolved(hovered->mutex);
    if (allowed)
        SetElementCursor(hovered);
    // Set on each open step before the phases are handled, so a stage advanced by ApplyPending
    // shows on these lamps from the next open step.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kStageLamp)
            SetElementState(&e, e.paint == m_Stage ? kSwitchOver : kSwitchIdle);
    // The look test ties the hover sound to the change of look, so it does not repeat while the
    // pointer rests on the element.
    if (hovered && hovered->mutex != 0 && hovered->currentState < kSwitchOver && allowed)
    {
        PlayNamedSound(hovered->user_sound1);
        SetElementState(hovered, kSwitchOver);
    }
    TSpriteStates* last = ElementAt(m_LastHovered);
    if (last && last->mutex != 0 && last != hovered && last->currentState < kSwitchPressed)
        SetElementState(last, kSwitchIdle);
    m_LastHovered = IndexOf(hovered);

    if (m_Phase == kWaiting)
    {
        if (hovered && input.click && (!m_Words.type_no_demo || allowed))
        {
            TSpriteStates* e = hovered;
            // The proxy's target gives the press sound and look and becomes the pending element.
            // With no target, or a sequence of 0, the proxy itself is used.
            if (e->mutex == kProxy)
                if (TSpriteStates* target = FindElementByMutex(e->sequence); target && e->sequence != 0)
                    e = target;
            PlayNamedSound(e->press_sound);
            SetElementState(e, kSwitchPressed);
            // ApplyPending looks the index up again in a later step. A click arriving while the
            // phase is kPending is ignored.
            m_Pending = IndexOf(e);
            m_Phase = kPending;
        }
    }
    else if (m_Phase == kPending)
        ApplyPending();
    else if (m_Phase == kWon)
        m_Solved = true;
}

void CStateRelation2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        int paint = e.paint;
        // The whole int range is accepted, as SelectVariant checks that the variant exists before
        // it touches the looks.
        if (item.Int(paint, INT_MIN, INT_MAX, "paint") && keep.Reading())
            e.paint = paint;
    });
    if (!keep.Reading())
        return;
    for (TSpriteStates& e : Elements())
        if (IsSwitch(e))
            SelectVariant(e);
}

bool CStateRelation2::Deserialize(const char* text)
{
    // Null is refused before anything changes, so neither the lamps nor the stage move.
    if (!text)
        return false;
    const bool read = CTemplateMiniGame::Deserialize(text);
    // Runs for a refused text as well. It sets the lamps, whose looks are not saved, and may
    // advance the stage, so IsWonNow has to be asked after it.
    const bool ok = CheckSolution();
    // The restored layout is tested again: a match the save was taken at wins now.
    if (HasPlayableLoad() && ((m_Stage < 0 && ok) || IsWonNow()))
        m_Phase = kWon;
    return read;
}

void CStateRelation2::DrawBeneath()
{
    m_Highlight.Draw(m_Alpha);
}

void CStateRelation2::DrawElement(int index)
{
    // The look is drawn first, so the effect lies over its own element.
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (e && e->id == kEffectId && m_Effect.IsActive())
        m_Effect.Draw(m_Alpha);
}

void CStateRelation2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto joined = [](const std::vector<int>& values) {
        std::string out;
        for (int v : values)
        {
            if (!out.empty())
                out += '+';
            out += std::to_string(v);
        }
        return out.empty() ? std::string("-") : out;
    };
    // y is written as the direction ApplyPending uses: a link to mutex 12 reads 12:1 when y is 0
    // and 12:-1 otherwise.
    const auto links = [](int, const TSpriteStates& e) {
        std::string out;
        for (const engVector& p : e.Points)
        {
            if (!out.empty())
                out += '+';
            out += std::to_string(SwitchLinkNumber(p.x));
            out += p.y == 0.0f ? ":1" : ":-1";
        }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("switches")
        .Open()
        .Int("phase", m_Phase)
        .Int("stage", m_Stage)
        .Int("stages", [this] { return long{m_Words.gun_default_strings}; })
        .Flag("lock", [this] { return m_Words.type_no_demo; })
        .Rows("e", IsSwitch,
              {Index(), Id(), Mutex(), TurnedClick(), Field(&TSpriteStates::paint), Field(&TSpriteStates::need_state),
               Of([](int, const TSpriteStates& e) { return std::to_string(VariantCount(e)); }), Look(),
               Of([joined](int, const TSpriteStates& e) { return joined(e.vector_int); }), Of(links)});
}

DEFINE_GAME_CREATOR(CStateRelation2)
