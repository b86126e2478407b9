#include "games/hidden/tutorial/CHintObjectDialog.h"

#include "data/TGameParams.h"
#include "data/XmlDocuments.h"
#include "engine/EngineRef.h"
#include "shell/TextRoutines.h"
#include "engine/engMotion.h"
#include "gui/CGuiManager.h"
#include "engine/engParse.h"
#include "engine/EngineKeys.h"

#include "hud/notices/CNotificationQueue.h"
#include "platform/SaturateCast.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"

namespace
{
constexpr float kDefaultTimeCoeff = 0.1f;
} // namespace

CHintObjectDialog::CHintObjectDialog() = default;
CHintObjectDialog::~CHintObjectDialog() = default;

CHintObjectDialog::CHintObjectDialog(const CHintObjectDialog& other) : CXDialog(other)
{
    layoutPos = other.layoutPos;
    offsetX = other.offsetX;
    offsetY = other.offsetY;
}

bool CHintObjectDialog::HitTestRect(float, float)
{
    return false;
}

void CHintObjectDialog::Init()
{
    CXDialog::Init();
    layoutPos = pos;
    offsetX = engParseFloat(GetParam("position_offset_x")).value;
    offsetY = engParseFloat(GetParam("position_offset_y")).value;
}

void CHintObjectDialog::SetTimeForText(const std::wstring& value)
{
    if (value.empty())
        return;
    float coeff = g_GameParams.dialog_timeByText_coeff;
    if (coeff == 0.0f)
        coeff = kDefaultTimeCoeff;
    desc.Dialog.time_view = static_cast<float>(value.size()) * coeff;
}

bool CHintObjectDialog::LoadDescription(const std::string& path)
{
    texts.clear();
    TDialogHintObj loaded;
    if (!LoadRecordFile(path.c_str(), "Desc", &loaded))
        return false;
    desc = std::move(loaded);
    for (const std::string& entry : desc.Dialog.list_text)
        texts.push_back(entry.substr(0, entry.find('|')));

    backSprite = nullptr;
    resources.reset();
    if (!desc.Resources.empty())
    {
        resources = std::make_unique<CResourceManager>(desc.Resources.c_str());
        if (!desc.Dialog.Sprite_Back.empty())
            backSprite = resources->ObtainSprite(desc.Dialog.Sprite_Back.c_str());
    }
    if (CBaseGui* back = FindChild("MainBackGround"))
    {
        if (backSprite)
            back->SetSprite(backSprite);
        back->SelectTrack(0);
        back->currentFrame = 0;
    }
    if (CBaseGui* text = FindChild("text_desc"))
    {
        text->SetPos(desc.Dialog.text_position.x, desc.Dialog.text_position.y);
        text->SetSize(SaturateCast<int>(desc.Dialog.width_text), SaturateCast<int>(desc.Dialog.height_text));
        text->SetSpriteByName(std::string());
        if (texts.empty())
            text->SetText(std::wstring());
        else
        {
            const int pick = RandomIntBetween(0, static_cast<int>(texts.size()) - 1);
            const std::wstring value = g_LocalizationTable.GetText(texts[static_cast<size_t>(pick)].c_str());
            SetTimeForText(value);
            text->SetText(value);
        }
    }
    desc.Dialog.first_position.x += offsetX;
    desc.Dialog.first_position.y += offsetY;
    desc.Dialog.view_position.x += offsetX;
    desc.Dialog.view_position.y += offsetY;
    if (m_SlideStep == kIdle)
    {
        const engVector& start = IsEnabled() && IsVisible() ? desc.Dialog.view_position : desc.Dialog.first_position;
        SetPos(start.x, start.y);
    }
    m_SlideStep = kSlidingIn;
    return true;
}

void CHintObjectDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    heldBefore = true;
    g_SoundManager.Play("hint_object_dialog", false);
    g_NotificationQueue.HideAll();
}

void CHintObjectDialog::Update(float dt)
{
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
    const bool freshPress = held && !heldBefore;
    const bool pressHides = freshPress && g_GameParams.allow_hide_object_dialog_by_lbm;
    CXDialog::Update(dt);
    CXDialog::UpdateInput(dt);
    switch (m_SlideStep)
    {
    case kSlidingIn:
        if (!MovePointToward(pos, desc.Dialog.view_position, desc.Dialog.interpolate_coeff, dt))
        {
            m_SlideStep = kShowing;
            showTime = desc.Dialog.time_view;
        }
        if (pressHides)
            m_SlideStep = kSlidingOut;
        break;
    case kShowing:
        showTime -= dt;
        if (showTime <= 0.0f || pressHides)
            m_SlideStep = kSlidingOut;
        break;
    case kSlidingOut:
        if (!MovePointToward(pos, desc.Dialog.first_position, desc.Dialog.interpolate_coeff, dt))
        {
            CloseNow(1);
            m_SlideStep = kIdle;
        }
        break;
    default:
        break;
    }
    heldBefore = held;
}
