// The hidden-object scene's edit mode: binds to the in-game interface's "right_menu" panel,
// keeps the status line "intersect_obj" naming the scene object under the cursor, places
// object descriptions picked in "list_comp" at the cursor and hands the accepted
// "save_scene_dialog" fields to the location loader. Unbound (every step a no-op) when the
// interface has no "right_menu". The scene owns it; its subscriptions are scene-scoped.
#pragma once

#include <cstdint>

class CBaseGui;
class CXDialog;

class CSceneEditMode
{
public:
    CSceneEditMode() = default;
    ~CSceneEditMode();
    CSceneEditMode(const CSceneEditMode&) = delete;
    CSceneEditMode& operator=(const CSceneEditMode&) = delete;

    // Binds to the controls of screen 2; called when the scene is created and again when
    // its content has loaded. Each call first forgets the last binding; without "right_menu"
    // it stays unbound.
    void Init();
    // Every frame after the controller's update: rewrites the status line (frame time unused).
    void Update(float dt);
    // Forgets the controls and drops the subscriptions (the scene's Release calls it).
    void Release();

    // The layout step of Init: hides the scene's own panels and shows "right_menu" with the
    // one "Editing Mode" item in "list_comp". `hide` is unused.
    void ShowEditControls(bool hide);

    // Event handlers (kind 0 with the control as source).
    static void OnListItemClicked(uintptr_t source, void* listener);
    static void OnSaveAccepted(uintptr_t source, void* listener);

    // The status line text for an object name and position, or "Non intersect" for null.
    static void FormatStatus(const char* objectName, float x, float y, wchar_t* out, int capacity);

    CBaseGui* status_text = nullptr;
    CXDialog* save_dialog = nullptr;
    CBaseGui* right_menu = nullptr;
};
