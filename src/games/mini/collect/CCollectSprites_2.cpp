/*
 * Plays the board as a small state machine: Step lights what is under the pointer, then acts on
 * m_Phase. In kIdle a click goes to Press, which either writes goal angles into spareAngle and
 * enters kTurning, or chooses a piece and enters kFlying. Both of those run over many steps and
 * take no clicks. A finished turn or a landing asks HasEnoughLanded whether to go back to kIdle or
 * on to kWon, and kWon raises m_Solved on the following step.
 */
#include "games/mini/collect/CCollectSprites_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/hidden/hints/HintButton.h"
#include "games/mini/collect/CollectGamesReport.h"
#include "games/mini/collect/TurningGroups.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kLauncherDegree = kPi / 180.0f;

// The game hovers itself, with a sound.
constexpr TMiniGameRow kCollectSprites2Row = TurningGroupsRow("CCollectSprites_2");

// A piece or a turn button: what a turn turns.
bool Turns(const TSpriteStates& e)
{
    // Serves as the filter for both the reset of looks and TurnGroupsStep, so launch buttons are
    // left out of both.
    return CCollectSprites_2::IsPiece(e) || CCollectSprites_2::IsTurnButton(e);
}
} // namespace

CCollectSprites_2::CCollectSprites_2() : CTemplateMiniGame(kCollectSprites2Row) {}

bool CCollectSprites_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
    {
        // A landing overwrites paint, so the start group is copied while paint still holds the
        // loaded value.
        if (IsPiece(e))
            e.parent = e.paint;
        // A button at rest keeps its angle when another group turns.
        if (IsPiece(e) || IsTurnButton(e))
            e.angle = e.spareAngle = DegreesToRadians(static_cast<float>(e.first_angle));
    }
    if (loaded && !(std::isfinite(m_Words.step) && m_Words.step > 0.0f))
        GameLog("the speed (step) %g would never end a turn or a flight; it is 1", static_cast<double>(m_Words.step));
    if (loaded && !GetElementById(kTargetId))
        GameLog("no element has the target's id %d; every shot misses", kTargetId);
    m_Phase = kIdle;
    m_HoverIndex = m_Flying = m_Launcher = -1;
    m_Outbound = true;
    return loaded;
}

void CCollectSprites_2::ResetPlay()
{
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
        if (Turns(e))
            SetElementState(&e, 1);
    m_Phase = kIdle;
    m_Flying = m_Launcher = -1;
    m_Outbound = true;
}

bool CCollectSprites_2::HasEnoughLanded()
{
    // Without this a max_count of 0 would be met by the first landed piece, since 1 >= 0.
    if (m_Words.max_count <= 0)
        return false;
    int landed = 0;
    for (const TSpriteStates& e : Elements())
        if (e.paint == kLandedGroup && ++landed >= m_Words.max_count)
            return true;
    return false;
}

bool CCollectSprites_2::IsHit(const TSpriteStates& piece, const TSpriteStates& launcher)
{
    const TSpriteStates* target = GetElementById(kTargetId);
    if (!target)
        return false;
    // Both angles are wrapped into one turn before the compare. With a launcher at 90 degrees, the
    // target turned by 180 and a piece slot of 90, a is 270 and b is 360 - 90 = 270, a hit. With
    // the target at 190, a is 280, which is 10 degrees off and beyond the 5 of kHitTolerance, a
    // miss.
    const float a = WrapToTwoPi(static_cast<float>(launcher.need_angle) * kLauncherDegree + target->angle);
    const float b = WrapToTwoPi(kTwoPi - static_cast<float>(piece.need_angle) * kLauncherDegree);
    return AreAnglesEqual(b, a, kHitTolerance);
}

void CCollectSprites_2::Press(int index)
{
    TSpriteStates& element = *ElementAt(index);
    PlayNamedSound(element.press_sound);
    if (IsTurnButton(element))
    {
        const float step = static_cast<float>(element.need_angle) * kLauncherDegree;
        element.spareAngle = element.angle + step;
        // Group 2 answers to the button with id 102, and 102 is also kTargetId: that is how landed
        // pieces turn along with the target. The saturating sum keeps a huge paint from
        // overflowing.
        for (TSpriteStates& e : Elements())
            if (IsPiece(e) && SaturatingAdd(e.paint, 100) == element.id)
                e.spareAngle = e.angle + step;
        PlayNamedSound(element.move_sound);
        m_Phase = kTurning;
    }
    else if (element.mutex == kLaunchMutex && element.vector_int.size() >= 2)
    {
        // A miss leaves its index in m_Flying. Without this line a press that finds no piece would
        // launch the old one again.
        m_Flying = -1;
        const float at = DegreesToRadians(static_cast<float>(element.first_angle));
        // The loop does not stop at a match, so of several pieces within 10 degrees of the pick
        // angle the last in element order flies. With no match the phase stays kIdle.
        for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        {
            const TSpriteStates& e = *ElementAt(i);
            if (IsPiece(e) && e.paint == element.vector_int[0] && AreAnglesEqual(e.angle, at, kPickTolerance))
            {
                m_Flying = i;
                m_LaunchTarget = e.position + engVector(e.min_height, 0.0f);
                m_Launcher = index;
            }
        }
        if (m_Flying >= 0)
        {
            m_Outbound = true;
            m_Phase = kFlying;
        }
    }
}

void CCollectSprites_2::Fly(float dt)
{
    TSpriteStates* flying = ElementAt(m_Flying);
    const TSpriteStates* launcher = ElementAt(m_Launcher);
    if (!flying || !launcher)
    {
        m_Phase = kIdle;
        return;
    }
    TSpriteStates& piece = *flying;
    const float speed = TurningGroupsSpeed(m_Words.step) / 10.0f;
    if (!m_Outbound)
    {
        // A true result means the piece is still on its way, here and in the outward leg below.
        // Clicks count again once it is back at startPosition.
        if (!MovePointToward(piece.position, piece.startPosition, speed, dt))
            m_Phase = kIdle;
        return;
    }
    if (MovePointToward(piece.position, m_LaunchTarget, speed, dt))
        return;
    // Judged on arrival, but no turn can run during kFlying, so the target still stands as it did
    // at the launch.
    if (!IsHit(piece, *launcher))
    {
        m_Outbound = false;
        return;
    }
    piece.paint = kLandedGroup;
    // Equal angle and spareAngle leave no turn pending, and the next turn of the piece's new group
    // adds to this value.
    piece.angle = piece.spareAngle = DegreesToRadians(static_cast<float>(launcher->need_angle));
    piece.position = piece.need_position;
    SetElementState(&piece, 3);
    m_Flying = -1;
    m_Phase = HasEnoughLanded() ? kWon : kIdle;
}

void CCollectSprites_2::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    // Looks 2 and above are left alone, so the sound is not restarted while the pointer rests, and
    // a landed piece (look 3) is not lit again.
    if (under && under->currentState < 2)
    {
        PlayNamedSoundUnlessPlaying(under->user_sound_place);
        SetElementState(under, 2);
    }
    LetGoOfHover(*this, &m_HoverIndex, input.underIndex);

    switch (m_Phase)
    {
    case kIdle:
        if (input.click && under)
            Press(input.underIndex);
        break;
    case kTurning:
        if (!TurnGroupsStep(Elements(), Turns, TurningGroupsSpeed(m_Words.step), dt))
            m_Phase = HasEnoughLanded() ? kWon : kIdle;
        break;
    case kFlying:
        Fly(dt);
        break;
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CCollectSprites_2::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("collect").Kind("launchers").Int("max", m_Words.max_count);
    DeclareCollectWords(sheet, *this, m_Phase, [](int, const TSpriteStates& e, const engVector&, TCollectPiece* piece) {
        // The id is tested before the mutex values, so a target that is also a turn button is
        // reported as g and not as r.
        piece->role = e.id == kTargetId           ? 'g'
                      : e.mutex == kPieceMutex  ? 'p'
                      : e.mutex == kTurnMutex   ? 'r'
                      : e.mutex == kLaunchMutex ? 'l'
                                                : '-';
        piece->right = piece->role == 'p' && e.paint == kLandedGroup;
    });
}

DEFINE_GAME_CREATOR(CCollectSprites_2)
