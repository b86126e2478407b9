// CWidgetList: the engine's small immediate-mode control container. It owns an ordered list
// of CWidget objects (drawn first to last, hit last to first), routes hover, capture, buttons
// and the wheel, keeps the keyboard focus with arrow-key navigation, runs enter and leave
// transitions and draws a cursor sprite at the mouse position.
#pragma once

#include "engine/CWidget.h"
#include "engine/Engine.h"

class CSprite;

class CWidgetList
{
public:
    // Navigation bits: left/right arrows, up/down arrows, wrap around at the ends.
    enum : int { kNavHorizontal = 1, kNavVertical = 2, kNavWrap = 4 };
    enum : int { kStateNone = 0, kStateLeaving = 1, kStateEntering = 2 };

    CWidgetList();
    CWidgetList(const CWidgetList&) = delete;
    CWidgetList& operator=(const CWidgetList&) = delete;
    // Deletes every widget.
    ~CWidgetList();

    // Takes ownership; the widget is drawn last and hit first.
    void AddWidget(CWidget* widget);
    // Unlinks and deletes the first widget with that id.
    void RemoveWidget(int id);
    CWidget* FindWidget(int id) const;
    void MoveWidgetTo(int id, float x, float y);
    void ShowWidget(int id, bool visible);
    void EnableWidget(int id, bool enabled);
    void SetKeyNavigation(int mode) { navigation = mode; }
    // Not owned.
    void SetCursorSprite(CSprite* sprite) { cursor = sprite; }
    void TintAll(uint32_t color);
    void ResetAll();
    void Shift(float dx, float dy);
    // Only a widget that is not static, is visible and enabled takes the focus; an unknown id
    // clears it.
    void SetFocus(int id);
    int GetFocusedId() const;
    void Enter();
    void Leave();
    // The id of the widget that reported an event, 0 for none, -1 once a leave has finished.
    int Update(float dt);
    void Draw();

    // Filled by Update; the owner may overwrite them before Draw.
    float mouseX = 0.0f;
    float mouseY = 0.0f;

private:
    bool RouteMouse(CWidget* w);
    void MoveFocusTo(CWidget* w);
    // Walks from the focus (or the end) to the next usable widget; null when there is none.
    CWidget* Navigate(bool forward) const;
    CWidget* Last() const;
    void Forget(CWidget* w);

    static Engine* s_Engine;

    CWidget* first = nullptr;
    CWidget* captured = nullptr;
    CWidget* focused = nullptr;
    CWidget* hovered = nullptr;
    int navigation = 0;
    int state = kStateNone;
    CSprite* cursor = nullptr;
    int wheel = 0;
    bool leftPressed = false;
    bool leftReleased = false;
    bool rightPressed = false;
    bool rightReleased = false;
};
