// The level map's frame: the looks and states of its elements, the hover and clicks, the
// frames, and the drawing with the popup of the hovered game.
#include "map/levels/CMapLevels.h"

#include "map/levels/CControl.h"
#include "map/levels/CFrameControl.h"
#include "map/levels/IMapLevelsGame.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CCheckBox.h"
#include "gui/CInterface.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CRichText.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engVector.h"
#include "engine/EngineKeys.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr float kPopupSpeed = 400.0f; // percent per second
constexpr float kTaskLineGap = 5.0f;
constexpr char kHandCursor[] = "spt_cursor_hand-finger";

bool IsChecked(CBaseGui* control)
{
    auto* box = dynamic_cast<CCheckBox*>(control);
    return box && box->IsChecked();
}

// A handle of -1 stands for no emitter, so callers can pass an element's handles without checking
// them.
void PlaceEmitter(int handle, const engVector& at)
{
    if (handle == -1)
        return;
    g_ParticleManager.SetEmitterPosition(handle, at, true);
    g_ParticleManager.StartEmitter(handle);
}
} // namespace

// Sets the looks, states and emitters of one list, a page or a frame's children, from the profile
// and the running game. Every element first gets look 0, then its type may choose another. It does
// not go down into the children of a frame; callers refresh those with a call of their own.
void CMapLevels::RefreshControls(const ElementList& elements)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const engVector origin = GetPosition(true);
    const bool hintBox = IsChecked(FindChild("CB_HideHint"));
    const bool extraBox = IsChecked(FindChild("CB_HideExtra"));
    for (CControl* element : elements)
    {
        element->SetStateSprites(resources, 0);
        switch (element->type)
        {
        case CControl::kGame:
        {
            element->extra = false;
            bool open = IsGameOpen(element->game);
            bool ignored = false;
            if (profile)
            {
                const auto& tables = profile->m_SaveLocation.m_TextTables;
                auto location = tables.find(profile->m_SaveLocation.m_LocationName);
                if (location != tables.end())
                {
                    auto game = location->second.find(element->game);
                    if (game != location->second.end())
                    {
                        // The profile's text table for this location and game overrides the open
                        // state. "1" releases the element, and the continue also skips its
                        // emitters; "2" shows look 9 and blocks clicks, since UpdateControls
                        // passes over kIgnored.
                        auto value = game->second.find("MAP_IGNORE_GAME");
                        if (value != game->second.end())
                        {
                            if (value->second == "1")
                            {
                                element->Release();
                                continue;
                            }
                            if (value->second == "2")
                            {
                                element->SetStateSprites(resources, 9);
                                element->state = CControl::kIgnored;
                                ignored = true;
                            }
                        }
                    }
                }
            }
            // Leaves the switch, not the loop: an ignored game still gets its own emitters placed,
            // but neither the hint effect nor the extra mark.
            if (ignored)
                break;
            // The hinted game counts as open even when IsGameOpen says no, so it becomes
            // clickable. The old emitter is destroyed first, because each refresh comes through
            // here and would otherwise leave one more behind.
            if (hintTarget == element->game)
            {
                g_ParticleManager.DestroyEmitter(&hintEmitter);
                if (!hintParticle.empty())
                    hintEmitter = g_ParticleManager.CreateEmitter(hintParticle.c_str());
                PlaceEmitter(hintEmitter, engVector(origin.x + element->x, origin.y + element->y));
                open = true;
            }
            // A game that is not open keeps look 0 and the state it had before.
            if (!open)
                break;
            const bool running = RunningMainGame() != nullptr;
            const bool hint = hintBox && running && MapLevelsGame().HasHintTarget(element->game);
            const bool isRunning = running && element->game == runningGame;
            // Look 1 is an open game and look 3 the running one; a hint adds 4, so the running
            // game with a hint shows look 7.
            element->SetStateSprites(resources, isRunning ? (hint ? 7 : 3) : (hint ? 5 : 1));
            if (extraBox && MapLevelsGame().HasExtraFor(element->game, g_CurrentSubLocationNumber))
                element->extra = true;
            element->state = CControl::kAvailable;
            break;
        }
        case CControl::kArrow:
            // The state's value is also the look index for arrows and frames, so renumbering
            // kLocked or kAvailable would change the sprites they show.
            element->state = IsGameOpen(element->game) ? CControl::kAvailable : CControl::kLocked;
            element->SetStateSprites(resources, element->state);
            break;
        case CControl::kFrame:
        {
            auto* frame = static_cast<CFrameControl*>(element);
            // One open child is enough to unlock the frame; a frame without children is locked, as
            // any_of is false for an empty range.
            const bool anyOpen = std::any_of(frame->children.begin(), frame->children.end(),
                                             [this](CControl* child) { return IsGameOpen(child->game); });
            element->state = anyOpen ? CControl::kAvailable : CControl::kLocked;
            element->SetStateSprites(resources, element->state);
            break;
        }
        case CControl::kFrameCloseButton:
            element->state = CControl::kAvailable;
            element->SetStateSprites(resources, 1);
            break;
        default:
            break;
        }
        const engVector at(origin.x + element->x, origin.y + element->y);
        PlaceEmitter(element->particleEmitter,
                     engVector(at.x + element->particleOffsetX, at.y + element->particleOffsetY));
        PlaceEmitter(element->lockedEmitter, engVector(at.x + element->lockedOffsetX, at.y + element->lockedOffsetY));
        // Must come after the switch, since it depends on the state chosen there: only locked
        // elements start this emitter.
        if (element->state == CControl::kLocked)
            PlaceEmitter(element->closedEmitter,
                         engVector(at.x + element->closedOffsetX, at.y + element->closedOffsetY));
    }
}

// Chooses the page and opens the frame that holds the hinted game or, with no hint target, the
// running one, then refreshes the page and the open frames. The hint search goes through the pages
// and may change currentLevel; the running game is looked for only in frames of the current page.
void CMapLevels::SelectLevel()
{
    if (hintTarget != -1 && currentLevels)
    {
        bool done = false;
        for (auto& [index, list] : *currentLevels)
        {
            bool frameFound = false;
            for (CControl* element : list)
            {
                if (element->type == CControl::kGame && element->game == hintTarget)
                {
                    currentLevel = index;
                    done = true;
                    break;
                }
                if (element->type != CControl::kFrame)
                    continue;
                auto* frame = static_cast<CFrameControl*>(element);
                const bool holds = std::any_of(frame->children.begin(), frame->children.end(), [this](CControl* c) {
                    return c->type == CControl::kGame && c->game == hintTarget;
                });
                if (!holds)
                    continue;
                if (frame->Open())
                {
                    RefreshControls(frame->children);
                    openFrames.push_back(frame);
                }
                currentLevel = index;
                frameFound = true;
            }
            if (done || frameFound)
                break;
        }
    }
    if (ElementList* list = CurrentElements())
    {
        RefreshControls(*list);
        if (hintTarget == -1 && runningGame != -1)
            for (CControl* element : *list)
            {
                if (element->type != CControl::kFrame)
                    continue;
                auto* frame = static_cast<CFrameControl*>(element);
                const bool holds = std::any_of(frame->children.begin(), frame->children.end(),
                                               [this](CControl* c) { return c->game == runningGame; });
                if (!holds)
                    continue;
                if (frame->Open())
                    openFrames.push_back(frame);
                break;
            }
    }
    // A frame opened for the running game has not been refreshed yet; without this its children
    // would keep their old looks.
    for (CFrameControl* frame : openFrames)
        RefreshControls(frame->children);
}

// Updates one list at a time: the children of the topmost open frame, or the page when none is
// open, so nothing under a frame reacts to the mouse. hovered is found anew on each call. Where
// hit areas overlap, the last element hit becomes hovered, while a click goes to the first arrow,
// game or close button hit.
void CMapLevels::UpdateControls(float dt)
{
    hovered = nullptr;
    ElementList* list = CurrentElements();
    if (!list)
        return;
    const engVector mouse = GetDesignMousePos();
    EngineRef engine;
    const bool released = engine && engine->Input_WasKeyReleased(VK_LBUTTON);
    // A release of the left button anywhere ends the hint effect, but not while effectAlpha is
    // still below 255.
    if (released && effectAlpha >= 255.0f)
        g_ParticleManager.DestroyEmitter(&hintEmitter);
    ElementList* elements = list;
    if (!openFrames.empty())
    {
        CFrameControl* top = openFrames.back();
        top->Update(dt);
        elements = &top->children;
    }
    const engVector origin = GetPosition(true);
    // A click may change the Level or close frames: the walk runs over a copy.
    const ElementList walk = *elements;
    for (CControl* element : walk)
    {
        element->Update(dt);
        // Locked and ignored elements still get their Update above, but give no hover, popup or
        // click.
        if (element->state == CControl::kLocked || element->state == CControl::kIgnored)
            continue;
        if (!element->HitTest(origin, mouse))
            continue;
        if (element->type == CControl::kGame || element->type == CControl::kArrow || element->type == CControl::kFrame ||
            element->type == CControl::kFrameCloseButton)
            hovered = element;
        if (!element->popupName.empty() && !element->popupTextId.empty())
            if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
                popups->Show(element->popupName, element->popupTextId);
        if (released)
        {
            if (element->type == CControl::kArrow)
            {
                if (HasLevel(element->layer))
                {
                    PlayPressSound();
                    currentLevel = element->layer;
                    // Cleared before SelectLevel, whose hint search would otherwise switch back to
                    // the page of the hinted game.
                    hintTarget = -1;
                    hovered = nullptr;
                    SelectLevel();
                }
                return;
            }
            if (element->type == CControl::kGame)
            {
                OnGameClicked(element);
                return;
            }
            if (element->type == CControl::kFrameCloseButton)
            {
                CloseFrames(false);
                if (openFrames.empty())
                    if (CBaseGui* ok = FindChild("button_ok"))
                        ok->SetEnabled(true);
                hovered = nullptr;
                return;
            }
        }
        else if (element->type == CControl::kFrame)
        {
            // A frame opens when the mouse is over it, without a click; in the update where the
            // button is released it does not. Its children take input from the next update on, as
            // this walk goes on over its copy.
            auto* frame = static_cast<CFrameControl*>(element);
            if (frame->Open())
            {
                RefreshControls(frame->children);
                openFrames.push_back(frame);
            }
        }
    }
}

// Does nothing without a running main game. A click on the running game closes the frames and the
// map; a click on another game only passes the request to the link.
void CMapLevels::OnGameClicked(CControl* element)
{
    if (element->game == -1 || !RunningMainGame())
        return;
    PlayPressSound();
    if (element->game == MapLevelsGame().RunningGameNumber())
    {
        hovered = nullptr;
        CloseFrames(true);
        return;
    }
    MapLevelsGame().RequestGame(element->game);
}

// Closes the topmost frame or, with all set, every frame from the top down and then the map
// itself, even when no frame was open.
void CMapLevels::CloseFrames(bool all)
{
    while (!openFrames.empty())
    {
        CFrameControl* frame = openFrames.back();
        openFrames.pop_back();
        frame->Close();
        if (!all)
            break;
    }
    if (all)
        CloseNow(1);
}

void CMapLevels::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    UpdateControls(dt);
    if (hintEmitter != -1)
        g_ParticleManager.UpdateEmitter(dt, hintEmitter);
    if (strategyGuideButton)
        if (CBaseGui* guide = GuiGameLink().FindGameGui("StrategyGuide"); guide && guide->IsVisible())
            strategyGuideButton->UpdateInput(dt);
}

// Draws from back to front: the blackout, the background, the page, the open frames, the hint
// effect, the popup, then the dialog's own controls, the black blender and the strategy guide
// button.
void CMapLevels::Render()
{
    RenderBlackout();
    const int alpha = std::clamp(static_cast<int>(effectAlpha), 0, 255);
    const engVector origin = GetPosition(true);
    CBaseGui* background = FindChild("BackGround");
    if (background)
    {
        // The position is moved by the map's origin for this one draw: x 10 with an origin of 100
        // is drawn at 110. It must be put back, or the background would drift further with every
        // frame.
        const engVector saved = background->pos;
        background->SetAlpha(alpha);
        background->pos = engVector(saved.x + origin.x, saved.y + origin.y);
        background->Render();
        background->pos = saved;
    }
    if (ElementList* list = CurrentElements())
        for (CControl* element : *list)
            element->Render(origin, alpha, 1.0f);
    for (CFrameControl* frame : openFrames)
        frame->RenderChildren(origin, alpha);
    if (hintEmitter != -1)
        g_ParticleManager.RenderEmitter(hintEmitter, &alpha, false);
    RenderPopup(alpha);
    if (hovered)
        GuiGameLink().SetCurrentCursorByName(kHandCursor);
    // Set only after RenderPopup, which compares the two to notice that the mouse has come to
    // another element.
    previousHovered = hovered;
    const bool backgroundShown = background && background->IsVisible(false);
    // The background is already drawn under the elements; hiding it keeps CXDialog::Render from
    // drawing it again on top of them. Its visibility is put back afterwards.
    if (background)
        background->SetVisible(false);
    CXDialog::Render();
    if (background)
        background->SetVisible(backgroundShown);
    CBlackBlender::Render();
    if (strategyGuideButton)
        if (CBaseGui* guide = GuiGameLink().FindGameGui("StrategyGuide"); guide && guide->IsVisible())
        {
            const engVector saved = strategyGuideButton->pos;
            const engVector shift = g_RightMenu ? g_RightMenu->pos : engVector();
            strategyGuideButton->pos = engVector(saved.x + shift.x, saved.y + shift.y);
            strategyGuideButton->Render();
            strategyGuideButton->pos = saved;
        }
}

// Draws the frame, picture, open tasks and text of the hovered game. The task lines are measured
// first, because the frame's height depends on them; then come the sprites, and the texts last.
// Expects alpha within 0 to 255, as Render clamps it.
void CMapLevels::RenderPopup(int alpha)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || !hovered || hovered->type != CControl::kGame || !hovered->showMiniFrame)
        return;
    auto style = frameSprites.find(profile->m_SaveLocation.m_ValueB);
    if (style == frameSprites.end() || style->second.size() < 3 || !style->second[0] || !style->second[1] ||
        !style->second[2])
        return;
    CSprite* top = style->second[0];
    CSprite* middle = style->second[1];
    CSprite* bottom = style->second[2];
    // A newly hovered game starts the growth from zero and plays the sound once; leaving a game
    // and coming back counts as new.
    if (hovered != previousHovered)
    {
        popupScale = 0.0f;
        if (!showFrameSound.empty())
            g_SoundManager.Play(showFrameSound, false);
    }
    float percent = popupScale * 100.0f;
    if (percent < 100.0f)
        MoveValueToward(percent, 100.0f, kPopupSpeed);
    popupScale = percent / 100.0f;

    auto* taskText = dynamic_cast<CRichText*>(FindChild("text_task"));
    // height starts at the text's own y and grows by each line and the gap: a y of 40 and two
    // lines of 20 give 40 + 25 + 25 = 90.
    float height = taskText ? taskText->pos.y : 0.0f;
    const bool showTasks = profile->m_Settings.task_indication && taskText;
    taskLines.clear();
    if (showTasks)
    {
        auto set = profile->m_SaveLocation.m_GameTasks.find(hovered->game);
        if (set != profile->m_SaveLocation.m_GameTasks.end())
            for (int task : set->second)
            {
                const std::wstring line = g_LocalizationTable.GetText(GetTaskText(hovered->game, task).c_str());
                taskText->SetText(line);
                float w = 0.0f;
                float h = 0.0f;
                taskText->MeasureVisibleText(&w, &h);
                height += h + kTaskLineGap;
                taskLines.emplace_back(line, h);
            }
    }
    const engVector origin = GetPosition(true);
    const float anchorX = origin.x + hovered->x + frameX + hovered->shiftX;
    const float anchorY = origin.y + hovered->y + frameY + hovered->shiftY;
    TPopupGeometry g;
    if (!ComputePopupGeometry(anchorX, anchorY, height, top->GetRegionWidth(), top->GetRegionHeight(),
                              middle->GetRegionHeight(), g_GameParams.DesignWidth, popupScale, hovered->miniX,
                              hovered->miniY, &g))
        return;
    // Alpha goes into the top byte above white, so 128 gives 0x80FFFFFF. The cast comes first,
    // since 128 shifted by 24 does not fit a signed int.
    const uint32_t colour = (static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu;
    const float s = popupScale;
    DrawSpriteTinted(middle, g.middleX, g.middleY, 0.0f, s, g.middleScaleY, colour);
    DrawSpriteTinted(top, g.topX, g.topY, 0.0f, s, s, colour);
    DrawSpriteTinted(bottom, g.bottomX, g.bottomY, 0.0f, s, s, colour);
    if (hovered->miniFrame)
        DrawSpriteTinted(hovered->miniFrame, g.miniX, g.miniY, 0.0f, s, s, colour);
    // The texts wait until the popup has its full size, as they are not scaled with it.
    if (s < 1.0f)
        return;
    if (showTasks)
    {
        const engVector saved = taskText->pos;
        // height already holds saved.y, so the two cancel out: with a y of 40 and a height of 90
        // the two lines start 50 and 25 above anchorY + g.dy, and the last one ends 5 above it.
        float y = saved.y + anchorY + g.dy - height;
        for (const auto& [line, lineHeight] : taskLines)
        {
            taskText->SetText(line);
            taskText->pos = engVector(saved.x + anchorX + g.dx, y);
            taskText->Render();
            y += lineHeight + kTaskLineGap;
        }
        taskText->pos = saved;
    }
    if (locationTextBox)
    {
        const engVector saved = locationTextBox->pos;
        locationTextBox->SetScale(1.0f);
        locationTextBox->SetText(hovered->text);
        locationTextBox->pos = engVector(saved.x + anchorX + g.dx, saved.y + anchorY + g.dy - height);
        locationTextBox->Render();
        locationTextBox->pos = saved;
    }
}
