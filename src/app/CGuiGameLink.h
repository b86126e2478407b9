// The program's link from the GUI to the game above it, and the commands of the action
// lists that reach the movies. It finds the game's controls on the play screen and keeps,
// per profile name, the record of the controls named in "save_gui_objects"; messages to
// world objects and to "ENGINE" are dropped and the game-type rule never applies.
// Installed by the game entry.
#pragma once

#include "data/CPropertyGuiControl.h"
#include "gui/IGuiGameLink.h"

#include <map>
#include <string>

class CGuiGameLink final : public IGuiGameLink
{
public:
    CBaseGui* FindGameGui(const std::string& name) override;
    CPropertyGuiControl* GuiControlRecord(const std::string& controlName) override;
    bool HasCurrentProfile() override;
    bool IsWideScreen() override;
    // The sprite of that name in the current scene's resource group.
    CSprite* FindLocationSprite(const std::string& spriteName) override;

    // Iterating items: the current profile's resources and the cursor table's drag sprite.
    int ResourceCount(const std::string& name) override;
    void SetDragSprite(CSprite* sprite, const engVector& offset) override;
    void HideCursor() override;

    // Buttons: the cursor table's cursor of that name becomes current (unknown: nothing).
    void SetCurrentCursorByName(const std::string& cursorName) override;

    // Text boxes: the debug overlay's control information for texts, and its font.
    uint64_t TextBoxDebugFlags() override;
    CBitmapFont* DebugFont() override;

    // Installs this link and the action services; Uninstall puts the empty ones back.
    static void Install();
    static void Uninstall();

    std::map<std::wstring, std::map<std::string, CPropertyGuiControl>> records;
};
