// One element of an extras group: its id, whether the profile has opened it, the notice
// it shows when it opens, its pictures, text boxes and controls, and the free parameters
// of its file entry. Copies share the text boxes, which the extras manager owns.
#pragma once

#include "extras/TExtraSprite.h"

#include <map>
#include <string>
#include <vector>

class CTextBox;

struct TExtraElement
{
    int id = -1;
    bool opened = false;        // attribute "enabled"
    bool notify = false;        // attribute "enable_dialog", exactly 1
    int open_in_scene = 3;      // scene type of the notice (1 main menu, 3 hidden-object play)
    std::string image_spt_name; // the notice's picture
    std::string spt_name;
    std::string spt_name_disabled;
    std::string save_filename;  // file name of a saved copy; checked before it is used
    std::vector<TExtraSprite> sprites;
    std::vector<CTextBox*> text_boxes; // not owned
    std::vector<std::string> gui_ctrl;
    std::map<std::string, std::string> params; // every other attribute of the entry

    // The parameter's text; null when absent. Valid while the element lives unchanged.
    const std::string* GetParam(const std::string& name) const;
};
