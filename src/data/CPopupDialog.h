// CPopupDialog: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/CAdditionalSprite.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct CPopupDialog
{
    std::string name; // name of the template
    std::string sprite; // background sprite
    std::string font; // font
    engRect rect_top_left; // top-left part of the frame
    engRect rect_bottom_right; // bottom-right part of the frame
    engVector delta_text; // offset of the text
    float offset = 0.0f; // offset of the popup
    std::vector<CAdditionalSprite> additional_sprites; // extra sprites
};

inline const char* XmlItemTag(const CPopupDialog*) { return "PopupDialog"; }
void DeclareXmlMembers(MemberTiXmlBinding<CPopupDialog>& binding);
