// The popup manager: the templates of "Data/Gui/Dialogs/Popup_Dialog/PopupDialogs.xml" and
// the one hover popup of this frame. Controls and game code ask for a popup every frame
// while the mouse rests on something; the render pass draws it and forgets the request, so
// a popup disappears in the first frame nobody asks. One object for the program, made on
// first use; game thread only.
#pragma once

#include "data/CPopupDialog.h"

#include <string>
#include <vector>

class CPopupDialogManager
{
public:
    // The manager, made and loaded on the first call (and on every call while loading
    // fails); null when the popup file cannot be read, so every caller checks.
    static CPopupDialogManager* Instance();
    // Deletes the manager (shut-down); the next Instance makes a new one.
    static void Release();

    // Reads the popup file (root "PopupDialogs": disk first, then the virtual file system)
    // and binds each template's sprite of the main resources; false when the file cannot
    // be read or has another root (the templates are then unchanged).
    bool Load(const char* path = nullptr);

    // Requests that popup for this frame at the design mouse position, with the localised
    // text of the id (an id not in the table shows itself; an empty id shows nothing).
    void Show(const std::string& popupName, const std::string& textId);
    // The same with the id as a wide text (converted to UTF-8 first).
    void ShowWide(const std::string& popupName, const std::wstring& textId);
    // A control's "tooltip" text: "popup|text id"; without "|" the whole text is the popup
    // name and the text id is empty, which shows nothing.
    void ShowTooltip(const std::string& tooltip);
    // Draws the requested popup (the first template of that name) and clears the request's
    // position and text; with no name requested, every template forgets its text.
    void Render();

    std::vector<CPopupDialog> m_Templates;
    std::string m_RequestedName;
    engVector m_RequestedPos;
    std::wstring m_RequestedText;

private:
    // The last text id looked up and its text, so that a popup asked for every frame is
    // localised once.
    std::string m_LastTextId;
    std::wstring m_LastText;
    bool m_HasLastText = false;
};
