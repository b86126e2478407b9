// The level map ("map_levels_dialog"), opened over the hidden-object scene: the games of the
// current location as elements laid out on pages (Levels) that arrows switch between, pop-up
// frames that zoom open under the mouse, a popup beside the hovered game with its picture, name
// and open tasks, a particle on the game a hint points at, and two check boxes for the looks of
// games where a hint could help or something extra waits. A click on an open game asks the
// running game for that game. The elements come from the file named by "data_file" (root
// "MapLevels"); a missing or broken file leaves the map empty, and bad parts of it are logged
// and left out. The dialog owns its elements and its resource manager. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CControl;
class CFrameControl;
class CResourceManager;
class CSprite;
class TiXmlDocument;
class TiXmlElement;

class CMapLevels : public CXDialog, public CBlackBlender
{
public:
    using ElementList = std::vector<CControl*>;
    using LevelTable = std::map<int, ElementList>;

    CMapLevels();
    ~CMapLevels() override;
    // A copy has no elements, tasks or resources.
    CMapLevels(const CMapLevels& other);
    CMapLevels& operator=(const CMapLevels&) = delete;

    CBaseGui* CreateCopy() const override { return new CMapLevels(*this); }
    // The dialog, the blender, the map file, the button handlers, the strategy-guide button and
    // the location text box ("textbox_location").
    void Init() override;
    // The current location's Levels, the Level of the running game (or of the hint target set
    // through the parameter "hint_game"), the check boxes, then SelectLevel.
    void OpenDialog() override;
    // Closes with the result; hint and frames gone, the check boxes' states kept in the profile.
    void CloseNow(int result) override;
    void ReleaseResources() override;
    void UpdateInput(float dt) override;
    void Render() override;
    // "level N": the button of game N on the page shown (or in the open frame), its state, the
    // opaque point of its look nearest its middle, and whether the map takes a click there
    // (opened all the way, the button neither locked nor ignored).
    bool ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report) override;

    // Reads the map file through the virtual file system; false for an empty path, a file that
    // cannot be read or parsed, or another root. The old tables go once the file is read.
    bool LoadMapFile(const std::string& path);
    // The same from a text in memory (sourceName for the log lines).
    bool LoadMapText(const char* text, size_t length, const char* sourceName);
    // The element of a "ctrl" element; null (with a log line) for a missing or unknown type.
    CControl* CreateControl(const TiXmlElement* ctrl);
    void ReadChildControls(CFrameControl* frame, const TiXmlElement* ctrl);
    // Frees every element and empties the level tables.
    void ClearLevels();

    // Looks and states of the elements from the profile.
    void RefreshControls(const ElementList& elements);
    // The Level of the hint target with its frames opened, the current Level refreshed, the
    // frame of the running game opened, the open frames refreshed.
    void SelectLevel();
    // Hover, popups and clicks of the current Level, or of the topmost open frame.
    void UpdateControls(float dt);
    // Closes the topmost open frame, or every frame and then the dialog when all is set.
    void CloseFrames(bool all);

    // The task's token under the current location; empty when there is none.
    std::string GetTaskText(int game, int task) const;
    // The text of the first element of that game in the location's Levels; null when none.
    const std::wstring* GetGameText(const std::string& location, int game) const;
    // The game (or its "parallel_game") has been played in the current sub-location: it is
    // among the record's finished games or has a stored state.
    bool IsGameOpen(int game) const;
    // Sets the game a hint points at (-1 none).
    void SetHintTarget(int game) { hintTarget = game; }

    // The popup's frame: its centre, the height of its task lines and the three sprites'
    // places and scales at popup scale s (0..1), in design coordinates.
    struct TPopupGeometry
    {
        float anchorX = 0.0f, anchorY = 0.0f; // P
        float dx = 0.0f, dy = 0.0f;
        float centerX = 0.0f, centerY = 0.0f; // C
        float height = 0.0f;                  // H
        float topX = 0.0f, topY = 0.0f;
        float middleX = 0.0f, middleY = 0.0f, middleScaleY = 0.0f;
        float bottomX = 0.0f, bottomY = 0.0f;
        float miniX = 0.0f, miniY = 0.0f;
    };
    // False (no popup) when a sprite size is missing or the middle sprite has no height.
    static bool ComputePopupGeometry(float anchorX, float anchorY, float height, float topWidth, float topHeight,
                                     float middleHeight, float screenWidth, float scale, float miniX, float miniY,
                                     TPopupGeometry* out);

    CResourceManager* resources = nullptr; // owned
    CBaseGui* strategyGuideButton = nullptr;
    std::map<std::string, LevelTable> levels; // owns the elements
    LevelTable* currentLevels = nullptr;
    int currentLevel = 0;
    CControl* hovered = nullptr;
    CControl* previousHovered = nullptr;
    std::vector<CFrameControl*> openFrames;
    float popupScale = 1.0f;
    std::map<int, std::vector<CSprite*>> frameSprites; // style -> top, center, bottom
    float frameX = 0.0f;
    float frameY = 0.0f;
    std::map<std::string, std::map<std::pair<int, int>, std::string>> tasks;
    std::string pressSound;
    std::string showFrameSound;
    int hintTarget = -1;
    bool frameFromRunningGame = false;
    std::string hintParticle;
    int hintEmitter = -1;
    int runningGame = -1;
    CBaseGui* locationTextBox = nullptr;
    // Managers replaced by a later "resources" element of the same file: the sprites taken
    // from them stay valid until the tables are cleared.
    std::vector<CResourceManager*> retiredResources;

private:
    bool LoadMapDocument(const TiXmlDocument& document, const char* sourceName);
    static void FreeTable(LevelTable& table);
    // The game the map shows as running: for a sub-game the sub-location's current game.
    int RunningGameForMap() const;
    // The task lines of the hovered game's popup and their measured heights.
    std::vector<std::pair<std::wstring, float>> taskLines;
    // How deep frames nest while the file is read; deeper children are left out.
    int readDepth = 0;
    void PlayPressSound() const;
    void RefreshCheckBoxes();
    void OnGameClicked(CControl* element);
    void RenderPopup(int alpha);
    ElementList* CurrentElements();
    bool HasLevel(int index) const;
    void ReadFrames(const TiXmlElement* frame);
    void ReadTasks(const TiXmlElement* tasksElement);
    std::string source;
};
