/*
 * Shows a hint text for a time that grows with its length. OpenWithText sets that time and clears
 * m_Closed; Update counts the time down and sets m_Closed again, so it closes the dialog once per
 * opening.
 */
#include "games/hidden/hints/CBBTDialog.h"

#include "gui/IMovieGameLink.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "data/TGameParams.h"
#include "engine/EngineRef.h"
#include "engine/EngineKeys.h"

namespace
{
constexpr float kDefaultSecondsPerCharacter = 0.1f;
} // namespace

bool CBBTDialog::OpenWithText(const std::string& textKey)
{
    MovieGameLink().HideAllNotifications();
    m_Closed = false;
    StartFade(true, false);
    g_SoundManager.Play("hint_object_dialog", false);
    CBaseGui* label = FindChild("Text");
    if (!label)
        return false;
    const std::wstring shown = g_LocalizationTable.GetText(textKey.c_str());
    label->SetText(shown);
    // A coefficient of 0 counts as not set: a shown text of 40 characters then stays for 40 * 0.1
    // = 4 seconds. The length is that of the localised text, not of the token.
    const float coeff = g_GameParams.dialog_timeByText_coeff != 0.0f ? g_GameParams.dialog_timeByText_coeff
                                                                     : kDefaultSecondsPerCharacter;
    m_ReadingTime = static_cast<float>(shown.size()) * coeff;
    OpenDialog();
    return true;
}

void CBBTDialog::Update(float dt)
{
    CXDialog::Update(dt);
    UpdateInput(dt);
    if (m_Closed || !IsVisible())
        return;
    m_ReadingTime -= dt;
    bool pressed = false;
    {
        EngineRef engine;
        pressed = engine && engine->Input_WasKeyPressed(VK_LBUTTON);
    }
    if (pressed || m_ReadingTime <= 0.0f)
    {
        CloseNow(1);
        m_Closed = true;
    }
}

void CBBTDialog::CloseNow(int result)
{
    StartFade(false, true);
    CXDialog::CloseNow(result);
}
