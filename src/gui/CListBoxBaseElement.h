// One row of a list box: a wide text with an optional sprite, icon control, expansion
// indicator, number, animation and particle effect, a value owned by the code that fills
// the list, an optional object description, and child rows that a linked child list shows
// while the row is expanded. It draws itself through the list's stamp text control.
// A row owns its children, its animation instance and its emitter: it destroys them with
// itself, and a copy makes its own. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBaseGui;
class CBaseListBox;
class CBitmapFont;
class CEngineFont;
class CSprite;
class CText;
struct THidingObjectDesc;

class CListBoxBaseElement
{
public:
    CListBoxBaseElement() = default;
    // Destroys the children, the emitter and the animation instance.
    virtual ~CListBoxBaseElement();
    // Copies every member and the children; the copy gets its own animation instance of
    // the same name and, while the source's effect runs, its own emitter of the same kind.
    CListBoxBaseElement(const CListBoxBaseElement& other);
    CListBoxBaseElement& operator=(const CListBoxBaseElement& other);

    // Draws the row at (x, y) with the stamp (null: no text); `offset` (null: none) moves
    // the sprite, indicator, animation and particles but not the text. Nothing without a
    // list.
    virtual void Draw(CBaseListBox* list, CText* stamp, float x, float y, float stampWidth, const engVector* offset);

    // An emitter of that kind, started, advanced by this frame's step, for 2 s; the row's
    // previous emitter is stopped and destroyed first.
    void StartParticle(const char* particleName);
    // An animation instance of that name, when the row has none yet.
    void CreateAnimation(const char* animationName);
    // A child row with that text and value; nothing (null) for an empty text.
    CListBoxBaseElement* AddChild(const std::wstring& childText, int childValue);
    // A child row referring to the control's unique id; nothing (null) for a null control.
    CListBoxBaseElement* AddChildControl(CBaseGui* control, int childValue);
    // A child row showing the sprite; nothing (null) for a null sprite.
    CListBoxBaseElement* AddChildSprite(CSprite* childSprite, int childValue);
    // Clears the list and appends a copy of each child, in order. Nothing for null.
    void FillListBox(CBaseListBox* list) const;

    size_t ChildCount() const { return children.size(); }
    bool HasChildren() const { return !children.empty(); }
    CListBoxBaseElement* GetChild(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }

    int iconControl = -1; // unique id of a control whose alpha follows the row; -1 none
    std::wstring text;
    std::string name;  // sprite shown when the stamp is a rich text
    int number = -1;   // shown after that sprite; -1 none
    int value = 0;     // the owner's data; 0 marks a placeholder row
    const THidingObjectDesc* description = nullptr; // not owned; the object the row lists
    std::vector<std::unique_ptr<CListBoxBaseElement>> children;
    bool expanded = false;
    CSprite* sprite = nullptr; // not owned
    float textOffsetX = 0.0f;
    float textOffsetY = 0.0f;
    bool active = true; // inactive rows take the "alpha_word" alpha and play their animation
    bool holdAnimationAtEnd = false;
    std::string style;  // the row's style name (a find list's rows: "list_line")
    bool done = false;  // the row's objects are all found; drawn as done
    float alpha = 255.0f;
    int emitter = -1;
    CEngineFont* engineFont = nullptr; // not owned; the stamp's override for this row
    CBitmapFont* bitmapFont = nullptr; // not owned
    int animation = -1;
    float particleTimeLeft = 0.0f; // seconds; the emitter goes when it drops below 0

private:
    void CopyFrom(const CListBoxBaseElement& other);
    void ReleaseEffects();

    std::string particleKind;  // of `emitter`, so that copies make their own
    std::string animationName; // of `animation`
};
