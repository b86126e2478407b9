// One page of the strategy guide: its heading, its lines (the contents page's lines are links to
// chapter headings) and up to five pictures, each shown on the picture button of its position.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CSprite;

struct TGuideLine
{
    std::wstring text; // localised
    bool is_link = false;
};

struct TGuideImage
{
    std::string src;            // sprite name in the guide's own resources
    CSprite* sprite = nullptr;  // the resources'; fetched on first display
    bool looked_up = false;     // the fetch was tried (an undeclared name is logged once)
    int position = 0;           // picture slot 0 to 4; others show nowhere
};

struct TGuidePage
{
    std::wstring title; // localised heading of the contents or of the page's chapter
    std::vector<std::unique_ptr<TGuideLine>> lines;
    std::vector<std::unique_ptr<TGuideImage>> images;
};
