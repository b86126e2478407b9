// CCoincidenceObjects: a hidden-object scene (game type 3) whose find list counts down
// (list variant 3) and that shows its place description in the HUD's "place_desc".
// Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

class CBaseGui;

class CCoincidenceObjects : public CFindObject
{
public:
    CCoincidenceObjects();
    ~CCoincidenceObjects() override = default;

    // The scene game's Init, then the place description; false when the scene game's Init
    // failed (no HUD).
    bool Init() override;
    void AddListLine(THidingObjectDesc* desc, CBaseListBox* box, int count) override;

    CBaseGui* GetPlaceDescControl() const { return m_PlaceDescControl; }

private:
    CBaseGui* m_PlaceDescControl = nullptr; // the HUD's
};
