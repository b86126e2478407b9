/*
 * Moves tokens up and down, lets buttons stop and restart them, and tests for the win at each
 * stop. A load makes one TTokenRun per token, which refers to its element by index and holds the
 * running flag and the end it heads for. Step handles the button first and then moves the running
 * tokens; MoveToken also lights the zones and cuts the strip to the new height. The cuts change
 * the sprites themselves, so m_Strips keeps their first regions until RestoreStrips puts them
 * back, at a new load and at destruction.
 */
#include "games/mini/timing/CCatchNumber.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/mini/timing/TimingGamesReport.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
// Both looks serve zones and buttons too: 3 is a lit zone or a pressed button.
constexpr int kTokenNormal = 1;
constexpr int kTokenPressed = 3;

// A stop button takes its release; the tokens run on under a dialog and under the delay.
constexpr TMiniGameRow kCatchNumberRow = {
    .name = "CCatchNumber",
    .field = EFieldStep::WhenOpen,
    .delay = {EStartDelay::MoreThan, 100},
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::EveryFrame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};
} // namespace

CCatchNumber::CCatchNumber() : CTemplateMiniGame(kCatchNumberRow) {}

CCatchNumber::~CCatchNumber()
{
    // m_Strips holds plain sprite pointers, so the sprites must still exist when the game is
    // destroyed.
    RestoreStrips();
}

bool CCatchNumber::IsToken(const TSpriteStates& element)
{
    return element.mutex >= kTokenMutexFirst && element.mutex <= kTokenMutexLast;
}

CCatchNumber::TTokenRun* CCatchNumber::RunOf(const TSpriteStates* token)
{
    const int index = IndexOf(token);
    // The index test keeps an element that is not in the list from matching a run whose token is
    // still at its default -1.
    for (TTokenRun& run : m_Runs)
        if (index >= 0 && run.token == index)
            return &run;
    return nullptr;
}

bool CCatchNumber::LoadDescription(const char* path)
{
    // The sprites outlive a load: a second load must find them uncut.
    RestoreStrips();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kPlaying;
    m_Runs.clear();
    EngineRef engine;
    for (TSpriteStates& e : Elements())
    {
        if (!IsToken(e))
            continue;
        if (!std::isfinite(e.speed) || !std::isfinite(e.min_height) || !std::isfinite(e.max_height))
        {
            GameLog("token %d has a speed or height that is no number; it stands still", e.id);
            e.speed = 0.0f;
            // With both ends at the token's own height and no speed it has nowhere to go, and no
            // NaN reaches the movement or the strip cut.
            e.min_height = e.max_height = std::isfinite(e.position.y) ? e.position.y : 0.0f;
        }
        // Without an engine there is no random number, and the token heads for "min_height" first.
        const bool up = engine && std::clamp(engine->Random_NextInt(0, 1), 0, 1) == 1;
        // The target takes the token's own x, so the run is vertical.
        m_Runs.push_back({IndexOf(&e), true, engVector(e.position.x, up ? e.max_height : e.min_height)});
    }
    if (loaded)
        CheckRoles();
    return loaded;
}

// Only logs; no element or run is changed.
void CCatchNumber::CheckRoles()
{
    std::set<int> tokens;
    for (const TTokenRun& run : m_Runs)
    {
        const TSpriteStates& t = *ElementAt(run.token);
        if (!tokens.insert(t.mutex).second)
            GameLog("token mutex %d is doubled; its buttons reach only the first", t.mutex);
        for (int zone : t.vector_int)
            if (!FindElementByMutex(zone))
                GameLog("token %d names zone %d, which no element has as its mutex; it is passed over", t.id, zone);
        if (!FindElementByMutex(t.sequence))
            GameLog("token %d names strip %d, which no element has as its mutex; nothing is cut", t.id, t.sequence);
    }
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != kButtonMutex)
            continue;
        const TSpriteStates* token = FindElementByMutex(e.sequence);
        if (!token || !IsToken(*token))
            GameLog("button %d names token %d, which is no token; it stops nothing", e.id, e.sequence);
    }
    if (m_Runs.empty())
        GameLog("the description has no token (mutex 101 to 199); it cannot be won");
}

// The runs are left alone. A token that was stopped stays so while its button shows state 1 again,
// so the next release presses the button and the one after it sets the token running.
void CCatchNumber::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kTokenNormal);
        e.position = e.startPosition;
    }
    m_Phase = kPlaying;
}

bool CCatchNumber::IsInZone(const TSpriteStates& token, const TSpriteStates& zone)
{
    const float y = token.position.y;
    // The upper bound is excluded so that zones which meet do not both hold a token: with zones
    // 100 to 200 and 200 to 300, y = 200 lies in the second only.
    return y >= zone.min_height && y < zone.max_height;
}

bool CCatchNumber::IsWinTestPassed()
{
    // Without this an empty list would pass the loop and count as won.
    if (m_Runs.empty())
        return false;
    for (const TTokenRun& run : m_Runs)
    {
        const TSpriteStates* token = ElementAt(run.token);
        if (run.running || !token)
            return false;
        for (int mutex : token->vector_int)
        {
            const TSpriteStates* zone = FindElementByMutex(mutex);
            if (!zone || !IsInZone(*token, *zone))
                continue;
            // The first listed zone that holds the token decides. If a zone of number 2 and one of
            // number 3 overlap there and the first is listed earlier, a token of number 3 fails. A
            // token in none of its zones does not fail the test.
            if (zone->first_state != token->first_state)
                return false;
            break;
        }
    }
    return true;
}

void CCatchNumber::CutStrip(const TSpriteStates& token)
{
    TSpriteStates* strip = FindElementByMutex(token.sequence);
    CSprite* sprite = GetCurrentSprite(strip);
    if (!sprite)
        return;
    auto it = m_Strips.find(sprite);
    // Recorded only before a sprite's first cut; a later record would take an already cut region
    // for the original. Each cut starts from this record, so cuts do not add up.
    if (it == m_Strips.end())
    {
        TStripOriginal first{sprite->regionX, sprite->regionY, sprite->regionW, sprite->regionH, 0.0f, 0.0f};
        sprite->GetAnchor(first.anchorX, first.anchorY);
        it = m_Strips.emplace(sprite, first).first;
    }
    const TStripOriginal& first = it->second;
    // The cut goes down from the strip's own top in its atlas, never above it nor past its foot.
    const float d = std::clamp(token.position.y - token.min_height, 0.0f, first.height);
    // With "min_height" 100, y 130 and a strip 80 high whose top is at 10, d is 30: the region
    // starts at 40 and is 50 high. At y 250 d is held at 80 and the height is 0.
    sprite->SetRegion(first.x, first.y + d, first.width, std::max(0.0f, first.height - d));
    // The hot spot moves up by the rows cut off; otherwise the rest of the strip would be drawn d
    // higher.
    sprite->SetAnchor(first.anchorX, first.anchorY - d);
}

void CCatchNumber::RestoreStrips()
{
    for (auto& [sprite, first] : m_Strips)
    {
        sprite->SetRegion(first.x, first.y, first.width, first.height);
        sprite->SetAnchor(first.anchorX, first.anchorY);
    }
    // Emptied so that the next cut records its sprite anew and a second call changes nothing.
    m_Strips.clear();
}

void CCatchNumber::MoveToken(TTokenRun& run, float dt)
{
    TSpriteStates* element = ElementAt(run.token);
    if (!element)
        return;
    TSpriteStates& token = *element;
    const bool moving = MovePointToward(token.position, run.target, token.speed, dt);
    // Lit after the move, so the look fits the new place. A stopped token does not come here, and
    // its zones keep their last look.
    for (int mutex : token.vector_int)
        if (TSpriteStates* zone = FindElementByMutex(mutex))
            SetElementState(zone, IsInZone(token, *zone) ? kTokenPressed : kTokenNormal);
    CutStrip(token);
    // The exact comparison holds because target.y is only ever copied from these two heights. With
    // heights 50 and 200, reaching 200 sets 50, and the way back starts in the next step.
    if (!moving)
        run.target.y = run.target.y == token.min_height ? token.max_height : token.min_height;
}

void CCatchNumber::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    // The win is acted on in a later open step than the release that brought it. From then on this
    // branch comes first and the buttons are passed over.
    if (input.open && m_Phase == kWon)
    {
        SolveWithSound(m_Solved, m_Words.sound_win);
    }
    else if (input.click && under && under->mutex == kButtonMutex)
    {
        PlayNamedSound(under->press_sound);
        TSpriteStates* token = FindElementByMutex(under->sequence);
        if (TTokenRun* run = token ? RunOf(token) : nullptr)
        {
            // The button's look decides, not the run's flag; both the normal look and the one
            // under the mouse count as not pressed.
            if (under->currentState == kTokenPressed)
            {
                SetElementState(under, kTokenNormal);
                run->running = true;
            }
            else
            {
                SetElementState(under, kTokenPressed);
                run->running = false;
                // Tested only at a stop, as a moving token always fails the test.
                if (IsWinTestPassed())
                    m_Phase = kWon;
            }
        }
    }
    // After the input, so a token stopped in this step does not move any further, and one set
    // going moves at once.
    for (TTokenRun& run : m_Runs)
        if (run.running)
            MoveToken(run, dt);
}

void CCatchNumber::DeclareReport(TReportSheet& sheet)
{
    const auto piece = [this](const TSpriteStates& e, const engVector&, TTimingPiece* told) {
        if (IsToken(e))
        {
            told->role = 't';
            const TTokenRun* run = RunOf(&e);
            told->running = run && run->running;
        }
        else if (e.mutex == kButtonMutex)
        {
            told->role = 'b';
        }
        told->low.y += e.min_height;
        told->high.y += e.max_height;
    };
    DeclareTimingElements(sheet.Answer("timing"), *this, "numbers", piece).Int("phase", m_Phase).Int("level", [] { return 1L; });
}

DEFINE_GAME_CREATOR(CCatchNumber)
