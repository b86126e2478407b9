#include "gui/CButton.h"

#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "gui/CGuiManager.h"
#include "gui/GuiText_internal.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"
#include "engine/engDesignMouse.h"

#include <tinyxml.h>

bool g_ButtonHovered = false;

namespace
{
constexpr int kLeftButton = 1;
constexpr int kClickEvent = 1;
} // namespace

void CButton::Init()
{
    SelectTrack(0);
    if (!textToken.empty())
        SetText(g_LocalizationTable.GetText(textToken.c_str()));
    CBaseGui::Init();
}

bool CButton::ReadElement(const TiXmlElement* element)
{
    if (!element || std::string(element->Value()) != "btn_text")
        return false;
    if (const char* token = element->Attribute("token"))
        textToken = token;
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        std::string tag = child->Value();
        const char* content = child->GetText();
        if (tag == "font")
        {
            const char* lookType = child->Attribute("type");
            const std::string type = lookType ? lookType : "normal";
            const int slot = type == "normal"     ? kTextNormal
                             : type == "hover"    ? kTextHover
                             : type == "disabled" ? kTextDisabled
                                                  : -1;
            if (slot < 0)
                continue;
            TLookFont look;
            look.given = true;
            look.font = content ? content : "";
            if (const char* color = child->Attribute("color"))
                look.color = engParseInt<uint32_t>(color, 16);
            lookFonts[static_cast<size_t>(slot)] = look;
        }
        else if (tag == "align" && content)
        {
            textAlign = ::ParseAlignFlags(content);
        }
    }
    return true;
}

void CButton::UpdateInput(float dt)
{
    CBaseGui::UpdateInput(dt);
    EngineRef engine;
    if (!engine)
        return;
    float mx = 0.0f;
    float my = 0.0f;
    GetDesignMouse(&mx, &my);
    bool over = HitTestRect(mx, my);
    if (over && !hovered)
    {
        std::string sound = GetParam("over_sound");
        if (!sound.empty())
            g_SoundManager.Play(sound, false);
    }
    hovered = over;
    if (over)
        g_ButtonHovered = true;
    bool held = engine->Input_IsKeyHeld(kLeftButton);
    if (over && engine->Input_WasKeyPressed(kLeftButton))
    {
        pressed = true;
        std::string sound = GetParam("press_sound");
        if (!sound.empty())
            g_SoundManager.Play(sound, false);
    }
    if (pressed && !held)
    {
        pressed = false;
        if (over)
        {
            g_GuiManager.clickedButtons.insert(name);
            SendEvent(kClickEvent);
        }
    }
}

int CButton::CurrentLook() const
{
    if (!enabled)
        return kDisabled;
    if (pressed && hovered)
        return kPress;
    if (hovered)
        return kHover;
    return kNormal;
}

void CButton::Render()
{
    int look = CurrentLook();
    SelectTrack(look < GetTrackCount() ? look : 0);
    CBaseGui::Render();
    // Runs every frame: the font name is referred to, not copied.
    const int textLook = look == kDisabled ? kTextDisabled : (look == kNormal ? kTextNormal : kTextHover);
    const TLookFont* font = &lookFonts[static_cast<size_t>(textLook)];
    if (!font->given)
        font = &lookFonts[kTextNormal];
    const std::string& fontToUse = font->given ? font->font : fontName;
    const uint32_t color = font->given ? font->color : 0xFFFFFFFFu;
    DrawGuiText(text, fontToUse, color, textAlign, pos.x, pos.y, width * scale, height * scale, alpha);
}
