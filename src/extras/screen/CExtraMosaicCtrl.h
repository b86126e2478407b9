// The mosaic of the extras: each piece is a child control enabled once its element of the
// mosaic group is opened, playing its particle effect the first time it is seen enabled (once
// per profile, kept in the saved game as "<piece>_particle_played"). When the player holds
// enough of a named resource, the control's first action runs (its movie), two named controls
// are hidden and shown, the game is saved, and the dialog holding the mosaic closes when the
// movie has ended. Game thread only.
#pragma once

#include "gui/CBaseGui.h"

class CResourceManager;

class CExtraMosaicCtrl : public CBaseGui
{
public:
    CExtraMosaicCtrl() = default;
    CBaseGui* CreateCopy() const override { return new CExtraMosaicCtrl(*this); }

    void Init() override;
    // The pieces by the opened flags, their first effects, then the completion test. Not
    // passed to the children.
    void FillContent(int value) override;
    // Closes the holding dialog (result 1) once completion started and no movie of the
    // control plays.
    void UpdateInput(float dt) override;

    CResourceManager* resources = nullptr;
    bool completionStarted = false;

private:
    void RunCompletion();
};
