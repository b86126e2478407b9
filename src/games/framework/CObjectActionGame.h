// CObjectActionGame (game type 18): a scene of world objects that are acted upon rather than
// collected. It is done when every object of its fields stands in its last state and the
// scene's find list is finished; then it asks itself to open its mini-game (OpenMiniGame,
// empty here; the field mini-game gives it a meaning). Game thread only.
#pragma once

#include "games/framework/TMiniFrame.h"
#include "games/hidden/CFindObject.h"

#include <cstdarg>

class CObjectActionGame : public CFindObject, protected TMiniFrame::IGame
{
public:
    // The action scene's own row.
    CObjectActionGame();
    ~CObjectActionGame() override = default;

    bool Init() override;
    // The kit's frame by the game's row (RunFrame).
    int Update(float dt) override { return RunFrame(dt); }
    // The scene under a field mini-game, on every update of its field: nothing at all while a
    // modal dialog is open; otherwise the scene plays and the field's done flag is worked out
    // again.
    int UpdateScene(float dt);
    // The scene, then this game's objects once more unless the game is being played (stage 1).
    void Render() override;
    // Every object in its last state, and the scene's find list done (or asking for nothing).
    bool IsWon() override;
    bool IsFinished() override { return m_FieldDone; }
    bool IsHiddenObjectGame() const override { return false; }
    // Called on every frame the field is done: overrides must be idempotent.
    void OpenMiniGame() override {}

    // Every object of this game's fields (decorations and objects without a description left
    // out) stands in its last state; true for a field without objects.
    bool AllObjectsInLastState();
    // The scene's find list is finished; a scene that asks for nothing counts as finished.
    bool IsSceneListFinished();

    bool m_FieldDone = false;

    // The game's class for log lines: its row's name ("CObjectActionGame" without a row).
    const char* GameName() const { return m_Frame.Row() ? m_Frame.Row()->name : "CObjectActionGame"; }
    // One log line, "<class> game_n=<n>: " and the text.
    void GameLog(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    void GameLogV(const char* format, va_list args) const __attribute__((format(printf, 2, 0)));

protected:
    // The frame by that row (which outlives the game).
    explicit CObjectActionGame(const TMiniGameRow* row) : m_Frame(row) {}
    // The kit's frame with the game's parts; 0.
    int RunFrame(float dt)
    {
        m_Frame.RunOnEngine<IGame>(*this, dt, GetDesignMousePos());
        return 0;
    }
    // Neither the press down now nor its release is the game's click.
    void IgnoreOpeningClick() { m_Frame.IgnoreOpeningClick(); }
    // The action scene's parts of the frame: no field step; the scene's step on frames past the
    // modal gate. A game on another rule overrides them.
    void FrameField(float) override {}
    void FrameStep(const TMiniInput& input, float dt) override;
    bool FrameSolved() override { return m_FieldDone; }
    TMiniFrame m_Frame;
};
