/*
 * Connects the scenes' hooks to the program's own globals and managers. InstallSceneSeams hands
 * over the functions and UninstallSceneSeams replaces them with null, so a hook added to one must
 * be added to the other. The functions read the globals when they are called, so the scenes get
 * the current values.
 */
#include "app/SceneSeams.h"

#include "app/FrameCallbacks.h"
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "data/TGameParams.h"
#include "data/TSaveLocation.h"
#include "engine/Engine.h"
#include "extras/CExtrasManager.h"
#include "gui/CGuiManager.h"
#include "hud/notices/CNotificationQueue.h"
#include "hud/pets/CPetsDialog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/LoadingProgress.h"
#include "scenes/SceneScreen.h"

#include <string>
#include <vector>

namespace
{
void FillScreenTransform(TScreenTransform* out)
{
    // Without an engine the screen counts as windowed.
    out->windowed = !g_Engine || g_Engine->System_GetFlag(ENGINE_WINDOWED);
    // A design width of 0 would divide by zero, so the scale is then 1. Otherwise a window 512
    // wide for a design width of 1024 gives 0.5.
    out->windowScale = g_GameParams.DesignWidth == 0.0f
                           ? 1.0f
                           : static_cast<float>(g_GameParams.default_window_width) / g_GameParams.DesignWidth;
    out->scaleX = g_ViewScaleX;
    out->scaleY = g_ViewScaleY;
    out->offsetX = g_ViewOffsetX;
    out->offsetY = g_ViewOffsetY;
}

void ForgetDebugSelection()
{
    g_DebugSelectedControl = nullptr;
}

void PostResourceNotice(const std::string& name, int count)
{
    g_NotificationQueue.PostResource(name, count);
}

// One of each pet of the pets dialog, when there are a profile and the dialog.
void GiveEveryPet()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    auto* dialog = dynamic_cast<CPetsDialog*>(g_GuiManager.FindControlAnywhere("PetsDialog"));
    if (!profile || !dialog)
        return;
    for (const auto& pet : dialog->pets)
    {
        if (!pet)
            continue;
        // An owned pet is set to exactly 1, so a count of 3 drops to 1 and pressing the key again
        // adds nothing. A pet not yet in the save is added through the "name:count" text.
        if (TResourceCount* owned = profile->m_SaveLocation.FindResource(pet->name))
            owned->m_Count = 1;
        else
            profile->m_SaveLocation.AddResources(pet->name + ":1");
    }
}
} // namespace

// The keys are compared as capital letters. An unknown key, or U without a gameplay group, returns
// before the companion profile is looked at.
void OpenExtrasByCheatKey(int key)
{
    if (key == 'Y')
    {
        GiveEveryPet();
        g_ExtrasManager.OpenAll();
    }
    else if (key == 'U')
    {
        const TExtraGroup* group = g_ExtrasManager.GetGroup(ET_EXTRA_GAMEPLAY, false);
        if (!group)
            return;
        // The ids are copied first, so the opening loop does not depend on the group's element
        // list staying unchanged while OpenElement runs.
        std::vector<int> ids;
        for (const TExtraElement& element : group->elements)
            ids.push_back(element.id);
        for (const int id : ids)
            g_ExtrasManager.OpenElement(ET_EXTRA_GAMEPLAY, id);
    }
    else
        return;
    g_ExtrasManager.PrepareBonusChapterProfile();
}

void InstallSceneSeams()
{
    SetLoadingFrameOverlay(&RenderLoadingFrameOverlay);
    SetScreenTransformSource(&FillScreenTransform);
    SetSceneSwitchListener(&ForgetDebugSelection);
    SetResourceNoticeSink(&PostResourceNotice);
    SetExtrasCheatKeys(&OpenExtrasByCheatKey);
}

// Null takes each hook away, so the scenes no longer hold pointers to the functions above.
void UninstallSceneSeams()
{
    SetLoadingFrameOverlay(nullptr);
    SetScreenTransformSource(nullptr);
    SetSceneSwitchListener(nullptr);
    SetResourceNoticeSink(nullptr);
    SetExtrasCheatKeys(nullptr);
}
