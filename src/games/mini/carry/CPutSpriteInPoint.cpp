/*
 * Runs a switch puzzle in which clicks alone move a piece, so nothing is dragged. Step is a small
 * state machine that does one phase per update: a click takes the piece up, StepHolding lights
 * points and takes the second click, and the following update judges the result. PickByGame
 * follows the same phase to decide which element a click means. A drop looks up the point's rule
 * by element index and hands it to ApplyPictureGroup, whose "paint" result is what
 * AreIndicatorsRight compares and KeepState stores. Rules and the remembered piece are built by
 * LoadDescription and outlive a reset.
 */
#include "games/mini/carry/CPutSpriteInPoint.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/carry/KeptPlaces.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace
{
// Looks passed to SetElementState. Look 3 serves both the held piece and the points it can go to.
constexpr int kSwitchPlain = 1;
constexpr int kSwitchTarget = 3;
constexpr int kSwitchTargetUnder = 4;

// The button's release; the game's own pick by phase, the kit's hover by look and the cursor;
// no start delay; the hint button on every frame, frozen or not.
constexpr TMiniGameRow kPutSpriteInPointRow = {
    .name = "CPutSpriteInPoint",
    .edge = EClickEdge::Release,
    .pointer = kLightByGame,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// Exact float comparison is enough here, because a drop copies the point's "need_position" into
// the piece's position unchanged. Computing or rounding either side would call for a tolerance.
bool SameSwitchPlace(const engVector& a, const engVector& b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

CPutSpriteInPoint::CPutSpriteInPoint() : CTemplateMiniGame(kPutSpriteInPointRow) {}

CPutSpriteInPoint::TRule CPutSpriteInPoint::ParseRule(const std::string& text)
{
    std::string bare = text;
    // The lambda takes unsigned char because std::isspace is undefined for negative char values.
    // "1 | 151 | 2" becomes "1|151|2" and gives {1, 151, 2}; "1|151" gives {1, 151, 0}, and
    // numbers after the third are ignored.
    bare.erase(std::remove_if(bare.begin(), bare.end(), [](unsigned char c) { return std::isspace(c); }), bare.end());
    std::vector<int> numbers;
    SplitStringToInts(bare, "|", numbers);
    TRule rule = {0, 0, 0};
    for (size_t i = 0; i < rule.size() && i < numbers.size(); ++i)
        rule[i] = numbers[i];
    return rule;
}

bool CPutSpriteInPoint::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPiece, kPiece, "piece");
    check.RequireRole(kPoint, kPoint, "point");
    // Rules are keyed by element index, so those of an earlier load have to go before the new list
    // is walked. This happens even when the load failed.
    m_Rules.clear();
    m_Remembered = -1;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (e.mutex == kPoint && !e.Animations.empty())
        {
            const TRule rule = ParseRule(e.Animations.back());
            m_Rules[static_cast<int>(i)] = rule;
            if (loaded && !FindElementByMutex(rule[1]))
                GameLog("point %d's Animations rule names mutex %d, which no element has; it switches nothing", e.id, rule[1]);
        }
        // With several pieces the last one in the list is remembered; DrawOrder and KeepState look
        // at no other.
        if (e.mutex == kPiece)
            m_Remembered = static_cast<int>(i);
    }
    m_Phase = kWaiting;
    m_Carry.Clear();
    m_Highlighted = -1;
    m_PieceOnTop = false;
    return loaded;
}

void CPutSpriteInPoint::ResetPlay()
{
    // The flag is read before the layout is restored and written back after it, so it survives
    // whatever the restore does to it.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Carry.Clear();
    m_Phase = kWaiting;
    m_Highlighted = -1;
    m_PieceOnTop = false;
}

bool CPutSpriteInPoint::ApplyPictureGroup(int group, int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e)
        return false;
    const int64_t pictures = e->sequence;
    std::vector<CSprite*>& sprites = e->statesSprites;
    const int64_t size = static_cast<int64_t>(sprites.size());
    // With "sequence" 2, group 1 starts at 2 * (1 + 1) = 4 and needs at least 6 sprites: 4 and 5
    // are copied over 0 and 1. The 64-bit arithmetic keeps a large group from overflowing before
    // the range check.
    const int64_t first = pictures * (static_cast<int64_t>(group) + 1);
    // A group before the list would read ahead of it.
    if (first >= size || first + pictures > size || (pictures >= 1 && group < 0))
        return false;
    // Source blocks begin after block 0, so they are never overwritten and an element can be
    // switched back and forth any number of times.
    for (int64_t i = 0; i < pictures; ++i)
        sprites[static_cast<size_t>(i)] = sprites[static_cast<size_t>(first + i)];
    // AreIndicatorsRight and KeepState read the shown group from "paint", so it has to change
    // together with the pictures.
    if (pictures >= 1)
        e->paint = group;
    SetElementState(e, kSwitchPlain);
    return true;
}

// True when there are no indicators at all, which is why KeepState checks for that case itself.
bool CPutSpriteInPoint::AreIndicatorsRight() const
{
    return std::all_of(m_Words.Sprites_Desc_States.begin(), m_Words.Sprites_Desc_States.end(),
                       [](const TSpriteStates& e) { return e.mutex != kIndicator || e.paint == e.need_state; });
}

int CPutSpriteInPoint::TopmostOf(const engVector& point, int low, int high)
{
    return FindElementAtRotated(point, {.lowMutex = low, .highMutex = high, .shownOnly = true});
}

// The phase's own role is looked for first, so a piece is found under other elements while
// waiting, and a point wins over the piece lying on it while holding. Otherwise whatever shown
// element is there is returned.
int CPutSpriteInPoint::PickByGame(const engVector& point)
{
    int found = -1;
    if (m_Phase == kWaiting)
        found = TopmostOf(point, kPiece, kPiece);
    else if (m_Phase == kHolding)
        found = TopmostOf(point, kPoint, kPoint);
    return found >= 0 ? found : FindElementAtRotated(point, {.shownOnly = true});
}

// A point gets its cursor only while a piece is held, since clicking it does nothing before that.
void CPutSpriteInPoint::SetElementCursor(TSpriteStates* element)
{
    if (!element || element->cursor.empty() || (element->mutex == kPoint && !m_Carry.IsCarrying()))
        return;
    CTemplateMiniGame::SetElementCursor(element);
}

// Lighting needs the carried piece, so Pick must come first. The point the piece already stands on
// stays plain; with pickUp false every point goes plain, whatever is held.
void CPutSpriteInPoint::ShowTargetPoints(bool pickUp)
{
    const TSpriteStates* held = ElementAt(m_Carry.Carried());
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != kPoint)
            continue;
        if (!pickUp)
            SetElementState(&e, kSwitchPlain);
        else if (held && !SameSwitchPlace(e.need_position, held->position))
            SetElementState(&e, kSwitchTarget);
    }
}

void CPutSpriteInPoint::StepHolding(const TMiniInput& input)
{
    TSpriteStates* hit = input.under;
    TSpriteStates* held = ElementAt(m_Carry.Carried());
    // The point the pointer has just left falls back from look 4 to look 3 before a new one is
    // lit.
    if (TSpriteStates* lit = ElementAt(m_Highlighted); lit && lit != hit)
    {
        SetElementState(lit, kSwitchTarget);
        m_Highlighted = -1;
    }
    if (hit && held && hit->mutex == kPoint && !SameSwitchPlace(hit->need_position, held->position))
    {
        m_Highlighted = input.underIndex;
        SetElementState(hit, kSwitchTargetUnder);
    }
    if (!input.click || !hit)
        return;
    if (hit->mutex == kPiece)
    {
        SetElementState(hit, kSwitchPlain);
        ShowTargetPoints(false);
        m_Phase = kWaiting;
        m_Carry.PutBack(Elements());
        PlayNamedSound(hit->user_sound2);
    }
    else if (hit->mutex == kPoint)
    {
        m_PieceOnTop = hit->speed == 0.0f;
        ShowTargetPoints(false);
        // The callback accepts every drop. The position is set from the point and not from the
        // mouse, so the piece lands exactly where SameSwitchPlace will later match it.
        m_Carry.Drop(Elements(), input.mouse, [&](int) {
            PlayNamedSound(hit->press_sound);
            held->position = hit->need_position;
            SetElementState(held, kSwitchPlain);
            const auto rule = m_Rules.find(input.underIndex);
            // Only elements with "mutex" 1 can be picked up, so a rule whose first number is
            // something else never switches anything.
            if (rule != m_Rules.end() && rule->second[0] == held->mutex)
                ApplyPictureGroup(rule->second[2], IndexOf(FindElementByMutex(rule->second[1])));
            return true;
        });
        m_Phase = kDropped;
    }
}

void CPutSpriteInPoint::Step(const TMiniInput& input, float)
{
    switch (m_Phase)
    {
    case kWaiting:
        // Pick stands last because it changes the carry; the tests before it make sure that only a
        // clicked piece gets that far.
        if (input.click && input.under && input.under->mutex == kPiece && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
        {
            SetElementState(input.under, kSwitchTarget);
            ShowTargetPoints(true);
            m_Phase = kHolding;
            PlayNamedSound(input.under->user_sound1);
        }
        break;
    case kHolding:
        StepHolding(input);
        break;
    case kDropped:
        // No click is taken in this update. A wrong arrangement goes back to waiting with the
        // piece left on its new point.
        m_Phase = AreIndicatorsRight() ? kSolvedPhase : kWaiting;
        m_Carry.Clear();
        break;
    // No click leads out of this phase; only ResetPlay or a new load does.
    case kSolvedPhase:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CPutSpriteInPoint::KeepState(TStateKeeper& keep)
{
    std::vector<TKeptPoint> saved;
    std::vector<int> indicators;
    // This walk runs for reading too, since the indicators must be collected in the same order in
    // which they were written. With 5 elements, 2 of them indicators, the list has 7 points: 0 to
    // 4 are positions, 5 and 6 are groups.
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (e.mutex == kIndicator)
            indicators.push_back(static_cast<int>(i));
        if (!keep.Reading())
            saved.push_back({e.position, true});
    }
    if (!keep.Reading())
        for (const int i : indicators)
            saved.push_back({engVector(static_cast<float>(ElementAt(i)->paint), 0.0f), true});
    KeepPointList(keep, saved);
    if (!keep.Reading())
        return;
    const size_t count = Elements().size();
    // A short list or an entry not marked sound leaves the element where it is.
    for (size_t i = 0; i < count && i < saved.size(); ++i)
        if (saved[i].sound)
            Elements()[i].position = saved[i].at;
    for (size_t j = 0; j < indicators.size() && count + j < saved.size(); ++j)
    {
        const TKeptPoint& s = saved[count + j];
        // The group was stored as a float, and a plain cast of a value outside the range of int
        // would be undefined.
        const int group = SaturateCast<int>(s.at.x);
        if (s.sound && !ApplyPictureGroup(group, indicators[j]))
            keep.Log("the saved group %d of indicator %d is none of its picture groups; it keeps its own", group,
                     ElementAt(indicators[j])->id);
    }
    // Only the winning drop leaves every indicator right: a save caught between that drop and
    // the solved flag comes back solving.
    if (!indicators.empty() && AreIndicatorsRight())
        m_Phase = kSolvedPhase;
    const TSpriteStates* piece = ElementAt(m_Remembered);
    if (!piece)
        return;
    for (const TSpriteStates& e : Elements())
        if (e.mutex == kPoint && SameSwitchPlace(e.position, piece->position))
        {
            m_PieceOnTop = e.speed == 0.0f;
            break;
        }
}

// With the piece on top, elements 0, 1, 2 where 1 is the piece are drawn as 0, 2, 1; otherwise the
// list order stands.
bool CPutSpriteInPoint::DrawOrder(std::vector<int>& order)
{
    const int count = static_cast<int>(Elements().size());
    for (int i = 0; i < count; ++i)
        if (!m_PieceOnTop || Elements()[static_cast<size_t>(i)].mutex != kPiece)
            order.push_back(i);
    if (m_PieceOnTop && m_Remembered >= 0)
        order.push_back(m_Remembered);
    return true;
}

void CPutSpriteInPoint::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto rule = [this](int index, const TSpriteStates&) {
        const auto found = m_Rules.find(index);
        // A point without a rule still fills all four columns, so every point row has the same
        // width.
        if (found == m_Rules.end())
            return std::string("-,-,-,0");
        const auto& [piece, mutex, group] = found->second;
        const TSpriteStates* target = FindElementByMutex(mutex);
        return std::to_string(piece) + "," + std::to_string(mutex) + "," + std::to_string(group) + "," +
               std::to_string(target ? target->id : 0);
    };
    sheet.Answer("switch")
        .Int("phase", m_Phase)
        .Open("ready")
        .Int("held", [this] { return long{m_Carry.CarriedId(Elements())}; })
        .Solved()
        .Rows("p", [](const TSpriteStates& e) { return e.mutex == kPiece; }, {Id(), Click()}, "pieces")
        .Rows("t", [](const TSpriteStates& e) { return e.mutex == kPoint; }, {Id(), Click(), Of(rule)}, "points")
        .Rows("i", [](const TSpriteStates& e) { return e.mutex == kIndicator; },
              {Id(), Field(&TSpriteStates::paint), Field(&TSpriteStates::need_state)}, "indicators");
}

DEFINE_GAME_CREATOR(CPutSpriteInPoint)
