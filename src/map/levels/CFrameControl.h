// A pop-up frame of the level map: an element (type Frame) that holds child elements and, once
// opened, zooms them out of the mouse point where it opened, from 0.01 to 100 percent at 400
// percent a second. The children belong to the frame. Game thread only.
#pragma once

#include "map/levels/CControl.h"

#include <vector>

class CFrameControl : public CControl
{
public:
    enum OpenState : int
    {
        kOpening = 0,
        kOpen = 1,
        kClosed = 3,
    };

    CFrameControl();
    // Deletes the children.
    ~CFrameControl() override;

    // CControl::Update, then the zoom while opening; open once the scale reaches 100.
    void Update(float dt) override;
    // CControl::Render at scale 1.
    virtual void RenderUnscaled(const engVector& origin, int alpha);
    // Every child at origin + the zoom offset, at scale / 100.
    virtual void RenderChildren(const engVector& origin, int alpha);

    // A closed frame starts opening (with the zoom flag at 0.01 percent about the design mouse
    // position) and answers true; false for a frame that is not closed.
    bool Open();
    // Closed; the children's closed emitters stop making particles (live ones finish).
    void Close();
    // With the zoom flag anchor - (anchor - child offset) * scale / 100; else the child offset.
    engVector GetZoomOffset() const;

    std::vector<CControl*> children; // owned
    int openState = kClosed;
    int zoom = 1;
    float childOffsetX = 0.0f;
    float childOffsetY = 0.0f;
    float scale = 100.0f; // percent
    float anchorX = 0.0f;
    float anchorY = 0.0f;
};
