// TAchievementEntry: one achievement of the presentation table, in file order: its name, the
// sprites, texts, place and fonts that the popup and the dialogs show, and how often it has
// been awarded. The sprites belong to the table's resource manager.
#pragma once

#include "engine/engVector.h"

#include <string>

class CSprite;

struct TAchievementEntry
{
    std::string name;
    std::string spriteName;
    std::string spriteDarkName;
    std::string spriteNotReceivedName;
    std::string spriteIconName;
    std::string spriteIconNotReceivedName;
    std::string spriteMaskName;
    int group = -1; // -1: none
    int degree = 0;
    engVector position;
    engVector positionOffset;
    engVector iconOffset;
    // Localised when read.
    std::wstring desc;
    std::wstring descName;
    // A format of the award count with at most one integer conversion (IsCountFormat).
    std::wstring textParts;
    int deltaH = 0;
    std::string hideCtrl;
    int showInSceneType = 0; // 0: any scene
    std::string descNameLockedFont;
    std::string descNameLockedFontColor;
    std::string descNameUnlockedFont;
    std::string descNameUnlockedFontColor;
    std::string descLockedFont;
    std::string descLockedFontColor;
    std::string descUnlockedFont;
    std::string descUnlockedFontColor;
    int count = 0;

    // Resolved by CAchievementTable::ResolveSprites; null when unnamed or undeclared.
    CSprite* sprite = nullptr;
    CSprite* spriteDark = nullptr;
    CSprite* spriteNotReceived = nullptr;
    CSprite* spriteIcon = nullptr;
    CSprite* spriteIconNotReceived = nullptr;
    CSprite* spriteMask = nullptr;
};
