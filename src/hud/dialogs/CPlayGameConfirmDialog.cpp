/*
 * Shows the current profile's saved picture and offers continuing an unfinished game or restarting
 * a finished one. Opening loads the picture and arranges the buttons before the base class opens
 * the dialog; closing detaches the sprite from the image control and then frees it. The dialog
 * owns the sprite and its texture while the control merely uses them, so that order has to be
 * kept.
 */
#include "hud/dialogs/CPlayGameConfirmDialog.h"

#include "engine/CSprite.h"
#include "gui/CButton.h"
#include "engine/EngineRef.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/ProfileThumbnail.h"
#include "shell/TextConversion.h"

#include <filesystem>

CPlayGameConfirmDialog::~CPlayGameConfirmDialog()
{
    if (m_Sprite)
        if (CBaseGui* image = FindChild("screen_image"))
            image->ClearAnimations();
    ReleaseThumbnail();
}

// Sprite and texture are left out, because each dialog frees its own; sharing them would free them
// twice.
CPlayGameConfirmDialog::CPlayGameConfirmDialog(const CPlayGameConfirmDialog& other)
    : CXDialog(other), m_ImageWidth(other.m_ImageWidth), m_ImageHeight(other.m_ImageHeight)
{
}

void CPlayGameConfirmDialog::Init()
{
    CXDialog::Init();
    if (CBaseGui* image = FindChild("screen_image"))
    {
        // Measured before a picture is set: once the sprite's track is selected the control takes
        // the picture's size, and LoadThumbnail would derive its scale from the wrong numbers.
        m_ImageWidth = image->width;
        m_ImageHeight = image->height;
    }
}

void CPlayGameConfirmDialog::ReleaseThumbnail()
{
    // The sprite is built on the texture, so it goes first. The cleared pointers make a repeated
    // call do nothing.
    delete m_Sprite;
    m_Sprite = nullptr;
    if (m_Texture && m_OwnsTexture)
    {
        EngineRef engine;
        if (engine)
            engine->Texture_Release(m_Texture, 0);
    }
    m_Texture = nullptr;
    m_OwnsTexture = false;
}

void CPlayGameConfirmDialog::LoadThumbnail()
{
    ReleaseThumbnail();
    m_OwnsTexture = true;
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const std::wstring folder = GetProfileFolder(profile);
    EngineRef engine;
    if (!engine || folder.empty())
        return;
    std::string utf8Folder;
    WideToUtf8(folder, &utf8Folder);
    std::string bytes;
    if (!ReadProfileThumbnail(std::filesystem::path(utf8Folder + "screen"), &bytes))
        return;
    m_Texture = engine->Texture_Open(bytes.data(), static_cast<uint32_t>(bytes.size()), false);
    CBaseGui* image = FindChild("screen_image");
    if (!m_Texture || !image)
        return;
    const float w = static_cast<float>(engine->Texture_Width(&m_Texture, true));
    const float h = static_cast<float>(engine->Texture_Height(&m_Texture, true));
    if (w <= 0.0f || h <= 0.0f)
        return;
    m_Sprite = new CSprite(m_Texture, 0.0f, 0.0f, w, h);
    // An 800 by 600 picture in a 200 by 150 place gets 0.25 both ways; the check above rules out a
    // division by zero.
    m_Sprite->scaleX = static_cast<float>(m_ImageWidth) / w;
    m_Sprite->scaleY = static_cast<float>(m_ImageHeight) / h;
    image->SetSprite(m_Sprite);
    // The control's size is the frame's texture rectangle: it stays the whole picture, which
    // the sprite's scale fits into the laid-out place.
    image->SelectTrack(0);
}

void CPlayGameConfirmDialog::ArrangeButtons()
{
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const bool completed = profile && profile->m_SaveLocation.m_GameFinished;
    CBaseGui* restart = FindChild("button_restart_ok");
    if (restart)
    {
        restart->SetVisible(completed);
        // Touched only when a restart button exists, so a layout without one keeps its new-game
        // button for a finished game too.
        if (CBaseGui* newGame = FindChild("button_new_game"))
            newGame->SetVisible(!completed);
    }
    if (CBaseGui* restartText = FindChild("restart_game_text"))
        restartText->SetVisible(completed);
    if (CBaseGui* resume = FindChild("button_continue_game"))
        resume->SetEnabled(!completed);
}

void CPlayGameConfirmDialog::OpenDialog()
{
    LoadThumbnail();
    ArrangeButtons();
    CXDialog::OpenDialog();
}

void CPlayGameConfirmDialog::CloseNow(int result)
{
    CXDialog::CloseNow(result);
    CBaseGui* image = FindChild("screen_image");
    if (image)
        image->ClearAnimations();
    ReleaseThumbnail();
}

CButton* CPlayGameConfirmDialog::ConfirmButton()
{
    // A finished game has its continue button disabled, so the search moves on to the restart
    // button; the result is null when neither can be pressed.
    for (const char* name : {"button_continue_game", "button_restart_ok"})
        if (auto* button = dynamic_cast<CButton*>(FindChild(name)); button && button->IsVisible(true) && button->IsEnabled())
            return button;
    return nullptr;
}
