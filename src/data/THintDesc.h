// THintDesc: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/CAnimation.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct THintDesc
{
    std::string back_spt; // background sprite of the window
    engVector back_positions; // position of the window
    engVector check_positions; // position of the check picture
    std::string image_spt; // picture sprite
    engVector image_local_pos; // its position in the window
    std::string text; // text key
    engVector text_local_pos; // position of the text in the window
    float text_width = 0.0f; // width of the text box
    float text_height = 0.0f; // height of the text box
    std::string text_align; // alignment of the text
    std::string font; // font
    bool ok_button = false; // show the OK button
    engVector ok_button_pos; // its position
    bool yes_button = false; // show the Yes button
    engVector yes_button_pos; // its position
    bool no_button = false; // show the No button
    engVector no_button_pos; // its position
    bool skip_button = false; // show the skip button
    engVector skip_button_pos; // its position
    bool show_special_button = false; // show the special button
    engVector show_special_button_pos; // its position
    bool show_skip_hint_step_button = false; // show the button that skips the step
    engVector show_skip_hint_step_button_pos; // its position
    std::string array_spt; // arrow sprite
    engVector array_pos; // arrow position
    float array_rotate = 0.0f; // arrow rotation
    float range_arrow_modulations = 10.0f; // range of the arrow's swinging movement
    float coeff_speed_arrow_modulations = 0.1f; // speed of that movement
    bool upper_gui = false; // draw the window above the interface
    bool global = false; // global switch of the window
    float time_close = 0.0f; // seconds after which the window closes
    int hiding_policy = 0; // how the window hides
    std::vector<std::string> allow_disabled; // controls that stay usable while the window is open
    bool new_camera_pos = false; // move the scene camera for the step
    engVector set_camera_pos; // camera position
    std::vector<CAnimation> animations; // animations of the window (CAnimation,)
};

void DeclareXmlMembers(MemberTiXmlBinding<THintDesc>& binding);
