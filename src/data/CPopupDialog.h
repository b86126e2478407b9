// CPopupDialog: one template of the popup file: a framed text box cut from nine parts of
// one sprite's texture and stretched around its text. The XML members are declared once for
// the binding (DeclareXmlMembers); reading keeps these defaults for members that the element
// does not give. The run-time members are filled by BindSprite and each drawing.
#pragma once

#include "data/CAdditionalSprite.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"
#include "engine/Engine.h"

#include <string>
#include <vector>

class CBitmapFont;
class CEngineFont;

struct CPopupDialog
{
    CPopupDialog();

    // Takes the font by name (the font registry first, then the main resources) and cuts
    // the nine frame quads from the texture; without a texture, or one of size 0, the quads
    // stay untextured and keep their coordinates.
    void BindSprite(TEngineTexture* frameTexture);
    // Draws the popup for anchor `p` and text `t` (nothing for an empty text); `step` is
    // the frame step (timer 0) by which a new popup grows.
    void Render(const engVector& p, const std::wstring& t, float step);
    // Places the box for a text of that size around the anchor, inside the design screen
    // of `screenWidth` x `screenHeight`.
    void Layout(float textWidth, float textHeight, float screenWidth, float screenHeight);

    std::string name; // name of the template
    std::string sprite; // background sprite
    std::string font; // font
    engRect rect_top_left; // top-left part of the frame: x, y, width, height in the texture
    engRect rect_bottom_right; // bottom-right part of the frame: x, y, width, height
    engVector delta_text; // offset of the text
    float offset = 0.0f; // offset of the popup
    std::vector<CAdditionalSprite> additional_sprites; // extra sprites

    // Run time (not in XML). The texture and fonts belong to their owners.
    TEngineTexture* texture = nullptr;
    TEngineQuad quads[9];
    engVector corner;
    std::wstring currentText;
    CBitmapFont* registryFont = nullptr;
    CEngineFont* resourceFont = nullptr;
    float fade = 1.0f;
    engVector textPos;
    engRect textRect;
    engVector anchor;
};

inline const char* XmlItemTag(const CPopupDialog*) { return "PopupDialog"; }
void DeclareXmlMembers(MemberTiXmlBinding<CPopupDialog>& binding);
