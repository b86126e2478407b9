#include "data/StaticText.h"

#include "shell/CFontRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/ShellHelpers.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"
#include "data/XmlBinding.h"
#include "engine/CEngineFont.h"

#include <utility>

StaticTextControlFactory g_StaticTextControlFactory = nullptr;

void DeclareXmlMembers(MemberTiXmlBinding<StaticText>& binding)
{
    binding.Element("text", &StaticText::text);
    binding.Element("font", &StaticText::font);
    binding.Element("pos", &StaticText::pos);
    binding.Element("size", &StaticText::size);
    binding.Element("angle", &StaticText::angle);
    binding.Element("align", &StaticText::align);
}

std::string ReplacePlayerName(const std::string& text, const std::string& name)
{
    static const std::string kPlaceholder = "USERNAME";
    std::string result;
    size_t from = 0;
    for (;;)
    {
        const size_t at = text.find(kPlaceholder, from);
        if (at == std::string::npos)
            break;
        result.append(text, from, at - from);
        result += name;
        from = at + kPlaceholder.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

StaticText::StaticText(const StaticText& other)
    : text(other.text), font(other.font), pos(other.pos), size(other.size), angle(other.angle), align(other.align),
      engineFont(other.engineFont), displayText(other.displayText)
{
}

StaticText& StaticText::operator=(const StaticText& other)
{
    if (this == &other)
        return *this;
    text = other.text;
    font = other.font;
    pos = other.pos;
    size = other.size;
    angle = other.angle;
    align = other.align;
    engineFont = other.engineFont;
    displayText = other.displayText;
    // The shown text or font may differ now; the control is made again on demand.
    delete textControl;
    textControl = nullptr;
    return *this;
}

StaticText::StaticText(StaticText&& other) noexcept
    : text(std::move(other.text)), font(std::move(other.font)), pos(other.pos), size(other.size), angle(other.angle),
      align(std::move(other.align)), engineFont(other.engineFont), displayText(std::move(other.displayText)),
      textControl(std::exchange(other.textControl, nullptr))
{
}

StaticText& StaticText::operator=(StaticText&& other) noexcept
{
    if (this == &other)
        return *this;
    text = std::move(other.text);
    font = std::move(other.font);
    pos = other.pos;
    size = other.size;
    angle = other.angle;
    align = std::move(other.align);
    engineFont = other.engineFont;
    displayText = std::move(other.displayText);
    delete textControl;
    textControl = std::exchange(other.textControl, nullptr);
    return *this;
}

StaticText::~StaticText() { delete textControl; }

void StaticText::PrepareText(CResourceManager* resources)
{
    if (!text.empty())
    {
        std::string key = text;
        if (key.find("USERNAME") != std::string::npos)
        {
            std::string name;
            std::wstring profileName;
            if (GetProfileName(&profileName))
                WideToUtf8(profileName, &name);
            // Only the looked-up key gets the name: the record is shared by every
            // object of its description and must keep the placeholder.
            key = ReplacePlayerName(key, name);
        }
        displayText = g_LocalizationTable.GetText(key.c_str());
    }
    if (resources && !engineFont)
        engineFont = font.empty() ? nullptr : resources->ObtainFont(font.c_str());
    if (engineFont)
        return;
    if (!textControl && g_StaticTextControlFactory && FindFont(font) && !displayText.empty())
        textControl = g_StaticTextControlFactory(font, align, size, displayText);
}

void StaticText::Render(const engVector* origin, const float* scale, const float* angleIn, const int* alpha)
{
    const engVector o = origin ? *origin : engVector();
    const float s = scale ? *scale : 1.0f;
    const float a = angleIn ? *angleIn : 0.0f;
    const int alphaValue = alpha ? *alpha : 255;
    engVector point;
    RotatePointAround(&point, o + pos * s, o, -a);
    if (engineFont)
    {
        const float oldScale = engineFont->GetScale();
        const uint32_t oldColor = engineFont->GetColor();
        engineFont->SetScale(s);
        engineFont->SetRotation(a + angle);
        engineFont->SetTextColor((static_cast<uint32_t>(alphaValue & 0xFF) << 24) | 0x00FFFFFFu);
        engineFont->DrawText(point.x, point.y, 0, displayText);
        engineFont->SetScale(oldScale);
        // The font offers no rotation query; shared fonts are drawn unrotated.
        engineFont->SetRotation(0.0f);
        engineFont->SetTextColor(oldColor);
    }
    else if (textControl)
    {
        textControl->Place(point, alphaValue, a + angle, s);
        textControl->Render();
    }
}
