// TToolbarHide: the toolbar panel of the play screen kept hidden while a game lives. The panel
// is the control "toolbar_panel" of GUI screen 2, else the child "toolbar_panel" of its
// "right_menu"; it is looked up at every call. A game that hides it holds this by value: once
// hidden, the panel shows again when the game says so (its win) or at the latest when the game
// goes. Without a panel nothing happens. Game thread only.
#pragma once

class CBaseGui;

class TToolbarHide
{
public:
    TToolbarHide() = default;
    ~TToolbarHide();
    TToolbarHide(const TToolbarHide&) = delete;
    TToolbarHide& operator=(const TToolbarHide&) = delete;

    // Hides the panel when it shows (a game may call it every frame, against anything that
    // shows it meanwhile).
    void Hide();
    // Shows the panel, hidden by this or not.
    void Show();
    // Hidden by this and not shown since.
    bool IsHiding() const { return m_Hiding; }

    static CBaseGui* FindPanel();

private:
    bool m_Hiding = false;
};
