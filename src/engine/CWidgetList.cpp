/*
 * Runs a doubly linked list of owned widgets. Update samples the input once, ticks the widgets,
 * waits for transitions, then handles the keyboard and finally sends the mouse to a single widget.
 * The captured, focused and hovered pointers refer into the list without owning anything, so they
 * must be cleared before a widget is deleted. Widgets are looked up by id and the first match
 * wins, so ids should be unique.
 */
#include "engine/CWidgetList.h"

#include "engine/CSprite.h"

Engine* CWidgetList::s_Engine = nullptr;

namespace {

// The test for taking the keyboard focus, shared by SetFocus and Navigate; w must not be null.
bool Usable(const CWidget* w)
{
    return !w->isStatic && w->visible && w->enabled;
}

} // namespace

CWidgetList::CWidgetList()
{
    s_Engine = AcquireEngine(ENGINE_VERSION);
}

CWidgetList::~CWidgetList()
{
    CWidget* w = first;
    while (w) {
        // The link has to be read before the widget that holds it is deleted.
        CWidget* n = w->next;
        delete w;
        w = n;
    }
    if (s_Engine)
        s_Engine->System_DropReference();
}

CWidget* CWidgetList::Last() const
{
    CWidget* w = first;
    while (w && w->next)
        w = w->next;
    return w;
}

// The widget must come from new and belong to no list, since its links are overwritten here and
// the list later deletes it.
void CWidgetList::AddWidget(CWidget* widget)
{
    if (!widget)
        return;
    widget->owner = this;
    widget->next = nullptr;
    widget->prev = Last();
    if (widget->prev)
        widget->prev->next = widget;
    else
        first = widget;
}

// Clears the pointers without calling the focus or hover handlers, as the widget is about to be
// deleted.
void CWidgetList::Forget(CWidget* w)
{
    if (captured == w)
        captured = nullptr;
    if (focused == w)
        focused = nullptr;
    if (hovered == w)
        hovered = nullptr;
}

void CWidgetList::RemoveWidget(int id)
{
    CWidget* w = FindWidget(id);
    if (!w)
        return;
    if (w->prev)
        w->prev->next = w->next;
    else
        first = w->next;
    if (w->next)
        w->next->prev = w->prev;
    Forget(w);
    delete w;
}

CWidget* CWidgetList::FindWidget(int id) const
{
    for (CWidget* w = first; w; w = w->next)
        if (w->id == id)
            return w;
    return nullptr;
}

void CWidgetList::MoveWidgetTo(int id, float x, float y)
{
    if (CWidget* w = FindWidget(id)) {
        // The size is taken before the corners change: a widget from 10 to 50 moved to 100 ends at
        // 140.
        const float width = w->rect.x2 - w->rect.x1;
        const float height = w->rect.y2 - w->rect.y1;
        w->rect.x1 = x;
        w->rect.y1 = y;
        w->rect.x2 = x + width;
        w->rect.y2 = y + height;
    }
}

void CWidgetList::ShowWidget(int id, bool visible)
{
    if (CWidget* w = FindWidget(id))
        w->visible = visible;
}

void CWidgetList::EnableWidget(int id, bool enabled)
{
    if (CWidget* w = FindWidget(id))
        w->enabled = enabled;
}

void CWidgetList::TintAll(uint32_t color)
{
    for (CWidget* w = first; w; w = w->next)
        w->SetTint(color);
}

void CWidgetList::ResetAll()
{
    for (CWidget* w = first; w; w = w->next)
        w->ResetState();
    // The pointers are dropped without calling OnFocus or OnMouseOver, so a widget that tracks
    // either has to clear it in ResetState.
    captured = focused = hovered = nullptr;
}

void CWidgetList::Shift(float dx, float dy)
{
    for (CWidget* w = first; w; w = w->next) {
        w->rect.x1 += dx;
        w->rect.x2 += dx;
        w->rect.y1 += dy;
        w->rect.y2 += dy;
    }
}

// The old widget hears of its loss before the new one gains the focus. The pointer changes last,
// so GetFocusedId still reports the old widget inside both handlers. w must not be null.
void CWidgetList::MoveFocusTo(CWidget* w)
{
    if (focused)
        focused->OnFocus(false);
    w->OnFocus(true);
    focused = w;
}

void CWidgetList::SetFocus(int id)
{
    CWidget* w = FindWidget(id);
    // Also covers an unknown id while nothing is focused, as both are null then.
    if (w == focused)
        return;
    if (!w) {
        if (focused)
            focused->OnFocus(false);
        focused = nullptr;
        return;
    }
    // A widget that exists but cannot take the focus leaves the present focus where it is.
    if (Usable(w))
        MoveFocusTo(w);
}

int CWidgetList::GetFocusedId() const
{
    return focused ? focused->id : 0;
}

void CWidgetList::Enter()
{
    for (CWidget* w = first; w; w = w->next)
        w->StartEnter();
    state = kStateEntering;
}

// The state stays at leaving once the transition is over, so Update keeps returning -1 until Enter
// is called.
void CWidgetList::Leave()
{
    for (CWidget* w = first; w; w = w->next)
        w->StartLeave();
    captured = focused = hovered = nullptr;
    state = kStateLeaving;
}

CWidget* CWidgetList::Navigate(bool forward) const
{
    CWidget* const lastWidget = Last();
    // Without a focus the walk starts at the far end, so the first step runs off the list and
    // comes in at the other side: going forward, the first widget is the first candidate.
    CWidget* w = focused ? focused : (forward ? lastWidget : first);
    if (!w)
        return nullptr;
    int count = 0;
    for (CWidget* c = first; c; c = c->next)
        ++count;
    // Without anything usable the walk would go round for ever.
    for (int steps = 0; steps <= count; ++steps) {
        w = forward ? w->next : w->prev;
        if (!w && ((navigation & kNavWrap) || !focused))
            w = forward ? first : lastWidget;
        // Null means the end was reached without wrapping; meeting the focused widget means a full
        // circle found no other. Update leaves the focus alone in both cases.
        if (!w || w == focused || Usable(w))
            return w;
    }
    return nullptr;
}

int CWidgetList::Update(float dt)
{
    Engine* e = s_Engine;
    if (!e)
        return 0;
    // Read before the transition check, so the cursor follows the mouse while widgets are still
    // entering or leaving.
    e->Input_GetMouseXY(&mouseX, &mouseY);
    leftPressed = e->Input_WasKeyPressed(1);
    leftReleased = e->Input_WasKeyReleased(1);
    rightPressed = e->Input_WasKeyPressed(2);
    rightReleased = e->Input_WasKeyReleased(2);
    wheel = e->Input_GetWheel();

    // Must run before the transition check, so that widgets can advance their animation here. The
    // next link is read after Tick, so a widget must not remove itself there.
    for (CWidget* w = first; w; w = w->next)
        w->Tick(dt);

    if (state != kStateNone) {
        // One unfinished widget blocks all input for this update. When entering completes, the
        // same update goes on to handle input.
        for (CWidget* w = first; w; w = w->next)
            if (!w->IsTransitionDone())
                return 0;
        if (state == kStateLeaving)
            return -1;
        state = kStateNone;
    }

    const int key = e->Input_LastKey();
    // An arrow counts as navigation only if its axis is enabled; otherwise it reaches the focused
    // widget as an ordinary key.
    const bool back = ((navigation & kNavHorizontal) && key == 37) || ((navigation & kNavVertical) && key == 38);
    const bool ahead = ((navigation & kNavHorizontal) && key == 39) || ((navigation & kNavVertical) && key == 40);
    if (back || ahead) {
        if (!first)
            return 0;
        CWidget* w = Navigate(ahead);
        if (w && w != focused)
            MoveFocusTo(w);
    } else if (focused && key != 0 && key != 1 && key != 2) {
        if (focused->OnKey(key, e->Input_LastChar()))
            return focused->id;
    }

    const bool leftHeld = e->Input_IsKeyHeld(1);
    const bool rightHeld = e->Input_IsKeyHeld(2);

    if (captured) {
        CWidget* w = captured;
        // Determined before routing, so the captured widget still receives the release even if the
        // mouse has left its rectangle. Hover does not change during a capture.
        const bool ends = !leftHeld && !rightHeld;
        const bool event = RouteMouse(w);
        if (ends)
            captured = nullptr;
        // The id is read after the handlers have run, so a handler must not remove its own widget.
        return event ? w->id : 0;
    }

    // Goes backwards because the widget drawn last lies on top. The first enabled hit receives the
    // mouse alone, even if it reports no event.
    for (CWidget* w = Last(); w; w = w->prev) {
        if (!w->enabled || !w->rect.ContainsPoint(mouseX, mouseY))
            continue;
        if (w != hovered) {
            if (hovered)
                hovered->OnMouseOver(false);
            w->OnMouseOver(true);
            hovered = w;
        }
        return RouteMouse(w) ? w->id : 0;
    }
    if (hovered)
        hovered->OnMouseOver(false);
    hovered = nullptr;
    return 0;
}

// Offers the input in a fixed order: presses, releases, wheel, then movement. The first handler to
// return true ends the offers, so one update reports at most one mouse event. A press also
// captures the mouse, whether or not its handler reports anything.
bool CWidgetList::RouteMouse(CWidget* w)
{
    bool event = false;
    if (leftPressed) {
        captured = w;
        SetFocus(w->id);
        event = w->OnLeftButton(true);
    }
    if (rightPressed) {
        captured = w;
        SetFocus(w->id);
        // If the left press was already reported, a simultaneous right press still captures and
        // focuses, but its handler is not called.
        if (!event)
            event = w->OnRightButton(true);
    }
    if (!event && leftReleased)
        event = w->OnLeftButton(false);
    if (!event && rightReleased)
        event = w->OnRightButton(false);
    if (!event && wheel != 0)
        event = w->OnWheel(wheel);
    if (!event)
        event = w->OnMouseMove(mouseX - w->rect.x1, mouseY - w->rect.y1);
    return event;
}

void CWidgetList::Draw()
{
    for (CWidget* w = first; w; w = w->next)
        if (w->visible)
            w->Draw();
    // Drawn last so that it covers the widgets.
    if (cursor && s_Engine && s_Engine->Input_MouseInWindow())
        cursor->Draw(mouseX, mouseY);
}
