/*
 * Lets the player turn rings by dragging until each stands at its required number of steps from
 * the first ring. Step takes a ring from kIdle through kTurning, where TurnByMouse follows the
 * pointer, to kSnapping, where it glides to its nearest position, and back to kIdle. A partner
 * ring, where there is one, makes the opposite turn. m_Targets runs parallel to the elements and
 * holds the angle each ring rests at or glides to. IsSolved compares angles only in kIdle and sets
 * m_SolvedLatch, after which Step moves no ring until a load or ResetPlay clears it.
 */
#include "games/mini/rings/CMagicCircles.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/framework/TStateKeeper.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// How close two angles of one position are: quantised angles keep two decimals.
constexpr float kOnStep = 0.02f;

// A ring is grabbed while the button is held; the rings' pressed looks take a new press, drawn
// by mode over the field; the angles are kept as a float list.
constexpr TMiniGameRow kMagicCirclesRow = {
    .name = "CMagicCircles",
    .edge = EClickEdge::NewFromHeld,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
    .kept = EKeptContainer::Floats,
};
} // namespace

CMagicCircles::CMagicCircles() : CTemplateMiniGame(kMagicCirclesRow) {}

CMagicCircles::CMagicCircles(const TMiniGameRow& row) : CTemplateMiniGame(row) {}

TMiniGameRow CMagicCircles::RowAs(const char* name)
{
    return RowNamed(kMagicCirclesRow, name);
}

CMagicCircles::~CMagicCircles()
{
    m_TurnSound.StopLoop(0);
}

// At least 1, because RingStep divides by this and other methods take remainders by it.
int CMagicCircles::RingSteps(const TSpriteStates& ring)
{
    return std::max(ring.angles, 1);
}

float CMagicCircles::RingStep(const TSpriteStates& ring)
{
    return kTwoPi / static_cast<float>(RingSteps(ring));
}

int CMagicCircles::RingIndex(const TSpriteStates& ring)
{
    return AngleStepIndex(ring.angle, RingSteps(ring));
}

// A full turn and zero are one position, so 6.28 becomes 0. Angles further from a full turn come
// back unchanged, which is why callers wrap first where the angle may be out of range.
float CMagicCircles::NormaliseAngle(float angle)
{
    return std::fabs(kTwoPi - angle) < 0.01f ? 0.0f : angle;
}

float CMagicCircles::SnapTarget(const TSpriteStates& ring)
{
    const float step = RingStep(ring);
    const float q = ring.angle / step;
    const float below = std::floor(q);
    if (q == below)
        return ring.angle;
    // Halfway and above goes to the upper position.
    return (q - below < 0.5f ? below : below + 1.0f) * step;
}

float CMagicCircles::QuantisedAngle(const TSpriteStates& ring)
{
    const int index = RingIndex(ring);
    const float angle = static_cast<float>(index) * RingStep(ring);
    // Cut off, not rounded: position 1 of 8 is 0.7854 and becomes 0.78. The error stays below
    // 0.01, so kOnStep must remain larger than that for such an angle to count as on its position.
    return std::trunc(angle * 100.0f) / 100.0f;
}

// The index comes from the ring's address, so the argument must be a reference into Elements(),
// never a copy.
float& CMagicCircles::TargetOf(const TSpriteStates& ring)
{
    std::vector<TSpriteStates>& rings = Elements();
    if (m_Targets.size() != rings.size())
        m_Targets.resize(rings.size(), 0.0f);
    const size_t index = static_cast<size_t>(&ring - rings.data());
    return m_Targets[std::min(index, m_Targets.size() - 1)];
}

// Here "mutex" is the partner's index in the element list. It may name the ring itself, which
// callers have to handle, since turning it both ways would cancel out.
TSpriteStates* CMagicCircles::PartnerOf(const TSpriteStates& ring)
{
    if (!TurnsPartnerRing())
        return nullptr;
    std::vector<TSpriteStates>& rings = Elements();
    if (ring.mutex < 0 || ring.mutex >= static_cast<int>(rings.size()))
        return nullptr;
    return &rings[static_cast<size_t>(ring.mutex)];
}

void CMagicCircles::PlaceRingsAtStart()
{
    std::vector<TSpriteStates>& rings = Elements();
    m_Targets.assign(rings.size(), 0.0f);
    for (size_t i = 0; i < rings.size(); ++i)
    {
        TSpriteStates& ring = rings[i];
        // "first_angle" counts positions, not degrees: 3 on a ring of 8 gives 2.356. The angle
        // keeps its full precision until the first QuantiseAll.
        ring.angle = NormaliseAngle(WrapToTwoPi(RingStep(ring) * static_cast<float>(ring.first_angle)));
        m_Targets[i] = ring.angle;
    }
}

// Covers every ring, not just the turned pair, so after a move all angles carry the same
// two-decimal form.
void CMagicCircles::QuantiseAll()
{
    for (TSpriteStates& ring : Elements())
    {
        ring.angle = QuantisedAngle(ring);
        TargetOf(ring) = ring.angle;
    }
}

bool CMagicCircles::LoadDescription(const char* path)
{
    // The sound and the held index belong to the old rings, so they are dropped before the
    // elements are replaced.
    m_TurnSound.StopLoop(0);
    m_TurnState = kIdle;
    m_Held = -1;
    m_SolvedLatch = false;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (const TSpriteStates& ring : Elements())
        if (ring.angles < 1)
            GameLog("ring %d has \"angles\" %d; it counts as one position", ring.id, ring.angles);
    if (loaded && Elements().empty())
        GameLog("the description %s has no rings", path ? path : "(none)");
    PlaceRingsAtStart();
    // A description that cannot be read leaves no rings, which must not count as a solved game.
    return loaded;
}

void CMagicCircles::ResetPlay()
{
    RestoreStartLayout();
    m_TurnSound.StopLoop(0);
    for (TSpriteStates& ring : Elements())
        SetElementState(&ring, 1);
    PlaceRingsAtStart();
    m_TurnState = kIdle;
    m_Held = -1;
    m_SolvedLatch = false;
}

// Places the rings relative to the first one, which stays where it is. Returns true only if the
// game was solved already; otherwise the latch and the effect are left to a later IsSolved.
bool CMagicCircles::ShowSolved()
{
    if (IsSolved())
        return true;
    std::vector<TSpriteStates>& rings = Elements();
    for (size_t i = 1; i < rings.size(); ++i)
    {
        float angle = rings[0].angle;
        const int need = rings[i].need_delta_first_angle;
        // Whole turns are dropped and the rest is walked one step at a time. A need of -3 on a
        // ring of 8, with the first ring at 0, passes positions 7 and 6 and ends on 5, at 3.927.
        for (int k = 0; k < std::abs(need) % RingSteps(rings[i]); ++k)
            angle = NormaliseAngle(WrapToTwoPi(angle + (need > 0 ? RingStep(rings[i]) : -RingStep(rings[i]))));
        rings[i].angle = angle;
    }
    return false;
}

// More than a query: the first call that finds the rings right sets the latch and may start the
// success effect.
bool CMagicCircles::IsSolved()
{
    // Once solved the rings no longer move: the answer stays, and the effect is not started again.
    if (m_SolvedLatch)
        return true;
    // A game whose description could not be read has no rings and is not won.
    bool solved = m_TurnState == kIdle && IsDescriptionLoaded();
    std::vector<TSpriteStates>& rings = Elements();
    for (size_t i = 1; i < rings.size() && solved; ++i)
    {
        const TSpriteStates& ring = rings[i];
        const int steps = RingSteps(ring);
        // The first ring at 1.57 and a need of 3 on a ring of 8 give 3.926, which matches position
        // 5 (3.927) within kOnStep. If the first ring stands at 0.78 and this one has 4 positions
        // and a need of 0, the expected angle lies between two positions and the game is not
        // solved.
        const float expected = WrapToTwoPi(rings[0].angle + RingStep(ring) * static_cast<float>(ring.need_delta_first_angle % steps));
        const int index = AngleStepIndex(expected, steps);
        // Both the first ring's place and this ring's stand on this ring's positions, at one index.
        solved = AreAnglesEqual(expected, StepAngle(index, steps), kOnStep) &&
                 AreAnglesEqual(ring.angle, StepAngle(index, steps), kOnStep) && RingIndex(ring) == index;
    }
    m_SolvedLatch = solved;
    if (solved && m_Words.userParticle2 >= 0 && !g_ParticleManager.IsEmitterActive(m_Words.userParticle2))
    {
        g_ParticleManager.StartEmitter(m_Words.userParticle2);
        // Step counts these two seconds down and then stops the emitter.
        m_EffectTimer = 2.0f;
    }
    return solved;
}

void CMagicCircles::KeepState(TStateKeeper& keep)
{
    std::vector<TSpriteStates>& rings = Elements();
    // A ring turning is written on the position its restore brings it to, its nearest.
    std::vector<float> angles;
    for (TSpriteStates& ring : rings)
    {
        const int steps = RingSteps(ring);
        const bool onStep = AreAnglesEqual(ring.angle, StepAngle(AngleStepIndex(ring.angle, steps), steps), kOnStep);
        angles.push_back(onStep || keep.Reading() ? ring.angle : QuantisedAngle(ring));
    }
    bool whole = true;
    // The read stands before "&& whole", so one bad item does not keep the remaining ones from
    // being read.
    keep.EachElement([&](int index, TKeptItem& item) { whole = item.Float(angles[static_cast<size_t>(index)], "angle") && whole; });
    if (!keep.Reading())
        return;
    // Nothing has been written to the rings yet, so a refused state leaves them as they were.
    if (!whole)
    {
        keep.Refuse();
        return;
    }
    // If fewer angles were saved than there are rings, the rest keep their present angle.
    for (size_t i = 0; i < std::min(keep.ItemCount(), rings.size()); ++i)
    {
        rings[i].angle = NormaliseAngle(WrapToTwoPi(angles[i]));
        // A ring saved while it turned comes back on its nearest position; one on a position
        // keeps its angle as saved.
        const int steps = RingSteps(rings[i]);
        if (!AreAnglesEqual(rings[i].angle, StepAngle(AngleStepIndex(rings[i].angle, steps), steps), kOnStep))
            rings[i].angle = QuantisedAngle(rings[i]);
        TargetOf(rings[i]) = rings[i].angle;
    }
}

void CMagicCircles::TurnByMouse(const engVector& d, const engVector& mouse)
{
    TSpriteStates* ring = HeldRing();
    if (!ring || ring->frame < 0 || ring->frame >= static_cast<int>(ring->statesSprites.size()))
        return;
    const float length = d.Length();
    const engVector centre = m_Puzzle.field_data.position + ring->position;
    const float distance = (centre - mouse).Length();
    // On the centre itself the turn has no direction.
    if (length == 0.0f || distance < 1.0f)
        return;
    const float k = length / (distance * 1.28f);
    const engVector unit(d.x / length, d.y / length);
    float amount = 0.0f;
    if (centre.y < mouse.y)
        amount += k * unit.x;
    else if (centre.y > mouse.y)
        amount -= k * unit.x;
    if (centre.x < mouse.x)
        amount -= k * unit.y;
    else if (centre.x > mouse.x)
        amount += k * unit.y;
    TSpriteStates* partner = PartnerOf(*ring);
    // Its own partner: the two turns cancel.
    if (partner == ring)
        return;
    ring->angle += amount;
    if (partner)
        partner->angle -= amount;
    // When the ring passes a full turn or zero, the partner is shifted by a full turn the other
    // way, so the sum of the two angles stays the same. The partner's own angle may leave the
    // range from 0 to a full turn meanwhile.
    if (ring->angle > kTwoPi)
    {
        ring->angle -= kTwoPi;
        if (partner)
            partner->angle += kTwoPi;
    }
    else if (ring->angle < 0.0f)
    {
        ring->angle += kTwoPi;
        if (partner)
            partner->angle -= kTwoPi;
    }
    TargetOf(*ring) = ring->angle;
    if (partner)
        TargetOf(*partner) = partner->angle;
}

void CMagicCircles::Step(const TMiniInput& input, float dt)
{
    const bool held = input.held;
    const engVector mouse = input.mouse;
    SetElementCursor(HitTestElement(mouse, nullptr));
    const int success = m_Words.userParticle2;
    // Stands before the latch check so that the effect also ends in a solved game, where the rest
    // of this method is skipped.
    m_EffectTimer -= dt;
    if (m_EffectTimer <= 0.0f && success >= 0)
        g_ParticleManager.StopEmitter(success, false);
    // The field's step has advanced the success effect.
    if (m_SolvedLatch)
        return;
    // The cases below use HeldRing() without a test, so a state without a ring must end here.
    if (m_TurnState != kIdle && !HeldRing())
        m_TurnState = kIdle;
    switch (m_TurnState)
    {
    case kIdle:
        // Tests that the button is down, not that it was just pressed, so sliding onto a ring with
        // the button held grabs it too.
        if (held)
        {
            m_Held = IndexOf(HitTestElement(mouse, nullptr));
            if (const TSpriteStates* grabbed = HeldRing(); grabbed && IsRingInert(*grabbed))
                m_Held = -1;
            if (const TSpriteStates* ring = HeldRing())
            {
                m_TurnState = kTurning;
                m_TurnSound.name = ring->press_sound;
                m_TurnSound.loop = true;
                if (!m_TurnSound.name.empty())
                    m_TurnSound.Start();
            }
        }
        break;
    case kTurning:
        // Runs before the release is looked at, so the movement of the last frame still counts.
        TurnByMouse(m_LastPointer - mouse, mouse);
        if (!held)
        {
            TSpriteStates& ring = *HeldRing();
            TargetOf(ring) = SnapTarget(ring);
            // A ring that is its own partner has not turned.
            if (TSpriteStates* partner = PartnerOf(ring); partner && partner != &ring)
                TargetOf(*partner) = partner->angle - (TargetOf(ring) - ring.angle);
            m_TurnState = kSnapping;
        }
        break;
    case kSnapping:
    {
        TSpriteStates& ring = *HeldRing();
        TSpriteStates* partner = PartnerOf(ring);
        if (partner == &ring)
            partner = nullptr;
        // Works in thousandths of a radian. Once the move is done the angle is set to the target
        // itself, so no rounding from the scaling remains.
        const auto glide = [dt, this](TSpriteStates& r) {
            float scaled = r.angle * 1000.0f;
            const bool moving = MoveValueTowardWithStep(scaled, TargetOf(r) * 1000.0f, 1500.0f, dt);
            r.angle = moving ? scaled / 1000.0f : TargetOf(r);
            return moving;
        };
        // Two separate statements, so that both rings glide in every frame; joined in one
        // condition, the partner could be skipped while the ring still moves.
        const bool ringMoving = glide(ring);
        const bool partnerMoving = partner && glide(*partner);
        if (!ringMoving && !partnerMoving)
        {
            // A target of a full turn becomes 0 here, before QuantiseAll works out the positions.
            ring.angle = NormaliseAngle(ring.angle);
            if (partner)
                partner->angle = NormaliseAngle(partner->angle);
            m_Held = -1;
            m_TurnState = kIdle;
            m_TurnSound.StopLoop(0);
            QuantiseAll();
        }
        break;
    }
    default:
        break;
    }
    // Kept up to date while idle too, so the first turning frame measures one frame's movement and
    // the ring does not jump when grabbed.
    m_LastPointer = mouse;
    StepPressLooks(*this, input, dt);
}

void CMagicCircles::DrawExtras()
{
    if (m_Words.userParticle2 < 0)
        return;
    const int cap = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    g_ParticleManager.SetEmitterPosition(m_Words.userParticle2, m_Puzzle.field_data.position + m_Words.user_particle_fx_delta,
                                         false);
    g_ParticleManager.RenderEmitter(m_Words.userParticle2, &cap, false);
}

std::string CMagicCircles::ReportForTests(const std::string& question)
{
    // The turning state is added to the element list; any other question goes to the base class.
    if (question == "elements")
        return ReportTemplateElements(*this, "rings", " turn=" + std::to_string(m_TurnState));
    return CTemplateMiniGame::ReportForTests(question);
}

DEFINE_GAME_CREATOR(CMagicCircles)
