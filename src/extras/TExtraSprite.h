// One "sprite" entry of an extras element: the names of its opened and closed looks and
// where it is drawn, relative to the dialog. The handles belong to the screen that draws
// it: empty after reading, filled on first draw and cleared when the screen releases.
#pragma once

#include <string>

class CSprite;

struct TExtraSprite
{
    std::string spt_name;
    std::string spt_name_disabled;
    CSprite* sprite = nullptr;          // resolved spt_name
    CSprite* sprite_disabled = nullptr; // resolved spt_name_disabled
    float x = 0.0f;                     // whole numbers in the file
    float y = 0.0f;
};
