// The common ground of the extras viewer controls (concept art, wallpapers, cut-scenes and the
// two replay controls): a picture child that shows one element of the kind's group stretched
// to its frame, arrows, an optional counter "%d / %d" and the kind's action button, all found
// by the names in the control's layout parameters. A control addresses its elements by
// position or by id; id-stepping controls assume the ids are the positions. Game thread only.
#pragma once

#include "gui/CBaseGui.h"
#include "extras/screen/ExtraPictureFit.h"

class CResourceManager;
class CXDialog;
struct TExtraGroup;

class CExtraViewerCtrl : public CBaseGui
{
public:
    // The settings that tell the five controls apart.
    struct TViewerKind
    {
        int kind = 0;
        bool byId = false;
        const char* actionParam = ""; // layout parameter naming the action button
        bool actionByFirst = true;    // filling enables the action by the element at position 0
    };

    explicit CExtraViewerCtrl(const TViewerKind& settings);

    // The picture, arrows, counter and action button by their parameters; the arrows' and the
    // action button's clicks.
    void Init() override;
    // Shows the first element (the element of id 0 for id-stepping controls), sets the arrows.
    void FillContent(int value) override;

    // The sprite stretched to the picture's frame; the picture cleared when there is none.
    void ShowImage(const std::string& spriteName);
    // Position or id by the control's addressing; outside the group nothing changes.
    void ShowElement(int at);
    void ShowPrevious();
    void ShowNext();

    int Kind() const { return m_Settings.kind; }

    CResourceManager* resources = nullptr;
    CBaseGui* picture = nullptr;
    CBaseGui* left = nullptr;
    CBaseGui* right = nullptr;
    CBaseGui* actionButton = nullptr;
    CBaseGui* counter = nullptr;
    CXDialog* confirmDialog = nullptr;
    // A position, or an id for the id-stepping controls.
    int current = 0;
    // The picture's layout rectangle at its home position.
    TExtraFrame frame;

protected:
    // The action button's click.
    virtual void OnAction() {}
    // The confirmation dialog named by this layout parameter, its true close calling
    // OnConfirmed; nothing for an empty parameter.
    void FindConfirmDialog(const char* param);
    virtual void OnConfirmed() {}
    // The current element's text boxes with the control's alpha, when the group is enabled.
    void RenderTextBoxes();
    TExtraGroup* Group() const;
    // The replay viewers: the filling, then the element last replayed (`lastReplayId`, -1
    // none), the arrows by the current id.
    void FillReplayContent(int value, int lastReplayId);
    // Replays the current element in `mode`; on a start `lastReplayId` takes its id.
    void ReplayCurrent(int mode, bool withParentGame, int& lastReplayId);

private:
    TViewerKind m_Settings;
};
