/*
 * Lets the player drag and turn bars until their lines cover the pins and each bar crosses
 * another. Step finds the bar under the pointer, moves the held one by the mouse's movement and
 * passes the button's release to Release, which may turn the bar and then asks IsOpen. IsOpen
 * relies on m_Covered, so UpdateCoveredPins has to run after each change of a bar's place or angle
 * and before the question. Once open, the game only counts time until it is solved. Bars and pins
 * are kept in field units; the field's position is added or taken off where design points come in.
 */
#include "games/mini/turning/CDoorPolice.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace
{
// A press takes a bar and its release puts it down; no start delay; nothing under a dialog; the
// game finds and lights the bar under the pointer itself and sets the solved flag; the hint
// button is set every frame; the shown elements are drawn turned; each element's look name,
// place and angle kept as "level_sprite" items.
constexpr TMiniGameRow kDoorPoliceRow = {
    .name = "CDoorPolice",
    .edge = EClickEdge::Press,
    .solvedAfterStep = false,
    .drawHidden = false,
    .drawTurned = true,
    .kept = EKeptContainer::Flowers,
};

// An eighth of a full turn in radians, so eight turns bring a bar back to its angle.
constexpr float kTurnStep = 0.7853982f;
// Compared with the raw value of a line's equation, which is the distance from the line times the
// segment's length. For a bar 200 long, 0.1 therefore means 0.0005 units off the line.
constexpr float kOnLine = 0.1f;

const CSprite* FirstLook(const TSpriteStates& e)
{
    return e.statesSprites.empty() ? nullptr : e.statesSprites.front();
}

// A pin's centre (field units) and radius from its first look.
bool PinCircle(const TSpriteStates& pin, engVector& centre, float& radius)
{
    // Without a look the function answers false and leaves both outputs untouched, so callers must
    // check the result before using them.
    const CSprite* look = FirstLook(pin);
    if (!look)
        return false;
    float hx = 0.0f, hy = 0.0f;
    look->GetAnchor(hx, hy);
    const float w = look->GetRegionWidth(), h = look->GetRegionHeight();
    // The position marks the picture's anchor, not its middle. A pin at (100, 100) with anchor
    // (10, 10) and a region of 40 by 30 has its centre at (110, 105) and a radius of 15.
    centre = pin.position - engVector(hx, hy) + engVector(w / 2.0f, h / 2.0f);
    radius = std::min(w, h) / 2.0f;
    return true;
}
} // namespace

CDoorPolice::CDoorPolice() : CTemplateMiniGame(kDoorPoliceRow) {}

bool CDoorPolice::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kBar, kBar, "bars (mutex 1)", 2);
    m_PinCount = check.RequireRole(kPin, kPin, "pins (mutex 2)");
    if (loaded)
        for (const TSpriteStates& e : Elements())
            if ((IsBar(e) || IsPin(e)) && !FirstLook(e))
                GameLog("element %d: a %s without a look %s", e.id, IsBar(e) ? "bar" : "pin",
                        IsBar(e) ? "has no length and is never taken" : "is never covered");
    // The effect is made once and kept, so a second load on the same object does not replace it.
    if (!m_OpenEffect.Has())
        m_OpenEffect.Make(m_Words.accept_particle);
    m_Phase = kPlaying;
    m_Held = -1;
    m_LastHovered = -1;
    // Pins already under a bar in the start layout do not count until a bar is first moved or
    // turned, since loading does not compute the coverage.
    m_Covered.clear();
    return loaded;
}

void CDoorPolice::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, 1);
        e.angle = e.rotate;
        e.position = e.startPosition;
    }
    m_Held = -1;
    m_LastHovered = -1;
    m_Phase = kPlaying;
    // Back at the start, as loaded: no pin counts as covered by bars that have left it.
    m_Covered.clear();
    m_OpenTime = 0.0f;
}

// Half the picture's width is laid out on both sides of the position along the bar's angle. A bar
// 200 wide at (300, 100) with angle 0 runs from (200, 100) to (400, 100).
void CDoorPolice::BarEnds(const TSpriteStates& bar, engVector& a, engVector& b)
{
    const CSprite* look = FirstLook(bar);
    const float half = look ? look->GetRegionWidth() / 2.0f : 0.0f;
    const engVector along(half * std::cos(bar.angle), half * std::sin(bar.angle));
    a = bar.position - along;
    b = bar.position + along;
}

int CDoorPolice::FindBarAt(const engVector& point)
{
    const engVector p = point - m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!IsBar(e))
            continue;
        const engVector& c = e.position;
        const float cs = std::cos(e.angle), sn = std::sin(e.angle);
        // Instead of turning the picture, the point is turned back around the bar's position by
        // the bar's angle, so the hit test can treat the bar as unturned. For a bar at (100, 100)
        // turned by a quarter, the point (100, 140) becomes (140, 100): still 40 along its length.
        const engVector q(c.x + cs * (p.x - c.x) + sn * (p.y - c.y), c.y + cs * (p.y - c.y) - sn * (p.x - c.x));
        if (HitTestElement(m_Puzzle.field_data.position + q, &e))
            return static_cast<int>(i);
    }
    return -1;
}

void CDoorPolice::UpdateCoveredPins()
{
    m_Covered.clear();
    const std::vector<TSpriteStates>& elements = Elements();
    for (const TSpriteStates& bar : elements)
    {
        // A bar without a look has both ends in one place; its line angle would come out as 0 and
        // it would cover pins along a horizontal line.
        if (!IsBar(bar) || !FirstLook(bar))
            continue;
        engVector a, b;
        BarEnds(bar, a, b);
        const float lineAngle = std::atan2(b.y - a.y, b.x - a.x);
        for (size_t i = 0; i < elements.size(); ++i)
        {
            engVector centre;
            float radius = 0.0f;
            if (!IsPin(elements[i]) || !PinCircle(elements[i], centre, radius))
                continue;
            // The distance from the centre to the bar's whole line, not to its segment.
            const engVector ac = centre - a;
            // The distance is the length from end a to the centre times the sine of the angle
            // between. With a at (0, 0), a level bar and a centre at (30, 40), that is 50 times
            // 0.8, or 40. Adding a full turn to a negative angle leaves the sine unchanged.
            float between = lineAngle - std::atan2(ac.y, ac.x);
            if (between < 0.0f)
                between += kTwoPi;
            const float d = ac.Length() * std::fabs(std::sin(between));
            const int index = static_cast<int>(i);
            // Touching the rim counts as covered. The search keeps each pin in the list once even
            // when several bars cover it, because IsOpen compares the list's size with the number
            // of pins.
            if (radius >= d && std::find(m_Covered.begin(), m_Covered.end(), index) == m_Covered.end())
                m_Covered.push_back(index);
        }
    }
}

// Writes both segments as a*x + b*y + c = 0, solves for the common point and checks that it lies
// in both boxes. For (0, 0)-(10, 10) and (0, 10)-(10, 0) the determinant is -200 and the point (5,
// 5). The points come in by value, so swapping ends does not touch the caller's.
bool CDoorPolice::SegmentsCross(engVector a, engVector b, engVector c, engVector d)
{
    if (b.x < a.x)
        std::swap(a, b);
    if (d.x < c.x)
        std::swap(c, d);
    const double a1 = a.y - b.y, b1 = b.x - a.x, c1 = static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    const double a2 = c.y - d.y, b2 = d.x - c.x, c2 = static_cast<double>(c.x) * d.y - static_cast<double>(c.y) * d.x;
    const double det = a1 * b2 - a2 * b1;
    // Parallel lines meet nowhere (no division by 0).
    if (det == 0.0)
        return false;
    const float x = static_cast<float>((b1 * c2 - b2 * c1) / det);
    const float y = static_cast<float>((a1 * c2 - a2 * c1) / -det);
    if (std::fabs(a1 * x + b1 * y + c1) >= kOnLine || std::fabs(a2 * x + b2 * y + c2) >= kOnLine)
        return false;
    // The ends were ordered by x only; y may run either way, hence the minimum and maximum.
    const auto within = [](float v, float p, float q) { return v >= std::min(p, q) && v <= std::max(p, q); };
    return within(x, a.x, b.x) && within(y, a.y, b.y) && within(x, c.x, d.x) && within(y, c.y, d.y);
}

bool CDoorPolice::IsOpen() const
{
    // A plain count is enough since m_Covered holds pins only, each once. A pin without a look
    // never enters it, so the door then stays shut.
    if (static_cast<int>(m_Covered.size()) != m_PinCount)
        return false;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (!IsBar(elements[i]))
            continue;
        engVector a, b;
        BarEnds(elements[i], a, b);
        // Each bar needs just one partner. Two separate crossing pairs satisfy the test; the bars
        // need not form one connected group.
        bool partner = false;
        for (size_t j = 0; j < elements.size() && !partner; ++j)
        {
            if (j == i || !IsBar(elements[j]))
                continue;
            engVector c, d;
            BarEnds(elements[j], c, d);
            partner = SegmentsCross(a, b, c, d);
        }
        if (!partner)
            return false;
    }
    return true;
}

void CDoorPolice::Release(TSpriteStates& bar)
{
    // What counts is the place at release, compared exactly: a bar dragged away and brought back
    // to the very same place turns as well.
    if (bar.position == m_GrabPosition && m_Words.type_no_demo)
    {
        bar.angle += kTurnStep;
        // One subtraction suffices because a single step is added at a time.
        if (bar.angle >= kTwoPi)
            bar.angle -= kTwoPi;
        PlayNamedSound(bar.user_sound_rotate);
        // The turn moves the bar's line: the covered pins follow it before the door is tried.
        UpdateCoveredPins();
    }
    else
        PlayNamedSound(bar.user_sound_place);
    if (IsOpen())
    {
        m_Phase = kOpened;
        m_OpenEffect.StartAt(m_Words.arroy_pos);
    }
    SetElementState(&bar, 1);
    m_Held = -1;
    SetCursorIndex(0);
}

void CDoorPolice::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save while the door opens finds the wait over.
        if (m_Phase == kOpened && HasPlayableLoad())
            m_Solved = true;
        return;
    }
    // Before input opens nothing advances, neither the effect nor the wait after the door has
    // opened.
    if (!input.open)
        return;
    m_OpenEffect.Advance(dt);
    if (m_Phase == kOpened)
    {
        m_OpenTime += dt;
        // The wait ends on the first step with more than steam_time counted, not exactly at it.
        if (m_Words.steam_time < m_OpenTime && HasPlayableLoad())
            m_Solved = true;
        return;
    }
    if (m_Phase != kPlaying)
        return;
    const engVector m = input.mouse;
    const int under = FindBarAt(m);
    TSpriteStates* hovered = ElementAt(under);
    // The bounds on currentState keep the hover from overwriting look 3 of a held bar, both here
    // and when the pointer leaves a bar below.
    if (hovered && hovered->mutex != 0 && hovered->currentState < 2)
        SetElementState(hovered, 2);
    TSpriteStates* last = ElementAt(m_LastHovered);
    if (last && last != hovered && last->currentState < 3)
        SetElementState(last, 1);
    m_LastHovered = under;
    const engVector d = m - m_LastMouse;
    if (input.click && hovered)
    {
        m_Held = under;
        // Stored before this frame's mouse movement is added below, so Release compares with the
        // place where the bar was taken.
        m_GrabPosition = hovered->position;
        PlayNamedSound(hovered->press_sound);
        SetElementState(hovered, 3);
    }
    // Comes after the press, so a press and release within one frame still turn the bar, and
    // before the drag, so the movement of the release frame is no longer applied.
    if (TSpriteStates* bar = ElementAt(m_Held); bar && input.release)
        Release(*bar);
    if (TSpriteStates* bar = ElementAt(m_Held))
    {
        SetCursorIndex(-1);
        if (d != engVector(0.0f, 0.0f))
        {
            bar->position = bar->position + d;
            UpdateCoveredPins();
        }
    }
    else
        SetElementCursor(ElementAt(FindBarAt(m)));
    m_LastMouse = m;
}

// The order of the item calls is the saved format: reading and writing share them, and the
// constants hold places in it. The name read back is not applied, and place and angle are taken
// only when the item supplied them.
void CDoorPolice::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        item.Constant(0.0);
        std::string name = e.States.empty() ? std::string() : e.States.front();
        item.Text(name);
        engVector at = e.position;
        const bool placed = item.Point(at, "coord");
        item.Constant(0.0);
        item.Constant(0.0);
        float angle = e.angle;
        const bool turned = item.Float(angle, "angle");
        if (!keep.Reading())
            return;
        if (placed)
            e.position = at;
        if (turned)
            e.angle = WrapToTwoPi(angle);
    });
    if (!keep.Reading())
        return;
    // The held bar and the phase are not saved, so a restored game starts in play with nothing
    // held. The coverage is computed last, from the restored places and angles.
    m_Held = -1;
    m_Phase = kPlaying;
    UpdateCoveredPins();
}

void CDoorPolice::DrawExtras()
{
    TElementLook look;
    for (const int index : m_Covered)
        if (ChosenLook(index, look))
        {
            // Covered pins are drawn upright over the bars, whatever angle their element has.
            look.angle = 0.0f;
            DrawLook(look);
        }
    // Truncating the alpha gives 0 for values from 0 up to just below 1, so during a fade the
    // effect is not drawn half transparent.
    m_OpenEffect.Draw(std::trunc(m_Alpha));
}

void CDoorPolice::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("bars")
        .Kind("bars")
        .Open()
        .Solved()
        .Busy()
        .Int("phase", m_Phase)
        .Int("held", m_Held)
        .Flag("turns", m_Words.type_no_demo)
        .Int("covered", [this] { return static_cast<long>(m_Covered.size()); })
        .Int("pins", m_PinCount)
        .Rows("b", IsBar,
              {Index(), Place(), Milliradians(),
               Of([](int, const TSpriteStates& e) {
                   const CSprite* look = FirstLook(e);
                   return ReportNumber(look ? look->GetRegionWidth() : 0.0f);
               })},
              "bars")
        .Rows("n", IsPin,
              {Of([this](int, const TSpriteStates& e) {
                  engVector centre;
                  float radius = 0.0f;
                  // A pin without a look still fills three fields, so its row keeps the same
                  // shape.
                  if (!PinCircle(e, centre, radius))
                      return std::string("-1,-1,0");
                  return FieldPoint(*this, centre) + "," + ReportNumber(radius);
              })},
              "pinrows");
}

DEFINE_GAME_CREATOR(CDoorPolice)
