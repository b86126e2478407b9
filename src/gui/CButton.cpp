#include "gui/CButton.h"

#include "shell/CFontText.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "data/CParams.h"
#include "gui/CGuiManager.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "engine/engParse.h"
#include "platform/LinkOpener.h"
#include "data/ObjectEventKinds.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"

#include <cmath>
#include <cstring>
#include <tinyxml.h>

bool g_ButtonHovered = false;

namespace
{
constexpr const char* kHandCursor = "spt_cursor_hand-finger";
constexpr const char* kClickSound = "button_click";

std::string TrimLeft(const std::string& text)
{
    const size_t start = text.find_first_not_of(" \t\r\n");
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

// The state whose font a layout "font" type or a "font_type_…" name gives; -1 for none.
int StateOfFontType(const std::string& type)
{
    static const char* const kTypes[CButton::ButtonStateCount] = {"normal", "hover", "press", "press_over",
                                                                  "disabled"};
    for (int i = 0; i < CButton::ButtonStateCount; ++i)
        if (type == kTypes[i])
            return i;
    return -1;
}

// Only plain web addresses leave the game; the opener refuses the rest again.
bool IsWebAddress(const std::string& address)
{
    auto startsWith = [&](const char* prefix) {
        const size_t n = std::strlen(prefix);
        if (address.size() <= n)
            return false;
        for (size_t i = 0; i < n; ++i)
        {
            char c = address[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i])
                return false;
        }
        return true;
    };
    return (startsWith("http://") || startsWith("https://")) && PlatformIsOpenableLink(address.c_str());
}
} // namespace

// ---- life -------------------------------------------------------------------------------

CButton::CButton() : m_alive(std::make_shared<bool>(true))
{
    cursor = kHandCursor;
}

CButton::~CButton()
{
    *m_alive = false;
}

CButton::CButton(const CButton& other) : CBaseGui(other), m_alive(std::make_shared<bool>(true))
{
    CopyFrom(other);
}

CButton& CButton::operator=(const CButton& other)
{
    if (this == &other)
        return *this;
    CBaseGui::operator=(other);
    CopyFrom(other);
    return *this;
}

void CButton::CopyFrom(const CButton& o)
{
    polledThisFrame = o.polledThisFrame;
    openDialogName = o.openDialogName;
    textBox = o.textBox ? std::make_unique<CTextBox>(*o.textBox) : nullptr;
    textOffset = o.textOffset;
    stateText = o.stateText;
    holdWhileDragged = o.holdWhileDragged;
    clickRequested = o.clickRequested;
    state = o.state;
    hitShape = o.hitShape;
    stayPressed = o.stayPressed;
    standard = o.standard;
    special = o.special;
    firstFrameTest = o.firstFrameTest;
    overSound = o.overSound;
    pressSound = o.pressSound;
    inputActive = o.inputActive;
    pressStarted = o.pressStarted;
    logicallyEnabled = o.logicallyEnabled;
    disabledDialog = o.disabledDialog;
}

CGuiManager& CButton::Manager() const
{
    return manager ? *manager : g_GuiManager;
}

int CButton::CurrentScreen() const
{
    return Manager().currentScreen;
}

bool CButton::SendEventAlive(int eventId)
{
    const std::shared_ptr<bool> alive = m_alive;
    SendEvent(eventId);
    return *alive;
}

bool CButton::FireEventAlive(int eventCode)
{
    const std::shared_ptr<bool> alive = m_alive;
    FireEvent(eventCode);
    return *alive;
}

void CButton::PlaySoundIfAny(const std::string& sound) const
{
    if (!sound.empty())
        g_SoundManager.Play(sound, false);
}

// ---- layout ------------------------------------------------------------------------------

void CButton::Init()
{
    CBaseGui::Init();
    hitX = frameX;
    hitY = frameY;
    hitWidth = width;
    hitHeight = height;

    const std::string subtype = GetParam("subtype");
    if (subtype == "circle")
        hitShape = 1;
    else if (subtype == "box")
        hitShape = 0;
    if (GetParam("subsubtype") == "pressed")
        stayPressed = 1;
    if (params.count("client_width"))
        hitWidth = engLeadingInt(GetParam("client_width"));
    if (params.count("client_height"))
        hitHeight = engLeadingInt(GetParam("client_height"));
    if (params.count("standart"))
        standard = engLeadingInt(GetParam("standart")) != 0;
    if (params.count("special"))
        special = engLeadingInt(GetParam("special")) != 0;
    for (const char* key : {"mask_sprite", "mask_sprite2"})
    {
        const std::string maskName = GetParam(key);
        if (maskName.empty() || !resourceManager)
            continue;
        maskSprite = resourceManager->ObtainSprite(maskName.c_str());
        if (!maskSprite)
            EngineLog("Button \"%s\": mask sprite \"%s\" not found", name.c_str(), maskName.c_str());
    }
    firstFrameTest = engLeadingInt(GetParam("first_frame_test")) != 0;
    overSound = GetParam("over_sound");
    pressSound = GetParam("press_sound");

    if (GetTrackCount() > 0)
        SetAnimation(state);
    // A button the layout disabled shows its disabled look.
    if (!enabled)
        SetState(Disabled);
    if (params.count("state"))
        SetState(engLeadingInt(GetParam("state")));
    if (params.count("btn_disabled_dialog"))
    {
        const std::string dialogName = GetParam("btn_disabled_dialog");
        disabledDialog = dynamic_cast<CXDialog*>(Manager().FindControlAnywhere(dialogName));
        if (!disabledDialog)
            EngineLog("Button \"%s\": disabled dialog \"%s\" not found", name.c_str(), dialogName.c_str());
        SetEnabled(enabled);
    }
    openDialogName = GetParam("open_dialog_by_click");
}

bool CButton::ReadElement(const TiXmlElement* element)
{
    if (!element || std::strcmp(element->Value(), "btn_text") != 0)
        return false;
    ReadButtonText(element);
    return true;
}

void CButton::EnsureTextBox()
{
    if (textBox)
        return;
    textBox = std::make_unique<CTextBox>();
    textBox->SetPos(pos);
    textBox->SetSize(width, height);
}

void CButton::SetStateFont(int slot, const std::string& font, const uint32_t* color)
{
    if (slot < 0 || slot >= ButtonStateCount)
        return;
    stateText[static_cast<size_t>(slot)].font = font;
    if (color)
        stateText[static_cast<size_t>(slot)].color = *color;
    // The normal entry stands for the others until a later entry replaces them.
    if (slot == Normal)
        for (int copy : {Hover, Press, Disabled})
            stateText[static_cast<size_t>(copy)] = stateText[Normal];
}

void CButton::ApplySpacing(int left, int top, int right, int bottom)
{
    textOffset.x = static_cast<float>(left);
    textOffset.y = static_cast<float>(top);
    if (!textBox)
        return;
    textBox->SetSize(textBox->width + right, textBox->height + bottom);
}

void CButton::ApplyStateText()
{
    if (!textBox)
        return;
    const TStateText& look = stateText[static_cast<size_t>(state)];
    // An empty font name keeps the font the text box has.
    if (!look.font.empty())
        textBox->SetFont(look.font);
    textBox->SetColor(look.color);
}

void CButton::ReadButtonText(const TiXmlElement* element)
{
    EnsureTextBox();
    const char* tokenAttr = element->Attribute("token");
    if (!tokenAttr)
    {
        EngineLog("Button \"%s\": btn_text without token", name.c_str());
        return;
    }
    std::string token = tokenAttr;
    token = token.substr(0, token.find_first_of(" \t\r\n"));
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        const std::string tag = child->Value();
        const char* content = child->GetText();
        if (tag == "font")
        {
            const char* typeAttr = child->Attribute("type");
            const int slot = StateOfFontType(typeAttr ? typeAttr : "normal");
            if (slot < 0)
            {
                EngineLog("Button \"%s\": unknown font type \"%s\"", name.c_str(), typeAttr);
                continue;
            }
            const char* colorAttr = child->Attribute("color");
            const uint32_t color = colorAttr ? engParseInt<uint32_t>(colorAttr, 16) : 0xFFFFFFFFu;
            SetStateFont(slot, content ? content : "", &color);
        }
        else if (tag == "align")
        {
            textBox->ParseAlignFlags(content ? content : "");
        }
        else if (tag == "angle")
        {
            textBox->SetRotation(engParseFloat(content ? content : "").value * 3.1415927f / 180.0f);
        }
        else if (tag == "spacing")
        {
            auto attr = [&](const char* key) {
                const char* v = child->Attribute(key);
                return v ? engParseInt<int>(v) : 0;
            };
            ApplySpacing(attr("left"), attr("top"), attr("right"), attr("bottom"));
        }
    }
    textTokenName = token;
    ApplyStateText();
    SetText(g_LocalizationTable.GetText(token.c_str()));
}

void CButton::SetTextFromParams(const std::vector<CParams>& list)
{
    if (list.empty())
        return;
    EnsureTextBox();
    std::string token;
    for (const CParams& entry : list)
    {
        const std::string& key = entry.parameter;
        if (key == "text_token")
        {
            token = entry.value;
        }
        else if (key.rfind("font_type_", 0) == 0)
        {
            const int slot = StateOfFontType(key.substr(std::strlen("font_type_")));
            if (slot < 0)
                continue;
            const std::vector<std::string> pieces = Split(TrimLeft(entry.value), ';');
            uint32_t color = 0xFFFFFFFFu;
            const bool hasColor = pieces.size() > 1;
            if (hasColor && !pieces[1].empty())
                color = engParseInt<uint32_t>(pieces[1].c_str(), 16);
            SetStateFont(slot, pieces[0], hasColor ? &color : nullptr);
        }
        else if (key == "text_align")
        {
            textBox->ParseAlignFlags(entry.value);
        }
        else if (key == "text_spacing")
        {
            const std::vector<std::string> pieces = Split(TrimLeft(entry.value), ';');
            if (pieces.size() >= 4)
                ApplySpacing(engLeadingInt(pieces[0]), engLeadingInt(pieces[1]), engLeadingInt(pieces[2]), engLeadingInt(pieces[3]));
        }
    }
    textTokenName = token;
    ApplyStateText();
    SetText(g_LocalizationTable.GetText(token.c_str()));
}

void CButton::ApplyTextParams(const std::vector<CParams>& list)
{
    for (const CParams& entry : list)
        if (entry.parameter == "text_token")
            SetTextFromParams(list);
}

// ---- state and settings ------------------------------------------------------------------

void CButton::SetState(int value)
{
    if (value < 0 || value >= ButtonStateCount)
    {
        EngineLog("Button \"%s\": state %d out of range", name.c_str(), value);
        return;
    }
    if (value < GetTrackCount())
        SetAnimation(value);
    state = value;
    ApplyStateText();
}

bool CButton::IsIdle()
{
    return state == Normal || (state == Press && stayPressed);
}

void CButton::SetEnabled(bool value)
{
    const bool wasEnabled = enabled;
    if (disabledDialog)
    {
        logicallyEnabled = value;
        value = true;
    }
    CBaseGui::SetEnabled(value);
    if (wasEnabled && value)
        return;
    SetState(value ? Normal : Disabled);
}

void CButton::SetText(const std::wstring& value)
{
    CBaseGui::SetText(value);
    if (textBox)
        textBox->SetText(value);
}

void CButton::SetFont(const std::string& value)
{
    CBaseGui::SetFont(value);
    if (textBox)
        textBox->SetFont(value);
}

void CButton::ParseAlignFlags(const std::string& alignText)
{
    CBaseGui::ParseAlignFlags(alignText);
    if (textBox)
        textBox->ParseAlignFlags(alignText);
}

bool CButton::ApplyStateFrom(CAnimObject* stateTemplate, int stateIndex)
{
    const bool result = CBaseGui::ApplyStateFrom(stateTemplate, stateIndex);
    auto* other = dynamic_cast<CButton*>(stateTemplate);
    if (!other)
        return result;
    std::swap(clickRequested, other->clickRequested);
    std::swap(hitShape, other->hitShape);
    std::swap(stayPressed, other->stayPressed);
    std::swap(standard, other->standard);
    std::swap(special, other->special);
    std::swap(firstFrameTest, other->firstFrameTest);
    std::swap(overSound, other->overSound);
    std::swap(pressSound, other->pressSound);
    std::swap(inputActive, other->inputActive);
    std::swap(maskSprite, other->maskSprite);
    std::swap(pressStarted, other->pressStarted);
    return result;
}

// ---- hit test ----------------------------------------------------------------------------

bool CButton::HitTestRect(float x, float y)
{
    return ContainsPoint(x, y, true);
}

bool CButton::IsMouseOverRect()
{
    const engVector mouse = GetDesignMousePos();
    return HitTestRect(mouse.x, mouse.y);
}

bool CButton::ContainsPoint(float px, float py, bool useMask)
{
    if (scale == 0.0f || !std::isfinite(scale))
        return false;
    const float lx = (px - pos.x) / scale;
    const float ly = (py - pos.y) / scale;

    TAnimTrack* track = firstFrameTest ? GetFirstTrack() : GetCurrentTrack();
    CSprite* frameSprite = nullptr;
    const bool frameInTrack = track && currentFrame >= 0 && currentFrame < static_cast<int>(track->frames.size());
    if (frameInTrack)
        frameSprite = track->frames[static_cast<size_t>(currentFrame)].sprite();

    bool rectangleMode = standard || !frameInTrack || CurrentScreen() != GUI_SCREEN_MENU;
    if (special)
        rectangleMode = false;

    auto pixelTest = [&](const CSprite* sprite) { return IsSpritePixelOpaqueFromAnchor(sprite, engVector(lx, ly)); };

    if (!rectangleMode)
    {
        const CSprite* test = maskSprite && useMask ? maskSprite : frameSprite;
        if (!maskSprite && track && track->maskSprite)
            test = track->maskSprite;
        return pixelTest(test);
    }
    if (hitShape == 1)
    {
        const float dx = lx - static_cast<float>(width / 2);
        const float dy = ly - static_cast<float>(height / 2);
        return std::sqrt(dx * dx + dy * dy) <= static_cast<float>(width) * 0.5f;
    }
    if (hitShape == 0)
    {
        const CSprite* test = track && track->maskSprite ? track->maskSprite : maskSprite ? maskSprite : frameSprite;
        if (test)
            return pixelTest(test);
        return lx >= 0.0f && lx <= static_cast<float>(hitWidth) && ly >= 0.0f && ly <= static_cast<float>(hitHeight);
    }
    return false;
}

// ---- input -------------------------------------------------------------------------------

void CButton::OpenLinks()
{
    for (const char* key : {"url_file", "open_url_link_by_click"})
    {
        const std::string address = GetParam(key);
        if (address.empty())
            continue;
        if (!IsWebAddress(address))
        {
            EngineLog("Button \"%s\": %s \"%s\" is not a web address; not opened", name.c_str(), key, address.c_str());
            continue;
        }
        PlatformOpenLink(address.c_str());
    }
}

void CButton::Click()
{
    if (!stayPressed)
    {
        SetState(Hover);
        if (pressSound.empty())
            g_SoundManager.Play(kClickSound, false);
        OnRelease(true);
    }
    if (logicallyEnabled)
    {
        if (!openDialogName.empty())
            if (auto* dialog = dynamic_cast<CXDialog*>(Manager().FindControl(CurrentScreen(), openDialogName.c_str())))
                dialog->OpenDialog();
        if (!SendEventAlive(GUI_EVENT_CLICKED))
            return;
    }
    else if (disabledDialog)
    {
        disabledDialog->OpenDialog();
    }
    else if (!SendEventAlive(GUI_EVENT_CLICKED))
    {
        return;
    }
    if (!FireEventAlive(ACTION_EVENT_CLICK))
        return;
    Manager().clickedButtons.insert(uniqueName);
    GuiGameLink().SendObjectEvent(OBJECT_EVENT_CLICK_BUTTON, name);
}

void CButton::UpdateInput(float dt)
{
    CBaseGui::UpdateInput(dt);
    if (!inputActive || !enabled)
        return;
    EngineRef engine;
    if (!engine)
        return;
    bool over = IsMouseOverRect();
    bool pressed = engine->Input_WasKeyPressed(VK_LBUTTON);
    const bool held = engine->Input_IsKeyHeld(VK_LBUTTON);
    bool released = engine->Input_WasKeyReleased(VK_LBUTTON);
    if (clickRequested)
    {
        clickRequested = false;
        state = Hover;
        over = true;
        pressed = true;
    }
    if (!GuiGameLink().IsControlAllowed(this))
        over = pressed = released = false;

    const std::shared_ptr<bool> alive = m_alive;
    switch (state)
    {
    case Normal:
        if (!over)
            break;
        if (!FireEventAlive(ACTION_EVENT_MOUSE_INTERSECT) || !SendEventAlive(GUI_EVENT_HOVERED))
            return;
        SetState(Hover);
        PlaySoundIfAny(overSound);
        [[fallthrough]];
    case Hover:
        if (!over)
        {
            if (!FireEventAlive(ACTION_EVENT_MOUSE_INTERSECT_LOST))
                return;
            SetState(Normal);
            break;
        }
        if (!tooltip.empty())
            if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
                popups->ShowTooltip(tooltip);
        if (pressed)
        {
            pressStarted = true;
            SetState(Press);
            GuiGameLink().SendObjectEvent(OBJECT_EVENT_CLICK_BUTTON, name);
            PlaySoundIfAny(pressSound);
            GuiGameLink().NotifyTutorialButtonClick(this);
            if (!SendEventAlive(GUI_EVENT_PRESSED))
                return;
            OpenLinks();
        }
        else if (released && pressStarted)
        {
            Click();
            if (!*alive)
                return;
        }
        break;
    case Press:
        if (!over)
        {
            if (holdWhileDragged && held)
                break;
            if (!FireEventAlive(ACTION_EVENT_MOUSE_INTERSECT_LOST))
                return;
            SetState(Normal);
        }
        else if (released)
        {
            Click();
            if (!*alive)
                return;
        }
        break;
    default:
        break;
    }
    if (released)
        pressStarted = false;
    if (over)
        g_ButtonHovered = true;
    polledThisFrame = true;
}

// ---- per frame ---------------------------------------------------------------------------

void CButton::Update(float dt)
{
    CBaseGui::Update(dt);
    const bool first = name == "ButtonPlayer1";
    if (!first && name != "ButtonPlayer2")
        return;
    EngineRef engine;
    if (!engine || !engine->Input_WasKeyReleased(VK_LBUTTON))
        return;
    IGuiGameLink& link = GuiGameLink();
    if (link.IsObjectMoviePlaying())
        return;
    if (CBaseGui* conversation = link.FindGameGui("dialog_dialogs"))
        if (conversation->IsVisible(true))
            return;
    if (!visible || (state != Disabled && state != Press))
        return;
    if (!IsMouseOverRect())
        return;
    CBaseGui* other = Manager().FindControlAnywhere(first ? "ButtonPlayer2" : "ButtonPlayer1");
    if (!other)
        return;
    const bool otherShown = other->IsVisible(true);
    const bool otherSkinned = other->GetCurrentSkin() != 0;
    std::string hintKey;
    if (GetCurrentSkin() != 0)
    {
        if (first ? (otherShown && !otherSkinned) : otherShown)
            hintKey = "disabled_state_bbt2";
    }
    else if (!otherShown)
        hintKey = "disabled_state_bbt0";
    else if (otherSkinned)
        hintKey = "disabled_state_bbt3";
    else
        hintKey = "disabled_state_bbt1";
    const std::string hint = hintKey.empty() ? std::string() : GetParam(hintKey);
    if (!hint.empty())
        link.ShowHintText(hint);
}

void CButton::Render()
{
    CBaseGui::Render();
    if (polledThisFrame && !cursor.empty() && (state == Hover || state == Press || state == PressOver))
        GuiGameLink().SetCurrentCursorByName(cursor);
    polledThisFrame = false;
    if (!textBox)
        return;
    const uint32_t ownColor = stateText[static_cast<size_t>(state)].color;
    const bool faded = alpha != 255;
    if (faded)
    {
        const uint32_t a = static_cast<uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
        textBox->SetColor((ownColor & 0x00FFFFFFu) | (a << 24));
    }
    textBox->SetScale(scale);
    textBox->MoveTo(pos.x + textOffset.x, pos.y + textOffset.y);
    textBox->Render();
    if (faded)
        textBox->SetColor(ownColor);
}
