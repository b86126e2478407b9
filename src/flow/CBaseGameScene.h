// The level-mode scene (scene type 2): GUI screen 0 with the level map, driven by the
// level-mode controller, under a brown shade that rises while the controller's state is 1.
// "ButtonMenu" goes back to the main menu, "ButtonSettings" opens "setting_dialog". Its levels
// come from the level list, which the scene reads from "Data/Scripts/Game/Levels.xml" when it
// is empty. A level that names its game ("Game" in the level file) plays it over the level's
// scene: the game is made anew with each start of the level, runs while the controller plays
// (state 0) and no modal dialog is open, and its win counts the level as solved. In cheat mode
// the key W makes the current level count as solved.
#pragma once

#include "map/levelmode/CLevelModeController.h"
#include "scenes/CBaseScene.h"

#include <memory>

class CBaseGame;
class CSprite;
struct TLevelDesc;

class CBaseGameScene : public CBaseScene
{
public:
    CBaseGameScene();
    ~CBaseGameScene() override;

    bool Create(const char* resPath) override;
    // Nothing while a modal dialog is open; else "edit_mode" follows the packs and the
    // controller steps.
    void Update(float dt) override;
    void RenderBack() override;
    void Release() override;
    IRunningGame* GetPlayedGame() const override;

    CLevelModeController m_LevelController;
    CSprite* m_ShadeSprite = nullptr; // "spt_brown" of the global group
    float m_ShadeAlpha = 0.0f;        // 0..255
    float m_ShadeTarget = 76.8f;
    CSprite* m_Background = nullptr;  // the picture Create gave the background

    // The game of the current level; null when the level plays none.
    CBaseGame* GetLevelGame() const { return m_LevelGame.get(); }
    // The game the level names, made, started and initialised as the game flow does it; null
    // (a log line) for a mini-game level that names none, a game file that cannot be read, a
    // type the factory does not know, a hidden-object game (its find list and inventory belong
    // to the hidden-object interface), or a game that is won before it is played (it has
    // nothing to play: an empty grid or word list). A game won on a frame before the mouse
    // was ever pressed on it is dropped the same way.
    static std::unique_ptr<CBaseGame> MakeLevelGame(TLevelDesc* level);

private:
    // Makes the current level's game anew when the controller has started a level since.
    void FollowLevelGame();
    // Every frame; steps the game and hands its win to the controller.
    void UpdateLevelGame(float dt);
    void DropLevelGame();

    std::unique_ptr<CBaseGame> m_LevelGame;
    int m_GameLevelStart = -1; // the controller's level start the game was made for
    bool m_LevelGamePressed = false; // the mouse was pressed since the game started
    bool m_LevelGameWinGiven = false; // the game's win has solved its level
};
