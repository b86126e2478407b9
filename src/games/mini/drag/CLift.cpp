/*
 * Runs a game in which a handle is dragged along a masked track and lifts a cabin with it.
 * LoadDescription finds the cabin and the track by mutex, and Step moves between idle, dragging
 * and sliding. Drag tries each move against the track's path mask, then lets go of the handle if
 * the hold mask does not cover its new place. A lost handle returns to its start while Slide
 * lowers the cabin over the following updates. The pointer is pulled back onto the held handle
 * after each update, so m_LastMouse has to match that place for the next move to be measured
 * rightly.
 */
#include "games/mini/drag/CLift.h"

#include "data/TSpriteStates.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// No start delay; nothing runs under a dialog; the hint button is left alone, also at the end;
// the game finds the element under the pointer itself; every element is drawn, hidden or not;
// every element's place is a point list.
constexpr TMiniGameRow kLiftRow = {
    .name = "CLift",
    .edge = EClickEdge::Press,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// A quarter of pi, as the direction of a move is read.
constexpr float kEighthTurn = 0.78539819f;

bool IsHandle(const TSpriteStates& e)
{
    return e.mutex == CLift::kHandle;
}
} // namespace

CLift::CLift() : CTemplateMiniGame(kLiftRow) {}

bool CLift::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Cleared first so that no index from a former load survives. If several elements share a
    // role, the last one is kept.
    m_Cabin = -1;
    m_Track = -1;
    const int count = static_cast<int>(Elements().size());
    for (int i = 0; i < count; ++i)
    {
        const int mutex = Elements()[static_cast<size_t>(i)].mutex;
        if (mutex == kCabin)
            m_Cabin = i;
        else if (mutex == kTrack)
            m_Track = i;
    }
    TLoadCheck check(*this, loaded);
    check.RequireRole(kCabin, kCabin, "cabin (mutex 1)");
    check.RequireRole(kTrack, kTrack, "track (mutex 2)");
    check.RequireRole(kHandle, kHandle, "handles (mutex 3)");
    if (const TSpriteStates* track = ElementAt(m_Track))
    {
        // The length is tested before looks 1 and 2 are indexed.
        if (check.RequireLength(track->statesSprites.size(), 3, "track States (its picture, path mask and hold mask)"))
        {
            check.RequireSprite(track->statesSprites[1], "track States 1 (the path mask)");
            check.RequireSprite(track->statesSprites[2], "track States 2 (the hold mask)");
        }
    }
    // A slide up (or of no number) would never bring the cabin down.
    m_SlideSpeed = m_Words.step;
    if (!std::isfinite(m_SlideSpeed) || m_SlideSpeed < 0.0f)
    {
        if (loaded)
            GameLog("step (the cabin's slide) %g is below 0 or no number; the cabin slides 2 units an update",
                    static_cast<double>(m_SlideSpeed));
        // Zero makes Slide use its fixed step instead of a speed multiplied by dt.
        m_SlideSpeed = 0.0f;
    }
    m_Held = -1;
    m_Phase = kIdle;
    m_FixedStep.Reset();
    return loaded;
}

// Sends the handles home at once but leaves the cabin to slide down from where it stands. Without
// any handle no slide is started.
void CLift::ResetPlay()
{
    bool handles = false;
    for (TSpriteStates& e : Elements())
    {
        if (!IsHandle(e))
            continue;
        PlayNamedSound(e.user_sound2);
        e.position = e.startPosition;
        SetElementState(&e, kLookRest);
        handles = true;
    }
    if (handles)
    {
        m_Phase = kSliding;
        m_FixedStep.Reset();
    }
    m_Held = -1;
}

// Turns a free pointer move into a move along one axis, by the direction it points in; the other
// part is dropped. Each part is first limited to kMostStep, so a fast pointer cannot carry the
// handle far past a gap in the mask in one update.
engVector CLift::StepPoint(const engVector& from, engVector d)
{
    d.x = std::clamp(d.x, -kMostStep, kMostStep);
    d.y = std::clamp(d.y, -kMostStep, kMostStep);
    float a = std::atan2(d.y, d.x);
    if (a < 0.0f)
        a += kTwoPi;
    // Numbers the four directions from the angle. A move of (3,4) has a = 0.927, which gives 1.09,
    // so k is 1 and y grows by 4. A move of (4,-1) has a = 6.04, which gives 4.34, so k is 4; like
    // 0 it falls to the default and x grows by 4.
    const int k = SaturateCast<int>((a / kEighthTurn + 1.0f) * 0.5f);
    engVector c = from;
    switch (k)
    {
    case 1:
        c.y += std::fabs(d.y);
        break;
    case 2:
        c.x -= std::fabs(d.x);
        break;
    case 3:
        c.y -= std::fabs(d.y);
        break;
    default:
        c.x += std::fabs(d.x);
        break;
    }
    return c;
}

// A missing track or look answers false, which Drag reads as a closed path. The point and the
// track's position are both relative to the field.
bool CLift::TrackOpaqueAt(int look, const engVector& point)
{
    const TSpriteStates* track = ElementAt(m_Track);
    if (!track || static_cast<size_t>(look) >= track->statesSprites.size())
        return false;
    return IsSpritePixelOpaqueFromAnchor(track->statesSprites[static_cast<size_t>(look)], point - track->position);
}

// Clearing m_Held matters to the rest of Step: its last block then neither pulls the pointer to
// the handle nor tests for the win.
void CLift::Drop(TSpriteStates& handle)
{
    PlayNamedSound(handle.user_sound2);
    handle.position = handle.startPosition;
    SetElementState(&handle, kLookRest);
    m_Held = -1;
    m_Phase = kSliding;
    m_FixedStep.Reset();
}

void CLift::Drag(const engVector& mouse)
{
    TSpriteStates* handle = ElementAt(m_Held);
    const TSpriteStates* track = ElementAt(m_Track);
    if (!handle || !track)
        return;
    // Step left m_LastMouse at the handle's place, so this is how far the pointer has moved off
    // the handle, wherever on the handle it was first pressed.
    const engVector d = mouse - m_LastMouse;
    if (d.x == 0.0f && d.y == 0.0f)
        return;
    // A track without both masks holds its handle still.
    if (track->statesSprites.size() < 3)
        return;
    // The new place is only tried here. If the path mask is not opaque there, neither the handle
    // nor the cabin moves.
    const engVector c = StepPoint(handle->position, d);
    if (!TrackOpaqueAt(1, c))
        return;
    handle->position = c;
    // The cabin takes the height only and keeps its own x. If the handle is lost just below, the
    // slide starts from this height.
    if (TSpriteStates* cabin = ElementAt(m_Cabin))
        cabin->position.y = c.y;
    if (!TrackOpaqueAt(2, c))
        Drop(*handle);
    else
        PlayNamedSoundUnlessPlaying(handle->user_sound1);
}

void CLift::Slide(float dt)
{
    // Without a cabin the slide would never end, and no handle can be taken while it lasts.
    TSpriteStates* cabin = ElementAt(m_Cabin);
    if (!cabin)
    {
        m_Phase = kIdle;
        return;
    }
    // The cabin passes its start before it is set back. From 396 with a start of 400 and steps of
    // 2 it goes to 398, 400 and 402, and the fourth call sets it to 400 and ends the slide. The
    // phase test stops further calls in the same update from moving it off again.
    const auto slide = [&](float by) {
        if (m_Phase != kSliding)
            return;
        if (cabin->position.y <= cabin->startPosition.y)
            cabin->position.y += by;
        else
        {
            cabin->position = cabin->startPosition;
            m_Phase = kIdle;
        }
    };
    // A speed of 120 with a dt of 0.05 moves the cabin 6 units; a dt that is negative or no number
    // moves it by 0.
    if (m_SlideSpeed > 0.0f)
        slide(m_SlideSpeed * (std::isfinite(dt) && dt > 0.0f ? dt : 0.0f));
    else
        m_FixedStep.Advance(dt, [&](float) { slide(kUpdateSlide); });
}

void CLift::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save finds the cabin back at its start.
        if (m_Phase == kSliding)
        {
            if (TSpriteStates* cabin = ElementAt(m_Cabin))
                cabin->position = cabin->startPosition;
            m_Phase = kIdle;
        }
        return;
    }
    if (!input.open)
        return;
    const engVector mouse = input.mouse;
    TSpriteStates* hit = HitTestElement(mouse, nullptr);
    SetElementCursor(hit);
    switch (m_Phase)
    {
    case kIdle:
        if (hit && IsHandle(*hit) && input.click)
        {
            m_Held = IndexOf(hit);
            m_Phase = kDragging;
            PlayNamedSound(hit->press_sound);
        }
        break;
    case kDragging:
        Drag(mouse);
        // If Drag has just lost the handle, m_Held is -1 and the release does nothing, so the
        // slide is not cut short. An ordinary release leaves handle and cabin where they are.
        if (input.release)
            if (TSpriteStates* handle = ElementAt(m_Held))
            {
                if (handle->statesSprites.size() >= 2)
                    SetElementState(handle, kLookRest);
                PlayNamedSound(handle->user_sound3);
                m_Held = -1;
                m_Phase = kIdle;
            }
        break;
    case kSliding:
        Slide(dt);
        break;
    default:
        break;
    }
    m_LastMouse = mouse;
    if (TSpriteStates* handle = ElementAt(m_Held))
    {
        // The pointer stays on the handle: it is read back there at once. A pointer already
        // there is not moved again (each move is an event the window delivers in its turn).
        const engVector at = handle->position + m_Puzzle.field_data.position;
        // The same whole-number place is compared, sent and kept in m_LastMouse, so a pointer that
        // is read back there gives a move of zero.
        const engVector put(static_cast<float>(SaturateCast<int>(at.x)), static_cast<float>(SaturateCast<int>(at.y)));
        if (mouse != put)
            MoveDesignMouse(put.x, put.y);
        SetElementState(handle, kLookHeld);
        // Heights grow downwards, so the win comes above the limit: with a min_height of 120, a
        // held handle at 119 solves the game and one at 120 does not. No release is needed.
        if (handle->position.y < handle->min_height)
            m_Solved = true;
        m_LastMouse = put;
    }
}

void CLift::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        // A restored place has to reach drawPosition as well; when saving, nothing but the record
        // is written.
        if (item.Point(e.position, "position") && keep.Reading())
            e.drawPosition = e.position;
    });
}

void CLift::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The cabin and track rows go by the indices kept at load, so each gives one row at most even
    // if its mutex is repeated.
    sheet.Answer("lift")
        .Kind("lift")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("held", m_Held)
        .Rows("cabin", [this](const TSpriteStates& e) { return IndexOf(&e) == m_Cabin; }, {Place()}, nullptr)
        .Rows("track", [this](const TSpriteStates& e) { return IndexOf(&e) == m_Track; }, {Place(), Points()}, nullptr)
        .Rows("h", IsHandle, {Index(), Place(), StartPlace(), Field(&TSpriteStates::min_height), Look()}, "handles");
}

DEFINE_GAME_CREATOR(CLift)
