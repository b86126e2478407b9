// One object of the collection-info dialog's file: the dialog's button that stands for it, the
// information popup a click on that button opens, and the idle movie the button plays now and
// then once the player holds the object.
#pragma once

#include <string>

class CBaseGui;

struct TCollectionInfoObject
{
    std::string name;
    std::string parentButtonName;
    CBaseGui* parentButton = nullptr; // the dialog's child; null when absent
    CBaseGui* popup = nullptr;        // this dialog's child or a control of the current screen
    CBaseGui* textControl = nullptr;
    std::string textToken;
    CBaseGui* textControl2 = nullptr;
    std::string textToken2;
    CBaseGui* imageControl = nullptr;
    std::string imageName;
    std::string tooltip; // "popup|text id", shown over a button not yet active
    std::string idleMovie;
    float startDelayMin = 0.0f; // seconds
    float startDelayMax = 0.0f;
    float delayLeft = 0.0f;
    bool played = false;
};
