// CObjectActionGame (game type 18): a scene of world objects that are acted upon rather than
// collected. It is done when every object of its fields stands in its last state and the
// scene's find list is finished; then it asks itself to open its mini-game (OpenMiniGame,
// empty here; the field mini-game gives it a meaning). Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

class CObjectActionGame : public CFindObject
{
public:
    CObjectActionGame() = default;
    ~CObjectActionGame() override = default;

    bool Init() override;
    // Nothing at all while a modal dialog is open; otherwise the scene plays and the field's
    // done flag is worked out again.
    int Update(float dt) override;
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
};
