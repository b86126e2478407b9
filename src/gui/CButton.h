// The push button: five looks (normal, hovered, pressed, held, disabled), a text with a
// font and colour per look, hover and press sounds, and the click event (control event 1)
// when the mouse button is let go over a pressed button. Clicked buttons also enter the
// GUI manager's set of this frame's clicks.
#pragma once

#include "gui/CBaseGui.h"

#include <array>

// Set by any button under the mouse during its input step; the frame callback clears it
// each frame.
extern bool g_ButtonHovered;

class CButton : public CBaseGui
{
public:
    enum Look : int { kNormal = 0, kHover = 1, kPress = 2, kHeld = 3, kDisabled = 4 };

    CButton() = default;
    void Init() override;
    void UpdateInput(float dt) override;
    void Render() override;
    bool ReadElement(const TiXmlElement* element) override;
    CBaseGui* CreateCopy() const override { return new CButton(*this); }

    // The looks that have a text font of their own: "normal", "hover", "disabled".
    enum TextLook : int { kTextNormal = 0, kTextHover = 1, kTextDisabled = 2, kTextLookCount = 3 };
    struct TLookFont
    {
        bool given = false;
        std::string font;
        uint32_t color = 0xFFFFFFFFu;
    };

    std::string textToken;
    // By TextLook; a look without a font of its own draws with the normal one.
    std::array<TLookFont, kTextLookCount> lookFonts;
    uint32_t textAlign = 0;
    bool hovered = false;
    bool pressed = false;

private:
    int CurrentLook() const;
};
