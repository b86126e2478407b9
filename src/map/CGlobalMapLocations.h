// CGlobalMapLocations: the map panel of replays ("global_map_dialog_locations" on screen 2),
// shown while saving is disabled. It shows the one map of all locations (the location
// list's map description) in place of the player's room, opens every location up to the one
// the profile has reached, and keeps the open place held last under the button so that the
// game flow can enter it. Drawing, fades, presses and transitions are the base panel's.
#pragma once

#include "map/CGlobalMapHidingDialog.h"

#include <string>

struct TGlobalMapDesc;

class CGlobalMapLocations : public CGlobalMapHidingDialog
{
public:
    CGlobalMapLocations() = default;
    CBaseGui* CreateCopy() const override { return new CGlobalMapLocations(*this); }

    void Init() override;
    void UpdateInput(float dt) override;
    void Render() override;

    // Shows `room` with the places of the reached locations open (see the source for the
    // walk along the location list); nothing without resources.
    void LoadLocationsMap(const TGlobalMapDesc& room, CResourceManager* resources);

    // The replay target while a replay runs (replay modes 3 and 4), else the selection.
    int GetSelectedSubLocation() const;
    int GetSelectedGame() const;
    std::string GetSelectedName() const;

protected:
    // Closes with false; the game flow enters the selection.
    void OnOrdinaryPlacePressed(const TGlobalMapSub& place) override;

private:
    std::string m_SelectedName;
    int m_SelectedSubLocation = -1;
    int m_SelectedGame = -1;
};
