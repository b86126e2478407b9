// One collection of the collection dialog's file: its pictures open and closed, whether the
// player has found it, and the text boxes shown on its page once found.
#pragma once

#include <string>
#include <vector>

class CBaseGui;
class CResourceManager;
class CSprite;

struct TCollectionTextBox
{
    CBaseGui* control = nullptr; // the dialog's child that shows it; null when absent
    bool open = false;           // read, not used
    std::string text;            // localisation token
    std::string font;
    std::string style;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float angle = 0.0f; // radians
};

struct TCollection
{
    CResourceManager* resources = nullptr; // the group it was read with; not owned
    std::string name;
    CSprite* openSprite = nullptr;
    CSprite* closedSprite = nullptr;
    bool found = false; // once set, stays set for the life of the record
    std::vector<TCollectionTextBox> textBoxes;
};
