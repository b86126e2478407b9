// The highlight animation of the HUD's notepad button ("NotepadBtn"): seven entries (position 0
// is never played; 1..6 come from the game parameter "animation_notebook"), the entry that plays
// now, the button it stands in for and whether the notebook changed since the player last
// looked. While an animation plays the button is hidden and disabled; when it has run out the
// button comes back, checked when the notebook changed. Game thread only.
#pragma once

#include <string>
#include <vector>

class CBaseGui;
class CButton;
struct CAnimation;

struct TNotebookAnimation
{
    std::string name;
    int x = 0;
    int y = 0;
    int instance = -1; // animation instance, -1 none
    float value = 0.0f;
};

class TNotebookAnimator
{
public:
    TNotebookAnimator();
    ~TNotebookAnimator();
    TNotebookAnimator(const TNotebookAnimator&) = delete;
    TNotebookAnimator& operator=(const TNotebookAnimator&) = delete;

    // Takes "NotepadBtn" (through the HUD's GUI lookup), whose after-render callback becomes
    // `afterRender` (the owner's, which calls RenderCurrent).
    void Init(void (*afterRender)(CBaseGui*));
    // Entry `position` (1..6) plays the animation `animation` names at its place; the entry's
    // old instance is destroyed. Nothing for a position outside the entries.
    void LoadEntry(int position, const CAnimation& animation);
    // The notebook changed since the player last looked.
    bool HasChanged() const { return changed; }
    // Hides and disables the button; nothing without one.
    void HideButton();
    // Plays the message sound once; when the running animation has run out, ends it by kind.
    void Update(float dt);
    // Nothing for a position without an animation instance; else plays it once, hides and
    // disables the button and flags the message ("add_to_notebook", "open_notepad",
    // "add_to_dossier") for the next Update.
    void Play(int position);
    // Shows and enables the button again (checked when its pressed state equals the flag),
    // unless the flag is set while an animation plays.
    void SetChanged(bool flag);
    // Draws the animation that plays now at its entry's place.
    void RenderCurrent();
    // Stops the animation of that position; nothing for a position without one.
    void Stop(int position);
    bool HasAnimation(int position) const;
    // Destroys every instance, empties the entries, and takes the draw callback off the button.
    void Release();

private:
    std::vector<TNotebookAnimation> entries;
    int kind = 0; // position of the entry that plays now, 0 none
    CButton* button = nullptr;
    bool changed = true;
    std::string message;
    bool messagePending = false;
};
