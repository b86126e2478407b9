// The viewer of the mini-game replays: the replay extras by id with their text boxes, and a
// play button that replays the shown mini-game without saving. Coming back from a replay
// shows the mini-game last replayed. Game thread only.
#pragma once

#include "extras/screen/CExtraViewerCtrl.h"

class CExtraMinigamesCtrl : public CExtraViewerCtrl
{
public:
    CExtraMinigamesCtrl();
    CBaseGui* CreateCopy() const override { return new CExtraMinigamesCtrl(*this); }
    // The viewer's filling, then the element last replayed; the arrows by the current id.
    void FillContent(int value) override;
    void Render() override;
    // Replays the current element (main menu only).
    void PlayReplay();

protected:
    void OnAction() override { PlayReplay(); }
};
