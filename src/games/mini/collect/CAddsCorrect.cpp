/*
 * Runs a game of carrying elements to a target, judged one drop at a time against a randomly
 * wanted element. Step turns presses into a carry state, and a drop is judged in the same step: it
 * changes the run of right drops, picks the next wanted element and leaves a result in
 * m_EffectState. The next step reads that result and changes the steam emitters. Drawing reads the
 * same indices, with -1 meaning nothing wanted or nothing carried.
 */
#include "games/mini/collect/CAddsCorrect.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ShownElements.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// A new press picks up and drops; the field, the effects and the elements stop under a dialog.
constexpr TMiniGameRow kAddsCorrectRow = {
    .name = "CAddsCorrect",
    .field = EFieldStep::UnlessFrozen,
    .edge = EClickEdge::NewFromHeld,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
};
} // namespace

CAddsCorrect::CAddsCorrect() : CTemplateMiniGame(kAddsCorrectRow) {}

bool CAddsCorrect::Init()
{
    CFieldMiniGame::Init();
    IgnoreOpeningClick();
    return true;
}

void CAddsCorrect::ChooseWanted()
{
    const int count = static_cast<int>(Elements().size());
    if (count == 0)
    {
        m_Wanted = -1;
        return;
    }
    EngineRef engine;
    // The clamp keeps the index valid whatever the engine answers: with 5 elements it lies in 0 to
    // 4. Without an engine the first element is wanted.
    m_Wanted = engine ? std::clamp(engine->Random_NextInt(0, count - 1), 0, count - 1) : 0;
}

bool CAddsCorrect::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Every load makes the emitters anew (the last load's freed).
    m_FireEmitter.Make(m_Words.fire_anim);
    m_IdleEmitter.Make(m_Words.steam_def_anim);
    m_RightEmitter.Make(m_Words.steam_right_anim);
    m_WrongEmitter.Make(m_Words.steam_wrong_anim);
    // Only the fire and the idle steam run from the start; the other two wait for a judged drop.
    m_FireEmitter.Start();
    m_IdleEmitter.Start();
    m_EffectTimer = m_Words.steam_time;
    if (loaded && Elements().empty())
        GameLog("the description %s has no elements; nothing can be dropped", path ? path : "(none)");
    if (loaded && !m_MaskBoilerSprite)
        GameLog("the target sprite \"%s\" is missing; no drop can count", m_Words.mask_boiler.c_str());
    ChooseWanted();
    return loaded;
}

void CAddsCorrect::ResetPlay()
{
    // m_EffectState and its timer are left alone, so in the idle state the next Step starts the
    // idle steam again.
    RestoreStartLayout();
    m_CarryState = kCarryNone;
    m_Carried = -1;
    for (TOwnedEmitter* emitter : {&m_FireEmitter, &m_IdleEmitter, &m_RightEmitter, &m_WrongEmitter})
        emitter->Stop();
}

bool CAddsCorrect::IsOnTarget(const engVector& point) const
{
    // Without the mask sprite no point is on target, and its transparent pixels do not count
    // either.
    return m_MaskBoilerSprite && IsOpaqueAt(m_MaskBoilerSprite, m_Puzzle.field_data.position, point);
}

void CAddsCorrect::Step(const TMiniInput& input, float dt)
{
    const bool press = input.click;
    const engVector mouse = input.mouse;
    SetElementCursor(HitTestElement(mouse, nullptr));

    for (TOwnedEmitter* emitter : {&m_FireEmitter, &m_IdleEmitter, &m_RightEmitter, &m_WrongEmitter})
        emitter->Advance(dt);

    // Right and wrong last one step: they start their steam, load the timer and pass to running.
    // With steam_time 2 and dt 0.5, four running steps bring the timer to 0; the step after that
    // starts the idle steam.
    switch (m_EffectState)
    {
    case kEffectIdle:
        if (!m_IdleEmitter.IsActive())
            m_IdleEmitter.Start();
        m_RightEmitter.Stop();
        m_WrongEmitter.Stop();
        break;
    case kEffectRight:
    case kEffectWrong:
    {
        const bool right = m_EffectState == kEffectRight;
        m_IdleEmitter.Stop();
        (right ? m_WrongEmitter : m_RightEmitter).Stop();
        (right ? m_RightEmitter : m_WrongEmitter).Start();
        m_EffectTimer = m_Words.steam_time;
        m_EffectState = kEffectRunning;
        break;
    }
    default:
        m_EffectTimer -= dt;
        if (m_EffectTimer <= 0.0f)
            m_EffectState = kEffectIdle;
        break;
    }

    // Pick-up and drop are branches of one if, so a single press cannot do both in one step.
    if (m_CarryState == kCarryNone)
    {
        if (press)
        {
            m_Carried = IndexOf(HitTestElement(mouse, nullptr));
            if (m_Carried >= 0)
                m_CarryState = kCarrying;
        }
    }
    else if (m_CarryState == kCarrying)
    {
        m_CursorIndex = -1;
        if (press)
        {
            m_CarryState = kCarryNone;
            // A press off the target only lets go; the count and the wanted element stay.
            if (IsOnTarget(mouse))
                m_CarryState = kDropped;
            else
                m_Carried = -1;
        }
    }
    // Not an else branch: kDropped is set just above and must be used up in this same step, so no
    // step begins with it.
    if (m_CarryState == kDropped)
    {
        m_CarryState = kCarryNone;
        TSpriteStates* carried = ElementAt(m_Carried);
        if (carried && m_Carried == m_Wanted)
        {
            m_EffectState = kEffectRight;
            PlayNamedSound(carried->user_sound1);
            m_RightCount = SaturatingAdd(m_RightCount, 1);
        }
        else
        {
            m_EffectState = kEffectWrong;
            if (carried)
                PlayNamedSound(carried->user_sound2);
            // With max_count 3, two right drops and then a wrong one leave three still to make.
            m_RightCount = 0;
        }
        // Chosen only after the comparison above, which needs the old m_Wanted; the same element
        // may come up again.
        ChooseWanted();
        m_Carried = -1;
    }
    m_Solved = IsSolvedPlayable();
    StepPressLooks(*this, input, dt);
}

void CAddsCorrect::DrawBeneath()
{
    const engVector origin = m_Puzzle.field_data.position;
    const float alpha = std::clamp(m_Alpha, 0.0f, 255.0f);
    if (const TSpriteStates* wanted = ElementAt(m_Wanted); wanted && wanted->iconSprite)
        DrawSpriteTinted(wanted->iconSprite, origin.x + wanted->icon_position.x, origin.y + wanted->icon_position.y, 0.0f,
                         1.0f, 1.0f, WhiteWithAlpha(alpha));
    const auto draw = [&](TOwnedEmitter& emitter, const engVector& at) {
        // Placed at every draw, so the effects follow the field's position.
        emitter.Place(origin + at, false);
        emitter.Draw(alpha);
    };
    draw(m_FireEmitter, m_Words.fire_position);
    draw(m_IdleEmitter, m_Words.steam_position);
    draw(m_RightEmitter, m_Words.steam_position);
    draw(m_WrongEmitter, m_Words.steam_position);
}

void CAddsCorrect::DrawExtras()
{
    if (const TSpriteStates* carried = ElementAt(m_Carried); carried && carried->dropSprite)
    {
        // Read at draw time rather than taken from the last Step's input.
        const engVector mouse = GetDesignMousePos();
        DrawSpriteTinted(carried->dropSprite, mouse.x, mouse.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(std::clamp(m_Alpha, 0.0f, 255.0f)));
    }
}

std::string CAddsCorrect::ReportForTests(const std::string& question)
{
    if (question != "elements")
        return CTemplateMiniGame::ReportForTests(question);
    // A point of the target, the cauldron's mask placed at the field's origin.
    engVector target(-1.0f, -1.0f);
    ReportOpaqueDownPoint(m_MaskBoilerSprite, m_Puzzle.field_data.position, &target);
    char extra[128];
    std::snprintf(extra, sizeof extra, " wanted=%d tx=%ld ty=%ld carry=%d right=%d", m_Wanted, std::lround(target.x),
                  std::lround(target.y), m_CarryState, m_RightCount);
    return ReportTemplateElements(*this, "drop", extra);
}

DEFINE_GAME_CREATOR(CAddsCorrect)
