// StaticText: a text placed relative to an owner (world object, state, dialog),
// localised when prepared and drawn with an engine font or through a text control
// that the GUI layer makes. The bound members are read and written through the XML
// binding; the run-time part (font, shown text, control) is never stored.
#pragma once

#include "data/GeometryXml.h"
#include "data/XmlBindingFwd.h"

#include <string>

class CEngineFont;
class CResourceManager;

// The text control of a StaticText without an engine font (a text box of the GUI
// layer). The StaticText that made it owns it.
class IStaticTextControl
{
public:
    virtual ~IStaticTextControl() = default;
    virtual void Place(const engVector& pos, int alpha, float rotation, float scale) = 0;
    virtual void Render() = 0;
};

// Made by the GUI layer when it is up; null leaves such texts undrawn. Arguments:
// font name, alignment flags text, control size, shown text; null when it cannot.
using StaticTextControlFactory = IStaticTextControl* (*)(const std::string& font, const std::string& align,
                                                        const engVector& size, const std::wstring& text);
extern StaticTextControlFactory g_StaticTextControlFactory;

struct StaticText
{
    std::string text;                             // localisation key; may contain "USERNAME"
    std::string font;                             // engine font of the resource manager or a registry font
    engVector pos;                                // position relative to the owner's origin, before scaling
    engVector size = engVector(400.0f, 16.0f);    // width and height of the text control
    float angle = 0.0f;                           // own rotation, added to the owner's
    std::string align = "TS_ALIGNLEFT | TS_ALIGNTOP"; // alignment flags of the text control

    CEngineFont* engineFont = nullptr;            // not owned
    std::wstring displayText;                     // the localised text being shown
    IStaticTextControl* textControl = nullptr;    // owned

    StaticText() = default;
    // A copy takes the bound members, font and shown text but never the control:
    // each record deletes only the control that it made itself.
    StaticText(const StaticText& other);
    StaticText& operator=(const StaticText& other);
    StaticText(StaticText&& other) noexcept;
    StaticText& operator=(StaticText&& other) noexcept;
    ~StaticText();

    // Localises the key (with the player's name put in for "USERNAME" in the shown
    // text only), takes the engine font from the resource manager when given, and
    // otherwise makes the text control.
    void PrepareText(CResourceManager* resources);
    // Null arguments mean origin (0, 0), scale 1, angle 0, alpha 255.
    void Render(const engVector* origin, const float* scale, const float* angle, const int* alpha);
};

inline const char* XmlItemTag(const StaticText*) { return "static_text"; }
void DeclareXmlMembers(MemberTiXmlBinding<StaticText>& binding);

// Replaces each "USERNAME" of `text` by `name`, left to right, without scanning the
// inserted name again.
std::string ReplacePlayerName(const std::string& text, const std::string& name);
