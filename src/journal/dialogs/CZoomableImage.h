// The slideshow of the rate-the-game dialog: pictures shown in turn on one control of the
// dialog's child screen, each for a few seconds and then cross-faded into the next; a click on
// the control zooms the current picture out of it into its large picture at a set place, and a
// click inside the large picture zooms it back. Sprites belong to the screen's resources.
// Game thread only.
#pragma once

#include "engine/engVector.h"

#include <string>
#include <vector>

class CBaseGui;
class CInterface;
class CSprite;
class TiXmlElement;

struct TZoomableImageEntry
{
    std::string spt_name;
    CSprite* sprite = nullptr;         // shown on the control; null when undeclared
    std::string zoomed_spt_name;
    CSprite* zoomed_sprite = nullptr;  // the large picture; null when undeclared
    engVector zoomed_spt_pos;          // where the large picture ends up
};

class CZoomableImage
{
public:
    static constexpr float kFadeSpeed = 400.0f; // opacity per second of the cross-fade

    enum State : int
    {
        kSlideshow = 0,
        kZoomingIn = 1,
        kZoomed = 2,
        kZoomingOut = 3,
    };

    explicit CZoomableImage(CInterface* screen);

    // One "zoomable_image" element (see the .cpp); the first picture goes on the control. True.
    bool Load(const TiXmlElement* element);
    // The sprite scaled to the control's rectangle as the control's only look; nothing without
    // a control or sprite.
    void SetImage(CSprite* sprite);
    // Once per frame while the dialog has the input: the slideshow (only unzoomed), the
    // control's own step when the screen does not update it, then the zoom.
    void Update(float step);
    // Starts zooming the current picture out of the control; nothing unless unzoomed with both
    // sprites. The dialog checks how long it has been open.
    void StartZoom();
    void StartZoomOut();
    void Reset();
    // The large picture while zooming or zoomed.
    void Render();
    // The next picture fading in at the control's place during the cross-fade.
    void RenderNextImage();

    CInterface* screen = nullptr;
    int switchTime = 1;         // seconds a picture stays
    float zoomSpeed = 100.0f;   // percent of full size per second
    CBaseGui* control = nullptr;
    engVector home;             // the control's absolute position when the file was read
    std::vector<TZoomableImageEntry> images;
    int current = -1;
    float elapsed = 0.0f;
    float fade = 0.0f;
    int state = kSlideshow;
    CSprite* zoomedSprite = nullptr;
    engVector position;
    engVector scale{1.0f, 1.0f};

private:
    // Scale and position one zoom step closer to the targets (in percent); true when both
    // scales have arrived.
    bool StepZoom(float targetX, float targetY);
    const TZoomableImageEntry* Current() const;
};
