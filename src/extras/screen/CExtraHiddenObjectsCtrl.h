// The viewer of the hidden-object scene replays: the replay extras by id with their text
// boxes, and a play button that replays the shown scene without saving. Coming back from a
// replay shows the scene last replayed. Game thread only.
#pragma once

#include "extras/screen/CExtraViewerCtrl.h"

class CExtraHiddenObjectsCtrl : public CExtraViewerCtrl
{
public:
    CExtraHiddenObjectsCtrl();
    CBaseGui* CreateCopy() const override { return new CExtraHiddenObjectsCtrl(*this); }
    // The viewer's filling, then the element last replayed; the arrows by the current id.
    void FillContent(int value) override;
    void Render() override;
    // Replays the current element (main menu only).
    void PlayReplay();

protected:
    void OnAction() override { PlayReplay(); }
};
