#include "gui/CGuiManager.h"

#include "shell/CSoundManager.h"
#include "gui/CBaseGui.h"
#include "gui/CEditField.h"
#include "shell/ShellFlags.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/ControlFactory.h"
#include "engine/EngineRef.h"

#include <algorithm>

std::list<CXDialog*> g_ModalDialogs;
CGuiManager g_GuiManager;

const char* const GuiLayoutPaths[GUI_SCREEN_COUNT] = {
    "Data/Gui/Base/MainIntarface.xml", "Data/Gui/Authorize/AuthorizeInterface.xml", "Data/Gui/Hiding/main.xml",
    "Data/Gui/Splash/main.xml",        "Data/Gui/IntroScene/main.xml",              "",
};

namespace
{
bool ValidIndex(int32_t index)
{
    return index >= 0 && index < GUI_SCREEN_COUNT;
}
} // namespace

CGuiManager::CGuiManager()
{
    for (CInterface*& screen : screens)
        screen = new CInterface();
}

CGuiManager::~CGuiManager()
{
    for (CInterface*& screen : screens)
    {
        if (!screen)
            continue;
        screen->Release(true);
        delete screen;
        screen = nullptr;
    }
}

bool CGuiManager::LoadInterface(int32_t index)
{
    EngineRef engine;
    if (engine)
        engine->Input_SetEnabled(false);
    currentScreen = index;
    bool loaded = ValidIndex(index) && LoadInterfaceFile(index, GuiLayoutPaths[index]);
    if (engine)
        engine->Input_SetEnabled(true);
    return loaded;
}

void CGuiManager::ReleaseCurrentScreen()
{
    if (!ValidIndex(currentScreen))
        return;
    screens[currentScreen]->Release(true);
    g_ModalDialogs.clear();
}

void CGuiManager::ReleaseAllScreens()
{
    g_ModalDialogs.clear();
    for (CInterface* screen : screens)
        if (screen)
            screen->Release(true);
    g_ModalDialogs.clear();
}

CBaseGui* CGuiManager::FindControl(int32_t screen, const char* controlName)
{
    if (!controlName || !ValidIndex(screen))
        return nullptr;
    return screens[screen]->FindControl(controlName);
}

CBaseGui* CGuiManager::FindControlOrChild(int32_t screen, const char* controlName)
{
    if (!controlName || !ValidIndex(screen))
        return nullptr;
    for (CBaseGui* control : screens[screen]->controls)
    {
        if (!control)
            continue;
        if (control->name == controlName)
            return control;
        if (CBaseGui* child = control->FindDescendantByName(controlName))
            return child;
    }
    return nullptr;
}

CBaseGui* CGuiManager::FindControlAnywhere(const std::string& controlName)
{
    if (controlName.empty())
        return nullptr;
    for (auto& entry : registeredControls)
        if (entry.second && entry.second->name == controlName)
            return entry.second;
    return nullptr;
}

void CGuiManager::SetVisibleByName(const std::string& controlName, bool visible)
{
    for (auto& entry : registeredControls)
        if (entry.second && entry.second->name == controlName)
            entry.second->SetVisible(visible);
}

CBaseGui* CGuiManager::FindControlByUniqueName(const std::string& uniqueName)
{
    if (uniqueName.empty())
        return nullptr;
    for (auto& entry : registeredControls)
        if (entry.second && entry.second->uniqueName == uniqueName)
            return entry.second;
    return nullptr;
}

void CGuiManager::SetVisibleByUniqueName(const std::string& uniqueName, bool visible)
{
    if (uniqueName.empty())
        return;
    for (auto& entry : registeredControls)
        if (entry.second && entry.second->uniqueName == uniqueName)
            entry.second->SetVisible(visible);
}

namespace
{
void CollectFrom(CInterface* screen, int32_t type, std::vector<CBaseGui*>& out)
{
    if (!screen)
        return;
    for (CBaseGui* control : screen->controls)
    {
        if (!control)
            continue;
        if (control->type == type)
            out.push_back(control);
        CollectFrom(control->GetChildInterface(), type, out);
    }
}
} // namespace

void CGuiManager::CollectControlsByType(int32_t screen, int32_t type, std::vector<CBaseGui*>& out)
{
    if (ValidIndex(screen))
        CollectFrom(screens[screen], type, out);
}

CInterface* CGuiManager::FindNestedInterface(int32_t childScreenId)
{
    for (CInterface* screen : screens)
    {
        auto it = screen->childScreens.find(childScreenId);
        if (it != screen->childScreens.end())
            return it->second;
    }
    return nullptr;
}

bool CGuiManager::IsPointOverControl(float x, float y, int32_t screen, int32_t excludedType, CBaseGui** out)
{
    if (out)
        *out = nullptr;
    if (!ValidIndex(screen))
        return false;
    for (CBaseGui* control : screens[screen]->controls)
    {
        if (control && control->visible && control->type != excludedType && control->HitTestRect(x, y))
        {
            if (out)
                *out = control;
            return true;
        }
    }
    return false;
}

void CGuiManager::RegisterControl(CBaseGui* control)
{
    if (!control)
        return;
    control->uniqueId = nextUniqueId++;
    control->manager = this;
    registeredControls[control->uniqueId] = control;
    ++controlsGeneration;
}

void CGuiManager::UpdateRegistration(CBaseGui* control)
{
    if (!control || control->uniqueId < 0)
        return;
    registeredControls[control->uniqueId] = control;
    ++controlsGeneration;
}

void CGuiManager::UnregisterControl(int32_t uniqueId)
{
    auto it = registeredControls.find(uniqueId);
    if (it == registeredControls.end())
        return;
    CBaseGui* control = it->second;
    registeredControls.erase(it);
    ++controlsGeneration;
    if (focusedControl == control)
        focusedControl = nullptr;
    g_ModalDialogs.remove_if([control](const CXDialog* dialog) { return dialog == control; });
}

CBaseGui* CGuiManager::FindControlByUniqueId(int32_t uniqueId)
{
    auto it = registeredControls.find(uniqueId);
    return it == registeredControls.end() ? nullptr : it->second;
}

void CGuiManager::PushModal(CXDialog* dialog)
{
    if (!dialog)
        return;
    // Once on the list at most: a second entry would outlive the dialog's close and keep
    // all input after it was hidden.
    if (!dialog->IsPopupDialog() &&
        std::find(g_ModalDialogs.begin(), g_ModalDialogs.end(), dialog) == g_ModalDialogs.end())
        g_ModalDialogs.push_back(dialog);
    SetFocusedControl(dialog);
    dialog->SetVisible(true);
    dialog->SetEnabled(true);
}

void CGuiManager::RemoveModal(CXDialog* dialog)
{
    if (!dialog)
        return;
    dialog->SetVisible(false);
    dialog->SetEnabled(false);
    if (dialog->IsPopupDialog())
        return;
    auto it = std::find(g_ModalDialogs.begin(), g_ModalDialogs.end(), dialog);
    if (it != g_ModalDialogs.end())
        g_ModalDialogs.erase(it);
    if (!g_ModalDialogs.empty())
        SetFocusedControl(g_ModalDialogs.back());
}

void CGuiManager::CloseModalsExcept(CXDialog* keep)
{
    for (auto it = g_ModalDialogs.begin(); it != g_ModalDialogs.end();)
    {
        if (keep && *it == keep)
        {
            ++it;
            continue;
        }
        (*it)->SetEnabled(false);
        (*it)->SetVisible(false);
        it = g_ModalDialogs.erase(it);
    }
}

CXDialog* CGuiManager::GetTopModalDialog()
{
    return g_ModalDialogs.empty() ? nullptr : g_ModalDialogs.back();
}

void CGuiManager::Update(float dt)
{
    if (!ValidIndex(currentScreen))
        return;
    CInterface* screen = screens[currentScreen];
    screen->Update(dt);
    if (!g_ModalDialogs.empty())
    {
        CXDialog* top = g_ModalDialogs.back();
        top->SetVisible(true);
        top->SetEnabled(true);
        float step = dt;
        {
            EngineRef engine;
            if (engine)
                step = engine->Timer_GetStep(top->timerUpdateId);
        }
        top->UpdateInput(step);
        return;
    }
    screen->UpdateInput(dt);
}

void CGuiManager::OnCharTyped(int32_t character)
{
    if (!ValidIndex(currentScreen))
        return;
    if (!g_ModalDialogs.empty())
        g_ModalDialogs.back()->OnCharTyped(character);
    else
        screens[currentScreen]->OnCharTyped(character);
}

void CGuiManager::OnKeyPressed(int32_t key)
{
    if (!ValidIndex(currentScreen))
        return;
    if (!g_ModalDialogs.empty())
        g_ModalDialogs.back()->OnKeyPressed(key);
    else
        screens[currentScreen]->OnKeyPressed(key);
}

void CGuiManager::Render()
{
    if (ValidIndex(currentScreen))
        screens[currentScreen]->Render();
}

void CGuiManager::RenderDialogs(bool overScene)
{
    if (ValidIndex(currentScreen))
        screens[currentScreen]->RenderDialogs(overScene);
}

void CGuiManager::StopControlSounds()
{
    if (!ValidIndex(currentScreen))
        return;
    for (CBaseGui* control : screens[currentScreen]->controls)
        if (control)
            for (TSoundDesc& sound : control->sounds)
            {
                sound.StopLoop(0);
                sound.name.clear();
            }
}

CBaseGui* CGuiManager::CreateControlByType(const char* typeName)
{
    return CreateControlOfType(FindControlTypeIndex(typeName));
}

CBaseGui* CGuiManager::CreateControlByClassName(const char* className)
{
    return CreateControlOfClass(className);
}

bool CGuiManager::TextFieldFocused() const
{
    const auto* field = dynamic_cast<const CEditField*>(focusedControl);
    return field && field->IsEditing();
}

bool CheatKeysOn() { return IsCheatModeOn() && !g_GuiManager.TextFieldFocused(); }
