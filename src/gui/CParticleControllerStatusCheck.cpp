/*
 * Turns the control's percent into a diagram factor for the particle emitters attached to it.
 * Emitters arrive by two routes that fill the same map from handle to records: the free hooks look
 * the control up on the current screen, and Init collects linked emitters that were there before
 * it. Each added text and each value change reported by the dispatcher ends in ApplyControllers,
 * which works the factors out afresh from the current percent. The event subscription lasts from
 * constructor to destructor.
 */
#include "gui/CParticleControllerStatusCheck.h"

#include "engine/EngineRef.h"
#include "engine/engParse.h"
#include "gui/CGuiManager.h"
#include "gui/ControlFactory.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"

#include <cctype>

namespace
{
// The listener was registered as a CBaseGui pointer, so the void pointer must return to that type
// before the downcast; a direct cast to the derived class is only right if both share one address.
void OnValueChanged(uintptr_t /*source*/, void* listener)
{
    static_cast<CParticleControllerStatusCheck*>(static_cast<CBaseGui*>(listener))->ApplyControllers();
}

// Empty parts are kept: "a," gives "a" and "", and an empty text gives one empty part. The result
// therefore has at least one element, and parts[0] can be read unchecked.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;)
    {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

CParticleControllerStatusCheck* FindParticleStatusCheck(CGuiManager& manager, const std::string& controlName)
{
    CBaseGui* control = manager.FindControlOrChild(manager.currentScreen, controlName.c_str());
    if (!control || control->type != FindControlTypeIndex("ParticleControllerStatusCheck"))
        return nullptr;
    return dynamic_cast<CParticleControllerStatusCheck*>(control);
}
} // namespace

CParticleControllerStatusCheck::CParticleControllerStatusCheck()
{
    Subscribe();
}

CParticleControllerStatusCheck::CParticleControllerStatusCheck(const CParticleControllerStatusCheck& other)
    : CStatusCheck(other), controllers(other.controllers)
{
    // The object's own address is both event source and listener, so a copy needs a subscription
    // of its own.
    Subscribe();
}

// Does not subscribe: the target did so when it was constructed, and its address stays the same.
CParticleControllerStatusCheck& CParticleControllerStatusCheck::operator=(const CParticleControllerStatusCheck& other)
{
    CStatusCheck::operator=(other);
    controllers = other.controllers;
    return *this;
}

CParticleControllerStatusCheck::~CParticleControllerStatusCheck()
{
    // The dispatcher must never call a destroyed control.
    g_EventDispatcher.RemoveListener(static_cast<CBaseGui*>(this));
}

void CParticleControllerStatusCheck::Init()
{
    CStatusCheck::Init();
    // A handle that already has records is skipped, else a repeated Init would add them twice.
    for (const auto& [handle, link] : g_ParticleManager.FindLinkedEmitters(name))
        if (!controllers.count(handle))
            for (const std::string& text : link->params)
                AddController(handle, text);
}

void CParticleControllerStatusCheck::Subscribe()
{
    CBaseGui* self = this;
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_STATUS_VALUE_CHANGED, reinterpret_cast<uintptr_t>(self),
                                self, &OnValueChanged, true);
}

void CParticleControllerStatusCheck::AddController(int32_t handle, const std::string& text)
{
    std::string compact;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact.push_back(c);
    const std::vector<std::string> parts = Split(compact, ':');
    if (parts.size() > 1)
    {
        // A "DIAGRAM_NUMBER" text without a comma keeps the default range 0 to 1. Another kind
        // stays 0: it is stored under the handle, but ApplyControllers passes over it.
        TParticleController record;
        if (parts[0] == "DIAGRAM_NUMBER")
        {
            record.kind = 1;
            const std::vector<std::string> range = Split(parts[1], ',');
            if (range.size() > 1)
            {
                record.minimum = engParseFloat(range[0]).value;
                record.maximum = engParseFloat(range[1]).value;
            }
        }
        controllers[handle].push_back(record);
    }
    else
    {
        EngineRef engine;
        if (engine)
            engine->System_WriteLog("Particle status check %s: controller \"%s\" has no \":\"", name.c_str(),
                                    text.c_str());
    }
    ApplyControllers();
}

void CParticleControllerStatusCheck::RemoveController(int32_t handle)
{
    controllers.erase(handle);
}

void CParticleControllerStatusCheck::ApplyControllers()
{
    // With "DIAGRAM_NUMBER:0.5,2" and 50 percent the factor is 0.5 + 50 * 1.5 / 100 = 1.25. A
    // minimum above the maximum works too; the factor then falls as the percent rises.
    const float percent = GetPercent();
    for (const auto& [handle, records] : controllers)
        for (const TParticleController& record : records)
            if (record.kind == 1)
                g_ParticleManager.SetDiagramFactor(
                    handle, 1, record.minimum + percent * (record.maximum - record.minimum) / 100.0f);
}

void AttachParticleStatusCheck(int handle, const TParticleStatusLink& link)
{
    AttachParticleStatusCheck(g_GuiManager, handle, link);
}

void DetachParticleStatusCheck(int handle, const std::string& controlName)
{
    DetachParticleStatusCheck(g_GuiManager, handle, controlName);
}

void AttachParticleStatusCheck(CGuiManager& manager, int handle, const TParticleStatusLink& link)
{
    if (handle == -1)
        return;
    if (CParticleControllerStatusCheck* control = FindParticleStatusCheck(manager, link.control))
        for (const std::string& text : link.params)
            control->AddController(handle, text);
}

void DetachParticleStatusCheck(CGuiManager& manager, int handle, const std::string& controlName)
{
    if (handle == -1)
        return;
    if (CParticleControllerStatusCheck* control = FindParticleStatusCheck(manager, controlName))
        control->RemoveController(handle);
}
