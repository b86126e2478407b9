/*
 * Plays the notepad button's animations in place of the button and brings the button back when
 * they run out. Play picks the current entry and hides the button, Update advances that entry
 * until it stops, and RenderCurrent draws it from the owner's after-render callback. All three
 * share `kind`, where 0 means that nothing plays. Init must run before the button can be hidden or
 * shown, and again after Release, which empties the entries and forgets the button.
 */
#include "flow/TNotebookAnimator.h"

#include "flow/CGameHud.h"
#include "data/CAnimation.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "media/CAnimationManager.h"
#include "platform/SaturateCast.h"
#include "shell/CSoundManager.h"

namespace
{
constexpr int kEntryCount = 7;

void ShowButton(CButton* button, bool checkWhenNotPressed)
{
    if (!button)
        return;
    // Only ever sets the check: with false, or on a button that is no check box, the checked state
    // stays as it was.
    if (auto* box = dynamic_cast<CCheckBox*>(button); box && checkWhenNotPressed)
        box->SetChecked(true);
    button->SetEnabled(true);
    button->SetVisible(true);
}
} // namespace

TNotebookAnimator::TNotebookAnimator() : entries(kEntryCount) {}

TNotebookAnimator::~TNotebookAnimator()
{
    // The button may be gone with its screen by now: only the instances are ours.
    for (TNotebookAnimation& entry : entries)
        g_AnimationManager.Destroy(&entry.instance, false);
}

void TNotebookAnimator::Init(void (*afterRender)(CBaseGui*))
{
    // Release leaves the vector empty; without this, LoadEntry would reject every position after a
    // second Init.
    if (entries.size() < kEntryCount)
        entries.resize(kEntryCount);
    button = dynamic_cast<CButton*>(CGameHud::FindGameGui("NotepadBtn"));
    if (!button)
        return;
    changed = !button->IsPressed();
    button->SetAfterRenderCallback(afterRender);
}

void TNotebookAnimator::LoadEntry(int position, const CAnimation& animation)
{
    if (position < 0 || position >= static_cast<int>(entries.size()))
        return;
    TNotebookAnimation& entry = entries[static_cast<size_t>(position)];
    // The old instance goes before its handle is overwritten, since nothing else here remembers
    // it.
    g_AnimationManager.Destroy(&entry.instance, false);
    entry.name = animation.anim_name;
    entry.x = SaturateCast<int>(animation.anim_pos.x);
    entry.y = SaturateCast<int>(animation.anim_pos.y);
    entry.instance = g_AnimationManager.Create(entry.name.c_str());
    entry.value = animation.anim_rotation;
}

void TNotebookAnimator::HideButton()
{
    if (!button)
        return;
    button->SetEnabled(false);
    button->SetVisible(false);
}

bool TNotebookAnimator::HasAnimation(int position) const
{
    // The range test comes first, so the index is valid even after Release has emptied the
    // entries.
    return position >= 0 && position < static_cast<int>(entries.size()) &&
           entries[static_cast<size_t>(position)].instance != -1;
}

void TNotebookAnimator::Stop(int position)
{
    if (HasAnimation(position))
        g_AnimationManager.Stop(entries[static_cast<size_t>(position)].instance);
}

void TNotebookAnimator::Play(int position)
{
    if (!HasAnimation(position))
        return;
    kind = position;
    const int instance = entries[static_cast<size_t>(position)].instance;
    g_AnimationManager.Restart(instance);
    g_AnimationManager.Play(instance, true, false, false);
    if (button)
    {
        button->SetEnabled(false);
        button->SetVisible(false);
    }
    if (position == 1 || position == 2)
        message = "add_to_notebook";
    else if (position == 3 || position == 4)
        message = "open_notepad";
    else if (position == 5 || position == 6)
        message = "add_to_dossier";
    else
        return;
    messagePending = true;
}

void TNotebookAnimator::Update(float dt)
{
    // Handled before the animation check, so a pending sound still plays if the entry has lost its
    // instance in the meantime.
    if (messagePending)
    {
        if (!message.empty())
            g_SoundManager.Play(message, false);
        messagePending = false;
    }
    if (kind == 0 || !HasAnimation(kind))
    {
        kind = 0;
        return;
    }
    const int instance = entries[static_cast<size_t>(kind)].instance;
    g_AnimationManager.Update(instance, dt);
    if (g_AnimationManager.IsPlaying(instance))
        return;
    switch (kind)
    {
    case 1:
    case 2:
        // The notebook dialog has no sections today.
        changed = true;
        break;
    // Without the dialog or the button `changed` keeps its earlier value, but the button is still
    // brought back below.
    case 3:
        // No notebook dialog waits for this animation today.
        if (CGameHud::FindGameGui("notepad_dialog") && button)
            changed = true;
        break;
    case 4:
        changed = false;
        ShowButton(button, button && !button->IsPressed());
        break;
    case 5:
    case 6:
        changed = true;
        break;
    default:
        break;
    }
    g_AnimationManager.Stop(instance);
    // Must be cleared before SetChanged, which returns early for a set flag while `kind` is not 0
    // and would leave the button hidden.
    kind = 0;
    SetChanged(changed);
}

void TNotebookAnimator::SetChanged(bool flag)
{
    changed = flag;
    // Only a set flag waits for the animation; a cleared one shows the button at once, even while
    // an entry plays.
    if (flag && kind != 0)
        return;
    // With the flag set, a pressed button gets checked and an unpressed one is left alone; with
    // the flag cleared it is the other way round.
    if (button)
        ShowButton(button, button->IsPressed() == flag);
}

void TNotebookAnimator::RenderCurrent()
{
    if (!HasAnimation(kind))
        return;
    const TNotebookAnimation& entry = entries[static_cast<size_t>(kind)];
    g_AnimationManager.Render(entry.instance, static_cast<float>(entry.x), static_cast<float>(entry.y), 0.0f, nullptr,
                              nullptr);
}

void TNotebookAnimator::Release()
{
    for (TNotebookAnimation& entry : entries)
        g_AnimationManager.Destroy(&entry.instance, false);
    entries.clear();
    kind = 0;
    // The callback is taken off while the pointer is still held; afterwards the button could no
    // longer be reached from here.
    if (button)
        button->SetAfterRenderCallback(nullptr);
    button = nullptr;
}
