/*
 * Joins a dialog's name, its close handler and one event subscription. Bind sets up all three,
 * while Unbind drops just the subscription. The static OnClosed gets the object back as its
 * listener argument and runs the handler.
 */
#include "games/framework/TScreenDialog.h"

#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"

TScreenDialog::~TScreenDialog()
{
    // At once, not queued: the game that owns the handler goes with this object.
    g_EventDispatcher.RemoveListener(this);
}

bool TScreenDialog::Bind(const std::string& name, std::function<void()> onClosed, EHeard heard)
{
    // The old subscription goes first, while m_Heard still tells that there is one; m_Heard then
    // stays 0 unless a new one is made.
    Unbind();
    m_Name = name;
    m_OnClosed = std::move(onClosed);
    CBaseGui* dialog = Find();
    if (dialog && m_OnClosed)
    {
        m_Heard = reinterpret_cast<uintptr_t>(dialog);
        const int event = heard == EHeard::AnyClose ? GUI_EVENT_CLOSED : GUI_EVENT_CLOSED_WITH_RESULT;
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, event, m_Heard, this, &OnClosed, false);
    }
    return dialog != nullptr;
}

void TScreenDialog::Unbind()
{
    if (m_Heard)
        g_EventDispatcher.RemoveListener(this);
    m_Heard = 0;
}

CBaseGui* TScreenDialog::Find() const
{
    return m_Name.empty() ? nullptr : g_GuiManager.FindControl(GUI_SCREEN_PLAY, m_Name.c_str());
}

bool TScreenDialog::Open()
{
    // A control of this name that is no CXDialog fails here, although Bind answers true for it.
    auto* dialog = dynamic_cast<CXDialog*>(Find());
    if (!dialog)
        return false;
    dialog->OpenDialog();
    return true;
}

void TScreenDialog::Close()
{
    auto* dialog = dynamic_cast<CXDialog*>(Find());
    // A closing dialog can still be visible, so its state is checked too.
    if (dialog && dialog->IsVisible() && dialog->state != CXDialog::kClosing &&
        dialog->state != CXDialog::kPauseBeforeClose)
        dialog->CloseNow(0);
}

bool TScreenDialog::IsShown() const
{
    const CBaseGui* dialog = Find();
    return dialog && dialog->IsVisible();
}

void TScreenDialog::OnClosed(uintptr_t, void* listener)
{
    auto* self = static_cast<TScreenDialog*>(listener);
    if (self && self->m_OnClosed)
        self->m_OnClosed();
}
