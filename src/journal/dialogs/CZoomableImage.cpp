/*
 * Runs a picture slideshow on one screen control and zooms the current picture between that
 * control and a large version of it. Load resolves the sprites and the control; Update then moves
 * a state from slideshow through zooming in, zoomed and zooming out, and back. The elapsed time
 * doubles as the signal for the cross-fade: once it reaches the switch time, RenderNextImage draws
 * the following picture until Update makes it the current one. The control stays hidden from
 * StartZoom until the zoom out arrives or Reset is called.
 */
#include "journal/dialogs/CZoomableImage.h"

#include "gui/CBaseGui.h"
#include "gui/CInterface.h"
#include "shell/CResourceManager.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "engine/EngineKeys.h"

#include <tinyxml.h>

namespace
{
CSprite* ScreenSprite(CInterface* screen, const std::string& spriteName)
{
    if (!screen || !screen->resources || spriteName.empty())
        return nullptr;
    CSprite* sprite = screen->resources->ObtainSprite(spriteName.c_str());
    if (!sprite)
        EngineLog("[slideshow] the sprite \"%s\" is not declared; the picture is left out", spriteName.c_str());
    return sprite;
}

// A zero size gives a scale of 1 instead of a division by zero.
float Ratio(float part, float whole) { return whole != 0.0f ? part / whole : 1.0f; }

float Coordinate(const TiXmlElement* element, const char* attribute)
{
    const char* value = element->Attribute(attribute);
    return value ? engParseFloat(value).value : 0.0f;
}
} // namespace

CZoomableImage::CZoomableImage(CInterface* childScreen) : screen(childScreen) {}

const TZoomableImageEntry* CZoomableImage::Current() const
{
    return current >= 0 && current < static_cast<int>(images.size()) ? &images[static_cast<size_t>(current)] : nullptr;
}

// Children in any order; others, and elements without text, are ignored.
bool CZoomableImage::Load(const TiXmlElement* element)
{
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        const std::string tag = child->Value();
        const char* text = child->GetText();
        // Handled before the text check below, because GetText returns null for an element whose
        // first child is another element.
        if (tag == "image")
        {
            TZoomableImageEntry entry;
            for (const TiXmlElement* part = child->FirstChildElement(); part; part = part->NextSiblingElement())
            {
                const std::string partTag = part->Value();
                if (partTag == "zoomed_spt_pos")
                    entry.zoomed_spt_pos = engVector(Coordinate(part, "x"), Coordinate(part, "y"));
                else if (partTag == "spt_name" && part->GetText())
                    entry.spt_name = part->GetText();
                else if (partTag == "zoomed_spt_name" && part->GetText())
                    entry.zoomed_spt_name = part->GetText();
            }
            entry.sprite = ScreenSprite(screen, entry.spt_name);
            entry.zoomed_sprite = ScreenSprite(screen, entry.zoomed_spt_name);
            // Kept even with null sprites: on its turn SetImage does nothing, so the control goes
            // on showing the picture before it, and StartZoom refuses.
            images.push_back(entry);
            continue;
        }
        if (!text)
            continue;
        if (tag == "images_switch_time")
            switchTime = engParseInt<int>(text);
        else if (tag == "zoom_speed")
        {
            // A zoom that never arrives would hold the dialog's own controls for good.
            const int speed = engParseInt<int>(text);
            if (speed > 0)
                zoomSpeed = static_cast<float>(speed);
            else
                EngineLog("[slideshow] zoom_speed %d does not move; %g is kept", speed, zoomSpeed);
        }
        else if (tag == "parent_gui_ctrl_name")
        {
            control = screen ? screen->FindControl(text) : nullptr;
            // Read once: the zoom and the cross-fade both start from this stored position, so they
            // do not follow a control that moves later.
            if (control)
                home = control->GetPosition(true);
            else
                EngineLog("[slideshow] no control \"%s\"; the slideshow shows nothing", text);
        }
    }
    // Done after the loop, since the control's element may follow the images and SetImage needs
    // both.
    if (!images.empty())
    {
        current = 0;
        SetImage(images[0].sprite);
    }
    return true;
}

void CZoomableImage::SetImage(CSprite* sprite)
{
    if (!control || !sprite)
        return;
    // The scale is written into the sprite itself before the animation frame is built from it. A
    // control 200 wide and a region 400 wide give a scaleX of 0.5.
    sprite->scaleX = Ratio(static_cast<float>(control->width), sprite->regionW);
    sprite->scaleY = Ratio(static_cast<float>(control->height), sprite->regionH);
    control->ClearAnimations();
    control->AddAnimation(TAnimFrame(*sprite), nullptr);
    control->currentTrack = 0;
    control->currentFrame = 0;
}

bool CZoomableImage::StepZoom(float targetX, float targetY)
{
    // Worked in percent because zoomSpeed is in percent; MoveValueToward answers true while the
    // value is still on its way.
    float percentX = scale.x * 100.0f;
    float percentY = scale.y * 100.0f;
    const bool movingX = MoveValueToward(percentX, targetX * 100.0f, zoomSpeed);
    const bool movingY = MoveValueToward(percentY, targetY * 100.0f, zoomSpeed);
    scale = engVector(percentX / 100.0f, percentY / 100.0f);
    const TZoomableImageEntry* entry = Current();
    float progress = 100.0f;
    if (entry && entry->sprite && zoomedSprite)
    {
        // g is the scale at which the large picture is as wide as the small one, where the zoom
        // starts. The position follows the horizontal scale from g to 1: widths 200 and 800 give g
        // = 0.25, and a scale of 0.625 gives 0.375 * 100 / 0.75 = 50, halfway from home to the
        // target. Equal widths would divide by zero, so progress then stays at 100.
        const float g = Ratio(entry->sprite->regionW, zoomedSprite->regionW);
        if (1.0f - g != 0.0f)
            progress = (scale.x - g) * 100.0f / (1.0f - g);
    }
    const engVector target = entry ? entry->zoomed_spt_pos : home;
    position = engVector(home.x + (target.x - home.x) * progress / 100.0f,
                         home.y + (target.y - home.y) * progress / 100.0f);
    return !movingX && !movingY;
}

void CZoomableImage::Update(float step)
{
    const int count = static_cast<int>(images.size());
    if (count >= 2 && state == kSlideshow)
    {
        // The time stops growing once it reaches the switch time and stays there during the fade.
        // The fade is set to 0 on that same step, so the next picture starts invisible; at 400 per
        // second it needs about 0.64 seconds to reach 255.
        if (elapsed < static_cast<float>(switchTime))
        {
            elapsed += step;
            if (elapsed >= static_cast<float>(switchTime))
                fade = 0.0f;
        }
        else if (!MoveValueToward(fade, 255.0f, kFadeSpeed))
        {
            current = current + 1 < count ? current + 1 : 0;
            elapsed = 0.0f;
            SetImage(images[static_cast<size_t>(current)].sprite);
        }
    }
    if (state == kSlideshow && control && control->manualUpdate)
        control->UpdateInput(step);
    const TZoomableImageEntry* entry = Current();
    if (state == kZoomingIn)
    {
        if (StepZoom(1.0f, 1.0f))
            state = kZoomed;
    }
    else if (state == kZoomed)
    {
        EngineRef engine;
        // The scale has reached 1 in this state, so the region's size is the size on screen.
        // Clicks on the edges count as inside.
        const engVector mouse = GetDesignMousePos();
        if (zoomedSprite && engine && engine->Input_WasKeyPressed(VK_LBUTTON) && mouse.x >= position.x &&
            mouse.y >= position.y && mouse.x <= position.x + zoomedSprite->regionW &&
            mouse.y <= position.y + zoomedSprite->regionH)
            StartZoomOut();
    }
    else if (state == kZoomingOut)
    {
        // The way back ends at the scale StartZoom began with, so the large picture has shrunk to
        // the small one's size when the control reappears.
        const bool both = entry && entry->sprite && zoomedSprite;
        const float targetX = both ? Ratio(entry->sprite->regionW, zoomedSprite->regionW) : 1.0f;
        const float targetY = both ? Ratio(entry->sprite->regionH, zoomedSprite->regionH) : 1.0f;
        if (StepZoom(targetX, targetY))
        {
            state = kSlideshow;
            zoomedSprite = nullptr;
            if (control)
                control->SetVisible(true);
        }
    }
}

void CZoomableImage::StartZoom()
{
    const TZoomableImageEntry* entry = Current();
    if (!control || !entry || !entry->sprite || !entry->zoomed_sprite || state != kSlideshow)
        return;
    state = kZoomingIn;
    zoomedSprite = entry->zoomed_sprite;
    position = home;
    scale = engVector(Ratio(entry->sprite->regionW, zoomedSprite->regionW),
                      Ratio(entry->sprite->regionH, zoomedSprite->regionH));
    control->SetVisible(false);
}

void CZoomableImage::StartZoomOut()
{
    // Also accepted during the zoom in: StepZoom goes on from the scale reached so far, so the
    // picture turns back without a jump.
    if (control && (state == kZoomingIn || state == kZoomed))
    {
        state = kZoomingOut;
        // The picture gets its full time again after the zoom, and a cross-fade the zoom
        // interrupted starts over.
        elapsed = 0.0f;
    }
}

void CZoomableImage::Reset()
{
    // Drops a zoom at once, without the way back. The current picture stays; position and scale
    // can keep old values because StartZoom sets both.
    state = kSlideshow;
    elapsed = 0.0f;
    zoomedSprite = nullptr;
    if (control)
        control->SetVisible(true);
}

void CZoomableImage::Render()
{
    if (zoomedSprite && state != kSlideshow)
        DrawSpriteTinted(zoomedSprite, position.x, position.y, 0.0f, scale.x, scale.y, 0xFFFFFFFFu);
}

void CZoomableImage::RenderNextImage()
{
    const int count = static_cast<int>(images.size());
    if (count < 2 || state != kSlideshow || elapsed < static_cast<float>(switchTime))
        return;
    CSprite* next = images[static_cast<size_t>(current + 1 < count ? current + 1 : 0)].sprite;
    // The fade becomes the top byte of the colour: 128 gives 0x80FFFFFF, about half opaque.
    if (next)
        DrawSpriteTinted(next, home.x, home.y, 0.0f, 1.0f, 1.0f,
                         (static_cast<uint32_t>(static_cast<int>(fade)) << 24) | 0x00FFFFFFu);
}
