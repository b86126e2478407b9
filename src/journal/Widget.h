// One node of a journal's picture tree: looks (sprites of the journal's resource group), an
// optional text box, static texts for the page viewer, a hover look, a cursor name, click
// actions by style flag, and owned children. Every live widget is in one process-wide
// registry, which the journal's resource refresh walks. Game thread only.
#pragma once

#include "data/StaticText.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CResourceManager;
class CSprite;
class CTextBox;
class TiXmlElement;
struct engVector;

enum : uint64_t
{
    WS_IGNOREINTERSECT = 1,
    WS_OPENVIEWER = 2,
    WS_PLAYMOVIE = 4,
    WS_RESOURCE = 8,
    WS_ACTIVATE_WIDGET = 16,
};

// The WS_* bits of every flag name that occurs anywhere in the text.
uint64_t ParseWidgetStyle(const std::string& text);

class Widget
{
public:
    Widget();
    ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // Reads a "widget" element and its "childs"; sprites are looked up in `resources` (null:
    // none are kept). The text box is placed against the parent's absolute position.
    void Load(const TiXmlElement* element, CResourceManager* resources, Widget* parentWidget);

    // A text box is made when missing, then set from the arguments and placed.
    void SetupText(const std::string& font, const std::string& style, int width, int height,
                   const std::string& defaultText, float offsetX, float offsetY, float rotateRadians);

    void GetAbsolutePos(float* outX, float* outY) const;
    float GetTotalAngle() const;

    // The current look at the absolute position, the text box, then the children.
    void Render();
    // The opaque texel of the current look under the point, along the rotated outline.
    bool HitTest(float x, float y) const;
    // At most one widget of the tree ends hovered: the one hit first in reverse drawing order.
    void UpdateHover(float x, float y);
    Widget* FindHovered();
    // The hovered widget's cursor becomes the frame's cursor; nothing when none is hovered.
    void UpdateCursor();

    CSprite* CurrentSprite() const;

    static const std::set<Widget*>& Registry();

    float textRotation = 0.0f;
    std::string name;
    std::vector<CSprite*> sprites; // not owned: 0 resource not obtained, 1 normal, 2 hovered
    unsigned lookIndex = 1;
    bool active = true;
    bool hovered = false;
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f; // radians
    uint64_t style = 0;
    Widget* parent = nullptr;
    std::vector<std::unique_ptr<Widget>> children;
    std::vector<std::string> parameters;
    std::string cursor;
    std::unique_ptr<CTextBox> textBox;
    float textOffsetX = 0.0f; // the text box from the widget's position ("pos_offset")
    float textOffsetY = 0.0f;
    std::vector<StaticText> staticTexts;

private:
    void ComputeHover(float px, float py, Widget** found);
};
