// One page of the notebook's pages file: picture, positioned text, title and text tokens.
#pragma once

#include "data/StaticText.h"

#include <string>

class CSprite;

struct TNotebookPage
{
    CSprite* picture = nullptr; // owned by the pages' resource group
    StaticText staticText;
    std::string title;
    std::string text;
};
