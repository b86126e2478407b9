// CWidget: the abstract member of a CWidgetList, an immediate-mode control with a screen
// rectangle. The list owns its widgets, routes the mouse and the keyboard focus to them and
// drives their enter and leave transitions. The handlers' true results are events to report.
#pragma once

#include "engine/engRect.h"

#include <cstdint>

class CWidgetList;

class CWidget
{
public:
    CWidget() = default;
    CWidget(const CWidget&) = delete;
    CWidget& operator=(const CWidget&) = delete;
    virtual ~CWidget() = default;

    virtual void Draw() = 0;
    virtual void Tick(float /*dt*/) {}
    virtual void StartEnter() {}
    virtual void StartLeave() {}
    virtual void ResetState() {}
    virtual bool IsTransitionDone() { return true; }
    virtual void OnFocus(bool /*gained*/) {}
    virtual void OnMouseOver(bool /*over*/) {}
    // x, y relative to the rectangle's top-left.
    virtual bool OnMouseMove(float /*x*/, float /*y*/) { return false; }
    virtual bool OnLeftButton(bool /*down*/) { return false; }
    virtual bool OnRightButton(bool /*down*/) { return false; }
    virtual bool OnWheel(int /*notches*/) { return false; }
    virtual bool OnKey(int /*key*/, int /*character*/) { return false; }
    virtual void SetTint(uint32_t /*color*/) {}

    // 0 is best avoided: CWidgetList::Update reports 0 for no event.
    int id = 0;
    bool isStatic = false; // never takes the focus
    bool visible = true;
    bool enabled = true;
    engRect rect;
    CWidgetList* owner = nullptr;
    CWidget* next = nullptr;
    CWidget* prev = nullptr;
};
