/*
 * Lets sliders be dragged along straight tracks until each one's setting, a percentage of its
 * track, is close enough to its target. Loading places the sliders and resets the latch; Step then
 * takes a slider, passes pointer moves to DragStep and checks all the settings at the release. A
 * passing check only moves the latch to won, and the next open step sets the solved flag. Drawing
 * puts the sliders first so that one clip window covers them all, with m_Clipped shared between
 * DrawElement and DrawExtras.
 */
#include "games/mini/drag/CShield_2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <cmath>
#include <cstdio>

namespace
{
// Input waits until 700 ms of play have passed and stands still under a dialog, hint button
// included; the pointer finds the shown numbered elements, lights them by look and the cursor
// follows; the game draws its elements itself (the sliders clipped); an empty list is written
// and never read.
constexpr TMiniGameRow kShield2Row = {
    .name = "CShield_2",
    .delay = kOpenAtInputDelay,
    .pointer = kLightShown,
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

bool IsSlider(const TSpriteStates& e)
{
    return e.mutex == CShield_2::kSlider;
}
} // namespace

CShield_2::CShield_2() : CTemplateMiniGame(kShield2Row) {}

bool CShield_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kSlider, kSlider, "sliders (mutex 100)");
    char field[96];
    for (const TSpriteStates& e : Elements())
    {
        if (!IsSlider(e) || !loaded)
            continue;
        // "need_position" is the far end of the track here, not the goal; the goal is
        // "need_state". DragStep accepts only points strictly between start and end on one axis,
        // so a track from x 300 to x 100 has no point it could accept.
        const engVector track = e.need_position - e.startPosition;
        std::snprintf(field, sizeof field, "need_position of slider id %d", e.id);
        if (track.x == 0.0f && track.y == 0.0f)
            GameLog("the track of slider id %d has no length (%s): it cannot be dragged", e.id, field);
        else if (track.x < 0.0f || (track.x == 0.0f && track.y < 0.0f))
            GameLog("the track of slider id %d runs right to left or upward (%s): no drag moves it", e.id, field);
        if (e.first_state < 0 || e.first_state > 100)
            GameLog("first_state %d of slider id %d is outside 0..100: it stands off its track", e.first_state, e.id);
    }
    // The "dynamic_border_local_position" pair is used as a width and height, with
    // "border_local_position" as the corner.
    m_ClipUsable = m_Words.dynamic_border_local_position.x > 0.0f && m_Words.dynamic_border_local_position.y > 0.0f;
    if (loaded && !m_ClipUsable)
        GameLog("the clip window (dynamic_border_local_position) has no area; the sliders are drawn unclipped");
    if (loaded && m_Words.divide_min_lim < 0.0f)
        GameLog("divide_min_lim %g is below 0: no setting passes", static_cast<double>(m_Words.divide_min_lim));
    PlaceSliders();
    BeginPlay();
    return loaded;
}

void CShield_2::PlaceSliders()
{
    for (TSpriteStates& e : Elements())
        if (IsSlider(e))
            e.position = e.startPosition + (e.need_position - e.startPosition) * (static_cast<float>(e.first_state) / 100.0f);
}

void CShield_2::BeginPlay()
{
    m_Latch = kIdle;
    m_Dragged = -1;
    m_LastMouse = engVector(9999.0f, 9999.0f);
    m_Clipped = false;
}

void CShield_2::ResetPlay()
{
    // The start layout holds the sliders at their "first_state" settings.
    CTemplateMiniGame::ResetPlay();
    BeginPlay();
}

float CShield_2::SettingOf(const TSpriteStates& slider)
{
    float length = (slider.need_position - slider.startPosition).Length();
    // Avoids dividing by zero on a track without length.
    if (length == 0.0f)
        length = 1.0f;
    // The inverse of PlaceSliders: 50 units along a track of 200 read as 25. It is a distance and
    // carries no sign, which is enough while the slider stays between the two ends.
    return (slider.position - slider.startPosition).Length() * 100.0f / length;
}

bool CShield_2::AreSlidersSet() const
{
    // The tolerance is inclusive: with "need_state" 70 and "divide_min_lim" 3, settings from 67 to
    // 73 pass. A list without sliders would return true, but this is asked only when a hold on a
    // slider ends.
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsSlider(e) && std::fabs(SettingOf(e) - static_cast<float>(e.need_state)) > m_Words.divide_min_lim)
            return false;
    return true;
}

void CShield_2::DragStep(TSpriteStates& slider, const engVector& mouse)
{
    // This vector points from the track's end back to the slider, so subtracting u moves towards
    // the end and adding it moves towards the start.
    engVector u = slider.position - slider.need_position;
    const float length = u.Length();
    u = length > 0.0f ? u / length : engVector();
    // The whole length of the pointer's move is used, not its share along the track: a move of (3,
    // 4) shifts the slider by 5. One axis only decides the direction, y on a vertical track and x
    // on all others.
    const float s = (mouse - m_LastMouse).Length();
    const engVector& start = slider.startPosition;
    const engVector& end = slider.need_position;
    if (slider.position.x == end.x)
    {
        const engVector next = mouse.y > m_LastMouse.y ? slider.position - u * s : slider.position + u * s;
        // A step that would touch or pass an end is refused, not shortened: at x 298 with the end
        // at 300, a move of 5 leaves the slider at 298.
        if (start.y < next.y && next.y < end.y)
            slider.position = next;
    }
    else
    {
        const engVector next = mouse.x > m_LastMouse.x ? slider.position - u * s : slider.position + u * s;
        if (start.x < next.x && next.x < end.x)
            slider.position = next;
    }
    // Updated even when the step was refused, so the refused distance is not added to the next
    // move.
    m_LastMouse = mouse;
}

void CShield_2::Step(const TMiniInput& input, float)
{
    if (!input.open)
        return;
    TSpriteStates* under = input.under;
    switch (m_Latch)
    {
    case kIdle:
        // Tests held rather than click, so a pointer that is already down takes a slider when it
        // comes over it.
        if (input.held && under && IsSlider(*under))
        {
            m_Dragged = input.underIndex;
            m_LastMouse = input.mouse;
            m_Latch = kHeld;
            PlayNamedSound(under->press_sound);
        }
        break;
    case kHeld: {
        TSpriteStates* slider = ElementAt(m_Dragged);
        // Moves count only while the pointer is on the taken slider. Off it the hold goes on but
        // m_LastMouse stands still, so on return the whole distance since the last drag step is
        // applied at once.
        if (input.held && slider && under == slider && input.mouse != m_LastMouse)
            DragStep(*slider, input.mouse);
        else if (input.release)
        {
            if (slider)
                PlayNamedSoundUnlessPlaying(slider->press_sound);
            m_Latch = AreSlidersSet() ? kWon : kIdle;
        }
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

TWindowClip CShield_2::SliderClip(float left, float top, float width, float height, float windowW, float windowH,
                                  bool wideScreen)
{
    return DesignRectToWindow(
        DesignToWindowTransform(windowW, windowH, DESIGN_SCREEN_WIDTH, DESIGN_SCREEN_HEIGHT, wideScreen), left, top,
        width, height);
}

TWindowClip CShield_2::ClipOnWindow() const
{
    return MiniGameLetterboxClip(m_Words.border_local_position.x, m_Words.border_local_position.y,
                                 m_Words.dynamic_border_local_position.x, m_Words.dynamic_border_local_position.y);
}

bool CShield_2::DrawOrder(std::vector<int>& order)
{
    const int count = static_cast<int>(Elements().size());
    for (int i = 0; i < count; ++i)
        if (IsSlider(Elements()[static_cast<size_t>(i)]))
            order.push_back(i);
    // With the other elements after the sliders, the clip opens and closes once a frame, and their
    // pictures lie over the sliders.
    for (int i = 0; i < count; ++i)
        if (!IsSlider(Elements()[static_cast<size_t>(i)]))
            order.push_back(i);
    return true;
}

void CShield_2::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    if (!IsSlider(*e))
    {
        // The first element after the sliders closes their window, so frames and covers are drawn
        // whole.
        if (m_Clipped)
        {
            ResetClipToWindow();
            m_Clipped = false;
        }
        DrawChosenLook(index);
        return;
    }
    if (e->statesSprites.empty())
        return;
    // Opened by the first slider that has a picture and kept for the following ones. Without a
    // usable area the sliders are drawn unclipped instead of vanishing.
    if (!m_Clipped && m_ClipUsable)
    {
        ClipToMiniGameField(m_Words.border_local_position.x, m_Words.border_local_position.y,
                            m_Words.dynamic_border_local_position.x, m_Words.dynamic_border_local_position.y);
        m_Clipped = true;
    }
    // Sliders are drawn hidden or not.
    TElementLook look;
    // The first picture is drawn whatever look the pointer has set, so a slider does not change
    // when hovered.
    look.sprite = e->statesSprites.front();
    look.place = m_Puzzle.field_data.position + e->position;
    look.angle = e->angle;
    DrawLook(look);
}

void CShield_2::DrawExtras()
{
    // Needed when no other element follows the sliders; the clip would otherwise stay on for
    // whatever is drawn next.
    if (!m_Clipped)
        return;
    ResetClipToWindow();
    m_Clipped = false;
}

void CShield_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("shield")
        .Kind("shield")
        .Open()
        .Ready()
        .Solved()
        .Int("latch", m_Latch)
        .Int("dragged", m_Dragged)
        .Number("tolerance", m_Words.divide_min_lim)
        .Rows("s", IsSlider,
              {Index(), Click(), Place(), StartPlace(), NeedPlace(), Field(&TSpriteStates::need_state),
               Of([](int, const TSpriteStates& e) { return ReportNumber(SettingOf(e)); })});
}

DEFINE_GAME_CREATOR(CShield_2)
