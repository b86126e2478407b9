// CDossierDialog ("DossierDialog"): a close-up sheet about a person, one picture per name from
// the dialog's file (root "Dossiers", items "Dossier"), opened when a scene object hands out an
// item of that name. "BTN_DOSSIER" opens the notebook on the card of that name; "BTN_CLOSE" or a
// click outside the sheet sends the sheet shrinking into the HUD's notebook button. While the
// pointer is outside, the "translate_arrow" animation stands in for the cursor.
// CMechanismDialog is the same dialog over another file and notebook section. A missing or
// broken file, or an undeclared sprite, gives a log line and a dialog without those sheets.
// Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <cstddef>
#include <map>
#include <string>

class CResourceManager;
class TiXmlElement;

class CDossierDialog : public CXDialog, public CBlackBlender
{
public:
    CDossierDialog();
    ~CDossierDialog() override;
    // A copy has no sheets, no resources and no arrow.
    CDossierDialog(const CDossierDialog& other);
    CDossierDialog& operator=(const CDossierDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CDossierDialog(*this); }
    void Init() override;
    void OpenDialog() override;
    void UpdateInput(float dt) override;
    void Render() override;
    // Always closes with result 1.
    void CloseNow(int result) override;
    void ReleaseResources() override;

    // Reads the sheets once: nothing for an empty path or when sheets are already loaded.
    // False, with a log line, when the file cannot be read or has another root.
    bool LoadDossiers(const std::string& path);
    // The same from a text in memory (tests and fuzzing); replaces what was loaded.
    bool LoadDossiersFromText(const char* text, size_t length, const char* sourceName);
    // False for the empty name, even when a sheet was stored under it.
    bool HasDossier(const std::string& sheetName) const;
    // Shows the sheet and opens the dialog; a name without a sheet opens nothing.
    void ShowDossier(const std::string& sheetName);
    // "BTN_DOSSIER": the notebook opens on the card of this sheet, and the sheet closes.
    void OpenNotebookPage();
    // "BTN_CLOSE" and a click outside: the sheet shrinks into "NotepadBtn".
    void CloseToNotebook();

    const std::string& CurrentSheet() const { return currentName; }
    size_t SheetCount() const { return sheets.size(); }
    // Null for an unknown name or a sheet whose sprite was not declared.
    CSprite* SheetSprite(const std::string& sheetName) const;
    bool IsPointerOutside() const { return pointerOutside; }

protected:
    // What differs between the dossier and the mechanism dialogs.
    struct TSheetKind
    {
        const char* root;           // root element of the file
        const char* item;           // element of one sheet
        const char* notebookButton; // child that opens the notebook on the sheet's card
        int notebookSection;        // the notebook's section of these cards
        const char* logTag;
    };
    explicit CDossierDialog(const TSheetKind& kind);

private:
    bool ReadSheets(const TiXmlElement* root, const char* sourceName);
    void FreeSheets();
    // The pointer is over the sheet or one of its buttons.
    bool IsPointerOverSheet();
    // Selects this sheet's card in the notebook ("notepad_dialog" of screen 2); null without one.
    class CGlobalHelpDialog* SelectNotebookCard();

    TSheetKind kind;
    CResourceManager* resources = nullptr; // owned
    std::map<std::string, CSprite*> sheets;
    int configuredCloseEffect = 0;
    std::string currentName;
    int arrow = -1;
    bool pointerOutside = false;
    // A left press was seen while the sheet was shown: only its release closes the sheet,
    // not the release of the click that opened it.
    bool pressSeen = false;
    int framesShown = 0;
};
