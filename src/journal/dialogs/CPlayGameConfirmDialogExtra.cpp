/*
 * Sets the pictures and buttons of a menu question from the states of two profiles. OpenDialog
 * frees what the last opening left, finds the current profile and its companion by name, and lets
 * ShowThumbnail pick a picture for each before the base class opens the dialog. A saved picture
 * goes from file bytes to a texture and then to a sprite scaled by FitSprite; the matching
 * m_Thumbs entry owns both until ReleaseThumbnails. Init must run before the first picture is set,
 * because a picture replaces the control's layout size.
 */
#include "journal/dialogs/CPlayGameConfirmDialogExtra.h"

#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/ProfileThumbnail.h"
#include "shell/CResourceManager.h"
#include "shell/TextConversion.h"

#include <filesystem>

namespace
{
// The index is the thumbnail's number everywhere: 0 for the main game, 1 for the companion. The
// order must match m_Thumbs and the calls in OpenDialog.
const char* const kImageNames[2] = {"screen_image", "screen_image_extra"};

bool HasSubLocationRecord(const CProfile* profile)
{
    return profile && !profile->m_SaveLocation.m_SubLocations.empty();
}
} // namespace

CPlayGameConfirmDialogExtra::~CPlayGameConfirmDialogExtra() { ReleaseThumbnails(); }

// Takes the sizes alone. Copied texture and sprite pointers would be released by both dialogs.
CPlayGameConfirmDialogExtra::CPlayGameConfirmDialogExtra(const CPlayGameConfirmDialogExtra& other) : CXDialog(other)
{
    for (int i = 0; i < 2; ++i)
    {
        m_Thumbs[i].width = other.m_Thumbs[i].width;
        m_Thumbs[i].height = other.m_Thumbs[i].height;
    }
}

void CPlayGameConfirmDialogExtra::Init()
{
    CXDialog::Init();
    for (int i = 0; i < 2; ++i)
        if (CBaseGui* image = FindChild(kImageNames[i]))
        {
            m_Thumbs[i].width = image->width;
            m_Thumbs[i].height = image->height;
        }
}

// The caller owns the returned texture and has to release it through the engine.
TEngineTexture* CPlayGameConfirmDialogExtra::LoadThumbnail(const std::wstring& profileFolder)
{
    EngineRef engine;
    if (!engine || profileFolder.empty())
        return nullptr;
    std::string folder;
    WideToUtf8(profileFolder, &folder);
    std::string bytes;
    if (!ReadProfileThumbnail(std::filesystem::path(folder) / "screen", &bytes))
        return nullptr;
    return engine->Texture_Open(bytes.data(), static_cast<uint32_t>(bytes.size()), false);
}

void CPlayGameConfirmDialogExtra::FitSprite(CBaseGui* control, CSprite* sprite)
{
    if (!control || !sprite)
        return;
    // A control that is not the second picture counts as the first and uses its size.
    const int which = control == FindChild(kImageNames[1]) ? 1 : 0;
    const float w = sprite->GetRegionWidth();
    const float h = sprite->GetRegionHeight();
    if (w <= 0.0f || h <= 0.0f)
        return;
    // A size of 0 means that Init recorded none, so the control's present size serves. Width and
    // height scale separately: a 640 by 480 picture in a 320 by 120 place gets 0.5 and 0.25, and
    // its proportions change.
    const int width = m_Thumbs[which].width > 0 ? m_Thumbs[which].width : control->width;
    const int height = m_Thumbs[which].height > 0 ? m_Thumbs[which].height : control->height;
    sprite->scaleX = static_cast<float>(width) / w;
    sprite->scaleY = static_cast<float>(height) / h;
    // The control's size is the frame's texture rectangle: it stays the whole picture, which
    // the sprite's scale fits into the laid-out place.
    control->SetSprite(sprite);
    control->currentTrack = 0;
    control->currentFrame = 0;
}

CSprite* CPlayGameConfirmDialogExtra::MakeThumbnailSprite(CBaseGui* control, TEngineTexture* texture)
{
    EngineRef engine;
    if (!engine || !control || !texture)
        return nullptr;
    const float w = static_cast<float>(engine->Texture_Width(&texture, true));
    const float h = static_cast<float>(engine->Texture_Height(&texture, true));
    if (w <= 0.0f || h <= 0.0f)
        return nullptr;
    auto* sprite = new CSprite(texture, 0.0f, 0.0f, w, h);
    FitSprite(control, sprite);
    return sprite;
}

// Can be called repeatedly: the pointers are nulled, so a second call finds nothing to free.
void CPlayGameConfirmDialogExtra::ReleaseThumbnails()
{
    EngineRef engine;
    for (int i = 0; i < 2; ++i)
    {
        TThumbnail& thumb = m_Thumbs[i];
        // The sprite goes before the texture it draws from.
        delete thumb.sprite;
        thumb.sprite = nullptr;
        if (thumb.texture && engine)
            engine->Texture_Release(thumb.texture, 0);
        thumb.texture = nullptr;
        thumb.kind = 0;
        // The control has its own copy of the sprite, which would otherwise still refer to the
        // released texture.
        if (CBaseGui* image = FindChild(kImageNames[i]))
            image->ClearAnimations();
    }
}

void CPlayGameConfirmDialogExtra::ShowThumbnail(int which, const CProfile* profile)
{
    CBaseGui* image = FindChild(kImageNames[which]);
    if (!image)
        return;
    TThumbnail& thumb = m_Thumbs[which];
    auto fixedSprite = [this, image, &thumb](const char* key) {
        const std::string name = image->GetParam(key);
        CResourceManager* resources = dynamic_cast<CResourceManager*>(GetResourceManager());
        if (name.empty() || !resources)
            return false;
        CSprite* sprite = resources->ObtainSprite(name.c_str());
        if (!sprite)
            return false;
        // The control copies the sprite; the scale is set on a copy of our own.
        CSprite scaled(*sprite);
        FitSprite(image, &scaled);
        thumb.kind = 2;
        return true;
    };
    auto savedPicture = [this, image, &thumb, profile]() {
        // Stored before the sprite is made, so that ReleaseThumbnails frees the texture even when
        // no sprite comes of it.
        thumb.texture = LoadThumbnail(GetProfileFolder(profile));
        thumb.sprite = MakeThumbnailSprite(image, thumb.texture);
        if (thumb.sprite)
            thumb.kind = 1;
        return thumb.sprite != nullptr;
    };
    // A finished game prefers its fixed sprite and uses the saved picture only when the layout
    // names none. An unfinished one tries the saved picture first. When the choice fails, kind
    // stays 0.
    if (profile->m_SaveLocation.m_GameFinished)
    {
        if (image->GetParam("spt_game_finished").empty())
            savedPicture();
        else
            fixedSprite("spt_game_finished");
    }
    else if (!savedPicture())
        fixedSprite("spt_game_not_started");
}

void CPlayGameConfirmDialogExtra::OpenDialog()
{
    ReleaseThumbnails();
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    const std::wstring ownerName = profile->m_Name;
    CProfile* companion = g_ProfileManager.FindExtraProfile(ownerName);
    profile = g_ProfileManager.FindProfile(ownerName);
    if (!companion || !profile)
        return;
    ShowThumbnail(0, profile);
    ShowThumbnail(1, companion);

    // For the main game, restart and new game exclude each other: finished shows the restart
    // button and its text, unfinished shows the new-game button.
    const bool finished = profile->m_SaveLocation.m_GameFinished;
    if (CBaseGui* restart = FindChild("button_restart_ok"))
        restart->SetVisible(finished);
    if (CBaseGui* newGame = FindChild("button_new_game"))
        newGame->SetVisible(!finished);
    if (CBaseGui* text = FindChild("restart_game_text"))
        text->SetVisible(finished);
    if (CBaseGui* resume = FindChild("button_continue_game"))
        resume->SetEnabled(!finished);
    if (CBaseGui* resume = FindChild("button_continue_game_extra"))
        resume->SetEnabled(!companion->m_SaveLocation.m_GameFinished);
    if (CBaseGui* fresh = FindChild("button_new_game_extra"); fresh && !HasSubLocationRecord(companion))
        fresh->SetEnabled(false);
    CXDialog::OpenDialog();
}

void CPlayGameConfirmDialogExtra::CloseNow(int result)
{
    CXDialog::CloseNow(result);
    ReleaseThumbnails();
}
