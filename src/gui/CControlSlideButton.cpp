#include "gui/CControlSlideButton.h"
#include "shell/ShellHelpers.h"

#include "shell/CEventDispatcher.h"
#include "gui/CStatusCheck.h"
#include "gui/IGuiGameLink.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/EngineKeys.h"
#include "shell/GameEvents.h"

#include <cstring>
#include <tinyxml.h>

namespace
{
void OnSceneCreated(uintptr_t /*source*/, void* listener)
{
    static_cast<CControlSlideButton*>(static_cast<CBaseGui*>(listener))->ApplyDefaultPositions();
}

void OnSlideArrivedEvent(uintptr_t source, void* listener)
{
    static_cast<CControlSlideButton*>(static_cast<CBaseGui*>(listener))
        ->OnSlideArrived(reinterpret_cast<CBaseGui*>(source));
}

// A status check answers the state of its knob button; every other control counts as 0.
int KnobState(CBaseGui* control)
{
    auto* statusCheck = dynamic_cast<CStatusCheck*>(control);
    return statusCheck ? statusCheck->GetKnobState() : 0;
}
} // namespace

CControlSlideButton::~CControlSlideButton()
{
    g_EventDispatcher.RemoveListener(static_cast<CBaseGui*>(this));
}

void CControlSlideButton::Init()
{
    CButton::Init();
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_SCENE_CREATED, EVENT_ANY_SOURCE, static_cast<CBaseGui*>(this),
                                &OnSceneCreated, true);
}

void CControlSlideButton::ReleaseResources()
{
    g_EventDispatcher.RemoveListener(static_cast<CBaseGui*>(this));
    CButton::ReleaseResources();
}

bool CControlSlideButton::ReadElement(const TiXmlElement* element)
{
    if (!element || std::strcmp(element->Value(), "slide_controls") != 0)
        return CButton::ReadElement(element);
    for (const TiXmlElement* child = element->FirstChildElement("control"); child;
         child = child->NextSiblingElement("control"))
    {
        SlideControl entry;
        entry.name = XmlGetChildText(child, "name");
        const std::string firstOnly = XmlGetChildText(child, "enabled_on_first_pos_only");
        entry.enabledOnFirstPosOnly = !firstOnly.empty() && firstOnly != "0";
        entry.defaultPos = XmlGetChildText(child, "default_pos") == "second" ? 1 : 0;
        slideControls.push_back(entry);
    }
    return true;
}

void CControlSlideButton::ApplyDefaultPositions()
{
    for (const SlideControl& entry : slideControls)
    {
        CBaseGui* control = GuiGameLink().FindGameGui(entry.name);
        if (!control)
            continue;
        control->StartSlide(entry.defaultPos == 1, true);
        if (!entry.enabledOnFirstPosOnly)
            continue;
        const uintptr_t source = reinterpret_cast<uintptr_t>(control);
        for (int arrival : {GUI_EVENT_SLIDE_HOME_ARRIVED, GUI_EVENT_SLIDE_SHOWN_ARRIVED})
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, arrival, source, static_cast<CBaseGui*>(this),
                                        &OnSlideArrivedEvent, false);
        control->SetEnabled(!control->IsAtShownPosition());
    }
}

void CControlSlideButton::OnSlideArrived(CBaseGui* control)
{
    if (!control)
        return;
    for (const SlideControl& entry : slideControls)
        if (entry.name == control->name && entry.enabledOnFirstPosOnly)
        {
            control->SetEnabled(!control->IsAtShownPosition());
            return;
        }
}

void CControlSlideButton::Click()
{
    const std::shared_ptr<bool> alive = AliveToken();
    CButton::Click();
    if (!*alive)
        return;
    for (const SlideControl& entry : slideControls)
    {
        CBaseGui* control = GuiGameLink().FindGameGui(entry.name);
        if (!control)
            continue;
        const bool towardShown = control->slideState == 1 || (control->slideState == 0 && control->IsAtShownPosition());
        control->StartSlide(!towardShown, false);
    }
}

void CControlSlideButton::UpdateInput(float dt)
{
    const std::shared_ptr<bool> alive = AliveToken();
    CButton::UpdateInput(dt);
    if (!*alive)
        return;
    EngineRef engine;
    if (!engine || !engine->Input_WasKeyPressed(VK_LBUTTON))
        return;
    const engVector mouse = GetDesignMousePos();
    if (HitTestRect(mouse.x, mouse.y))
        return;
    for (const SlideControl& entry : slideControls)
    {
        CBaseGui* control = GuiGameLink().FindGameGui(entry.name);
        if (control && !control->HitTestRect(mouse.x, mouse.y) && KnobState(control) == 0)
            control->StartSlide(true, false);
    }
}
