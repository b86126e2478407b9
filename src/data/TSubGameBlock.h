// TSubGameBlock: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TSubGameBlock
{
    std::string unique_name; // unique name
    std::string back_spt; // window back sprite
    std::string back_spt_mask; // its mask
    std::string back_over_spt; // back sprite under the mouse
    std::string back_over_mg_special_spt; // special mini-game back sprite under the mouse
    std::string spt_back_minigame; // mini-game back sprite
    std::string blur_back_spt; // blurred back sprite
    std::string button_spt_active; // close button, normal
    std::string button_spt_over; // close button, under the mouse
    std::string button_spt_press; // close button, pressed
    std::string button_spt_disable; // close button, disabled
    std::string button_spt_maska; // close button mask
    std::string button_skip_spt_active; // skip button, normal
    std::string button_skip_spt_over; // skip button, under the mouse
    std::string button_skip_spt_press; // skip button, pressed
    std::string button_skip_spt_disable; // skip button, disabled
    engVector window_pos; // window position
    engVector window_offset; // window offset
    engVector button_delta; // close button offset
    int button_close_layer = -1; // layer of the close button
    engVector button_skip_delta; // skip button offset
    int category_mutex = 0; // exclusion group
    std::string expanding_sprite; // expanding sprite
    float frame_width = 0.0f; // frame width
    float frame_height = 0.0f; // frame height
    engVector delta_expanding_sprite; // offset of the expanding sprite
    int expanding_sprite_layer = -1; // its layer
};

void DeclareXmlMembers(MemberTiXmlBinding<TSubGameBlock>& binding);
