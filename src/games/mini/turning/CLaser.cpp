/*
 * Runs a beam puzzle as a small state machine: Step moves m_Phase between idle, dragging a piece,
 * firing and waiting. The fire button starts one beam, AdvanceBeams then moves the running beams
 * on each update, and the element a beam meets may turn it, split it, light up or end it. The shot
 * is judged once no beam is running, by counting lit looks, so the looks are the score and not
 * just decoration. Beam heads, paths and the board are in field units; picking, emitters and
 * drawing need the field's position added.
 */
#include "games/mini/turning/CLaser.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>

namespace
{
constexpr int kGridLookNormal = 1;
constexpr int kGridLookLit = 3;
constexpr float kGridEighth = 0.7853982f;
constexpr float kGridHalfPi = 1.5707964f;
// A cell is taken when another element stands closer than this to its centre.
constexpr float kGridCellTaken = 10.0f;

// A press takes a piece or the button, the release of a drag reads the button going up; the
// numbered elements are picked, lit by look, the cursor following. Input opens at 700 ms of play;
// under a dialog only the hint button is set.
constexpr TMiniGameRow kGridLaserRow = {
    .name = "CLaser",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightNumbered,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// Rounding keeps small float errors from repeated turns out of the neighbouring eighth. The % 8
// matters just below a full turn: 6.2 / 0.785 is about 7.89, rounds to 8 and comes out as 0, which
// is the same direction.
int GridEighthOf(float angle)
{
    return SaturateCast<int>(std::round(WrapToTwoPi(angle) / kGridEighth)) % 8;
}
} // namespace

CLaser::CLaser() : CTemplateMiniGame(kGridLaserRow) {}

float CLaser::FirstTurn(const TSpriteStates& e)
{
    return WrapToTwoPi(static_cast<float>(e.first_angle) * kGridEighth);
}

// The template's load comes first because the rest reads the loaded elements and words. Shot and
// carry are cleared even if that load failed, so nothing of an earlier shot is left over.
bool CLaser::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Beams.clear();
    m_Splits.clear();
    m_Carry.Clear();
    m_Phase = kIdle;
    m_Source = IndexOf(FindElementByMutex(kSource));
    // The source is left out: the beam's heading comes from its "angles" in Fire, not from its
    // angle.
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0 && e.mutex != kSource)
            e.angle = FirstTurn(e);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kSource, kSource, "laser source");
    check.RequireRole(kFireButton, kFireButton, "fire button");
    check.RequireRole(kTarget, kTarget, "target");
    // Exactly two points make a board. With any other number the rectangle stays the default one
    // and is not built from some of the points.
    m_Board = engRect();
    if (check.RequireLength(m_Words.points.size(), 2, "points (the board's two corners)") && m_Words.points.size() == 2)
        m_Board = engRect(m_Words.points[0].x, m_Words.points[0].y, m_Words.points[1].x, m_Words.points[1].y);
    else if (loaded && m_Words.points.size() > 2)
        GameLog("the points hold %zu corners, not two; the board holds no place", m_Words.points.size());
    if (loaded && (m_Words.width_segment <= 0 || m_Words.height_segment <= 0))
        GameLog("the width_segment and height_segment (%d x %d) name no cell; pieces dropped on the board go home",
                m_Words.width_segment, m_Words.height_segment);
    return loaded;
}

void CLaser::ResetPlay()
{
    RestoreStartLayout();
    m_Carry.Clear();
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kGridLookNormal);
        if (e.mutex == 0)
            continue;
        e.position = e.startPosition;
        if (e.mutex != kSource)
            e.angle = FirstTurn(e);
    }
    // Comes last and also brings the phase back to idle. The carry was cleared above without a
    // drop, so the reset never runs the placing rules of DropPiece.
    StopShot();
}

void CLaser::StopShot()
{
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kGridLookNormal);
    m_Beams.clear();
    // Must be emptied with the beams, or a splitter would refuse the same direction in the next
    // shot.
    m_Splits.clear();
    m_Phase = kIdle;
}

// Adds nothing without a source, whose effect the beam uses, or once kMostBeams are in the list;
// finished beams count too. Growing the list can move its elements, so a caller must hold no Beam
// reference across this call, nor pass a path that lives inside the list.
void CLaser::StartBeam(const engVector& head, float angle, int lastHit, const std::vector<engVector>& path)
{
    const TSpriteStates* source = ElementAt(m_Source);
    if (!source || static_cast<int>(m_Beams.size()) >= kMostBeams)
        return;
    Beam& beam = m_Beams.emplace_back();
    beam.angle = WrapToTwoPi(angle);
    beam.head = head;
    beam.direction = engVector(std::cos(beam.angle), std::sin(beam.angle));
    beam.lastHit = lastHit;
    beam.path = path;
    if (beam.emitter.Make(source->particle_fx))
        beam.emitter.StartAt(m_Puzzle.field_data.position + head);
}

void CLaser::Fire(TSpriteStates& button)
{
    // The path begins with the start place, so the stretch from the source to the head has a line
    // from the first frame. A lastHit of -1 means no element met yet. Without a source the list
    // stays empty, which AdvanceBeams takes for a finished shot.
    if (const TSpriteStates* source = ElementAt(m_Source))
        StartBeam(source->startPosition, static_cast<float>(source->angles) * kGridEighth, -1, {source->startPosition});
    SetElementState(&button, kGridLookLit);
    m_Phase = kFiring;
    PlayNamedSound(button.press_sound);
}

// d is the cosine between the beam's heading and the mirror's angle. Below -0.9 the beam comes
// nearly head on and goes back. Otherwise it must come in 135 or 225 degrees from the mirror's
// angle, within 0.1 radians, and leaves by a right angle: with the mirror at 0, a beam heading 135
// leaves at 45 and one heading 225 leaves at 315. At other angles *turned is not written.
bool CLaser::Reflect(float angle, float mirror, float* turned)
{
    const float d = std::cos(mirror) * std::cos(angle) + std::sin(mirror) * std::sin(angle);
    const float delta = WrapToTwoPi(angle - mirror);
    if (d < -0.9f)
        *turned = angle + kPi;
    else if (std::fabs(delta - 2.3561945f) < 0.1f)
        *turned = angle - kGridHalfPi;
    else if (std::fabs(delta - 3.926991f) < 0.1f)
        *turned = angle + kGridHalfPi;
    else
        return false;
    return true;
}

void CLaser::AdvanceBeams(float dt)
{
    const engVector origin = m_Puzzle.field_data.position;
    // Distance for this update: a step of 300 at a dt of 0.02 gives 6 pixels. Only the end of that
    // stretch is tested for an element.
    const float reach = m_Words.step == 0.0f ? 1.0f : m_Words.step * dt;
    // Beams split off below are started after this pass, so the list is not grown under it.
    std::vector<size_t> splitting;
    // A fault element changes the phase, which ends the pass at once; beams later in the list do
    // not move in that update.
    for (size_t b = 0; b < m_Beams.size() && m_Phase == kFiring; ++b)
    {
        Beam& beam = m_Beams[b];
        if (beam.finished)
            continue;
        beam.emitter.Advance(dt);
        const engVector previous = beam.head;
        beam.head = beam.head + beam.direction * reach;
        if (!OnBoard(beam.head))
        {
            // The head goes back to its last place on the board, so the drawn line ends inside it.
            beam.head = previous;
            beam.finished = true;
            continue;
        }
        const int hit = PickElementAt(origin + beam.head);
        TSpriteStates* e = ElementAt(hit);
        // Crossing an element takes many updates, and lastHit makes it act only on the first of
        // them. Two elements met in turn can still each act again, as between two mirrors.
        if (!e || hit == beam.lastHit || hit == m_Carry.Carried())
        {
            beam.emitter.Place(origin + beam.head);
            continue;
        }
        beam.lastHit = hit;
        // The head jumps to the element's centre before the turn, so the next stretch starts there
        // and not at the edge where the hit was noticed; otherwise each turn would shift the beam
        // off the grid's lines.
        beam.head = e->position;
        beam.emitter.Place(origin + beam.head);
        switch (e->mutex)
        {
        case kBlocker:
            beam.finished = true;
            break;
        case kTarget:
            SetElementState(e, kGridLookLit);
            beam.path.push_back(e->position);
            PlayNamedSound(e->user_sound2);
            break;
        case kFault:
            SetElementState(e, kGridLookLit);
            m_WaitTimer = m_Words.pause_time;
            m_Phase = kWaiting;
            break;
        case kSplitter:
            SetElementState(e, kGridLookLit);
            beam.path.push_back(e->position);
            // One split per splitter and direction a shot: beams going round between mirrors
            // would split on every pass.
            if (m_Splits.insert({hit, GridEighthOf(beam.angle)}).second)
                splitting.push_back(b);
            break;
        case kMirror:
        {
            float turned = 0.0f;
            // The mirror lights only when it sends the beam on.
            if (Reflect(beam.angle, e->angle, &turned))
            {
                beam.angle = turned;
                SetElementState(e, kGridLookLit);
                beam.path.push_back(e->position);
            }
            else
                beam.finished = true;
            break;
        }
        // Other roles neither stop nor turn the beam; it goes on from their centre.
        default:
            break;
        }
        // Reflect can return an angle below zero or past a full turn, so it is wrapped before the
        // direction is derived from it.
        beam.angle = WrapToTwoPi(beam.angle);
        beam.direction = engVector(std::cos(beam.angle), std::sin(beam.angle));
        // A beam caught between mirrors ends once its path is full.
        if (beam.path.size() >= kMostTurns)
            beam.finished = true;
    }
    for (size_t b : splitting)
    {
        // Copied before StartBeam may move the list.
        const engVector head = m_Beams[b].head;
        // The first beam goes straight on and the second leaves an eighth further: heading 2
        // eighths gives one at 3. The second inherits lastHit, so the splitter does not act on it
        // as it leaves, and the path, so its line reaches back to the source.
        const float angle = m_Beams[b].angle + kGridEighth;
        const int lastHit = m_Beams[b].lastHit;
        const std::vector<engVector> path = m_Beams[b].path;
        StartBeam(head, angle, lastHit, path);
    }
    if (m_Phase != kFiring)
        return;
    for (const Beam& beam : m_Beams)
        if (!beam.finished)
            return;
    // Reached only with no beam running, so a target lit early in the shot counts as much as one
    // lit last.
    if (TargetsLit() == CountOf(kTarget))
    {
        m_Solved = true;
        return;
    }
    m_Dialog.Bind(m_Words.steam_def_anim);
    m_Dialog.Open();
    // With the timer at zero, the next Step that passes any time clears the shot.
    m_WaitTimer = 0.0f;
    m_Phase = kWaiting;
}

void CLaser::DropPiece(const engVector& mouse)
{
    const engVector origin = m_Puzzle.field_data.position;
    // The callback settles where the piece ends up and returns true once it has set this. It
    // returns false for a taken cell, which leaves the piece to be sent back to where it was
    // picked up.
    m_Carry.Drop(Elements(), mouse, [&](int index) {
        TSpriteStates& piece = Elements()[static_cast<size_t>(index)];
        // An unmoved piece counts as a click. The turn wraps: 7 eighths plus one gives 0.
        if (piece.position == m_Carry.PickUpPlace() && OnBoard(piece.position))
        {
            piece.angle = WrapToTwoPi(piece.angle + kGridEighth);
            return true;
        }
        const engVector at = mouse - origin;
        // The zero tests also guard the divisions below.
        if (!OnBoard(at) || m_Words.width_segment == 0 || m_Words.height_segment == 0)
        {
            piece.position = piece.startPosition;
            return true;
        }
        const engVector border = m_Words.border_local_position;
        const float w = static_cast<float>(m_Words.width_segment);
        const float h = static_cast<float>(m_Words.height_segment);
        // The cell is found by whole steps from the border, then its centre by adding half a cell.
        // With a border at (100, 50), cells of 60 x 60 and a drop at (230, 120), column is 2 and
        // row is 1, so the centre is (250, 140).
        const float column = std::trunc((at.x - border.x) / w);
        const float row = std::trunc((at.y - border.y) / h);
        const engVector centre(border.x + w * (column + 0.5f), border.y + h * (row + 0.5f));
        for (size_t i = 0; i < Elements().size(); ++i)
            if (static_cast<int>(i) != index && (Elements()[i].position - centre).Length() < kGridCellTaken)
                return false;
        piece.position = centre;
        return true;
    });
}

void CLaser::Step(const TMiniInput& input, float dt)
{
    if (m_Solved)
        return;
    switch (m_Phase)
    {
    case kIdle:
        if (!input.click || !input.under)
            break;
        if (input.under->mutex == kFireButton)
            Fire(*input.under);
        else if (IsPiece(*input.under) && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
        {
            m_Phase = kDragging;
            PlayNamedSound(input.under->press_sound);
        }
        break;
    case kDragging:
    {
        const TSpriteStates* piece = ElementAt(m_Carry.Carried());
        if (!piece)
        {
            m_Carry.Clear();
            m_Phase = kIdle;
            break;
        }
        // When the game is finishing, the piece returns to its pick-up place and DropPiece is not
        // run.
        if (input.finishing)
        {
            m_Carry.PutBack(Elements());
            m_Phase = kIdle;
            break;
        }
        // Follows before the release test, so DropPiece judges the piece at the pointer's latest
        // place.
        m_Carry.Follow(Elements(), input.mouse);
        if (!input.release && input.held)
            break;
        const std::string& sound = piece->user_sound1;
        DropPiece(input.mouse);
        PlayNamedSound(sound);
        m_Phase = kIdle;
        break;
    }
    case kFiring:
        // A second press on the fire button cancels the running shot.
        if (input.click && input.under && input.under->mutex == kFireButton)
            StopShot();
        else
            AdvanceBeams(dt);
        break;
    case kWaiting:
        m_WaitTimer -= dt;
        if (m_WaitTimer < 0.0f)
            StopShot();
        break;
    default:
        break;
    }
}

int CLaser::TargetsLit() const
{
    int lit = 0;
    // Counts elements and not hits, so a target reached by two beams counts once.
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        lit += e.mutex == kTarget && e.currentState == kGridLookLit ? 1 : 0;
    return lit;
}

int CLaser::CountOf(int mutex) const
{
    int count = 0;
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        count += e.mutex == mutex ? 1 : 0;
    return count;
}

void CLaser::DrawElement(int index)
{
    DrawChosenLook(index);
    // The beams are drawn with the source, so elements drawn after it cover them.
    if (index != m_Source)
        return;
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    for (const Beam& beam : m_Beams)
    {
        // Walks the path backwards from the moving head to the start place, so the newest stretch
        // needs no entry of its own in the path.
        engVector from = origin + beam.head;
        for (auto point = beam.path.rbegin(); point != beam.path.rend(); ++point)
        {
            const engVector to = origin + *point;
            DrawThickLine(from.x, from.y, to.x, to.y, colour, 0.0f, 0.0f);
            from = to;
        }
        beam.emitter.Draw(m_Alpha);
    }
}

void CLaser::DrawExtras()
{
    if (m_Carry.IsCarrying())
        DrawChosenLook(m_Carry.Carried());
}

void CLaser::KeepState(TStateKeeper& keep)
{
    // The order of values is the saved format: the position, then the angle and a constant 0 that
    // fills the second point. The HasMore tests let a run end early, leaving the remaining values
    // of the element as they are.
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        if (!run.HasMore())
            return;
        run.Point(e.position, "position");
        if (!run.HasMore())
            return;
        float angle = e.angle;
        // Goes through a local, so that saving leaves the element untouched and only a value read
        // back is wrapped and stored.
        if (run.Float(angle, "angle") && keep.Reading())
            e.angle = WrapToTwoPi(angle);
        run.Constant(0.0);
    });
}

void CLaser::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Adds the field's position to a field place. The lambdas below hold their own copy of it, so
    // they do not depend on this function's locals.
    const auto design = [this](const engVector& p) {
        const engVector at = m_Puzzle.field_data.position + p;
        return ReportNumber(at.x) + "," + ReportNumber(at.y);
    };
    sheet.Answer("beams")
        .Kind("beams")
        .Open()
        .Int("phase", m_Phase)
        .Solved()
        .Int("source", m_Source)
        .Int("targets", [this] { return long{CountOf(kTarget)}; })
        .Int("lit", [this] { return long{TargetsLit()}; })
        .Int("beams", [this] { return static_cast<long>(m_Beams.size()); })
        .Int("finished",
             [this] {
                 long n = 0;
                 for (const Beam& beam : m_Beams)
                     n += beam.finished ? 1 : 0;
                 return n;
             })
        .Text("cells",
              [this, design] {
                  return design(m_Words.border_local_position) + "," + std::to_string(m_Words.width_segment) + "," +
                         std::to_string(m_Words.height_segment);
              })
        .Text("button",
              [this, design] {
                  const TSpriteStates* button = FindElementByMutex(kFireButton);
                  return button ? design(button->position) : std::string("-");
              })
        .Rows("e", [](const TSpriteStates& e) { return e.mutex >= kBlocker && e.mutex != kFireButton && e.mutex != kSource; },
              {Index(), Id(), Mutex(), Place(), Of([](int, const TSpriteStates& e) { return std::to_string(GridEighthOf(e.angle)); }),
               Look(), NeedPlace(), Field(&TSpriteStates::need_angle)});
}

DEFINE_GAME_CREATOR(CLaser)
