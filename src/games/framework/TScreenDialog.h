// TScreenDialog: a dialog of the play screen (GUI screen 2) that a game opens by name, such as
// "WrongDialog" after a wrong move or a game's loss dialog, and whose close with a result
// (event 8: OK, yes) runs the game's handler, or every close of it (event 10, after the close
// with a result or without one: a win dialog that ends the game however it is closed) where the
// game asks. The game holds it by value; the dialog control itself is looked up by name at every
// use, so a screen loaded again is found again. The subscription ends with the object, at once:
// a dialog closed after the game is gone calls nothing. Neither copied nor moved (the
// subscription names this object). Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CBaseGui;

class TScreenDialog
{
public:
    // Which closes run the handler.
    enum class EHeard
    {
        CloseWithResult, // OK, yes (event 8)
        AnyClose,        // with a result or without one (event 10, once per close)
    };

    TScreenDialog() = default;
    ~TScreenDialog();
    TScreenDialog(const TScreenDialog&) = delete;
    TScreenDialog& operator=(const TScreenDialog&) = delete;

    // Names the dialog; with a handler, its close with a result (or, `heard` AnyClose, its every
    // close) runs it from now on (a dialog named earlier is no longer heard). True when the
    // screen holds a control of that name; false leaves nothing heard (the name is kept, for
    // Open and IsShown to look again).
    bool Bind(const std::string& name, std::function<void()> onClosed = {}, EHeard heard = EHeard::CloseWithResult);
    // Stops hearing the dialog.
    void Unbind();
    // Opens the dialog with its effects (it is modal while open); false when the screen holds
    // no dialog of the name, and nothing opens.
    bool Open();
    // Closes the dialog without a result (a close heard as any close runs the handler: Unbind
    // first where it must not), when it is shown and not closing already.
    void Close();
    // The screen holds a control of the name and it is visible (open, or still closing).
    bool IsShown() const;
    // The control of the name on the play screen; null when none (or no name).
    CBaseGui* Find() const;
    const std::string& Name() const { return m_Name; }

private:
    static void OnClosed(uintptr_t source, void* listener);

    std::string m_Name;
    uintptr_t m_Heard = 0;
    std::function<void()> m_OnClosed;
};
