/*
 * Flies air jets through movable deflectors and wins once no fan stands still. Step handles the
 * hand first, then StepJets flies the jets, StepFans turns the fans and looks for a still one, and
 * StepLamps shows how many spin. The order matters: SubStep reads the indices the hand has just
 * left in m_Held, m_Placed and m_Removed, and StepFans reads the flags SubStep sets. These fields,
 * like m_Source and m_Indicators, hold element indices, so ResetPlay must renew them after every
 * load. A jet's own position is in field units; the field's origin is added for hit tests, the
 * area test and drawing.
 */
#include "games/mini/physics/CVentilators.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/LiveParticles.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>

namespace
{
// A release picks up and puts down; input opens at 700 ms after every load and Reset; every
// element is drawn by the game (the jets after the source, the carried deflector on top).
constexpr TMiniGameRow kVentilatorsRow = {
    .name = "CVentilators",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

constexpr float kQuarterTurn = 1.5707964f;
} // namespace

CVentilators::CVentilators() : CTemplateMiniGame(kVentilatorsRow) {}

bool CVentilators::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Runs even when loading failed, so that no jet or element index of the previous description
    // stays behind.
    ResetPlay();
    TLoadCheck check(*this, loaded);
    check.RequireRole(kSource, kSource, "source (mutex 50)");
    check.RequireRole(kFan, kFan, "fan (mutex 20)", 0);
    check.RequireLength(m_Words.points.size(), 2, "points");
    if (loaded && !(m_Words.time_spawn_period > 0.0f))
        GameLog("time_spawn_period %g is not above 0: a jet is sent out every frame", static_cast<double>(m_Words.time_spawn_period));
    return loaded;
}

void CVentilators::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_Jets.clear();
    if (m_Words.points.size() >= 2)
    {
        // The corners may come in either order: (500,300) and (100,50) give the minimum (100,50)
        // and the maximum (500,300). The origin is already included, so InPlayArea must be given
        // points that include it too.
        const engVector origin = m_Puzzle.field_data.position;
        const engVector a = m_Words.points[0] + origin;
        const engVector b = m_Words.points[1] + origin;
        m_AreaMin = engVector(std::min(a.x, b.x), std::min(a.y, b.y));
        m_AreaMax = engVector(std::max(a.x, b.x), std::max(a.y, b.y));
    }
    m_Indicators.clear();
    m_Source = -1;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        SetElementState(&e, 1);
        if (e.mutex != 0)
        {
            e.position = e.startPosition;
            e.angle = 0.0f;
        }
        // For a fan, accept_good_state means "spinning now" and pressTimer is the time it has
        // left.
        if (e.mutex == kFan)
            e.accept_good_state = false;
        if (e.mutex >= kFirstLamp && e.mutex <= kLastLamp)
            m_Indicators[e.mutex] = static_cast<int>(i);
        if (e.mutex == kSource)
            m_Source = static_cast<int>(i);
    }
    m_SpawnTimer = 0.0f;
    m_ActionState = kIdle;
    m_Held = m_Placed = m_Removed = -1;
    m_GrabOffset = engVector();
}

bool CVentilators::InPlayArea(const engVector& point) const
{
    // The lower edges belong to the area and the upper ones do not.
    return point.x >= m_AreaMin.x && point.x < m_AreaMax.x && point.y >= m_AreaMin.y && point.y < m_AreaMax.y;
}

void CVentilators::Step(const TMiniInput& input, float dt)
{
    switch (m_ActionState)
    {
    case kIdle:
        if (input.click && input.under && IsDeflector(*input.under))
        {
            m_Held = input.underIndex;
            m_ActionState = kHolding;
            // The mouse includes the field's origin and the position does not, so the offset
            // absorbs it. Mouse (410,300) on a piece at (100,80) gives (310,220); moving the mouse
            // to (420,300) then puts the piece at (110,80), still in field units.
            m_GrabOffset = input.mouse - input.under->position;
            input.under->drawPosition = input.under->position;
            PlayNamedSound(input.under->user_sound1);
            // Read by the first sub-step later in this same call, which starts fading the jets
            // this deflector had turned.
            m_Removed = m_Held;
        }
        break;
    case kHolding:
    {
        TSpriteStates* held = ElementAt(m_Held);
        if (!held)
        {
            m_ActionState = kIdle;
            break;
        }
        held->position = input.mouse - m_GrabOffset;
        SetCursorIndex(-1);
        if (input.click)
        {
            // Only a piece put down inside the area becomes m_Placed; one sent back to its start
            // place does not.
            if (InPlayArea(held->position + m_Puzzle.field_data.position))
            {
                PlayNamedSound(held->user_sound2);
                m_Placed = m_Held;
            }
            else
                held->position = held->startPosition;
            m_ActionState = kIdle;
            m_Held = -1;
            m_GrabOffset = engVector();
        }
        break;
    }
    // StepFans sets this state, so m_Solved follows one Step later. Nothing but ResetPlay leads
    // out of it, even when fans run down afterwards.
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
    StepJets(dt);
    StepFans(dt);
    if (m_ActionState == kWon)
        return;
    StepLamps();
}

void CVentilators::StepJets(float dt)
{
    const engVector origin = m_Puzzle.field_data.position;
    const TSpriteStates* source = ElementAt(m_Source);
    for (size_t i = 0; i < m_Jets.size();)
    {
        TAirJet& jet = m_Jets[i];
        // A deflector switches a jet off for the rest of its frame; here it may fly again.
        jet.active = true;
        // Only the emitter is moved here, by the whole frame's flight. jet_position itself changes
        // in SubStep.
        const engVector at = jet.jet_position + jet.direction * (jet.jet_speed * dt) + origin;
        jet.emitter.Place(at, false);
        jet.emitter.Advance(dt);
        if (source)
            PlayNamedSoundUnlessPlaying(source->user_sound1);
        if (!InPlayArea(at))
            jet.emitter.Stop(false);
        if (jet.dying)
        {
            // From the full 255 a dying jet is gone after about 0.32 seconds (255 / 800).
            jet.jet_alpha -= dt * kFadePerSecond;
            if (jet.jet_alpha <= 0.0f)
            {
                // The next jet slides into index i, so i must not advance, and the reference to
                // the erased jet must not be used again.
                m_Jets.erase(m_Jets.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        if (!HasLiveParticles(jet.emitter.Handle(), 0))
        {
            m_Jets.erase(m_Jets.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    // A frame of 0.025 s makes two sub-steps of 0.01 s. A shorter frame than one sub-step is flown
    // whole, so SubStep runs at least once per frame and m_Removed is always dealt with.
    if (dt < kSubStep)
        SubStep(dt);
    else
        for (float rest = dt; rest >= kSubStep; rest -= kSubStep)
            SubStep(kSubStep);
    m_SpawnTimer += dt;
    if (m_SpawnTimer >= m_Words.time_spawn_period)
    {
        // Starting again from zero drops any overshoot, so at most one jet leaves per frame. The
        // first one after a reset waits a full period.
        m_SpawnTimer = 0.0f;
        SpawnJet();
    }
}

void CVentilators::SubStep(float step)
{
    const engVector origin = m_Puzzle.field_data.position;
    // One more than the index of the jet that reached the newly placed deflector; 0 means none
    // did.
    size_t noted = 0;
    for (size_t n = 0; n < m_Jets.size(); ++n)
    {
        TAirJet& jet = m_Jets[n];
        if (!jet.active)
            continue;
        jet.jet_position += jet.direction * (jet.jet_speed * step);
        // The jet flies on the design screen where its emitter is drawn: the field origin added.
        int hit = -1;
        // The search does not stop at the first match: where elements overlap, the one latest in
        // the list counts.
        for (size_t k = 0; k < Elements().size(); ++k)
            if (Elements()[k].mutex != 0 && HitTestElement(jet.jet_position + origin, &Elements()[k]))
                hit = static_cast<int>(k);
        // A carried piece has no effect, but it hides what lies under it from the jet. last_hit
        // lets an element act once while the jet crosses it; it acts again only after the jet has
        // met a different one.
        if (hit < 0 || hit == m_Held || hit == jet.last_hit)
            continue;
        jet.last_hit = hit;
        TSpriteStates& e = Elements()[static_cast<size_t>(hit)];
        if (e.mutex == kFan)
        {
            // Another jet arriving sets the half second anew; it does not add to the time left.
            e.accept_good_state = true;
            e.pressTimer = kSpinSeconds;
        }
        else if (IsDeflector(e))
        {
            // A jet flying at angle 0 that meets mutex 70 gets pi/2 and the direction (0,1); mutex
            // 60 gives 3pi/2 and (0,-1).
            jet.jet_angle = WrapToTwoPi(jet.jet_angle + (e.mutex == kTurnLeft ? -kQuarterTurn : kQuarterTurn));
            jet.direction = engVector(std::cos(jet.jet_angle), std::sin(jet.jet_angle));
            engVector centre = e.position;
            if (CSprite* sprite = GetCurrentSprite(&e))
            {
                float ax = 0.0f, ay = 0.0f;
                sprite->GetAnchor(ax, ay);
                // Position minus anchor is the picture's corner, and half its size leads to the
                // middle. Position (200,100), anchor (30,20) and a size of 80 by 60 give
                // (210,110). Starting from the middle keeps the new path independent of where the
                // jet touched the piece.
                centre = e.position - engVector(ax, ay) + engVector(sprite->GetRegionWidth() / 2, sprite->GetRegionHeight() / 2);
            }
            jet.jet_position = centre;
            jet.emitter.Place(centre + origin, true);
            if (hit == m_Placed)
            {
                noted = n + 1;
                m_Placed = -1;
            }
            if (jet.visited.empty() || jet.visited.back() != hit)
                jet.visited.push_back(hit);
            jet.active = false;
        }
    }
    // Jets are stored in the order they were sent out. If the jet at index 3 is the first to reach
    // the placed deflector, noted is 4 and jets 0 to 2 fade, being the older ones sent out before
    // it.
    for (size_t n = 0; n + 1 < noted; ++n)
        m_Jets[n].dying = true;
    // Any jet with the lifted deflector in its history is on a path that no longer exists, however
    // many turns it has made since.
    if (m_Removed >= 0)
    {
        for (TAirJet& jet : m_Jets)
            if (std::find(jet.visited.begin(), jet.visited.end(), m_Removed) != jet.visited.end())
                jet.dying = true;
        m_Removed = -1;
    }
}

void CVentilators::SpawnJet()
{
    const TSpriteStates* source = ElementAt(m_Source);
    if (!source)
        return;
    TAirJet jet;
    // An emitter that cannot be made means no jet this time; the next try comes a full period
    // later.
    if (!jet.emitter.Make(source->particle_fx))
        return;
    jet.jet_position = source->startPosition;
    jet.jet_speed = source->min_length;
    jet.jet_angle = WrapToTwoPi(static_cast<float>(DegreesToRadians(source->first_angle)));
    jet.direction = engVector(std::cos(jet.jet_angle), std::sin(jet.jet_angle));
    jet.emitter.Start();
    jet.emitter.Advance(1.0f);
    // Placed where it flies from on the design screen, as every later step places it.
    jet.emitter.Place(jet.jet_position + m_Puzzle.field_data.position, false);
    m_Jets.push_back(std::move(jet));
}

void CVentilators::StepFans(float dt)
{
    bool someStill = false;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != kFan)
            continue;
        if (!e.accept_good_state)
        {
            someStill = true;
            continue;
        }
        PlayNamedSoundUnlessPlaying(e.user_sound1);
        e.angle = WrapToTwoPi(e.angle + dt * (e.sequence != 0 ? -e.rotate : e.rotate));
        // A fan whose time runs out here still counts as spinning for this frame, because
        // someStill was decided above.
        e.pressTimer -= dt;
        if (e.pressTimer <= 0.0f)
        {
            e.pressTimer = 0.0f;
            e.accept_good_state = false;
        }
    }
    if (Elements().empty() || !someStill)
    {
        m_ActionState = kWon;
        m_Held = -1;
    }
}

int CVentilators::SpinningFans() const
{
    int spinning = 0;
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        spinning += e.mutex == kFan && e.accept_good_state ? 1 : 0;
    return spinning;
}

void CVentilators::StepLamps()
{
    const int spinning = SpinningFans();
    for (const auto& [k, index] : m_Indicators)
    {
        TSpriteStates* lamp = ElementAt(index);
        if (!lamp)
            continue;
        // With two fans spinning, lamps 1 and 2 get look 3 and the higher ones look 1. The look is
        // compared before it is set, so the sound plays only as a lamp lights.
        if (spinning < k)
            SetElementState(lamp, 1);
        else
        {
            if (lamp->currentState != 3)
                PlayNamedSound(lamp->user_sound1);
            SetElementState(lamp, 3);
        }
    }
}

void CVentilators::KeepState(TStateKeeper& keep)
{
    keep.EachElement([this](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
}

void CVentilators::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    if (index != m_Held && e->visible)
        DrawChosenLook(index);
    // Jets are drawn right after the source, even if the source itself is not visible.
    if (index != m_Source)
        return;
    // The lower value wins, so a jet fades by itself and also along with the whole game.
    for (const TAirJet& jet : m_Jets)
        jet.emitter.Draw(std::min(m_Alpha, std::trunc(jet.jet_alpha)));
}

void CVentilators::DrawExtras()
{
    const TSpriteStates* held = ElementAt(m_Held);
    if (held && held->visible)
        DrawChosenLook(m_Held);
}

void CVentilators::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("vents")
        .Kind("vents")
        .Open()
        .Ready()
        .Solved()
        .Int("action", m_ActionState)
        .Int("held", m_Held)
        .Int("jets", [this] { return static_cast<long>(m_Jets.size()); })
        .Int("spinning", [this] { return long{SpinningFans()}; })
        .Rows("e", [](const TSpriteStates& e) { return e.mutex != 0; }, {Index(), Mutex(), Place(), NeedPlace(), Look()});
}

DEFINE_GAME_CREATOR(CVentilators)
