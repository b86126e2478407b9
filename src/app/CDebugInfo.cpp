/*
 * Reads the "debug_info" settings into a font, bit masks and mode records, and draws the border
 * lines and timed messages. Load parses the XML and passes its root to LoadFrom, which gives each
 * "mode" element to ParseMode. The masks only gain bits here, so a second load adds to the first.
 * AddMessage, Update and Render share one vector of lines: the first appends, the second ages and
 * removes, the third draws.
 */
#include "app/CDebugInfo.h"

#include "data/XmlDocuments.h"
#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/ShellHelpers.h"
#include "shell/TextConversion.h"
#include "data/TGameParams.h"
#include "engine/engDrawHelpers.h"

#include <algorithm>
#include <cctype>
#include <tinyxml.h>

CDebugInfo g_DebugInfo;

CDebugInfo::~CDebugInfo()
{
    // The modes vector owns its records; the virtual destructor of TMode lets a TCtrlMode be
    // deleted through the base pointer.
    for (TMode* m : modes)
        delete m;
}

void CDebugInfo::Load()
{
    // The guarded parse: a file past the size or nesting limits is refused (and logged), not
    // handed to the recursive parser.
    TiXmlDocument doc;
    if (LoadXmlDocument("Data/Game_Param.xml", &doc))
        LoadFrom(doc.FirstChildElement("Game_Params"));
}

void CDebugInfo::LoadFrom(const TiXmlElement* gameParams)
{
    if (!gameParams)
        return;
    const TiXmlElement* info = gameParams->FirstChildElement("debug_info");
    if (!info)
        return;
    for (const TiXmlElement* e = info->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string tag = e->Value();
        // With several "font" elements the last one wins. GetText returns null for an element
        // without text, so the lookup then gets an empty name.
        if (tag == "font")
            font = FindFont(e->GetText() ? e->GetText() : "");
        else if (tag == "mode")
            ParseMode(e);
    }
}

void CDebugInfo::ParseMode(const TiXmlElement* element)
{
    TMode* last = nullptr;
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        if (std::string(a->Name()) != "type")
            continue;
        const std::string type = a->Value();
        TMode* created = nullptr;
        if (type == "ipad_screen_border") {
            created = new TMode(2);
            modeFlags |= MODE_BORDER;
        } else if (type == "hint_target") {
            created = new TMode(8);
            modeFlags |= MODE_HINT_TARGET;
        } else if (type == "ctrl_info") {
            TCtrlMode* ctrl = new TCtrlMode;
            // Any other "ctrl_type" leaves controlType at 0, so its flags are collected under key
            // 0 and not under the text key 2.
            if (XmlGetChildText(element, "ctrl_type") == "text") {
                ctrl->controlType = 2;
                controlTypeFlags |= 2;
            }
            std::string what = XmlGetChildText(element, "ctrl_info");
            // Whitespace goes first so that the pieces compare exactly: "name | rect" becomes
            // "name|rect" and yields 2 | 4 = 6. The unsigned char parameter keeps isspace defined
            // for bytes above 127.
            what.erase(std::remove_if(what.begin(), what.end(),
                                      [](unsigned char c) { return std::isspace(c) != 0; }),
                       what.end());
            if (!what.empty()) {
                std::vector<std::string> pieces;
                SplitString(pieces, what, "|");
                // The map entry starts at 0 on first use and merges the bits of every "mode"
                // element with this control type, while ctrl->infoFlags holds this element's
                // alone. Unknown words add 0.
                uint64_t& shared = controlInfoFlags[ctrl->controlType];
                for (const std::string& p : pieces) {
                    const uint64_t bit = p == "name" ? uint64_t{INFO_NAME} : p == "rect" ? uint64_t{INFO_RECT} : uint64_t{0};
                    ctrl->infoFlags |= bit;
                    shared |= bit;
                }
            }
            modeFlags |= MODE_CTRL_INFO;
            created = ctrl;
        }
        if (created) {
            delete last; // a second "type" attribute replaces the first record
            last = created;
        }
    }
    if (last)
        modes.push_back(last);
}

void CDebugInfo::Update(float dt)
{
    // The index advances only when nothing was erased, because erase moves the next line into
    // position i.
    for (size_t i = 0; i < lines.size();) {
        lines[i].timeLeft -= dt;
        if (lines[i].timeLeft <= 0.0f)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

float CDebugInfo::BorderInset(int w, int h)
{
    if (h == 0)
        return 0.0f;
    // Scales the height to 768 and halves the width beyond 1024: 1366 x 768 gives (1366 - 1024) /
    // 2 = 171, and a 4:3 window gives 0.
    return ((768.0f / static_cast<float>(h)) * static_cast<float>(w) - 1024.0f) * 0.5f;
}

void CDebugInfo::Render()
{
    if (modeFlags & MODE_BORDER) {
        const int w = g_GameParams.default_window_width, h = g_GameParams.default_window_height;
        const float a = BorderInset(w, h);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        DrawThickLine(a, 0.0f, a, fh, 0xFF00FF00u, 0.0f, 0.0f);
        DrawThickLine(fw - a, 0.0f, fw - a, fh, 0xFF00FF00u, 0.0f, 0.0f);
    }
    // The border above needs no font, so this test comes after it.
    if (!font || lines.empty())
        return;
    float y = 80.0f;
    for (const TLine& line : lines) {
        font->RenderText(line.text, engVector(10.0f, y), 0.0f, nullptr, nullptr);
        y += font->GetHeight(1.0f, false);
    }
}

void CDebugInfo::AddMessage(const char* utf8Text)
{
    TLine line;
    Utf8ToWide(utf8Text ? utf8Text : "", &line.text);
    // The line lasts until the dt values passed to Update add up to 5. A null text still adds a
    // line, made from an empty string.
    line.timeLeft = 5.0f;
    lines.push_back(line);
}
