#include "games/mini/turning/CLenses.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TStateKeeper.h"
#include "media/CParticleManager.h"

#include <algorithm>

namespace
{
constexpr float kLensPi = 3.1415927f;

// A press takes the engine's down edge more than 500 ms of play after the load; the lenses
// light under the pointer (their turn undone) and set the cursor. The hint button is set on
// every frame, gated or not.
constexpr TMiniGameRow kLensesRow = {
    .name = "CLenses",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CLenses::CLenses() : CTemplateMiniGame(kLensesRow) {}

void CLenses::SetAngles()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
            e.angle = e.rotate * kLensPi / 180.0f;
}

bool CLenses::LoadDescription(const char* path)
{
    // A second load replaces the elements: their emitters must not be left behind.
    StopElementEffects();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kWaiting;
    m_Exchange.Clear();
    SetAngles();
    const engVector origin = m_Puzzle.field_data.position;
    for (TSpriteStates& e : Elements())
    {
        e.drawPosition = e.position;
        if (loaded && IsLens(e) && !(e.speed > 0.0f))
            EngineLog("CLenses game_n=%d: the lens %d has a speed of %g; it arrives at once", GetGameNumber(), e.id,
                      static_cast<double>(e.speed));
        if (e.particle_fx.empty())
            continue;
        e.particleFx = g_ParticleManager.CreateEmitter(e.particle_fx.c_str());
        if (e.particleFx < 0)
            continue;
        g_ParticleManager.StartEmitter(e.particleFx);
        engVector at;
        e.GetAbsolutePosition(at);
        g_ParticleManager.SetEmitterPosition(e.particleFx, at + origin + e.particle_fx_delta, true);
    }
    UpdatePlaceSums();
    return loaded;
}

void CLenses::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kLensIdle);
        e.position = e.drawPosition = e.startPosition;
    }
    SetAngles();
    m_Phase = kWaiting;
    m_Exchange.Clear();
    UpdatePlaceSums();
}

void CLenses::UpdatePlaceSums()
{
    std::vector<TSpriteStates>& elements = Elements();
    m_Sums.assign(elements.size(), 0.0f);
    for (size_t p = 0; p < elements.size(); ++p)
    {
        if (!IsGoal(elements[p]))
            continue;
        const auto on = std::find_if(elements.begin(), elements.end(),
                                     [&](const TSpriteStates& q) { return q.position == elements[p].position; });
        m_Sums[p] = on->max_height + elements[p].max_height;
    }
}

bool CLenses::AreSlotsSatisfied() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t p = 0; p < elements.size(); ++p)
        if (IsGoal(elements[p]) && !(p < m_Sums.size() && elements[p].min_height == m_Sums[p]))
            return false;
    return true;
}

void CLenses::FinishExchange()
{
    for (int index : m_Exchange.Chosen())
        SetElementState(ElementAt(index), kLensIdle);
    m_Exchange.EndPair(Elements());
    UpdatePlaceSums();
    m_Phase = AreSlotsSatisfied() ? kWon : kWaiting;
}

void CLenses::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kWaiting:
        if (input.click && input.under && IsLens(*input.under))
        {
            SetElementState(input.under, kLensSelected);
            PlayNamedSound(input.under->press_sound);
            const TPickTwoExchange::EChoice choice = m_Exchange.Choose(Elements(), input.underIndex).what;
            if (choice == TPickTwoExchange::EChoice::Again)
                SetElementState(input.under, kLensIdle);
            else if (choice == TPickTwoExchange::EChoice::Paired)
            {
                m_Exchange.ExchangePair(Elements());
                m_Phase = kExchanging;
            }
        }
        break;
    case kExchanging:
    {
        TSpriteStates* first = ElementAt(m_Exchange.PairFirst());
        TSpriteStates* second = ElementAt(m_Exchange.PairSecond());
        if (!first || !second)
        {
            m_Exchange.EndPair(Elements());
            m_Phase = kWaiting;
            break;
        }
        // A save's finish ends the glide now.
        if (input.finishing)
        {
            FinishExchange();
            break;
        }
        PlayNamedSoundUnlessPlaying(first->move_sound);
        PlayNamedSoundUnlessPlaying(second->move_sound);
        if (!m_Exchange.Glide(Elements(), dt))
            FinishExchange();
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
    if (input.open)
        for (TSpriteStates& e : Elements())
            if (e.particleFx >= 0)
                g_ParticleManager.UpdateEmitter(dt, e.particleFx);
}

bool CLenses::LookOf(int index, TElementLook& look)
{
    const TSpriteStates* e = ElementAt(index);
    if (!ChosenLook(index, look) || !e)
        return false;
    look.place = m_Puzzle.field_data.position + e->drawPosition;
    return true;
}

void CLenses::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
    const TSpriteStates* e = ElementAt(index);
    if (e && e->particleFx >= 0)
    {
        const int cap = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
        g_ParticleManager.RenderEmitter(e->particleFx, &cap, false);
    }
}

void CLenses::KeepState(TStateKeeper& keep)
{
    // Per element its position, then (its angle, 0).
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        if (!run.HasMore())
            return;
        run.Float(e.position.x, "position");
        run.Float(e.position.y, "position");
        e.drawPosition = e.position;
        if (!run.HasMore())
            return;
        run.Float(e.angle, "angle");
        run.Constant(0.0);
    });
    if (keep.Reading())
    {
        if (m_Phase == kExchanging)
            m_Phase = kWaiting;
        m_Exchange.Clear();
        UpdatePlaceSums();
    }
}

std::string CLenses::ReportForTests(const std::string& question)
{
    if (question != "lenses")
        return CTemplateMiniGame::ReportForTests(question);
    const engVector origin = m_Puzzle.field_data.position;
    std::string answer;
    std::string goals;
    int count = 0;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        const engVector place = origin + e.position;
        if (IsGoal(e))
        {
            goals += goals.empty() ? "" : "+";
            goals += std::to_string(i) + ":" + ReportNumber(place.x) + ":" + ReportNumber(place.y) + ":" +
                     ReportNumber(m_Sums[static_cast<size_t>(i)]) + ":" + ReportNumber(e.min_height) + ":" +
                     ReportNumber(e.max_height);
        }
        if (!IsLens(e))
            continue;
        engVector press = place;
        if (CSprite* sprite = HitSprite(e); sprite && ReportOpaqueGridPoint(sprite, place, &press))
            press = RotatePointAround(place, press, -e.angle);
        answer += " e" + std::to_string(count++) + "=" + std::to_string(i) + "," + ReportNumber(press.x) + "," +
                  ReportNumber(press.y) + "," + ReportNumber(place.x) + "," + ReportNumber(place.y) + "," +
                  ReportNumber(e.max_height) + "," + std::to_string(e.currentState);
    }
    std::string head = "count=" + std::to_string(count);
    head += " kind=lenses open=";
    head += IsTakingInput() ? "1" : "0";
    head += " phase=" + std::to_string(m_Phase);
    head += " selected=" + std::to_string(m_Exchange.Selected());
    head += " goals=" + (goals.empty() ? std::string("-") : goals);
    return head + answer;
}

DEFINE_GAME_CREATOR(CLenses)
