// The background control: a picture whose mouse tests use its sprite's pixels. A release
// of the left button on its mask fires its "Click" actions; its tool tip shows while the
// mouse is over the mask. A selectable background draws its selection sprite while hovered
// and while it is the selected background (the last selectable one clicked).
#pragma once

#include "gui/CBaseGui.h"

class CSprite;

class CBackGround : public CBaseGui
{
public:
    CBackGround() = default;
    CBackGround(const CBackGround&) = default;
    CBackGround& operator=(const CBackGround&) = default;
    ~CBackGround() override;

    void Render() override;
    bool ApplyStateFrom(CAnimObject* stateTemplate, int state) override;
    void UpdateInput(float dt) override;
    // The base's Init, then "selected" and "select_spt".
    void Init() override;
    CBaseGui* CreateCopy() const override { return new CBackGround(*this); }
    void CloneControl(const std::string& newName, CBaseGui*& out) override;
    // The mask test at the mouse.
    bool IsMouseOverRect() override;
    // The track's mask, else the object's mask, else the drawn frame, at a design point.
    virtual bool HitTestMask(float x, float y, bool flag, bool absolute);
    // The drawn frame at a design point.
    virtual bool HitTestSprite(float x, float y);

    bool selectable = false;
    CSprite* selectionSprite = nullptr; // the main resources'
};

// The last selectable background clicked; null at start, never cleared by a click
// elsewhere. A destroyed background is forgotten.
extern CBackGround* g_SelectedBackGround;
