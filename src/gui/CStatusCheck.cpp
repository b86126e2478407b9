/*
 * Keeps one stored percentage, fill, in step with the place of a knob on the child screen, and
 * draws the control's frames cut at that knob. Init reads the layout parameters and calls
 * SetPercent, which stores the value and moves the knob. UpdateInput goes the other way and turns
 * a knob drag or a press on the bar into a new fill, sending events as it does so. Render takes
 * its cut from the knob's position, not from fill, so code that changes fill must move the knob as
 * well.
 */
#include "gui/CStatusCheck.h"

#include "engine/CSprite.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engParse.h"
#include "gui/CButton.h"
#include "gui/CInterface.h"
#include "gui/ControlFactory.h"
#include "shell/CResourceManager.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>

namespace
{
// Both states count as one press, so a change between them neither starts a second drag nor
// interrupts the running one.
bool IsPressedState(int state)
{
    return state == CButton::Press || state == CButton::PressOver;
}
} // namespace

void CStatusCheck::Init()
{
    CBaseGui::Init();
    auto intParam = [this](const char* key, int& out) {
        const std::string value = GetParam(key);
        if (value.empty())
            return false;
        out = engParseInt<int>(value.c_str());
        return true;
    };
    int value = 0;
    if (intParam("cur_pos_per", value))
        fill = static_cast<float>(value);
    intParam("act_but_id", knobId);
    intParam("width_edge", edge);
    intParam("status_check_type", orientation);
    if (intParam("status_check_reverse", value))
        reversed = value != 0;
    // Must follow the parameters above, since SetPercent uses the knob id, orientation and
    // reversal. It also turns the raw value into the stored one: cur_pos_per 30 on a reversed bar
    // leaves fill at 70, and GetPercent gives 30 again.
    SetPercent(fill);
    if (CInterface* child = GetChildInterface())
        for (CBaseGui* control : child->controls)
            if (auto* button = dynamic_cast<CButton*>(control))
                button->SetHoldWhileDragged(true);
    const std::string back = GetParam("back_spt");
    if (!back.empty() && resourceManager)
        backSprite = resourceManager->ObtainSprite(back.c_str());
}

void CStatusCheck::CloneControl(const std::string& newName, CBaseGui*& out)
{
    if (!out)
    {
        out = CreateCopy();
        out->name = newName;
    }
    if (GetChildInterface())
        CBaseGui::CloneControl(newName, out);
}

float CStatusCheck::Length() const
{
    return static_cast<float>(orientation == 1 ? height : width);
}

CBaseGui* CStatusCheck::GetKnob()
{
    return GetChildById(knobId);
}

void CStatusCheck::MoveKnob(CBaseGui* knob, float offset)
{
    if (orientation == 1)
        knob->SetPos(knob->pos.x, offset);
    else
        knob->SetPos(offset, knob->pos.y);
}

void CStatusCheck::SetPercent(float value)
{
    if (!std::isfinite(value) || value < 0.0f || value > 100.0f)
    {
        // Callers and layouts hand in percent; anything else would put the knob off the bar.
        EngineRef engine;
        if (engine)
            engine->System_WriteLog("Status check %s: value %f outside 0..100, clamped", name.c_str(),
                                    static_cast<double>(value));
        // 130 becomes 100 and -5 becomes 0, while NaN and both infinities become 0.
        value = std::isfinite(value) ? std::clamp(value, 0.0f, 100.0f) : 0.0f;
    }
    if (reversed)
        value = std::fabs(value - 100.0f);
    fill = value;
    if (CBaseGui* knob = GetKnob())
        MoveKnob(knob, fill * Length() / 100.0f);
}

float CStatusCheck::GetPercent() const
{
    return reversed ? std::fabs(fill - 100.0f) : fill;
}

bool CStatusCheck::ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report)
{
    if (question != "control")
        return CBaseGui::ReportForTests(question, argument, report);
    report.words += " percent=" + std::to_string(static_cast<int>(GetPercent()));
    return true;
}

// Takes value as given, without clamping or reversal, and starts at the frame offsets without
// adding pos. At 25 percent a vertical bar 200 high gives a height of 50 from the top.
engRect CStatusCheck::GetFillRect(float value) const
{
    const float left = static_cast<float>(frameX);
    const float top = static_cast<float>(frameY);
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    if (orientation == 1)
        h = value * h / 100.0f;
    else
        w = value * w / 100.0f;
    return engRect(left, top, left + w, top + h);
}

int CStatusCheck::GetKnobState()
{
    CBaseGui* knob = GetKnob();
    // 0 is also the normal state, so a knob that is no button still follows a press on the bar but
    // cannot be dragged.
    if (!knob || knob->type != GUI_TYPE_BUTTON)
        return 0;
    auto* button = dynamic_cast<CButton*>(knob);
    return button ? button->GetState() : 0;
}

void CStatusCheck::UpdateInput(float dt)
{
    CBaseGui::UpdateInput(dt);
    CBaseGui* knob = GetKnob();
    if (!knob)
        return;
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
    const engVector cursor = GetDesignMousePos();
    const int state = GetKnobState();
    const bool pressedNow = IsPressedState(state);
    const float length = Length();
    const bool vertical = orientation == 1;
    if (dragState == 0)
    {
        // A drag starts on the change to pressed, not on the state itself. The cursor is
        // remembered so that the knob later moves by the cursor's travel and does not jump to it.
        if (pressedNow && !knobWasPressed)
        {
            lastCursor = cursor;
            dragState = 1;
            SendEvent(GUI_EVENT_STATUS_DRAG_STARTED);
        }
        else if (state == CButton::Normal && held && !buttonWasHeld && HitTestRect(cursor.x, cursor.y) &&
                 length > 0.0f)
        {
            // The knob jumps to a fresh press: 50 units into a length of 200 gives fill 25, which
            // a reversed bar reports as 75.
            const float d = vertical ? cursor.y - pos.y : cursor.x - pos.x;
            const float before = fill;
            fill = d / length * 100.0f;
            MoveKnob(knob, d);
            if (fill != before)
                SendEvent(GUI_EVENT_STATUS_VALUE_CHANGED);
        }
    }
    else
    {
        if (!held)
        {
            dragState = 0;
            SendEvent(GUI_EVENT_STATUS_DRAG_ENDED);
        }
        if (pressedNow)
        {
            const float at = vertical ? knob->pos.y : knob->pos.x;
            const float moved = vertical ? cursor.y - lastCursor.y : cursor.x - lastCursor.x;
            const float wanted = at + moved;
            const float n = std::clamp(wanted, 0.0f, std::max(length, 0.0f));
            // Once the knob rests at an end and is pushed further, lastCursor stays put, so the
            // knob waits until the cursor has come back. With length 200, knob at 200 and
            // lastCursor 330, cursors 350 and 335 want 220 and 205 and are ignored; 325 wants 195
            // and moves the knob to fill 97.5.
            const bool stuck = n != wanted && (at == 0.0f || at == length);
            if (!stuck && length > 0.0f)
            {
                const float before = fill;
                fill = n / length * 100.0f;
                // Sent before the knob is moved, so a handler should read the value and not the
                // knob's position.
                if (fill != before)
                    SendEvent(GUI_EVENT_STATUS_VALUE_CHANGED);
                lastCursor = cursor;
                MoveKnob(knob, n);
            }
        }
        else
        {
            dragState = 0;
        }
    }
    knobWasPressed = IsPressedState(GetKnobState());
    buttonWasHeld = held;
}

void CStatusCheck::Render()
{
    // Only a control with its own clip sets one, so that it resets no clip of its parents.
    const bool clipped = renderClipPos.x != 9999.0f || renderClipPos.y != 9999.0f;
    if (clipped)
        ApplyRenderClip();
    if (backSprite)
    {
        const uint32_t color = (backSprite->GetColor() & 0xFFFFFFu) | (static_cast<uint32_t>(alpha) << 24);
        DrawSpriteTinted(backSprite, pos.x, pos.y, rotation, scale, scale, color);
    }
    int left = frameX;
    int top = frameY;
    int w = width;
    int h = height;
    if (CBaseGui* knob = GetKnob())
    {
        if (orientation == 1)
        {
            // With height 200, knob at 50 and edge 10 the region starts 60 below the frame top and
            // is 140 high. Without a knob the whole frame is drawn.
            top = frameY + SaturateCast<int>(knob->pos.y) + edge;
            // The region keeps inside the frame: what lies above the cut is not drawn.
            h = std::max(0, height - (top - frameY));
        }
        else
        {
            w = std::max(0, SaturateCast<int>(knob->pos.x) + edge);
        }
    }
    SetFramesTextureRect(left, top, w, h);
    const int lowered = top - frameY;
    // On a reversed vertical bar the sprites' anchors are shifted by the height of the cut for
    // this one draw. The track is held in a variable so that the loop after the draw restores the
    // same frames, even if the current track changes meanwhile.
    TAnimTrack* track = orientation == 1 && reversed ? GetCurrentTrack() : nullptr;
    if (track)
        for (TAnimFrame& frame : track->frames)
            if (CSprite* sprite = frame.sprite())
            {
                float ax = 0.0f;
                float ay = 0.0f;
                sprite->GetAnchor(ax, ay);
                sprite->SetAnchor(ax, ay - static_cast<float>(lowered));
            }
    CBaseGui::Render();
    // Undoes the shift; without it the offset would add up with every draw.
    if (track)
        for (TAnimFrame& frame : track->frames)
            if (CSprite* sprite = frame.sprite())
            {
                float ax = 0.0f;
                float ay = 0.0f;
                sprite->GetAnchor(ax, ay);
                sprite->SetAnchor(ax, ay + static_cast<float>(lowered));
            }
    if (clipped)
        ResetRenderClip();
}
