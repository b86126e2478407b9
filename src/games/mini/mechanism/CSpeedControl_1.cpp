/*
 * Runs a machine puzzle through four phases: set-up, running, failed and won. In set-up, presses
 * move levers, and the start button fixes the list of gauges for the run; Step then fills these
 * until a final one is full and Judge chooses the next phase. A failure leads back to set-up,
 * while a win sets the solved flag in a later step. A lever's position lives in `brush` and a
 * gauge's fill in `min_height`, which the filling, judging and drawing code all read. The side
 * lists built at load share the element list's indices.
 */
#include "games/mini/mechanism/CSpeedControl_1.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
// A press is the button's down edge; the game's own search finds what is under the pointer
// (levers closed during a run), lit by look; the step runs on every frame, for the fire a
// dialog does not stop, and the hint button is set under dialogs but not within the 700 ms. The
// gauges' effects are the kit's, started at a judgement (the half-filled and the full one).
constexpr TMiniGameRow kSpeedControlRow = {
    .name = "CSpeedControl_1",
    .field = EFieldStep::Never,
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = kLightByGame,
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .effects = EElementEffects::OnEvent,
    .kept = EKeptContainer::Ints,
};

// Both the amount added to a gauge's "speed" and the fallback rate. A speed of 30 gives 50 a
// second, so an empty gauge is full after 2 seconds.
constexpr float kBaseFill = 20.0f;
constexpr int kLookNormal = 1;
constexpr int kLookOver = 2;
constexpr int kLookPressed = 3;

} // namespace

CSpeedControl_1::CSpeedControl_1() : CTemplateMiniGame(kSpeedControlRow) {}

CSpeedControl_1::~CSpeedControl_1() = default;

bool CSpeedControl_1::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    std::vector<TSpriteStates>& elements = Elements();
    // The lists cover all elements, not just gauges, so an element index works in them directly;
    // the other entries keep these defaults.
    m_FillSpeed.assign(elements.size(), kBaseFill);
    m_Neighbours.assign(elements.size(), {});
    m_Free.assign(elements.size(), true);
    TLoadCheck check(*this, loaded);
    // Only the element hidden during a run decides whether the game can be played; a missing start
    // button does not clear the flag.
    m_Playable = check.RequireRole(kHiddenMutex, kHiddenMutex, "mutex 999 (the element hidden during a run)") > 0;
    check.RequireRole(kStartMutex, kStartMutex, "mutex 100 (the start button)");
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!IsGauge(e))
            continue;
        // A speed that is not finite is turned into 0, so that the check below replaces it with
        // the base rate.
        const float rate = std::isfinite(e.speed) ? e.speed + kBaseFill : 0.0f;
        m_FillSpeed[i] = check.PositiveOr(rate, kBaseFill, "speed (a gauge's fill, speed + 20)");
        // Taken from the text, not from the ids found: a gauge whose ids name no element is not
        // free, and with nothing to wait for it stays empty.
        m_Free[i] = StripBlanks(e.neighbors).empty();
        for (const int id : IdsOfText(e.neighbors))
            if (const TSpriteStates* n = GetElementById(id))
                m_Neighbours[i].push_back(IndexOf(n));
        if (loaded && !m_Free[i] && m_Neighbours[i].empty())
            GameLog("gauge %d: neighbors \"%s\" names no element; it never fills", e.id, e.neighbors.c_str());
        // A NaN fill would fail every comparison with 0 and kFull, so the gauge could never count
        // as full.
        if (!std::isfinite(e.min_height))
            e.min_height = 0.0f;
    }
    // The effect is made once and outlives later loads, which find it present and do not start it
    // again.
    if (!m_GameEffect.Has() && m_GameEffect.Make(m_Words.fire_anim))
        m_GameEffect.StartAt(m_Words.fire_position);
    m_Phase = kSetUp;
    m_Taking.clear();
    for (TSpriteStates& e : elements)
        SelectElementState(&e, kLookNormal);
    return loaded;
}

void CSpeedControl_1::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // Has to follow the base reset, because a lever's sprite is worked out from its `brush`.
    for (TSpriteStates& e : Elements())
        SelectElementState(&e, kLookNormal);
    m_Phase = kSetUp;
    m_Taking.clear();
    ResetGauges();
}

void CSpeedControl_1::CycleLever(TSpriteStates& lever)
{
    // With a "max_height" of 3 the positions run 1, 2, 3, 1; with 0 the lever stays at 1. The
    // INT_MAX test prevents signed overflow in the addition.
    lever.brush = lever.max_height > static_cast<float>(lever.brush) && lever.brush < INT_MAX ? lever.brush + 1 : 1;
}

void CSpeedControl_1::SelectElementState(TSpriteStates* element, int index)
{
    if (!element)
        return;
    // Worked out in 64 bits, since position times block size could overflow an int. With a
    // "sequence" of 3, look 2 at position 2 is sprite 2 + 1 * 3 = 5.
    int64_t sprite = index;
    if (IsLever(*element))
        sprite += (static_cast<int64_t>(element->brush) - 1) * element->sequence;
    if (sprite < 0 || static_cast<uint64_t>(sprite) >= element->statesSprites.size())
        return;
    // Slot 0 holds the sprite being shown, so the real looks start at 1. An index out of range has
    // returned above, leaving both the picture and `currentState` as they were.
    element->statesSprites[0] = element->statesSprites[static_cast<size_t>(sprite)];
    element->currentState = index;
}

int CSpeedControl_1::PickByGame(const engVector& point)
{
    if (!m_Playable)
        return -1;
    std::vector<TSpriteStates>& elements = Elements();
    // Searching from the end of the list gives the later element the press where two overlap.
    for (size_t k = elements.size(); k-- > 0;)
    {
        TSpriteStates& e = elements[k];
        // Elements of mutex 0 are passed over and do not block what lies beneath them.
        if (e.mutex == 0)
            continue;
        if (m_Phase != kSetUp && IsLever(e))
            return -1;
        if (HitTestElement(point, &e))
            return static_cast<int>(k);
    }
    return -1;
}

void CSpeedControl_1::CollectGauges()
{
    m_Taking.clear();
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (!IsGauge(e))
            continue;
        const TSpriteStates* lever = GetElementById(SaturateCast<int>(e.need_position.x));
        // A "need_position" of (7, 2) lets the gauge take part when element 7 has `brush` 2. If no
        // element has that id, the gauge takes part in every run.
        if (!lever || static_cast<float>(lever->brush) == e.need_position.y)
            m_Taking.push_back(static_cast<int>(i));
    }
}

void CSpeedControl_1::ResetGauges()
{
    for (TSpriteStates& e : Elements())
        if (IsGauge(e))
            e.min_height = 0.0f;
    StopRowEffects();
}

void CSpeedControl_1::ShowHidden(bool shown)
{
    if (TSpriteStates* e = FindElementByMutex(kHiddenMutex))
        e->visible = shown;
}

bool CSpeedControl_1::MayFill(int gauge)
{
    const TSpriteStates* e = ElementAt(gauge);
    // The exact comparison relies on the fill ending on kFull itself, not near it.
    if (!e || e->min_height == kFull)
        return false;
    if (m_Free[static_cast<size_t>(gauge)])
        return true;
    const std::vector<int>& needs = m_Neighbours[static_cast<size_t>(gauge)];
    // One full neighbour is enough. A gauge left out of the run does not fill, so it cannot
    // release those that wait for it.
    return std::any_of(needs.begin(), needs.end(), [this](int n) { return ElementAt(n)->min_height == kFull; });
}

void CSpeedControl_1::Judge()
{
    bool halfFilled = false;
    for (const int g : m_Taking)
    {
        const TSpriteStates& e = *ElementAt(g);
        // A gauge still at 0 is neither a fault nor a success. Fills of 100 and 0 win, while 100,
        // 40 and 0 fail because of the 40.
        if (e.min_height > 0.0f && e.min_height < kFull)
        {
            halfFilled = true;
            StartRowEffect(g, false);
        }
        else if (e.min_height == kFull)
            StartRowEffect(g, true);
    }
    SelectElementState(FindElementByMutex(kStartMutex), kLookNormal);
    m_Phase = halfFilled ? kFailed : kWon;
}

// Shared by the stop press and the end of a failure. The list of taking gauges is left as it is,
// since the next start collects it anew.
void CSpeedControl_1::StopRun()
{
    StopHeldSound(m_RunChannel);
    m_Phase = kSetUp;
    ResetGauges();
}

void CSpeedControl_1::Step(const TMiniInput& input, float dt)
{
    if (!input.frozen)
    {
        m_GameEffect.Advance(dt);
        PlayNamedSoundUnlessPlaying(m_Words.user_sound1, m_AmbientChannel);
        // The 700 ms after a load: nothing else.
        if (!input.open)
            return;
    }
    if (input.open && m_Playable)
    {
        TSpriteStates* under = input.under;
        // A press counts only with an element under the pointer, which is why the branches below
        // may use `under` without a null test.
        const bool press = input.click && under;
        switch (m_Phase)
        {
        case kSetUp:
            if (press && IsLever(*under))
            {
                CycleLever(*under);
                // Comes after the lever has moved, because the sprite depends on its new position;
                // the hover look fits, as the pointer is still on it.
                SelectElementState(under, kLookOver);
                PlayNamedSound(under->press_sound);
            }
            else if (press && under->mutex == kStartMutex)
            {
                ShowHidden(false);
                // The lever positions are read at this moment and hold for the whole run.
                CollectGauges();
                PlayNamedSound(under->press_sound);
                SelectElementState(under, kLookPressed);
                m_Phase = kRunning;
            }
            break;
        case kRunning:
        {
            PlayNamedSoundUnlessPlaying(m_Words.user_sound2, m_RunChannel);
            bool judged = false;
            for (const int g : m_Taking)
            {
                // Asked afresh for each gauge, so one that becomes full releases a later gauge in
                // the same step, but an earlier one only in the next.
                if (!MayFill(g))
                    continue;
                TSpriteStates& e = *ElementAt(g);
                MoveValueTowardWithStep(e.min_height, kFull, m_FillSpeed[static_cast<size_t>(g)], dt);
                // Only noted here, so that every gauge gets this step's fill before the judgement:
                // one at 98 that gains 5 now still counts as full. A gauge already full is skipped
                // above, so this is raised only in the step it fills up.
                if (e.accept_good_state && e.min_height == kFull)
                    judged = true;
            }
            if (judged)
                Judge();
            // Only a run still under way stops: a press in the frame of the judgement keeps it.
            else if (press && under->mutex == kStartMutex)
            {
                StopRun();
                PlayNamedSound(under->press_sound);
                SelectElementState(under, kLookNormal);
                ShowHidden(true);
            }
            break;
        }
        case kFailed:
        {
            PlayNamedSoundUnlessPlaying(m_Words.sound_lose);
            // If no effect is running, the first step of this phase already returns the machine to
            // set-up.
            if (!AnyRowEffectActive())
                StopRun();
            break;
        }
        case kWon:
            StopHeldSound(m_RunChannel);
            StopHeldSound(m_AmbientChannel);
            m_Solved = true;
            break;
        default:
            // An unknown phase value falls back to set-up instead of leaving the game stuck.
            m_Phase = kSetUp;
            break;
        }
    }
}

void CSpeedControl_1::KeepState(TStateKeeper& keep)
{
    if (!keep.Reading())
    {
        StopHeldSound(m_RunChannel);
        StopHeldSound(m_AmbientChannel);
    }
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // A lever takes back only one of its positions.
        const int most = IsLever(e) ? std::max(1, SaturateCast<int>(e.max_height)) : INT_MAX;
        // A lever with a "max_height" of 3 takes 1 to 3, and one with 0 only 1. Other elements may
        // hold any integer, since `brush` is no position for them.
        item.Int(e.brush, IsLever(e) ? 1 : INT_MIN, most, "brush");
    });
    // Slot 0 still shows the sprite of the old position after a read, so the looks are chosen
    // again from the restored values.
    if (keep.Reading())
        for (TSpriteStates& e : Elements())
            SelectElementState(&e, kLookNormal);
}

void CSpeedControl_1::DrawElement(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    // Gauges are drawn even when marked invisible; the other elements must be visible.
    if (!e->statesSprites.empty() && (IsGauge(*e) || e->visible))
    {
        TElementLook look;
        look.sprite = e->statesSprites.front();
        engVector at;
        look.place = m_Puzzle.field_data.position + e->GetAbsolutePosition(at);
        look.angle = e->angle;
        CSprite* sprite = look.sprite;
        if (IsGauge(*e) && sprite)
        {
            // The upper part of the picture, as high as the gauge is filled.
            const float x = sprite->regionX;
            const float y = sprite->regionY;
            const float w = sprite->regionW;
            const float h = sprite->regionH;
            // A fill of 40 gives 0.4, so a region 80 high is drawn 32 high; the clamp keeps the
            // cut within the picture.
            const float part = std::clamp(e->min_height, 0.0f, kFull) / kFull;
            sprite->SetRegion(x, y, w, h * part);
            DrawLook(look);
            // The sprite object outlives this call, so its full region is put back; otherwise the
            // next draw would cut the already shortened picture again.
            sprite->SetRegion(x, y, w, h);
        }
        else
            DrawLook(look);
    }
}

void CSpeedControl_1::DrawExtras()
{
    if (m_GameEffect.IsActive())
        m_GameEffect.Draw(m_Alpha);
}

void CSpeedControl_1::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto needs = [this](int index, const TSpriteStates&) {
        return static_cast<size_t>(index) < m_Neighbours.size() ? ReportJoin(m_Neighbours[static_cast<size_t>(index)]) : std::string("-");
    };
    const auto rate = [this](int index, const TSpriteStates&) {
        const float r = static_cast<size_t>(index) < m_FillSpeed.size() ? m_FillSpeed[static_cast<size_t>(index)] : 0.0f;
        // Sent as whole thousandths, so a rate of 20.5 becomes 20500.
        return std::to_string(std::lround(r * 1000.0f));
    };
    const auto lever = [](int, const TSpriteStates& e) {
        return std::to_string(SaturateCast<int>(e.need_position.x)) + "," + std::to_string(SaturateCast<int>(e.need_position.y));
    };
    const auto free = [this](int index, const TSpriteStates&) {
        return std::string(static_cast<size_t>(index) < m_Free.size() && m_Free[static_cast<size_t>(index)] ? "1" : "0");
    };
    sheet.Answer("gauges")
        .Kind("gauges")
        .Int("phase", m_Phase)
        .Open()
        .Ready()
        .Solved()
        .Flag("playable", m_Playable)
        .Rows("e", nullptr,
              {Index(), Id(), Mutex(), TurnedClick(), Field(&TSpriteStates::brush), Field(&TSpriteStates::max_height),
               Of(lever), Field(&TSpriteStates::min_height), Of(rate), Field(&TSpriteStates::accept_good_state), Of(needs),
               Of(free), Look(), Shown()});
}

DEFINE_GAME_CREATOR(CSpeedControl_1)
