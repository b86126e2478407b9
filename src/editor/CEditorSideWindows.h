// CEditorSideWindows: the object dialog's four modal windows drawn with Dear ImGui: the script
// editor, the choice of shown keys, the texts of a dialog file and the objects a state
// advances. Other windows ask for one with an Open call from anywhere in their frame; it opens
// at the top level of the next Draw. Each holds its model while it is open. Game thread only.
#pragma once

#include "editor/CDialogTextEditor.h"
#include "editor/CIterateObjectsDialog.h"
#include "editor/CScriptEditor.h"
#include "editor/CTagsDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TActivateObj;

class CEditorSideWindows
{
public:
    // The script window on a data path; after a save that wrote the file, the movie named
    // `movieToReload` (when not empty) reads its declaration again.
    void OpenScript(const std::string& path, const std::string& movieToReload = std::string());
    // The key choice over the program's tag set.
    void OpenTags();
    // The texts of the dialog file at that path.
    void OpenDialogText(const std::string& path);
    // The iterated objects of a state; the list must live until CloseAll or the window closes.
    void OpenIterate(std::vector<TActivateObj>* list);
    // Forgets every window (their lists and texts go with the object dialog).
    void CloseAll();
    bool AnyOpen() const;

    // The handler that marks the property list stale; it runs at once after an iterated object
    // was added or removed (the list's rows point into the edited list) and when the key choice
    // closes.
    void SetListChanged(std::function<void()> handler) { m_ListChanged = std::move(handler); }
    // The iterated-objects window's buttons (CIterateObjectsDialog::Add and Remove); false
    // without that window or when nothing changed.
    bool AddIterated(const std::string& name, const std::string& number);
    bool RemoveIterated(const std::string& name, const std::string& number);

    // One frame of the windows (at the top level, between NewFrame and Render).
    void Draw();

    // The models of the open windows (null when closed).
    CScriptEditor* Script() { return m_Script.get(); }
    CTagsDialog* Tags() { return m_Tags.get(); }
    CDialogTextEditor* DialogText() { return m_DialogText.get(); }
    CIterateObjectsDialog* Iterate() { return m_Iterate.get(); }

private:
    void DrawScript();
    void DrawTags();
    void DrawDialogText();
    void DrawIterate();
    void ListChanged();

    std::unique_ptr<CScriptEditor> m_Script;
    std::string m_MovieToReload;
    std::unique_ptr<CTagsDialog> m_Tags;
    std::unique_ptr<CDialogTextEditor> m_DialogText;
    std::unique_ptr<CIterateObjectsDialog> m_Iterate;
    std::string m_IterateName;
    std::string m_IterateNumber;
    const char* m_PendingPopup = nullptr; // the popup to open at the next Draw
    std::function<void()> m_ListChanged;
};

// The editor's one set of side windows.
CEditorSideWindows& EditorSideWindows();
