/*
 * Builds a tree of picture nodes from XML, draws it and finds the node under the pointer. Load
 * works from the parent down, and each node keeps its place and angle relative to its parent;
 * absolute values are summed up the parent chain on every call, so moving a node moves its whole
 * subtree. UpdateHover leaves its result in the nodes' hovered and lookIndex fields, which Render,
 * FindHovered and UpdateCursor then read, so it has to run before them for the current pointer
 * position.
 */
#include "journal/Widget.h"

#include "shell/ShellHelpers.h"
#include "data/XmlBinding.h"
#include "gui/CTextBox.h"
#include "gui/IGuiGameLink.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engParse.h"
#include "engine/engVector.h"
#include "platform/SaturateCast.h"

#include <tinyxml.h>

#include <numbers>

namespace
{
std::set<Widget*>& LiveWidgets()
{
    // Made on first use, so a widget constructed during static initialisation already finds it,
    // and it outlives such a widget because it was completed first.
    static std::set<Widget*> widgets;
    return widgets;
}

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Missing elements and attributes end up here as null and count as 0.
float NumberOf(const char* text) { return text ? engParseFloat(text).value : 0.0f; }

float NumberAttribute(const TiXmlElement* element, const char* attribute)
{
    return element ? NumberOf(element->Attribute(attribute)) : 0.0f;
}
} // namespace

uint64_t ParseWidgetStyle(const std::string& text)
{
    static const struct
    {
        const char* name;
        uint64_t bit;
    } kFlags[] = {{"WS_IGNOREINTERSECT", WS_IGNOREINTERSECT},
                  {"WS_OPENVIEWER", WS_OPENVIEWER},
                  {"WS_PLAYMOVIE", WS_PLAYMOVIE},
                  {"WS_RESOURCE", WS_RESOURCE},
                  {"WS_ACTIVATE_WIDGET", WS_ACTIVATE_WIDGET}};
    uint64_t bits = 0;
    // The names are searched as plain substrings, so the separator does not matter:
    // "WS_OPENVIEWER|WS_RESOURCE" gives 2 + 8 = 10. No name in the table is part of another, so
    // one flag cannot set a second.
    for (const auto& flag : kFlags)
        if (text.find(flag.name) != std::string::npos)
            bits |= flag.bit;
    return bits;
}

Widget::Widget() { LiveWidgets().insert(this); }

Widget::~Widget() { LiveWidgets().erase(this); }

const std::set<Widget*>& Widget::Registry() { return LiveWidgets(); }

// Sprites, parameters, static texts and children are appended, so a second call on the same widget
// adds to what is there.
void Widget::Load(const TiXmlElement* element, CResourceManager* resources, Widget* parentWidget)
{
    if (!element)
        return;
    // Has to be set before the text is read: SetupText places the box through GetAbsolutePos,
    // which walks the parent chain and also needs x and y.
    parent = parentWidget;
    if (const char* attribute = element->Attribute("name"))
        name = attribute;
    // The child element wins over the attribute, even when it is empty.
    if (const TiXmlElement* nameElement = element->FirstChildElement("name"))
        name = nameElement->GetText() ? nameElement->GetText() : "";
    const TiXmlElement* pos = element->FirstChildElement("pos");
    x = NumberAttribute(pos, "x");
    y = NumberAttribute(pos, "y");
    // The file gives degrees while the fields hold radians: 90 becomes about 1.571.
    angle = NumberOf(XmlGetChildTextOrNull(element, "angle")) * kRadiansPerDegree;
    if (const char* styleText = XmlGetChildTextOrNull(element, "style"))
        style = ParseWidgetStyle(styleText);
    if (const char* cursorText = XmlGetChildTextOrNull(element, "cursor"))
        cursor = cursorText;
    if (const TiXmlElement* list = element->FirstChildElement("sprites"))
        for (const TiXmlElement* s = list->FirstChildElement("sprite"); s; s = s->NextSiblingElement("sprite"))
            if (CSprite* sprite = resources && s->GetText() ? resources->ObtainSprite(s->GetText()) : nullptr)
                sprites.push_back(sprite);
    if (const TiXmlElement* textElement = element->FirstChildElement("text"))
    {
        const char* font = XmlGetChildTextOrNull(textElement, "font");
        const char* styleText = XmlGetChildTextOrNull(textElement, "style");
        const char* defaultText = XmlGetChildTextOrNull(textElement, "default_text");
        const TiXmlElement* size = textElement->FirstChildElement("size");
        const TiXmlElement* offset = textElement->FirstChildElement("pos_offset");
        SetupText(font ? font : "", styleText ? styleText : "", SaturateCast<int>(NumberAttribute(size, "x")),
                  SaturateCast<int>(NumberAttribute(size, "y")), defaultText ? defaultText : "", NumberAttribute(offset, "x"),
                  NumberAttribute(offset, "y"), NumberOf(XmlGetChildTextOrNull(textElement, "rotate")) * kRadiansPerDegree);
    }
    if (const TiXmlElement* list = element->FirstChildElement("parameters"))
        for (const TiXmlElement* p = list->FirstChildElement("param"); p; p = p->NextSiblingElement("param"))
            if (p->GetText())
                parameters.emplace_back(p->GetText());
    if (const TiXmlElement* list = element->FirstChildElement("static_text_list"))
        for (const TiXmlElement* t = list->FirstChildElement(); t; t = t->NextSiblingElement())
        {
            StaticText staticText;
            GetBinding<StaticText>(&staticText).LoadFromElement(t, &staticText);
            staticText.PrepareText(nullptr);
            staticTexts.push_back(std::move(staticText));
        }
    if (const TiXmlElement* list = element->FirstChildElement("childs"))
        for (const TiXmlElement* c = list->FirstChildElement("widget"); c; c = c->NextSiblingElement("widget"))
        {
            auto child = std::make_unique<Widget>();
            // The child gets a raw pointer back to this widget. It stays good because this widget
            // owns the child and the child goes with it.
            child->Load(c, resources, this);
            children.push_back(std::move(child));
        }
}

void Widget::SetupText(const std::string& font, const std::string& styleText, int width, int height,
                       const std::string& defaultText, float offsetX, float offsetY, float rotateRadians)
{
    // A later call reuses the box, so pointers to it stay valid.
    if (!textBox)
        textBox = std::make_unique<CTextBox>();
    textBox->SetParam("font", font.c_str());
    textBox->ParseStyleFlags(styleText);
    textBox->SetSize(width, height);
    textBox->Init();
    textBox->SetText(g_LocalizationTable.GetText(defaultText.c_str()));
    textOffsetX = offsetX;
    textOffsetY = offsetY;
    // This place is only right for the tree as it stands now; Render places the box again from the
    // stored offsets.
    float ax = 0.0f;
    float ay = 0.0f;
    GetAbsolutePos(&ax, &ay);
    textBox->MoveTo(ax + offsetX, ay + offsetY);
    textBox->SetRotation(rotateRadians);
}

// Plain sums of the offsets: a child at (10, 5) under a parent at (100, 50) is at (110, 55). The
// parent's angle does not turn the child's offset.
void Widget::GetAbsolutePos(float* outX, float* outY) const
{
    float px = 0.0f;
    float py = 0.0f;
    if (parent)
        parent->GetAbsolutePos(&px, &py);
    *outX = x + px;
    *outY = y + py;
}

float Widget::GetTotalAngle() const { return angle + (parent ? parent->GetTotalAngle() : 0.0f); }

// Null when the index has no sprite. Such a widget draws no picture and cannot be hit, but its
// text and children still work.
CSprite* Widget::CurrentSprite() const { return lookIndex < sprites.size() ? sprites[lookIndex] : nullptr; }

void Widget::Render()
{
    if (CSprite* sprite = CurrentSprite())
    {
        float ax = 0.0f;
        float ay = 0.0f;
        GetAbsolutePos(&ax, &ay);
        DrawSpriteTinted(sprite, ax, ay, GetTotalAngle(), 1.0f, 1.0f);
    }
    if (textBox)
    {
        // The widgets move with the journal (its place is added after loading): the text
        // goes where its widget is now.
        float ax = 0.0f;
        float ay = 0.0f;
        GetAbsolutePos(&ax, &ay);
        textBox->MoveTo(ax + textOffsetX, ay + textOffsetY);
        textBox->Render();
    }
    // Children come last and so lie on top of their parent; later children cover earlier ones. The
    // active flag is not asked here, so an inactive widget is still drawn.
    for (const auto& child : children)
        child->Render();
}

bool Widget::HitTest(float px, float py) const
{
    const CSprite* sprite = CurrentSprite();
    if (!active || !sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    GetAbsolutePos(&ax, &ay);
    // The sprite is drawn turned by the total angle, so the point is turned back by the same angle
    // to compare it with the unturned picture. For a half turn, a point 10 below the anchor is
    // tested at 10 above it.
    engVector offset(px - ax, py - ay);
    engVector::RotateBy(offset, -GetTotalAngle());
    return IsSpritePixelOpaqueFromAnchor(sprite, offset);
}

// Visits children from last to first and then the widget itself, the reverse of Render, so the
// topmost picture wins. The walk goes on after a hit, because the remaining widgets still have to
// lose their old hover mark.
void Widget::ComputeHover(float px, float py, Widget** found)
{
    // An inactive widget keeps its old marks, as does its subtree; FindHovered and UpdateCursor
    // stop at the same flag, so those marks are not seen.
    if (!active)
        return;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->ComputeHover(px, py, found);
    // Such a widget is never hit itself and keeps its look, but its children were tested above.
    if (style & WS_IGNOREINTERSECT)
        return;
    // HitTest uses the look left by the previous pass, so a widget already hovered is tested
    // against its hover picture.
    if (!*found && HitTest(px, py))
    {
        hovered = true;
        lookIndex = 2;
        *found = this;
        return;
    }
    hovered = false;
    // Every widget that gets this far ends with look 1 or 2, so a look of 0 set elsewhere only
    // lasts on widgets that the pass skips.
    lookIndex = 1;
}

void Widget::UpdateHover(float px, float py)
{
    Widget* found = nullptr;
    ComputeHover(px, py, &found);
    // Matters for a top widget with WS_IGNOREINTERSECT, which ComputeHover leaves untouched; any
    // other active one has been reset already.
    if (!found && active)
    {
        hovered = false;
        lookIndex = 1;
    }
}

// Returns the mark left by the last UpdateHover without testing any point.
Widget* Widget::FindHovered()
{
    if (!active)
        return nullptr;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Widget* hit = (*it)->FindHovered())
            return hit;
    return hovered ? this : nullptr;
}

void Widget::UpdateCursor()
{
    if (!active)
        return;
    for (const auto& child : children)
        child->UpdateCursor();
    // An empty cursor name leaves the current cursor alone.
    if (hovered && !cursor.empty())
        GuiGameLink().SetCurrentCursorByName(cursor);
}
