/*
 * Moves one beam step by step: while the emitter is idle, a step launches it at the source, and
 * each later step shifts the source's position, which is the beam's head, along a diagonal and
 * tests the element under it. A mirror changes the direction through MirrorClass and Reflected,
 * and the target solves the game. Leaving the field or turning a mirror goes through RestartBeam,
 * whose idle emitter brings back the launch. Element positions count from the field origin, while
 * hit tests, the field and the emitter work on the screen, so the origin is added before each of
 * these.
 */
#include "games/mini/turning/CGameMirror.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>

namespace
{
constexpr float kMirrorEighth = 0.7853982f;
// The float eighth above written out as a double. Turns are built from that float value, so
// dividing by the same value keeps the quotient close to a whole number.
constexpr double kMirrorClassEighth = 0.7853981852531433;

// The direction after a mirror: row the direction before, column the mirror's class.
constexpr int kMirrorTurns[4][4] = {{3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}, {0, 1, 2, 3}};

// A press turns a mirror; the numbered elements are picked, lit by look, the cursor following.
// Input and the beam wait 700 ms of play; under a dialog only the hint button is set.
constexpr TMiniGameRow kGameMirrorRow = {
    .name = "CGameMirror",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightNumbered,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Floats,
};

float FirstMirrorTurn(const TSpriteStates& e)
{
    return static_cast<float>(e.first_state) * 3.1415927f * 0.25f;
}
} // namespace

CGameMirror::CGameMirror() : CTemplateMiniGame(kGameMirrorRow) {}

engVector CGameMirror::DirectionVector(int direction)
{
    // Scaled to a length of about 1, so each axis holds about 0.707 and the speed counts along the
    // diagonal, not per axis.
    static const engVector kUnits[4] = {engVector(1.0f, 1.0f).MakeUnitFast(), engVector(-1.0f, 1.0f).MakeUnitFast(),
                                        engVector(-1.0f, -1.0f).MakeUnitFast(), engVector(1.0f, -1.0f).MakeUnitFast()};
    return direction >= 0 && direction < 4 ? kUnits[direction] : engVector();
}

int CGameMirror::MirrorClass(float angle)
{
    // Adding a half before the cut rounds a positive turn to its nearest eighth: 3.927 radians are
    // 5 eighths, 5.5 is cut to 5, and the remainder by 4 gives class 1.
    const double eighths = std::trunc(static_cast<double>(angle) / kMirrorClassEighth + 0.5);
    // The remainder keeps the sign of the eighths; an angle that is no number has no class.
    return std::isfinite(eighths) ? SaturateCast<int>(std::fmod(eighths, 4.0)) : -1;
}

int CGameMirror::Reflected(int direction, int mirrorClass)
{
    if (direction < 0 || direction > 3 || mirrorClass < 0)
        return direction;
    // Direction 0 (+1, +1) becomes 3 (+1, -1) at class 0 and 1 (-1, +1) at class 2. At class 1 it
    // stays 0, while direction 1 is sent back as 3.
    return kMirrorTurns[direction][mirrorClass % 4];
}

bool CGameMirror::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // These refer to the list just loaded, so old values must go before the search. m_Source stays
    // -1 when no element has the role.
    m_Source = -1;
    m_Direction = -1;
    m_LastMirror = -1;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i].mutex == kSource)
            m_Source = static_cast<int>(i);
        else if (elements[i].mutex == kMirror)
            elements[i].angle = FirstMirrorTurn(elements[i]);
    }
    TLoadCheck check(*this, loaded);
    check.RequireRole(kSource, kSource, "beam source");
    check.RequireRole(kTarget, kTarget, "target");
    // Make runs only while no emitter is held, so a repeated load keeps the first one. It is tried
    // even after a failed load; "loaded" decides only about the log line.
    if (const TSpriteStates* source = ElementAt(m_Source); source && !m_Beam.Has() && !m_Beam.Make(source->particle_fx) &&
                                                         loaded)
        GameLog("the beam source's particle_fx \"%s\" names no particle kind; no beam travels",
                source->particle_fx.c_str());
    if (m_Words.points.size() == 2)
    {
        // With the origin at (100, 50) and the points (0, 0) and (600, 400), the field spans 100
        // to 700 across and 50 to 450 down.
        const engVector origin = m_Puzzle.field_data.position;
        m_Field = engRect(origin.x + m_Words.points[0].x, origin.y + m_Words.points[0].y, origin.x + m_Words.points[1].x,
                          origin.y + m_Words.points[1].y);
    }
    else if (loaded)
        GameLog("the points hold %zu corners, not two; the beam leaves the field at once", m_Words.points.size());
    return loaded;
}

void CGameMirror::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        if (e.mutex == kMirror)
            e.angle = FirstMirrorTurn(e);
    m_LastMirror = -1;
    m_Direction = -1;
}

void CGameMirror::RestartBeam()
{
    // An idle emitter is the request for a new beam, since Step launches one when it finds it so.
    // m_LastMirror is not touched here: a caller must clear it too, or the new beam would ignore
    // the mirror the old one met last.
    m_Beam.Stop(true);
    m_Direction = -1;
    if (TSpriteStates* source = ElementAt(m_Source))
        source->position = source->startPosition;
}

int CGameMirror::FindElementAtBeam(const engVector& point)
{
    // The source stands at the beam's head: left out, so that a source with a picture never
    // hides the mirror under it.
    std::vector<TSpriteStates>& elements = Elements();
    // Searched from the back, so the last of several overlapping elements wins. The index is
    // signed because it must fall to -1 to end the loop.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (e.mutex != 0 && i != m_Source && HitTestElement(point, &e))
            return i;
    }
    return -1;
}

void CGameMirror::Step(const TMiniInput& input, float dt)
{
    if (input.click && input.under && input.under->mutex == kMirror)
    {
        // The turn grows without wrapping; eight clicks add a full turn and lead to the same class
        // again.
        input.under->angle += kMirrorEighth;
        RestartBeam();
        m_LastMirror = -1;
        PlayNamedSound(input.under->user_sound1);
    }
    TSpriteStates* source = ElementAt(m_Source);
    if (!source || !m_Beam.Has())
        return;
    // The launch uses up this step: the head stands at the source, and the first move comes with
    // the next call.
    if (!m_Beam.IsActive())
    {
        m_Beam.StartAt(m_Puzzle.field_data.position + source->position, false);
        m_Direction = source->first_state;
        return;
    }
    // A "step" of 120 at a frame of 0.02 s moves the head 2.4 units, about 1.7 on each axis. With
    // 0 the frame time plays no part.
    const float reach = m_Words.step == 0.0f ? 1.0f : m_Words.step * dt;
    source->position = source->position + DirectionVector(m_Direction) * reach;
    const engVector head = m_Puzzle.field_data.position + source->position;
    m_Beam.Place(head, false);
    m_Beam.Advance(dt);
    if (!m_Field.ContainsPoint(head.x, head.y))
    {
        // The new beam starts at the source, not at a mirror the old one ended on.
        RestartBeam();
        m_LastMirror = -1;
        return;
    }
    const int hit = FindElementAtBeam(head);
    const TSpriteStates* e = ElementAt(hit);
    if (!e)
        return;
    // After a reflection the head stays over the mirror's picture for some steps. Without the test
    // against m_LastMirror it would be turned again on each of them.
    if (e->mutex == kMirror && hit != m_LastMirror)
    {
        // The head jumps to the mirror's own position, so the next diagonal starts there and not
        // at the edge where the picture was first touched.
        source->position = e->position;
        m_LastMirror = hit;
        m_Direction = Reflected(m_Direction, MirrorClass(e->angle));
    }
    else if (e->mutex == kTarget)
    {
        source->position = e->position;
        m_Solved = true;
    }
}

void CGameMirror::DrawElement(int index)
{
    DrawChosenLook(index);
    if (index == m_Source)
        m_Beam.Draw(m_Alpha);
}

void CGameMirror::KeepState(TStateKeeper& keep)
{
    // Scenery is written as well, so an angle's place in the save follows the element index.
    keep.EachElement([&](int index, TKeptItem& item) { item.Float(ElementAt(index)->angle, "angle"); });
}

void CGameMirror::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto design = [this](const TSpriteStates* e) {
        if (!e)
            return std::string("-");
        const engVector at = m_Puzzle.field_data.position + e->position;
        return ReportNumber(at.x) + "," + ReportNumber(at.y);
    };
    sheet.Answer("mirror_beam")
        .Kind("mirror_beam")
        .Open()
        .Solved()
        .Int("direction", m_Direction)
        .Text("head", [this, design] { return design(ElementAt(m_Source)); })
        .Flag("emitter", [this] { return m_Beam.IsActive(); })
        .Text("target", [this, design] { return design(FindElementByMutex(kTarget)); })
        .Rows("e", [](const TSpriteStates& e) { return e.mutex == kMirror; },
              {Index(), Place(),
               Of([](int, const TSpriteStates& e) {
                   // Not reduced to a class: a turn of 7.069 radians prints 9 here and class 1 in
                   // the next column.
                   return std::to_string(SaturateCast<long>(std::round(e.angle / kMirrorEighth)));
               }),
               Of([](int, const TSpriteStates& e) { return std::to_string(MirrorClass(e.angle)); }),
               Field(&TSpriteStates::need_state)});
}

DEFINE_GAME_CREATOR(CGameMirror)
