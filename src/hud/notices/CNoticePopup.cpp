/*
 * Runs the life of one notice, from opening through the time count to hiding. Update decides when
 * the popup goes and Hide passes it to the queue, which slides or closes it and deletes it later.
 * The remaining functions are helpers for the concrete notices: sprite lookup, position parsing
 * and logging.
 */
#include "hud/notices/CNoticePopup.h"

#include "data/TGameParams.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "gui/CButton.h"
#include "gui/CInterface.h"
#include "hud/notices/CNotificationQueue.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "engine/engParse.h"
#include "engine/EngineKeys.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>

CNoticePopup::CNoticePopup()
{
    // Clones are copy-constructed, so they take the template's value and do not read the parameter
    // again.
    lifeTime = g_GameParams.achiev_dlg_life_time;
    fadeToBlackscreen = false;
}

CNoticePopup::~CNoticePopup()
{
    g_EventDispatcher.RemoveListener(this);
    if (queue)
        queue->OnPopupDestroyed(this);
}

void CNoticePopup::Init()
{
    CXDialog::Init();
    hiding = false;
}

void CNoticePopup::PrepareOpening(const std::string& iconSprite)
{
    elapsed = 0.0f;
    if (!iconSprite.empty())
        if (CBaseGui* icon = FindChild("icon"))
            icon->SetSprite(OwnSprite(iconSprite));
}

void CNoticePopup::Update(float dt)
{
    if (isTemplate)
        return;
    CXDialog::Update(dt);
    if (!IsVisible() || hiding)
        return;
    EngineRef engine;
    if (engine && engine->Input_WasKeyPressed(VK_LBUTTON))
    {
        const engVector mouse = GetDesignMousePos();
        if (HitTestRect(mouse.x, mouse.y) && !IsButtonPress(mouse.x, mouse.y))
            Hide();
        return;
    }
    elapsed += dt;
    if (elapsed >= lifeTime)
        Hide();
}

void CNoticePopup::Render()
{
    if (!isTemplate)
        CXDialog::Render();
}

void CNoticePopup::Hide()
{
    if (hiding)
        return;
    // Set before the queue is called, so a nested call returns at once and Update stops counting.
    hiding = true;
    if (queue)
        queue->Hide(this);
}

bool CNoticePopup::IsButtonEngaged(CBaseGui* button)
{
    auto* b = dynamic_cast<CButton*>(button);
    if (!b)
        return false;
    const int s = b->GetState();
    return s == 1 || s == 2 || s == 3;
}

void CNoticePopup::ParseTextPos(const std::string& text, float* x, float* y)
{
    // For example "12 | 30" becomes "12|30" and gives x 12, y 30; "|30" leaves x alone, and "12"
    // without a bar leaves y alone.
    std::string compact;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    const size_t bar = compact.find('|');
    const std::string first = compact.substr(0, bar);
    const std::string second = bar == std::string::npos ? std::string() : compact.substr(bar + 1);
    if (!first.empty())
        *x = engParseFloat(first).value;
    if (!second.empty())
        *y = engParseFloat(second).value;
}

void CNoticePopup::Log(const char* format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    EngineRef engine;
    // The finished line goes in as an argument, so a percent sign in it is not read as a format.
    if (engine)
        engine->System_WriteLog("%s", line);
}

CResourceManager* CNoticePopup::OwnResources()
{
    // Set on clones by CloneFrom; a template finds its resources through its child screen.
    if (sharedResources)
        return sharedResources;
    CInterface* screen = GetChildInterface();
    return screen ? screen->resources : nullptr;
}

CSprite* CNoticePopup::OwnSprite(const std::string& spriteName)
{
    CResourceManager* resources = OwnResources();
    if (!resources || spriteName.empty())
        return nullptr;
    return resources->ObtainSprite(spriteName.c_str());
}
