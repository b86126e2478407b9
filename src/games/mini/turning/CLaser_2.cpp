/*
 * Lets the player turn mirrors with the button held and follows the light through them. While
 * input is open, Step handles grabbing, turning and the pause before the win; then, open or not,
 * it traces the beam anew from the current angles and has UpdateTargets test it against the
 * targets. That order matters: with the trace before the turn, the targets would answer to the
 * previous frame's mirrors. Since the beam is rebuilt each time, a changed angle needs no other
 * notice to the tracer.
 */
#include "games/mini/turning/CLaser_2.h"

#include "data/TGame.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDesignToWindow.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameGeometry.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
constexpr float kDegreesPerRadian = 180.0f / kPi;
constexpr int kLookPlain = 1;
constexpr int kLookLit = 2;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The mirrors' normals are drawn this long.
constexpr float kNormalLength = 10.0f;

// Mirrors are grabbed while the button is held; the game sets the cursor and turns its elements
// itself. Input waits 700 ms of play; the beam is traced on every frame the start delay alone
// does not hold (a dialog over the game still lets it follow the mirrors).
constexpr TMiniGameRow kLaserRow = {
    .name = "CLaser_2",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Held,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .hover = EHover::ByRoleAnyLeaves},
    .step = EStepGate::UnlessDelayed,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Floats,
};

// turn(v, θ): v turned by θ (the picture's own turn on the screen).
engVector Turn(const engVector& v, float angle)
{
    // The sign is flipped because RotatePointAround turns the other way from the pictures; the
    // mirror ends and normals rely on this to stay on the drawn mirror.
    return CTemplateMiniGame::RotatePointAround(engVector(), v, -angle);
}

uint32_t White(float alpha)
{
    // The clamp keeps the alpha within its eight bits before the shift: 128 gives 0x80FFFFFF, and
    // 300 is held at 255.
    return (static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f)) << 24) | 0xFFFFFFu;
}

// "first_angle" in radians as given, not brought into one turn (the saved angles keep it so).
float StartAngle(const TSpriteStates& element)
{
    return static_cast<float>(element.first_angle) * kPi / 180.0f;
}

void DrawLine(const engVector& a, const engVector& b)
{
    DrawThickLine(a.x, a.y, b.x, b.y, kWhite, 0.0f, 0.0f);
}
} // namespace

CLaser_2::CLaser_2() : CTemplateMiniGame(kLaserRow) {}

bool CLaser_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Source = -1;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        e.angle = StartAngle(e);
        // With several sources the last one in the list is used.
        if (e.mutex == kSourceMutex)
            m_Source = static_cast<int>(i);
        if (loaded && IsTarget(e) && e.paint <= 0)
            GameLog("the target %d has a paint (hit radius) of %d; the beam never lights it", e.id, e.paint);
        if (loaded && IsMirror(e) && e.need_position == e.need_position2)
            GameLog("the mirror %d has need_position equal to need_position2; it reflects nothing", e.id);
    }
    TLoadCheck check(*this, loaded);
    check.RequireRole(kSourceMutex, kSourceMutex, "laser source");
    if (loaded && m_Source >= 0 && m_Words.step <= 0.0f)
        GameLog("the step (the beam picture's length factor) is %g; the beam is drawn as lines only",
                static_cast<double>(m_Words.step));
    m_Phase = kIdle;
    m_Tracer.Clear();
    return loaded;
}

void CLaser_2::ResetPlay()
{
    RestoreStartLayout();
    m_Phase = kIdle;
    // The beam of the turned mirrors goes with them; the next frame traces the start layout's.
    m_Tracer.Clear();
}

// The angle is worked out from the grab each time and not added to the last frame's, so errors do
// not pile up, and a mirror held at a limit follows again once the pointer comes back into range.
void CLaser_2::TurnGrabbedMirror(const engVector& mouse)
{
    TSpriteStates* mirror = ElementAt(m_Grabbed);
    if (!mirror)
        return;
    const engVector centre = m_Puzzle.field_data.position + mirror->position;
    float angle = m_GrabAngle - GetAngleBetween(m_GrabVector, mouse - centre);
    NormalizeAngle(&angle);
    // The limits compare the turn in degrees after the mirror's own offset, within one circle.
    float d = angle * kDegreesPerRadian + static_cast<float>(mirror->angles);
    // Brings d into one circle before the limits are compared, so -5 degrees is read as 355.
    d = WrapToTwoPi(d * kPi / 180.0f) * kDegreesPerRadian;
    // The excess in degrees is taken off the angle in radians, which leaves the offset out of the
    // stored value. With an offset of 10 and a maximum of 90, an angle of 100 gives d = 110, so 20
    // degrees come off and the mirror stays at 80.
    if (d > mirror->max_height)
        angle -= (d - mirror->max_height) * kPi / 180.0f;
    if (d < mirror->min_height)
        angle += (mirror->min_height - d) * kPi / 180.0f;
    mirror->angle = angle;
}

void CLaser_2::Step(const TMiniInput& input, float dt)
{
    if (input.open)
    {
        TSpriteStates* under = input.under;
        if (under && !IsTarget(*under))
            SetElementCursor(under);
        switch (m_Phase)
        {
        case kIdle:
            // Tests the held button and not a fresh press, so a pointer that slides onto a mirror
            // with the button down grabs it too.
            if (under && IsMirror(*under) && input.held)
            {
                PlayNamedSound(under->press_sound);
                m_Grabbed = input.underIndex;
                // The pointer's place relative to the mirror's centre and the mirror's angle at
                // this moment are the base for the whole turn; starting from them keeps the mirror
                // from jumping when grabbed.
                m_GrabVector = input.mouse - (m_Puzzle.field_data.position + under->position);
                m_GrabAngle = under->angle;
                m_Phase = kTurning;
            }
            break;
        case kTurning:
            // The pointer may leave the mirror during a turn; only letting go of the button ends
            // it.
            if (!input.held)
            {
                if (const TSpriteStates* mirror = ElementAt(m_Grabbed))
                    PlayNamedSound(mirror->user_sound1);
                m_Grabbed = -1;
                m_Phase = kIdle;
            }
            else if (m_Grabbed >= 0)
                TurnGrabbedMirror(input.mouse);
            break;
        case kWinDelay:
            // Runs only while input is open, so a closed input also holds the win back. Neither
            // this phase nor the next handles a mirror, so the solved layout stays as it is.
            m_WinTimer -= dt;
            if (m_WinTimer < 0.0f)
                m_Phase = kWon;
            break;
        case kWon:
            m_Solved = true;
            break;
        default:
            break;
        }
    }
    TraceBeam();
    // UpdateTargets stands first in the condition because it also sets looks and plays sounds,
    // which must go on during the win pause. The phase tests keep the timer from being restarted.
    // A win in the middle of a turn takes over at once, and the mirror stops following.
    if (UpdateTargets() && m_Phase != kWinDelay && m_Phase != kWon)
    {
        m_Phase = kWinDelay;
        m_WinTimer = kWinDelaySeconds;
    }
}

// The two ends are given in the picture's own coordinates, so the anchor is taken off before they
// are turned about the element's place. With an anchor of (20, 50), an end at (20, 0), no turn and
// the element at (300, 200), the end lies at (300, 150). The normal points left at angle 0. On
// false, *mirror is not written.
bool CLaser_2::GetMirrorGeometry(int index, TBeamMirror* mirror)
{
    TSpriteStates* e = ElementAt(index);
    if (!e || !IsMirror(*e))
        return false;
    engVector hot;
    if (CSprite* sprite = GetCurrentSprite(e))
        sprite->GetAnchor(hot.x, hot.y);
    const engVector place = m_Puzzle.field_data.position + e->position;
    mirror->element = index;
    mirror->a = place + Turn(e->need_position - hot, e->angle);
    mirror->b = place + Turn(e->need_position2 - hot, e->angle);
    mirror->normal = Turn(engVector(-1.0f, 0.0f), e->angle);
    return true;
}

void CLaser_2::TraceBeam()
{
    const TSpriteStates* source = ElementAt(m_Source);
    if (!source)
    {
        m_Tracer.Clear();
        return;
    }
    // Rebuilt on each call, since the ends and normals depend on the current angles.
    std::vector<TBeamMirror> mirrors;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TBeamMirror mirror;
        if (GetMirrorGeometry(i, &mirror))
            mirrors.push_back(mirror);
    }
    const float a = source->angle;
    TLaserSegment first;
    // The source stands on the game's screen: a mini window moves it with the window.
    first.start = source->position + m_WindowOffset;
    // At angle 0 the beam leaves to the left. It is given its full reach here, and the tracer
    // works out where mirrors change its course.
    first.end = first.start + engVector(-std::cos(a), -std::sin(a)) * TBeamTracer::kReach;
    // Segment angles are kept as pi minus the picture's turn; DrawExtras undoes this when it draws
    // the picture.
    first.angle = kPi - a;
    // UpdateTargets skips a segment's origin, so a target that is the source's parent is not lit
    // by the beam leaving it.
    first.origin = IndexOf(const_cast<CLaser_2*>(this)->GetElementById(source->parent));
    m_Tracer.Trace(first, mirrors);
}

// For a target, need_position2 is an offset from its position to the hit circle, and unlike a
// mirror's end it is not turned with the element.
engVector CLaser_2::TargetCentre(const TSpriteStates& target) const
{
    return m_Puzzle.field_data.position + target.position + target.need_position2;
}

bool CLaser_2::UpdateTargets()
{
    std::vector<TSpriteStates>& elements = Elements();
    int targets = 0;
    // Targets lit before this pass are noted first, so the loop at the end can tell which of them
    // have lost the beam.
    std::vector<int> litBefore;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsTarget(elements[i]))
        {
            ++targets;
            if (elements[i].currentState == kLookLit)
                litBefore.push_back(static_cast<int>(i));
        }
    // A set, because several segments can touch one target and it must count once.
    std::set<int> hit;
    for (const TLaserSegment& segment : m_Tracer.Beam())
        for (size_t i = 0; i < elements.size(); ++i)
        {
            TSpriteStates& target = elements[i];
            const int index = static_cast<int>(i);
            if (!IsTarget(target) || index == segment.origin ||
                !SegmentTouchesCircle(segment.start, segment.end, TargetCentre(target), static_cast<float>(target.paint)))
                continue;
            if (target.currentState != kLookLit)
            {
                // A target without a picture for the lit look keeps its old look but still counts
                // as hit. It then comes through here on every frame, which is why the sound is not
                // started while it is playing.
                if (target.statesSprites.size() > static_cast<size_t>(kLookLit))
                    SetElementState(&target, kLookLit);
                PlayNamedSoundUnlessPlaying(target.press_sound);
            }
            hit.insert(index);
        }
    for (int index : litBefore)
        if (!hit.count(index))
        {
            TSpriteStates& target = elements[static_cast<size_t>(index)];
            SetElementState(&target, kLookPlain);
            PlayNamedSoundUnlessPlaying(target.user_sound1);
        }
    // Compares hits and not looks, so all targets must be touched by the same trace.
    return static_cast<int>(hit.size()) == targets;
}

void CLaser_2::DrawElement(int index)
{
    // The source's look is left out here because DrawExtras stretches its first picture along the
    // beam.
    if (index != m_Source)
        DrawChosenLook(index);
    if (!m_Words.CheckButtonNeed)
        return;
    const TSpriteStates* e = ElementAt(index);
    TBeamMirror mirror;
    if (GetMirrorGeometry(index, &mirror))
    {
        DrawLine(mirror.a, mirror.b);
        const engVector middle = (mirror.a + mirror.b) * 0.5f;
        DrawLine(middle, middle + mirror.normal * kNormalLength);
    }
    else if (e && IsTarget(*e))
    {
        const engVector centre = TargetCentre(*e);
        DrawCircleOutline(centre.x, centre.y, static_cast<float>(e->paint), kWhite);
    }
}

void CLaser_2::DrawExtras()
{
    // A beam thrown back out of the game runs on to its reach: it is drawn inside the game's
    // window only, not across the scene beside it.
    if (m_Desc)
        ClipToMiniGameField(m_Puzzle.field_data.position.x, m_Puzzle.field_data.position.y, m_Desc->back_width,
                            m_Desc->back_height);
    const TSpriteStates* source = ElementAt(m_Source);
    CSprite* picture = source && !source->statesSprites.empty() ? source->statesSprites.front() : nullptr;
    // The width test guards the division below. A step of zero or less leaves just the lines.
    if (picture && picture->GetRegionWidth() > 0.0f && m_Words.step > 0.0f)
        for (const TLaserSegment& segment : m_Tracer.Beam())
        {
            const float length = (segment.end - segment.start).Length();
            // The picture is scaled along its length only: a segment of 300 with a picture 100
            // wide and a step of 1 gives a factor of 3.
            DrawSpriteTinted(picture, segment.start.x, segment.start.y, kPi - segment.angle,
                             length / picture->GetRegionWidth() * m_Words.step, 1.0f, White(m_Alpha));
        }
    for (const TLaserSegment& segment : m_Tracer.Beam())
        DrawLine(segment.start, segment.end);
    // Needed after the clip set above, or whatever is drawn next would stay cut to the game's
    // window.
    if (m_Desc)
        ResetClipToWindow();
}

void CLaser_2::KeepState(TStateKeeper& keep)
{
    // The angles are enough to save: the beam and the lit looks follow from them at the next Step.
    keep.EachElement([&](int index, TKeptItem& item) { item.Float(ElementAt(index)->angle, "angle"); });
}

void CLaser_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto count = [this](bool lit) {
        long n = 0;
        for (const TSpriteStates& e : Elements())
            n += IsTarget(e) && (!lit || e.currentState == kLookLit) ? 1 : 0;
        return n;
    };
    // Lists the mirrors the segments start from, in the beam's order, so a mirror met twice
    // appears twice.
    const auto met = [this] {
        std::vector<int> mirrors;
        for (const TLaserSegment& segment : m_Tracer.Beam())
            if (const TSpriteStates* origin = ElementAt(segment.origin); origin && IsMirror(*origin))
                mirrors.push_back(segment.origin);
        return ReportJoin(mirrors);
    };
    // The lambdas capture by value, so they keep their own copy of count after this function has
    // returned.
    sheet.Answer("laser")
        .Kind("laser")
        .Int("phase", m_Phase)
        .Int("targets", [=] { return count(false); })
        .Int("lit", [=] { return count(true); })
        .Int("segments", [this] { return static_cast<long>(m_Tracer.Beam().size()); })
        .Text("met", met)
        .Rows("e", [](const TSpriteStates& e) { return IsMirror(e) || IsTarget(e); },
              {Index(), ByRole({{IsMirror, {Tag("m")}}, {nullptr, {Tag("t")}}}), Place(), TurnedClick(), Angle(), Look()});
}

DEFINE_GAME_CREATOR(CLaser_2)
