/*
 * Runs a puzzle where clicking one element shifts others by fixed steps until a weighted sum
 * equals a target. A click in Step goes through ApplyLinks, then ComputeTotal, and an exact match
 * moves m_Phase to kWon; the next Step reports the game solved. An element's value is its
 * currentState in state mode and its brush in level mode. Loading and resetting both go through
 * StartLooks.
 */
#include "games/mini/networks/CStateRelation.h"

#include "data/TSpriteStates.h"
#include "engine/CEngineFont.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"
#include "shell/CResourceManager.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{
// Positions inside a level's block of looks. Step compares them with <, so idle, over and pressed
// must keep rising in this order.
constexpr int kCounterIdle = 1;
constexpr int kCounterOver = 2;
constexpr int kCounterPressed = 3;

// A click is the press; the pointer picks any counted element, shown or not, unturned, the
// cursor following it; hover is the game's (level mode only); no start delay; visible
// elements are drawn unturned; one number kept per element.
constexpr TMiniGameRow kStateRelationRow = {
    .name = "CStateRelation",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .cursor = true},
    .drawTurned = false,
    .kept = EKeptContainer::Ints,
};

int CounterLookCount(const TSpriteStates& e)
{
    return static_cast<int>(e.statesSprites.size());
}

// Whole part of a link's coordinate, saturated (a hostile description may hold any float).
int CounterLinkNumber(float v)
{
    return SaturateCast<int>(v);
}

// Levels of blocks of `paint` looks (0 or less: blocks of one).
int CounterLevelCount(const TSpriteStates& e)
{
    const int k = e.paint > 0 ? e.paint : 1;
    // Look 0 is counted in the division and a partial last block is dropped: 10 looks in blocks of
    // 3 give 3 levels.
    return CounterLookCount(e) / k;
}
} // namespace

CStateRelation::CStateRelation() : CTemplateMiniGame(kStateRelationRow) {}

bool CStateRelation::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, INT_MAX, "a counted element (mutex above 0)");
    StartLooks();
    // The font of this load's description (a failed restore loads twice).
    m_Font = m_Words.fire_anim.empty() || !g_MainResources ? nullptr : g_MainResources->ObtainFont(m_Words.fire_anim.c_str());
    // A missing font is not a failed load: DrawExtras returns early on null and the puzzle plays
    // without its total.
    if (loaded && !m_Words.fire_anim.empty() && !m_Font)
        GameLog("the font fire_anim \"%s\" is not declared: the total is not shown", m_Words.fire_anim.c_str());
    return loaded;
}

void CStateRelation::StartLooks()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsCounted(e))
            continue;
        // A start look outside 1 to the last one is ignored, and the element keeps the look it
        // has.
        if (e.first_state >= 1 && e.first_state < CounterLookCount(e))
            SetElementState(&e, static_cast<unsigned>(e.first_state));
        e.brush = 1;
    }
    // The first click sums the real looks, so a weight of 5 starting at look 3 adds its 10 then,
    // not here.
    m_Total = 0;
    m_Phase = kPlaying;
    m_LastHovered = -1;
}

void CStateRelation::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    StartLooks();
}

void CStateRelation::SetLevelState(TSpriteStates* element, int n)
{
    if (!element)
        return;
    if (IsCounted(*element))
        SetBlockState(*this, *element, n, kLevelBlocks);
    else if (n >= 0 && n < CounterLookCount(*element))
    {
        // Look 0 is overwritten with look n. The range test above also proves that the list is not
        // empty, which front() needs.
        element->statesSprites.front() = element->statesSprites[static_cast<size_t>(n)];
        element->currentState = n;
    }
}

void CStateRelation::ApplyLinks(TSpriteStates* element)
{
    if (!element)
        return;
    // Links act one after another, so two links to the same target both move it, each bounded on
    // its own.
    for (const engVector& point : element->Points)
    {
        TSpriteStates* target = FindElementByMutex(CounterLinkNumber(point.x));
        if (!target)
            continue;
        const int step = CounterLinkNumber(point.y);
        const int looks = CounterLookCount(*target);
        if (!IsLevelMode())
        {
            // With one look the clamp below would get 0 as its top and 1 as its bottom, which
            // std::clamp leaves undefined.
            if (looks < 2)
                continue;
            // The step stops at the ends instead of wrapping: at look 4 of a 6-look list, a step
            // of 3 gives 5.
            const long s = std::clamp(static_cast<long>(target->currentState) + step, 1L, static_cast<long>(looks - 1));
            SetElementState(target, static_cast<unsigned>(s));
            continue;
        }
        const int k = target->paint > 0 ? target->paint : 1;
        const int levels = looks / k;
        if (levels <= 1)
            continue;
        long v = static_cast<long>(target->brush) + step;
        if (v < 1)
            v = 1;
        else if (v > levels)
            v = levels - 1;
        target->brush = static_cast<int>(v);
        // Turns a level into the first look of its block: with 3 looks a level, level 2 starts at
        // 3 x 1 + 1 = look 4.
        const long look = IsCounted(*target) ? static_cast<long>(k) * (v - 1) + 1 : 1;
        // In blocks of one, 4 looks count as 4 levels but end at look 3; level 4 then keeps its
        // number while the picture stays.
        if (look < looks)
        {
            target->statesSprites.front() = target->statesSprites[static_cast<size_t>(look)];
            target->currentState = kCounterIdle;
        }
    }
}

// Look or level 1 is worth nothing, so a weight of 3 at 4 adds 9. The sum runs in long long and is
// cut to the int range at the end, so a large product does not overflow.
int CStateRelation::ComputeTotal()
{
    long long total = 0;
    for (const TSpriteStates& e : Elements())
        if (IsCounted(e))
        {
            const long long s = IsLevelMode() ? e.brush : static_cast<long long>(e.currentState);
            total += static_cast<long long>(e.sequence) * (s - 1);
        }
    return static_cast<int>(std::clamp(total, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

void CStateRelation::Step(const TMiniInput& input, float)
{
    if (m_Phase == kWon)
    {
        m_Solved = true;
        return;
    }
    if (m_Phase != kPlaying)
        return;
    TSpriteStates* hovered = input.under;
    if (IsLevelMode())
    {
        // Tested again on each playing step, so an element that a click put back to idle regains
        // the pointer look on the next one.
        if (hovered && IsCounted(*hovered) && hovered->currentState < kCounterOver)
            SetLevelState(hovered, kCounterOver);
        TSpriteStates* last = ElementAt(m_LastHovered);
        if (last && last != hovered && last->currentState < kCounterPressed)
            SetLevelState(last, kCounterIdle);
        m_LastHovered = IndexOf(hovered);
    }
    if (hovered && IsClickable(*hovered) && input.click)
    {
        ApplyLinks(hovered);
        PlayNamedSound(hovered->press_sound);
        // The links must have moved before the sum is taken. Equality alone wins: a total past
        // max_count leaves play running.
        m_Total = ComputeTotal();
        if (m_Total == m_Words.max_count)
            m_Phase = kWon;
    }
}

void CStateRelation::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        if (!IsLevelMode() || !IsCounted(e))
        {
            item.Look(index, "state");
            return;
        }
        // Level mode: the level is the element's play (its look only shows it).
        int level = e.brush;
        // The floor of 1 keeps the range valid when the list is shorter than one block and the
        // count is 0. The level is stored before SetLevelState, which picks the block from it.
        if (item.Int(level, 1, std::max(1, CounterLevelCount(e)), "level") && keep.Reading())
        {
            e.brush = level;
            SetLevelState(&e, kCounterIdle);
        }
    });
}

bool CStateRelation::Deserialize(const char* text)
{
    const bool read = CTemplateMiniGame::Deserialize(text);
    // The win below asks for a successful read too, so a refused text cannot win on elements that
    // happen to match.
    m_Total = ComputeTotal();
    // A layout saved at the target was reached by a winning click.
    if (read && HasPlayableLoad() && m_Total == m_Words.max_count)
        m_Phase = kWon;
    return read;
}

void CStateRelation::DrawExtras()
{
    if (!m_Font)
        return;
    const engVector at = m_Words.fire_position + m_Puzzle.field_data.position;
    const uint32_t colour = m_Font->GetColor();
    // Cut to 0 to 255 before the cast, as converting an out-of-range float to an integer is
    // undefined; 128 gives the colour 0x80FFFFFF.
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f));
    m_Font->SetTextColor((alpha << 24) | 0xFFFFFFu);
    m_Font->DrawText(at.x, at.y, 2, FormatWideText(L"%d", m_Total));
    // The font comes from the resource manager, so the colour it had is put back once the text is
    // drawn.
    m_Font->SetTextColor(colour);
}

void CStateRelation::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("relation")
        .Open()
        .Int("phase", m_Phase)
        .Int("total", m_Total)
        .Int("target", [this] { return long{m_Words.max_count}; })
        .Flag("levels", [this] { return IsLevelMode(); })
        .Rows("e", IsCounted,
              {Index(), Id(), Mutex(), Click(), Look(), Field(&TSpriteStates::brush), Field(&TSpriteStates::sequence),
               Of([](int, const TSpriteStates& e) { return std::to_string(e.statesSprites.size()); }),
               Of([](int, const TSpriteStates& e) { return std::to_string(e.paint); }), Points()});
}

DEFINE_GAME_CREATOR(CStateRelation)
