// The GUI manager: the six top-level screens (loaded from their interface layout files),
// the register of every control created from a layout, the modal list of open dialogs,
// the focused control and the buttons clicked in the current frame. It routes the
// per-frame update and the keyboard to the right controls and draws the current screen.
// Game thread only.
#pragma once

#include "gui/GuiIds.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

class CBaseGui;
class CInterface;
class CResourceManager;
class CXDialog;
class TiXmlElement;

// At most this many layout files are read into one another at once, the screen's own
// file included; a deeper child layout is refused.
constexpr int GUI_MAX_LAYOUT_DEPTH = 16;

// The layout file of each top-level screen index (the last one has none).
extern const char* const GuiLayoutPaths[GUI_SCREEN_COUNT];

class CGuiManager
{
public:
    CGuiManager();
    virtual ~CGuiManager();
    CGuiManager(const CGuiManager&) = delete;
    CGuiManager& operator=(const CGuiManager&) = delete;

    // Makes the index current and loads its layout file, key input off meanwhile.
    bool LoadInterface(int32_t index);
    // Releases every control of the current screen and empties the modal list.
    void ReleaseCurrentScreen();
    // Every screen's controls go, and the modal list with them (the program's shut-down, while
    // the managers the controls give their media back to still exist).
    void ReleaseAllScreens();

    // Top-level control of that name (exact); null for a null name or a bad index.
    CBaseGui* FindControl(int32_t screen, const char* controlName);
    CBaseGui* FindControlOrChild(int32_t screen, const char* controlName);
    // The registered control of that name with the lowest unique id.
    CBaseGui* FindControlAnywhere(const std::string& controlName);
    void SetVisibleByName(const std::string& controlName, bool visible);
    // The registered control with that "unique_name" and the lowest unique id; null for
    // an empty name or none.
    CBaseGui* FindControlByUniqueName(const std::string& uniqueName);
    // Every registered control with that "unique_name"; nothing for an empty name.
    void SetVisibleByUniqueName(const std::string& uniqueName, bool visible);
    void CollectControlsByType(int32_t screen, int32_t type, std::vector<CBaseGui*>& out);
    CInterface* FindNestedInterface(int32_t childScreenId);
    bool IsPointOverControl(float x, float y, int32_t screen, int32_t excludedType, CBaseGui** out);

    // The control under a design-coordinate point: the child screens of the modal
    // dialogs first (the top one first), then the screen; false with *out null when none.
    // While no screen is current: false, *out untouched. Controls are tested where they
    // were last drawn.
    bool HitTestControls(float x, float y, int32_t screen, CBaseGui** out);
    // One screen (null: the manager's screen at `index`), last control first; dialogs
    // take part only with includeDialogs, and never inside child screens.
    bool HitTestInterface(float x, float y, int32_t index, CBaseGui** out, CInterface* screen, bool includeDialogs);

    void RegisterControl(CBaseGui* control);
    // Files a registered control under its unique id again after the id changed hands
    // (a state switch exchanges them); nothing for an id of -1.
    void UpdateRegistration(CBaseGui* control);
    // A released control also leaves the modal list and the focus.
    void UnregisterControl(int32_t uniqueId);
    // Changes each time a control is registered or released (never back to an earlier
    // value): a control found by name may be kept while the value stays the same.
    uint64_t ControlsGeneration() const { return controlsGeneration; }
    CBaseGui* FindControlByUniqueId(int32_t uniqueId);

    // The dialog becomes the top (a popup stays off the list; one already on it is not
    // added again), the focused control, visible and enabled.
    void PushModal(CXDialog* dialog);
    void RemoveModal(CXDialog* dialog);
    // Hides, disables and removes every modal dialog but `keep` (all of them with null).
    void CloseModalsExcept(CXDialog* keep);
    CXDialog* GetTopModalDialog();
    void SetFocusedControl(CBaseGui* control) { focusedControl = control; }
    // A text field is being edited and holds the keyboard focus.
    bool TextFieldFocused() const;

    // The current screen's update, then the input pass of the top modal dialog or, with
    // none open, of the screen.
    void Update(float dt);
    void OnCharTyped(int32_t character);
    void OnKeyPressed(int32_t key);
    void Render();
    void RenderDialogs(bool overScene);
    void StopControlSounds();

    // Layout loading. Failures leave the screen slot as it was and report false. Child
    // screens read with a layout replace those of the layout it is loaded over.
    bool LoadInterfaceFile(int32_t index, const char* path);
    // False, with a log line, for a file already being read (a layout that includes
    // itself, or a cycle) and beyond GUI_MAX_LAYOUT_DEPTH files.
    bool LoadChildInterface(CBaseGui* control, const char* path, CInterface* screen);
    bool LoadStates(const TiXmlElement* states, CInterface* screen, CResourceManager* resources);
    bool LoadControls(const TiXmlElement* ctrls, CInterface* screen, std::vector<CBaseGui*>& out,
                      CResourceManager* resources, const std::vector<CBaseGui*>* inherited);
    CBaseGui* CreateControl(const TiXmlElement* ctrl, CInterface* screen, CResourceManager* resources,
                            const std::vector<CBaseGui*>* inherited, CBaseGui** clonedFrom);
    // False when the tag is no common property.
    bool ReadControlProperty(const TiXmlElement* element, CBaseGui* control, CInterface* screen);
    bool ReadSkins(const TiXmlElement* skins, CBaseGui* control);
    bool ApplyControlOverrides(const std::string& path);
    bool ApplyControlOverride(const TiXmlElement* ctrl, CBaseGui* parent);

    CBaseGui* CreateControlByType(const char* typeName);
    CBaseGui* CreateControlByClassName(const char* className);

    int32_t currentScreen = -1;
    CInterface* screens[GUI_SCREEN_COUNT] = {};
    std::map<int32_t, CBaseGui*> registeredControls;
    CBaseGui* focusedControl = nullptr;
    // Names of the buttons clicked during the current Update; the shell empties it first.
    std::set<std::string> clickedButtons;
    int32_t nextUniqueId = 0;
    int32_t nextChildScreenId = 7;
    // The layout files being read, outermost first, in the form that compares them.
    std::vector<std::string> layoutsLoading;

private:
    uint64_t controlsGeneration = 0;
};

// The open modal dialogs, oldest first; the last one is the top. Not owning.
extern std::list<CXDialog*> g_ModalDialogs;

extern CGuiManager g_GuiManager;

// The developer keys act: the cheat mode is on and no text field takes the keys typed.
bool CheatKeysOn();
