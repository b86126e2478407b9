/*
 * Turns a clicked piece and the elements linked to it, then checks whether the pieces stand at
 * good angles. StartTurn writes each participant's goal into spareAngle and lists the linked ones
 * in m_Linked; Step moves them all until none is moving, and EndTurn wraps the angles and lets
 * CheckAngles choose between kIdle and kWon. The solved flag is set only by the next Step in kWon.
 * A restore goes through the same CheckAngles, so looks and state follow from the angles alone.
 */
#include "games/mini/rotation/CRotateObject.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{
// A piece is home within this of a good angle; a turn leaves angles in [-kWrapBelow, 2pi - kWrapBelow).
constexpr float kGoodAngleTolerance = 0.2f;
constexpr float kWrapBelow = 0.1f;

// Pieces take the press between turns; the game's pick takes every element (scenery too) with
// its turn undone, and the pieces light; input waits more than 500 ms of play.
constexpr TMiniGameRow kRotateObjectRow = {
    .name = "CRotateObject",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .kept = EKeptContainer::Floats,
};

// The first element in list order whose "mutex" is the link's x, truncated; -1 for none.
int LinkedIndex(CTemplateMiniGame& game, const engVector& link)
{
    // Converting a float outside the int range is undefined, so such values are refused first.
    // INT_MAX as a float rounds up to 2147483648, hence the >=.
    if (!std::isfinite(link.x) || link.x <= static_cast<float>(INT_MIN) || link.x >= static_cast<float>(INT_MAX))
        return -1;
    const int mutex = static_cast<int>(link.x);
    const std::vector<TSpriteStates>& elements = game.Elements();
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].mutex == mutex)
            return static_cast<int>(i);
    return -1;
}
} // namespace

CRotateObject::CRotateObject() : CTemplateMiniGame(kRotateObjectRow) {}

float CRotateObject::WrapTurned(float angle)
{
    // Shifting by 0.1 keeps a piece near 0 on one side of the seam: -0.05 stays -0.05 and does not
    // become 6.23, while 6.25 becomes about -0.03.
    return WrapToTwoPi(angle + kWrapBelow) - kWrapBelow;
}

int CRotateObject::PickByGame(const engVector& point)
{
    TElementFilter every;
    // Scenery can be what the pick returns, which is why Step tests "mutex" again before it starts
    // a turn.
    every.scenery = true;
    return FindElementAtRotated(point, every);
}

bool CRotateObject::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, INT_MAX, "piece (mutex not 0)");
    // A negative step turns the other way round (the angle is wrapped into the circle).
    m_StepAngle = 0.0f;
    if (std::isfinite(m_Words.step))
        m_StepAngle = DegreesToRadians(m_Words.step);
    else if (loaded)
        GameLog("the step is no number; a click turns a piece by 0");
    for (TSpriteStates& e : Elements())
        e.speed = check.PositiveOr(e.speed, 1.0f, "speed");
    TurnToFirstAngles(*this);
    // Goal and angle start out equal, so no turn is pending after a load.
    for (TSpriteStates& e : Elements())
        e.spareAngle = e.angle;
    m_State = kIdle;
    m_Turning = -1;
    m_Linked.clear();
    return loaded;
}

void CRotateObject::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    // spareAngle needs no reset here: StartTurn writes it for every participant before Step reads
    // it.
    TurnToFirstAngles(*this);
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kNormal);
    m_State = kIdle;
    m_Turning = -1;
    m_Linked.clear();
    m_Solved = solved;
}

bool CRotateObject::IsAtGoodAngle(const TSpriteStates& piece)
{
    const float angle = WrapTurned(piece.angle);
    return std::any_of(piece.vector_int.begin(), piece.vector_int.end(), [angle](int degrees) {
        // The comparison is strict. For a good angle of 90 degrees (1.571), a piece at 1.40 is
        // 0.17 away and home; at 1.37 it is just over 0.2 away and not.
        return GetAngularDistance(angle, DegreesToRadians(static_cast<float>(degrees))) < kGoodAngleTolerance;
    });
}

bool CRotateObject::CheckAngles()
{
    // The loop does not stop at the first miss, because it also sets every piece's look. A piece
    // without good angles never holds up the win, and with no others the result is true.
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        if (e.vector_int.empty())
        {
            SetElementState(&e, kNormal);
            continue;
        }
        const bool home = IsAtGoodAngle(e);
        SetElementState(&e, home ? kAtGoodAngle : kNormal);
        all = all && home;
    }
    return all;
}

void CRotateObject::StartTurn(int index)
{
    TSpriteStates& piece = *ElementAt(index);
    SetElementState(&piece, kTurningLook);
    PlayNamedSound(piece.press_sound);
    m_Turning = index;
    m_State = kTurning;
    // The goal may pass a full turn so that the piece keeps its direction: from 6.2 a step of 90
    // degrees aims at 7.77, which EndTurn wraps to about 1.49.
    piece.spareAngle = piece.angle + m_StepAngle;
    m_Linked.clear();
    for (const engVector& link : piece.Points)
    {
        const int linked = LinkedIndex(*this, link);
        if (linked < 0 || !std::isfinite(link.y))
            continue;
        TSpriteStates& other = *ElementAt(linked);
        // This assigns and does not add, so of several links to one element the last decides. A
        // link to the clicked piece itself replaces its step: with a step of 90 and a y of 45 it
        // turns 45 degrees.
        other.spareAngle = other.angle + DegreesToRadians(link.y);
        SetElementState(&other, kTurningLook);
        // Each index goes in once, and never the clicked one; otherwise Step would move that
        // element twice a frame.
        if (linked != index && std::find(m_Linked.begin(), m_Linked.end(), linked) == m_Linked.end())
            m_Linked.push_back(linked);
    }
}

void CRotateObject::EndTurn()
{
    // All angles are wrapped before CheckAngles runs, and m_Turning is cleared only after it has
    // been used to find the piece.
    for (int index : m_Linked)
        if (TSpriteStates* e = ElementAt(index))
            e->angle = WrapTurned(e->angle);
    if (TSpriteStates* piece = ElementAt(m_Turning))
        piece->angle = WrapTurned(piece->angle);
    m_Turning = -1;
    m_Linked.clear();
    m_State = CheckAngles() ? kWon : kIdle;
}

void CRotateObject::Step(const TMiniInput& input, float)
{
    switch (m_State)
    {
    case kIdle:
        if (input.under && input.under->mutex != 0 && input.click)
            StartTurn(input.underIndex);
        break;
    case kTurning:
    {
        TSpriteStates* piece = ElementAt(m_Turning);
        if (!piece)
        {
            m_State = kIdle;
            m_Linked.clear();
            break;
        }
        bool moving = false;
        if (input.finishing)
        {
            // With every angle put on its goal, moving stays false and EndTurn runs in this same
            // Step, so a save finds wrapped, final angles.
            piece->angle = piece->spareAngle;
            for (int index : m_Linked)
                ElementAt(index)->angle = ElementAt(index)->spareAngle;
        }
        else
        {
            PlayNamedSoundUnlessPlaying(piece->user_sound_rotate);
            moving = MoveAngleToward(piece->angle, piece->spareAngle, piece->speed);
            for (int index : m_Linked)
            {
                TSpriteStates& e = *ElementAt(index);
                // The move stands left of the || on purpose: the other way round, a piece still
                // moving would stop the later ones from being moved in this frame. Each element
                // has its own speed, and the turn lasts until the slowest is done.
                moving = MoveAngleToward(e.angle, e.spareAngle, e.speed) || moving;
            }
        }
        if (!moving)
            EndTurn();
        break;
    }
    case kWon:
        // Nothing here leaves kWon; a reset, a load or a restore does.
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CRotateObject::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Float(ElementAt(index)->angle, "angle"); });
}

bool CRotateObject::Deserialize(const char* text)
{
    const bool read = CTemplateMiniGame::Deserialize(text);
    // Whatever the text held, the looks show the pieces at good angles; a board restored home is won.
    m_Turning = -1;
    m_Linked.clear();
    // Only angles are saved, so the goals are set to match them and no old turn goes on.
    for (TSpriteStates& e : Elements())
        e.spareAngle = e.angle;
    const bool home = CheckAngles();
    // A solved flag that is already set keeps the board won even if the restored angles are not
    // all home.
    m_State = home || m_Solved ? kWon : kIdle;
    return read;
}

void CRotateObject::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto good = [](int, const TSpriteStates& e) {
        std::string out;
        for (int degrees : e.vector_int)
        {
            if (!out.empty())
                out += '+';
            out += std::to_string(degrees);
        }
        return out.empty() ? std::string("-") : out;
    };
    const auto links = [](int, const TSpriteStates& e) {
        std::string out;
        for (const engVector& link : e.Points)
        {
            if (!out.empty())
                out += '/';
            out += std::to_string(std::lround(link.x));
            out += ':';
            out += std::to_string(std::lround(link.y));
        }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("rotate")
        .Kind("rotate")
        .Int("state", m_State)
        .Open()
        .Ready()
        .Solved()
        .Number("step", m_Words.step)
        .Rows("e", nullptr, {Index(), Mutex(), TurnedClick(), Milliradians(), Look(), Of(good), Of(links)});
}

DEFINE_GAME_CREATOR(CRotateObject)
