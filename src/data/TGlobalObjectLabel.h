// TGlobalObjectLabel: one label of the "Global_Objects" list of the game flow: the
// object's name, the name shown, the engine font it is drawn with and its place.
#pragma once

#include <cstdint>
#include <string>

class CEngineFont;

struct TGlobalObjectLabel
{
    std::string name;
    std::wstring displayName;      // "name_render", from UTF-8
    CEngineFont* font = nullptr;   // opened from the "font" file
    float x = 0.0f;                // "pos_x"
    float y = 0.0f;                // "pos_y"
    int32_t reserved = 0;          // nothing sets it

    // A label is kept only with a name, a shown name and a font.
    bool IsComplete() const { return !name.empty() && !displayName.empty() && font != nullptr; }
};
