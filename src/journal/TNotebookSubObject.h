// One part of a notebook object, found in a hidden-object scene under its name.
#pragma once

#include <string>

class CSprite;

struct TNotebookSubObject
{
    std::string name;
    CSprite* visiblePicture = nullptr; // owned by the objects' resource group
    CSprite* invisiblePicture = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    bool found = false;
};
