/*
 * Runs a screen's controls as a group: input, update, drawing, state changes and teardown walk
 * lists of control pointers. Controls keep positions relative to the screen, and its offset is
 * added just for the length of a call. Because a control's code may delete controls or the screen
 * itself, the update passes check what still exists after a call. Dialogs are left out of the
 * normal drawing and drawn by RenderDialogs. SetState exchanges the controls' contents with those
 * of state templates, and Release has to cope with one control standing in several lists.
 */
#include "gui/CInterface.h"

#include "shell/CResourceManager.h"
#include "shell/ShellFlags.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/ControlFactory.h"
#include "gui/GuiLiveness.h"

#include <algorithm>
#include <cmath>

namespace
{
// Adds the screen offset to a control's position for one call and takes it off after,
// keeping any move the call made (a slide); an unmoved control gets its exact position back.
template <class F>
void WithOffset(CBaseGui* control, const engVector& offset, F&& call)
{
    const engVector saved = control->pos;
    control->MoveTo(saved.x + offset.x, saved.y + offset.y);
    // Read back after the move, so that the later comparison uses the position the control really
    // holds.
    const engVector shifted = control->pos;
    call();
    // The call may have deleted the control.
    if (!IsLiveControl(control))
        return;
    // Adding and subtracting an offset can round, and the error would grow frame by frame, so an
    // unmoved control gets the saved value. For a moved one the offset comes off: position 100,
    // offset 20 and a slide of 5 give 125 - 20 = 105.
    if (control->pos.x == shifted.x && control->pos.y == shifted.y)
        control->MoveTo(saved.x, saved.y);
    else
        control->MoveTo(control->pos.x - offset.x, control->pos.y - offset.y);
}

// The control exists and is still one of the screen's.
bool StillHolds(const CInterface* screen, const CBaseGui* control)
{
    // The pointer comes from a copied list and may be stale, so existence is tested first. A
    // control can also be alive and no longer belong to this screen, hence the second test.
    return IsLiveControl(control) &&
           std::find(screen->controls.begin(), screen->controls.end(), control) != screen->controls.end();
}

} // namespace

bool IsDebugButton(const CBaseGui* control)
{
    // With cheat mode forced the answer is false for every control, so these buttons are drawn and
    // get input like the others.
    if (!control || control->type != GUI_TYPE_BUTTON || IsCheatModeForced())
        return false;
    return control->name == "button_scenes" || control->name == "button_active" ||
           control->name == "button_next_location";
}

CInterface::~CInterface()
{
    // Lets a pass that is still running on this screen learn through WasScreenDestroyed that it
    // must stop. The controls are not deleted here; Release(true) does that.
    MarkScreenDestroyed(this);
}



void CInterface::UpdateParallax(float dt)
{
    // A frame without time has no mouse speed (the push divides by dt).
    if ((parallaxLimits.x == 0.0f && parallaxLimits.y == 0.0f) || !(dt > 0.0f))
        return;
    engVector mouse;
    GetDesignMouse(&mouse.x, &mouse.y);
    // The pair 9999, 9999 stands for no earlier mouse position. Taking the current one makes the
    // first movement zero instead of a huge jump.
    if (lastMouse.x == 9999.0f && lastMouse.y == 9999.0f)
        lastMouse = mouse;
    engVector d(mouse.x - lastMouse.x, mouse.y - lastMouse.y);
    lastMouse = mouse;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 0.0f)
    {
        // The movement is multiplied by its own speed, so the push grows with the square of the
        // distance: 10 units in 0.02 s give a factor of 0.005 and a push of 0.05, while 20 units
        // give 0.01 and 0.2.
        float push = (length / dt) * 0.00001f;
        d.x *= push;
        d.y *= push;
    }
    parallaxVelocity.x = std::clamp(parallaxVelocity.x + d.x, -2.5f, 2.5f);
    parallaxVelocity.y = std::clamp(parallaxVelocity.y + d.y, -2.5f, 2.5f);
    parallaxOffset.x += parallaxVelocity.x;
    parallaxOffset.y += parallaxVelocity.y;
    // Friction works on the velocity times 100 and shortens it without turning it. With a timer
    // step of 0.02, step is 6.66, so a velocity of 2 goes from 200 to 193.34 and ends as 1.9334.
    engVector scaled(parallaxVelocity.x * 100.0f, parallaxVelocity.y * 100.0f);
    float speedLength = std::sqrt(scaled.x * scaled.x + scaled.y * scaled.y);
    float step = 333.0f * TimerZeroStep();
    // Stopping here keeps friction from reversing the motion, and keeps a zero length out of the
    // divisions below.
    if (speedLength < 1.0f || step >= speedLength)
        scaled = engVector(0.0f, 0.0f);
    else
    {
        scaled.x -= scaled.x / speedLength * step;
        scaled.y -= scaled.y / speedLength * step;
    }
    parallaxVelocity = engVector(scaled.x / 100.0f, scaled.y / 100.0f);
    // A limit of 0 on one axis holds the offset on that axis at 0.
    parallaxOffset.x = std::clamp(parallaxOffset.x, -parallaxLimits.x, parallaxLimits.x);
    parallaxOffset.y = std::clamp(parallaxOffset.y, -parallaxLimits.y, parallaxLimits.y);
    // Positions are computed from basePos, not from pos, so the offset does not pile up over the
    // frames. An offset of 20 moves a control with factor 0.5 by 10.
    if (std::sqrt(parallaxOffset.x * parallaxOffset.x + parallaxOffset.y * parallaxOffset.y) > 0.0f)
        for (CBaseGui* control : controls)
            if (control)
                control->MoveTo(control->basePos.x + control->parallaxFactor * parallaxOffset.x,
                                control->basePos.y + control->parallaxFactor * parallaxOffset.y);
}

// A control's update or input may delete controls (its own included), add some, or reload or
// delete this screen: the pass walks a copy of the list, skips what is gone and ends when the
// screen is gone.
void CInterface::Update(float dt)
{
    // Runs before the controls so that they update at this frame's shifted positions.
    UpdateParallax(dt);
    MarkScreenRunning(this);
    const std::vector<CBaseGui*> list = controls;
    for (CBaseGui* control : list)
    {
        if (!control || !StillHolds(this, control))
            continue;
        WithOffset(control, offset, [&] { control->Update(dt); });
        // Must be asked before the next round, since StillHolds reads this screen's control list.
        if (WasScreenDestroyed(this))
            return;
    }
}

void CInterface::UpdateInput(float dt)
{
    MarkScreenRunning(this);
    const std::vector<CBaseGui*> list = controls;
    for (CBaseGui* control : list)
    {
        if (!control || !StillHolds(this, control))
            continue;
        // These tests concern input alone; Update above still reaches controls that are hidden,
        // disabled or held elsewhere.
        if (!control->enabled || !control->visible || control->manualUpdate || control->heldOutOfPlay ||
            control->heldByBox || IsDebugButton(control))
            continue;
        WithOffset(control, offset, [&] { control->UpdateInput(dt); });
        if (WasScreenDestroyed(this))
            return;
    }
}

void CInterface::Render()
{
    RenderAt(engVector(0.0f, 0.0f));
}

void CInterface::RenderAt(const engVector& origin)
{
    // This walks the list itself, not a copy, so a draw callback must not add or remove controls.
    for (CBaseGui* control : controls)
        if (control)
            DrawControl(control, origin);
}

void CInterface::DrawControl(CBaseGui* control, const engVector& origin)
{
    if (control->manualRender || control->type == GUI_TYPE_DIALOG || control->heldOutOfPlay ||
        control->heldByBox || IsDebugButton(control))
        return;
    engVector saved = control->pos;
    // The control's own scale applies to its position before the offsets are added: position 100,
    // scale 0.5, offset 10 and origin 5 give 65.
    control->MoveTo(saved.x * control->scale + offset.x + origin.x, saved.y * control->scale + offset.y + origin.y);
    // Called before visibility is tested, so the callback can still show or hide the control for
    // this drawing. The one after drawing runs for hidden controls too.
    if (control->beforeDraw)
        control->beforeDraw(control);
    if (control->visible)
    {
        if (owner)
            owner->OnChildUpdated(control);
        control->RenderParticlesUnder();
        control->Render();
        // Taken after Render, so the particles follow the control if drawing moved it.
        const engVector drawnAt = control->pos;
        control->RenderParticles(&drawnAt);
        if (owner)
            owner->OnAnimationEnd(control);
    }
    if (control->afterDraw)
        control->afterDraw(control);
    // Unlike WithOffset, this puts the old position back in any case, and a move made while
    // drawing is lost.
    control->MoveTo(saved.x, saved.y);
}

namespace
{
bool DrawnAsDialog(const CBaseGui* control, bool overScene)
{
    return control && control->visible && !control->manualRender && control->type == GUI_TYPE_DIALOG &&
           control->IsRenderOverScene() == overScene;
}
} // namespace

// Runs every frame: it walks the control list instead of building lists to sort.
void CInterface::RenderDialogs(bool overScene)
{
    // A priority of -1 means none. Sorting matters only from two prioritised dialogs on; with
    // fewer, all of them are drawn in list order.
    int prioritised = 0;
    for (CBaseGui* control : controls)
        if (DrawnAsDialog(control, overScene) && control->GetRenderPriority() != -1)
            ++prioritised;
    const bool byPriority = prioritised >= 2;
    // When priorities apply, this pass draws the dialogs without one, which puts them beneath the
    // others.
    for (CBaseGui* control : controls)
        if (DrawnAsDialog(control, overScene) && (!byPriority || control->GetRenderPriority() == -1))
            WithOffset(control, offset, [&] { control->Render(); });
    if (!byPriority)
        return;
    // Lowest priority first; dialogs of one priority in list order.
    bool any = false;
    int last = 0;
    // Each round finds the lowest priority above the last one drawn and draws its dialogs.
    // Priorities 5, 2, -1, 5 give the -1 dialog first, then 2, then both 5s. The value rises every
    // round, so the loop ends.
    for (;;)
    {
        bool found = false;
        int next = 0;
        for (CBaseGui* control : controls)
        {
            if (!DrawnAsDialog(control, overScene) || control->GetRenderPriority() == -1)
                continue;
            const int priority = control->GetRenderPriority();
            // The flag any lets the first round accept every value, since the initial 0 in last is
            // no real priority.
            if ((!any || priority > last) && (!found || priority < next))
            {
                next = priority;
                found = true;
            }
        }
        if (!found)
            return;
        for (CBaseGui* control : controls)
            if (DrawnAsDialog(control, overScene) && control->GetRenderPriority() == next)
                WithOffset(control, offset, [&] { control->Render(); });
        any = true;
        last = next;
    }
}

void CInterface::OnCharTyped(int character)
{
    // Only enabled is tested, so a hidden control that is enabled receives typed characters too;
    // key presses below follow the same rule.
    for (CBaseGui* control : controls)
        if (control && control->enabled)
            control->OnCharTyped(character);
}

void CInterface::OnKeyPressed(int key)
{
    for (CBaseGui* control : controls)
        if (control && control->enabled)
            control->OnKeyPressed(key);
}

void CInterface::SetAlpha(int alpha)
{
    for (CBaseGui* control : controls)
        if (control)
            control->SetAlpha(alpha);
}

void CInterface::SetScale(float value)
{
    scale = value;
    for (CBaseGui* control : controls)
        if (control)
            control->SetScale(value);
}

void CInterface::SetSkin(int skin, int second)
{
    for (CBaseGui* control : controls)
        if (control)
            control->SetSkin(skin, second);
}

CBaseGui* CInterface::FindControl(const std::string& controlName) const
{
    // Null entries are skipped, and if a name occurs twice the first control in the list wins.
    for (CBaseGui* control : controls)
        if (control && control->name == controlName)
            return control;
    return nullptr;
}

CBaseGui* CInterface::FindControlById(int controlId, int* position) const
{
    for (size_t i = 0; i < controls.size(); ++i)
    {
        if (controls[i] && controls[i]->id == controlId)
        {
            // Written only on a hit; after a failed search the caller's variable keeps its old
            // value.
            if (position)
                *position = static_cast<int>(i);
            return controls[i];
        }
    }
    return nullptr;
}

int CInterface::FindIdByName(const char* controlName) const
{
    if (!controlName)
        return -1;
    CBaseGui* control = FindControl(controlName);
    return control ? control->id : -1;
}

engVector CInterface::GetAbsoluteOffset() const
{
    engVector result = offset;
    if (parentScreen)
    {
        // Sums the offsets up the chain of parents: 5 here, 20 in the parent and 10 in its parent
        // give 35. The chain must not form a loop.
        engVector up = parentScreen->GetAbsoluteOffset();
        result.x += up.x;
        result.y += up.y;
    }
    return result;
}

void CInterface::InitControls()
{
    if (controlsInitialised)
        return;
    for (CBaseGui* control : controls)
    {
        if (!control)
            return;
        control->Init();
        // Called on the control directly, so the filters and the offset of the screen's own input
        // pass do not apply, and hidden or disabled controls get this call as well.
        control->UpdateInput(0.0f);
    }
    // The templates of state 1 are not in the control list but can lend their contents to it in
    // SetState, so they need initialising too.
    auto state1 = states.find(1);
    if (state1 != states.end())
    {
        for (CBaseGui* control : state1->second)
        {
            if (!control)
                return;
            // A control that state 1 inherits is one of the screen's own, initialised above.
            if (std::find(controls.begin(), controls.end(), control) != controls.end())
                continue;
            control->Init();
            control->UpdateInput(0.0f);
        }
    }
    controlsInitialised = true;
}

void CInterface::SetState(int state)
{
    // A screen without states of its own hands the change on to the screens inside its controls
    // and leaves currentState as it is.
    if (states.empty())
    {
        for (CBaseGui* control : controls)
            if (control)
                if (CInterface* child = control->GetChildInterface())
                    child->SetState(state);
        return;
    }
    // The first call adopts the list of state 0. SetState(0) on a fresh screen therefore ends at
    // the comparison below without an exchange, while SetState(1) goes on to exchange.
    if (currentState == -1)
    {
        auto state0 = states.find(0);
        if (state0 != states.end())
        {
            controls = state0->second;
            currentState = 0;
        }
    }
    if (state == currentState)
        return;
    // An exchange with state 1's templates: every further change swaps back.
    auto state1 = states.find(1);
    if (state1 != states.end())
    {
        // Controls and templates are paired by position, so both lists must keep the same order.
        // With 5 controls and 3 templates, the last two controls stay unchanged.
        const size_t count = std::min(controls.size(), state1->second.size());
        for (size_t i = 0; i < count; ++i)
        {
            CBaseGui* control = controls[i];
            CBaseGui* stateTemplate = state1->second[i];
            // The same pointer on both sides is a control that state 1 inherits, and there is
            // nothing to exchange.
            if (control && stateTemplate && control != stateTemplate)
            {
                control->ApplyStateFrom(stateTemplate, state);
                // The exchange includes the unique ids: the register follows them.
                if (control->manager)
                    control->manager->UpdateRegistration(control);
                if (stateTemplate->manager)
                    stateTemplate->manager->UpdateRegistration(stateTemplate);
            }
        }
    }
    currentState = state;
}

void CInterface::Release(bool destroy)
{
    // Without destroy the controls are only refreshed. One that stands in both the control list
    // and a state is refreshed once for each place.
    if (!destroy)
    {
        for (CBaseGui* control : controls)
            if (control)
                control->Refresh();
        for (auto& state : states)
            for (CBaseGui* control : state.second)
                if (control)
                    control->Refresh();
        return;
    }
    auto releaseOne = [this](CBaseGui* control) {
        // A control may stand in several states, so it leaves all their lists before it is
        // deleted; otherwise the loop over the states would delete it again.
        for (auto& state : states)
            state.second.erase(std::remove(state.second.begin(), state.second.end(), control), state.second.end());
        control->ReleaseResources();
        delete control;
    };
    std::vector<CBaseGui*> list;
    // The member list is empty while the controls are destroyed, so a lookup on the screen in that
    // time finds no half-deleted control.
    list.swap(controls);
    for (CBaseGui* control : list)
        if (control)
            releaseOne(control);
    // What remains are templates that were never in the control list. Each round starts afresh
    // from begin() because releaseOne changes the lists, and it removes an empty state, a control
    // or a null entry, so the loop ends.
    while (!states.empty())
    {
        auto it = states.begin();
        if (it->second.empty())
        {
            states.erase(it);
            continue;
        }
        CBaseGui* control = it->second.front();
        if (control)
            releaseOne(control);
        else
            it->second.erase(it->second.begin());
    }
    for (auto& child : childScreens)
    {
        child.second->Release(true);
        delete child.second;
    }
    childScreens.clear();
    delete resources;
    resources = nullptr;
    // Back to the starting values, so that new controls can be initialised and the next SetState
    // adopts state 0 again.
    controlsInitialised = false;
    currentState = -1;
}
