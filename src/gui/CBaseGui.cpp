#include "gui/CBaseGui.h"

#include "shell/CEventDispatcher.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "media/CParticleManager.h"

#include <sstream>

CBaseGui::CBaseGui() : CAnimObject(nullptr) {}

CBaseGui::CBaseGui(const CBaseGui& other) = default;

CBaseGui::~CBaseGui() = default;

void CBaseGui::Init()
{
    if (CInterface* child = GetChildInterface())
        child->InitControls();
}

void CBaseGui::Update(float dt)
{
    if (CInterface* child = GetChildInterface())
        child->Update(dt);
}

void CBaseGui::UpdateInput(float dt)
{
    if (CInterface* child = GetChildInterface())
        child->UpdateInput(dt);
}

void CBaseGui::Render()
{
    CAnimObject::Render();
    if (CInterface* child = GetChildInterface())
        child->RenderAt(pos);
}

bool CBaseGui::ReadElement(const TiXmlElement*)
{
    return false;
}

void CBaseGui::SetText(const std::wstring& value)
{
    text = value;
}

void CBaseGui::SetText(const std::string& value)
{
    SetText(std::wstring(value.begin(), value.end()));
}

void CBaseGui::SetFont(const std::string& value)
{
    fontName = value;
}

void CBaseGui::OnCharTyped(int character)
{
    if (CInterface* child = GetChildInterface())
        child->OnCharTyped(character);
}

void CBaseGui::OnKeyPressed(int key)
{
    if (CInterface* child = GetChildInterface())
        child->OnKeyPressed(key);
}

void CBaseGui::ReleaseResources()
{
    for (TSoundDesc& sound : sounds)
    {
        sound.StopLoop(0);
        sound.name.clear();
    }
    for (auto* list : {&particles, &particlesManual, &particlesUnder})
    {
        for (TMagicParticleDescStruct& item : *list)
            g_ParticleManager.DestroyEmitter(&item.emitter);
        list->clear();
    }
    if (manager)
        manager->UnregisterControl(uniqueId);
    manager = nullptr;
}

CBaseGui* CBaseGui::CloneControl() const
{
    return nullptr;
}

void CBaseGui::SetSkin(int skin, int)
{
    auto it = skins.find(skin);
    if (it != skins.end())
        spriteNames = it->second.sprites;
}

bool CBaseGui::IsVisible(bool parents) const
{
    if (!visible)
        return false;
    if (!parents)
        return true;
    for (const CBaseGui* p = parent; p; p = p->parent)
        if (!p->visible)
            return false;
    return true;
}

void CBaseGui::ParseStyleFlags(const std::string& value)
{
    styleFlags = ParseAlignFlags(value);
}

std::string CBaseGui::GetParam(const std::string& key) const
{
    auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

void CBaseGui::SetParam(const std::string& key, const char* value)
{
    if (value)
        params[key] = value;
}

void CBaseGui::SendEvent(int eventId)
{
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, eventId, reinterpret_cast<uintptr_t>(this));
}

CInterface* CBaseGui::GetChildInterface()
{
    if (!childInterface && childInterfaceId != -1)
        childInterface = (manager ? manager : &g_GuiManager)->FindNestedInterface(childInterfaceId);
    return childInterface;
}

CBaseGui* CBaseGui::FindChild(const std::string& childName)
{
    CInterface* child = GetChildInterface();
    if (!child)
        return nullptr;
    for (CBaseGui* control : child->controls)
    {
        if (!control)
            continue;
        if (control->name == childName)
            return control;
        if (CBaseGui* found = control->FindChild(childName))
            return found;
    }
    return nullptr;
}

CBaseGui* CBaseGui::GetChildById(int childId)
{
    CInterface* child = GetChildInterface();
    return child ? child->FindControlById(childId) : nullptr;
}

uint32_t ParseAlignFlags(const std::string& value)
{
    uint32_t flags = 0;
    std::istringstream words(value);
    std::string word;
    while (words >> word)
    {
        if (word == "TS_ALIGNHCENTER")
            flags |= TS_ALIGNHCENTER;
        else if (word == "TS_ALIGNRIGHT")
            flags |= TS_ALIGNRIGHT;
        else if (word == "TS_ALIGNVCENTER")
            flags |= TS_ALIGNVCENTER;
        else if (word == "TS_ALIGNBOTTOM")
            flags |= TS_ALIGNBOTTOM;
    }
    return flags;
}
