// One dossier or mechanism card of the notebook; unlocked by the resource of its name.
#pragma once

#include <string>

class CSprite;

struct TNotebookCard
{
    std::string name;
    CSprite* blockedPicture = nullptr; // owned by the cards' resource group
    CSprite* activePicture = nullptr;
    bool active = false; // from the profile, never from the file
    std::string title;
    std::string text;
    bool blockPage = false; // a placeholder shown only while at most one card is active
};
