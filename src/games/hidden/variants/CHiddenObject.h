// CHiddenObject: the staged hidden-object game (game type 2000). Its objects to find come in
// stages, each a "|"-separated list of object names in a parameter ("finds", then "finds2",
// "finds3", ... up to "finds_stage_count"). A stage shows its names as pictures in an image box
// ("imagebox") or, with "<stage>_type:object_list", as the toolbar's find list. An object counts
// as found in its last state or when it left the scene; when a stage is done the next one loads,
// and one second of game time after the last stage the game is won and finished. Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

#include <cstdint>
#include <string>
#include <vector>

class CBaseGui;
class CImageBox;

class CHiddenObject : public CFindObject
{
public:
    enum : int
    {
        ModeImages = 0,
        ModeFindList = 1,
        PhasePlaying = 0,
        PhaseDone = 10,
    };

    CHiddenObject() = default;
    // Hides, disables and empties the image box and gives it back its own settings; restores
    // the list layout; shows the toolbar's lock button again.
    ~CHiddenObject() override;

    bool Init() override;
    // Nothing while a modal dialog is open; the scene game's step, then (1, 13) and (1, 14) for
    // each picture unit that left the box during it.
    int Update(float dt) override;
    // The stage machine; nothing while a modal dialog is open.
    void UpdateAlways(float dt) override;
    // Items of the stages before the current one, plus the current stage's found items.
    int GetDoneCount() override;
    void RemoveFromInventory(const std::string& name) override;
    // Items of every stage; "name#k" counts k in the later stages.
    int GetListSize() override;
    bool ShowsFindList() override { return false; }
    // Only the stage machine completes this game.
    void OnCompleted() override;
    // Every pending object of every remaining stage is played to its last state.
    bool ForceComplete() override;
    bool AreAllStagesDone() const override { return m_Phase == PhaseDone; }

    // Loads the stage held in that parameter; a stage with no names is done at once.
    void LoadStage(const char* parameter);
    // Loads the stage after the current one; false when none is left.
    bool NextStage();
    // The first pending name whose object is not in its last state, then the first of the
    // stages not yet loaded; empty when none.
    std::string GetNextObjectName();
    // (1, 11) of this game: the stage machine reached its end.
    void OnGameCompleted();

    int GetPhase() const { return m_Phase; }
    int GetStagesLoaded() const { return m_StagesLoaded; }
    int GetListMode() const { return m_ListMode; }
    const std::vector<std::string>& GetPendingNames() const { return m_PendingNames; }
    CImageBox* GetImageBox() const { return m_ImageBox; }

private:
    // The parameter name of a stage by its 1-based number ("finds", "finds2", ...).
    static std::string StageParameter(int stage);
    // The control of that name on the play screen, else inside the toolbar panel.
    static CBaseGui* FindHudControl(const std::string& name);
    // Object names of a stage text: "|"-separated, "#count" dropped, blanks skipped.
    static std::vector<std::string> StageNames(const std::string& text);
    // Items of a stage text; with counts, "name#k" counts k.
    static int StageItemCount(const std::string& text, bool withCounts);
    void SendToToolbar(int code);
    bool IsInLastState(const CWorldObject* object) const;
    CWorldObject* FindStageObject(const std::string& name);
    void WalkPendingNames();

    int m_ListMode = ModeImages;
    int m_Phase = PhasePlaying;
    int m_StagesLoaded = 0;
    // Game time since the last stage ended (seconds).
    float m_DoneTime = 0.0f;
    std::vector<std::string> m_PendingNames;
    std::string m_StageName;
    CImageBox* m_ImageBox = nullptr; // the screen's
    bool m_ImageBoxSaved = false;
    float m_SavedItemSpacing = 0.0f;
    float m_SavedItemSpeed = 1.0f;
    int32_t m_SavedMaxItems = 1;
    bool m_CompletionSent = false;
    bool m_Subscribed = false;
};

// The toolbar's "LockBtn", "desc_panel" and the "place_desc" text inside "desc_panel" ("toolbar_panel"
// of screen 2, else inside "right_menu"); null when anything on the way is missing.
CBaseGui* FindToolbarLockButton();
CBaseGui* FindDescriptionPanel();
CBaseGui* FindPlaceDescription();
