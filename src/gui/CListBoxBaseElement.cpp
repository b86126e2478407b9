/*
 * Builds, copies and draws the rows of a list box. Rows form a tree through their children, and
 * FillListBox hands copies of one level to another list. A row holds its emitter and animation as
 * handles, with -1 for none, and keeps their names so that a copy can create its own. Drawing goes
 * through a text control shared with other rows: Draw loads the row's text, fonts and alpha into
 * it, renders, and then clears the sprite it set. The effects have no update of their own and
 * advance as part of Draw.
 */
#include "gui/CListBoxBaseElement.h"

#include "shell/TextRoutines.h"
#include "data/TGameParams.h"
#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "gui/CRichText.h"
#include "gui/CText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr float kParticleLife = 2.0f;
constexpr uint32_t kRowBlend = 6;
constexpr float kEffectDx = 60.0f;
constexpr float kEffectDy = 10.0f;

// Without an engine the step is 0, so effects stand still and particleTimeLeft does not run down.
float FrameStep()
{
    EngineRef engine;
    return engine ? engine->Timer_GetStep(0) : 0.0f;
}

// A name that is not found clears the rich text's sprite.
void LeaveSpriteMode(CRichText* rich)
{
    if (rich && rich->GetSprite())
        rich->SetSpriteByName(std::string());
}

uint32_t WhiteWithAlpha(int alpha)
{
    // Clamped before the shift, since a negative alpha would turn into a huge unsigned number. An
    // alpha of 128 gives 0x80FFFFFF, and 300 gives the same as 255.
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
    return (a << 24) | 0x00FFFFFFu;
}
} // namespace

CListBoxBaseElement::~CListBoxBaseElement()
{
    ReleaseEffects();
}

CListBoxBaseElement::CListBoxBaseElement(const CListBoxBaseElement& other)
{
    // The new row's handles are still -1 from their initialisers, so there is nothing to release
    // first, unlike in the assignment.
    CopyFrom(other);
}

CListBoxBaseElement& CListBoxBaseElement::operator=(const CListBoxBaseElement& other)
{
    // Assigning a row to itself would otherwise destroy its effects and clear the very children
    // that are to be copied.
    if (this != &other)
    {
        // Has to come before CopyFrom, which overwrites both handles with -1 and would lose the
        // old effects.
        ReleaseEffects();
        CopyFrom(other);
    }
    return *this;
}

void CListBoxBaseElement::CopyFrom(const CListBoxBaseElement& other)
{
    iconControl = other.iconControl;
    text = other.text;
    name = other.name;
    number = other.number;
    value = other.value;
    description = other.description;
    style = other.style;
    done = other.done;
    children.clear();
    children.reserve(other.children.size());
    // Goes down the whole tree, as each child is built by the copy constructor. Null entries are
    // left out, so child indices can differ from the source's.
    for (const auto& child : other.children)
        if (child)
            children.push_back(std::make_unique<CListBoxBaseElement>(*child));
    expanded = other.expanded;
    sprite = other.sprite;
    textOffsetX = other.textOffsetX;
    textOffsetY = other.textOffsetY;
    active = other.active;
    holdAnimationAtEnd = other.holdAnimationAtEnd;
    alpha = other.alpha;
    engineFont = other.engineFont;
    bitmapFont = other.bitmapFont;
    particleTimeLeft = other.particleTimeLeft;
    particleKind = other.particleKind;
    animationName = other.animationName;
    // The source's handles are not taken over: two rows with the same handle would each destroy
    // it. particleTimeLeft is copied, so a new emitter here runs for the time the source had left,
    // not for a full life.
    emitter = -1;
    animation = -1;
    if (other.emitter != -1 && !particleKind.empty())
    {
        emitter = g_ParticleManager.CreateEmitter(particleKind.c_str());
        g_ParticleManager.StartEmitter(emitter);
    }
    if (other.animation != -1 && !animationName.empty())
        animation = g_AnimationManager.Create(animationName.c_str());
}

void CListBoxBaseElement::ReleaseEffects()
{
    if (emitter != -1)
        g_ParticleManager.DestroyEmitter(&emitter);
    if (animation != -1)
        g_AnimationManager.Destroy(&animation, false);
}

void CListBoxBaseElement::StartParticle(const char* particleName)
{
    if (emitter != -1)
    {
        g_ParticleManager.StopEmitter(emitter, true);
        g_ParticleManager.DestroyEmitter(&emitter);
    }
    // The name is kept because CopyFrom needs it to create an emitter of the same kind; a null
    // name is stored as an empty one and leaves the row without an emitter.
    particleKind = particleName ? particleName : "";
    emitter = particleKind.empty() ? -1 : g_ParticleManager.CreateEmitter(particleKind.c_str());
    g_ParticleManager.StartEmitter(emitter);
    g_ParticleManager.UpdateEmitter(FrameStep(), emitter);
    particleTimeLeft = kParticleLife;
}

void CListBoxBaseElement::CreateAnimation(const char* newName)
{
    if (animation != -1)
        return;
    animation = g_AnimationManager.Create(newName);
    // Stored only on success, so CopyFrom has no name to work with for an animation that could not
    // be created.
    if (animation != -1)
        animationName = newName;
}

CListBoxBaseElement* CListBoxBaseElement::AddChild(const std::wstring& childText, int childValue)
{
    if (childText.empty())
        return nullptr;
    auto child = std::make_unique<CListBoxBaseElement>();
    child->text = childText;
    child->value = childValue;
    children.push_back(std::move(child));
    // The row keeps ownership. The pointer stays good when more children are added, because a
    // growing vector moves the unique_ptr objects and not the rows they point to.
    return children.back().get();
}

CListBoxBaseElement* CListBoxBaseElement::AddChildControl(CBaseGui* control, int childValue)
{
    if (!control)
        return nullptr;
    auto child = std::make_unique<CListBoxBaseElement>();
    // The id is kept and not the pointer; Draw looks the control up each time and does nothing if
    // it is no longer found.
    child->iconControl = control->uniqueId;
    child->value = childValue;
    children.push_back(std::move(child));
    return children.back().get();
}

CListBoxBaseElement* CListBoxBaseElement::AddChildSprite(CSprite* childSprite, int childValue)
{
    if (!childSprite)
        return nullptr;
    auto child = std::make_unique<CListBoxBaseElement>();
    // Borrowed, so the sprite must outlive this row and its copies.
    child->sprite = childSprite;
    child->value = childValue;
    children.push_back(std::move(child));
    return children.back().get();
}

void CListBoxBaseElement::FillListBox(CBaseListBox* list) const
{
    if (!list)
        return;
    // Happens even when there are no children, which leaves the list empty.
    list->Clear();
    for (const auto& child : children)
        if (child)
            list->AppendCopy(*child);
}

// Order matters here: timers first, then the text, then the icon, sprite, indicator and effects.
// The position x can be shifted on the way by a number and again by the offset, and what is drawn
// later uses the shifted value.
void CListBoxBaseElement::Draw(CBaseListBox* list, CText* stamp, float x, float y, float /*stampWidth*/,
                               const engVector* offset)
{
    if (!list)
        return;
    const float step = FrameStep();
    const int listAlpha = list->GetAlpha();
    alpha = active ? static_cast<float>(listAlpha) : g_GameParams.alpha_word;

    // Counted down in drawing time, so a row that is not drawn keeps its effect. With 0.01 left
    // and a step of 0.016 the value drops below 0 and the emitter goes in this frame.
    particleTimeLeft -= step;
    if (particleTimeLeft < 0.0f && emitter != -1)
    {
        g_ParticleManager.StopEmitter(emitter, false);
        g_ParticleManager.DestroyEmitter(&emitter);
    }
    if (emitter != -1)
    {
        g_ParticleManager.UpdateEmitter(step, emitter);
        // An emitter that has run out by itself is destroyed here, before its time is up.
        if (!g_ParticleManager.IsEmitterActive(emitter))
            g_ParticleManager.DestroyEmitter(&emitter);
    }

    if (animation != -1)
    {
        if (!active)
        {
            g_AnimationManager.Play(animation, true, false, false);
            if (holdAnimationAtEnd)
                g_AnimationManager.ShowLastFrame(animation);
        }
        g_AnimationManager.Update(animation, step);
    }

    // "alpha_word" comes from the parameter file: kept within 0-255 before it becomes an int.
    const float rowAlpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 255.0f) : 255.0f;
    // The text is never more opaque than the list: a row alpha of 180 in a list at 100 draws at
    // 100, so rows fade along with their list.
    const int textAlpha = std::min(static_cast<int>(rowAlpha), listAlpha);
    if (stamp)
    {
        CRichText* rich = dynamic_cast<CRichText*>(stamp);
        bool numbered = false;
        float numberX = 0.0f;
        const wchar_t* numberText = nullptr;
        // The condition also does work: SetSpriteByName runs for a rich text with a name, and the
        // number is tested last so that a row without one still gets its sprite.
        if (rich && !name.empty() && rich->SetSpriteByName(name) && number != -1)
        {
            numbered = true;
            numberText = FormatWideText(L" \u2116%d", number);
            float numberWidth = 0.0f;
            if (stamp->mainEngineFont)
                numberWidth = std::trunc(stamp->mainEngineFont->MeasureWidth(numberText));
            x -= std::trunc(numberWidth / 2.0f);
            const CSprite* shown = rich->GetSprite();
            // The row moves left by half the number's width, and the number begins where the
            // sprite ends. With x 200, a number 30 wide and a sprite 50 wide, x becomes 185 and
            // numberX 235.
            numberX = std::trunc((shown ? shown->GetRegionWidth() : 0.0f) + x);
        }

        stamp->SetPos(x, y);
        stamp->extraOffset = {textOffsetX, textOffsetY};
        stamp->SetAlpha(textAlpha);
        // Assigned even when null, otherwise the fonts of the row drawn before would stay on the
        // stamp.
        stamp->engineFontOverride = engineFont;
        stamp->bitmapFontOverride = bitmapFont;
        // The frame sprites take the row blending for this row only.
        TAnimTrack* track = stamp->GetCurrentTrack();
        std::vector<uint32_t> savedBlends;
        if (track)
            for (TAnimFrame& frame : track->frames)
                if (CSprite* s = frame.sprite())
                {
                    savedBlends.push_back(s->quad.blend);
                    s->SetBlendMode(kRowBlend);
                }
        stamp->ApplyText(text.c_str());
        stamp->CAnimObject::Render();

        auto restoreBlends = [&] {
            if (!track)
                return;
            size_t i = 0;
            // Walks the frames in the order used for saving and skips those without a sprite in
            // the same way, so that the index still matches.
            for (TAnimFrame& frame : track->frames)
                if (CSprite* s = frame.sprite(); s && i < savedBlends.size())
                    s->SetBlendMode(savedBlends[i++]);
        };

        // In phase 0 the line and the effects are drawn and the method ends, without icon, row
        // sprite, indicator or offset. This exit therefore has to put the stamp's blending and
        // sprite back itself.
        if (list->drawPhase == 0)
        {
            stamp->DrawLine(stamp->GetDisplayedText().c_str(), 0, 0, nullptr);
            g_AnimationManager.Render(animation, x + kEffectDx, y + kEffectDy, 0.0f, nullptr, &listAlpha);
            g_ParticleManager.SetEmitterPosition(emitter, engVector(x + kEffectDx, y + kEffectDy), true);
            g_ParticleManager.RenderEmitter(emitter, nullptr, false);
            restoreBlends();
            if (rich)
                LeaveSpriteMode(rich);
            return;
        }

        stamp->Render();
        if (numbered && rich)
        {
            // Text and position are copied because the stamp is now used a second time, for the
            // number alone; both are put back after that.
            const std::wstring previous = stamp->GetDisplayedText();
            const engVector place = stamp->GetPos();
            LeaveSpriteMode(rich);
            stamp->SetPos(numberX, place.y);
            stamp->ApplyText(numberText);
            stamp->Render();
            stamp->SetPos(place);
            stamp->ApplyText(previous.c_str());
        }
        restoreBlends();
        if (rich)
            LeaveSpriteMode(rich);
    }

    if (iconControl != -1)
    {
        CGuiManager& gui = list->manager ? *list->manager : g_GuiManager;
        if (CBaseGui* icon = gui.FindControlByUniqueId(iconControl))
            icon->SetAlpha(textAlpha);
    }

    // Applied after the text has been rendered, so the text keeps its place and the items below
    // move.
    if (offset)
    {
        x += offset->x;
        y += offset->y;
    }
    const uint32_t white = WhiteWithAlpha(listAlpha);
    if (sprite && !(list->state == CBaseListBox::kDragging && !list->dragEnabled))
        DrawSpriteTinted(sprite, x, y, 0.0f, 1.0f, 1.0f, white);
    // The list may have no sprite for this state, and then no indicator is drawn.
    if (CSprite* indicator = expanded ? list->openSprite : list->closeSprite)
        DrawSpriteTinted(indicator, x + list->indicatorOffset.x, y + list->indicatorOffset.y, 0.0f, 1.0f, 1.0f, white);
    g_AnimationManager.Render(animation, x + kEffectDx, y + kEffectDy, 0.0f, nullptr, &listAlpha);
    g_ParticleManager.SetEmitterPosition(emitter, engVector(x + kEffectDx, y + kEffectDy), true);
    g_ParticleManager.RenderEmitter(emitter, nullptr, false);
}
