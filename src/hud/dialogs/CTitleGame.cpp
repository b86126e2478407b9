/*
 * Joins a dialog and a black fade into one card: setup, update and drawing run the dialog part
 * first and the fade second, so the fade lies over the card. Init looks up the two text controls
 * and empties them, so SetTitle and SetDescription must come after it: before the first Init there
 * is no control to write to, and a later Init wipes the texts. CloseNow discards its argument and
 * passes on 1.
 */
#include "hud/dialogs/CTitleGame.h"

#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"
#include "shell/TextConversion.h"

namespace
{
constexpr int kRenderPriority = 50;

void SetUtf8Text(CBaseGui* control, const std::string& utf8)
{
    if (!control)
        return;
    std::wstring wide;
    Utf8ToWide(utf8, &wide);
    control->SetText(wide);
}
} // namespace

CTitleGame::CTitleGame()
{
    renderPriority = kRenderPriority;
}

void CTitleGame::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    if (CBaseGui* close = FindChild("button_close"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(close), this,
                                    OnCloseClicked, false);
    m_Title = FindChild("title");
    m_Text = FindChild("text");
    if (m_Title)
        m_Title->SetText(std::wstring());
    if (m_Text)
        m_Text->SetText(std::wstring());
}

void CTitleGame::OnCloseClicked(uintptr_t, void* listener)
{
    if (auto* card = static_cast<CTitleGame*>(listener))
        card->CloseNow(1);
}

void CTitleGame::OpenDialog()
{
    CXDialog::OpenDialog();
    if (CBaseGui* back = FindChild("BgBackGround"))
        back->SetAlpha(0);
}

void CTitleGame::CloseNow(int)
{
    CXDialog::CloseNow(1);
}

void CTitleGame::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
}

void CTitleGame::Render()
{
    if (g_ModalDialogs.size() > 1 || !m_Title || !m_Text)
        return;
    if (CBaseGui* back = FindChild("BgBackGround"))
    {
        // The backdrop's own position is relative to the card, so it is shifted for this one draw
        // and then put back. Left shifted, a card at x 100 would push it 100 further with each
        // frame.
        const engVector home = back->pos;
        back->MoveTo(home.x + pos.x, home.y + pos.y);
        back->Render();
        back->MoveTo(home.x, home.y);
    }
    CXDialog::Render();
    CBlackBlender::Render();
}

void CTitleGame::SetTitle(const std::string& utf8)
{
    SetUtf8Text(m_Title, utf8);
}

void CTitleGame::SetDescription(const std::string& utf8)
{
    SetUtf8Text(m_Text, utf8);
}
