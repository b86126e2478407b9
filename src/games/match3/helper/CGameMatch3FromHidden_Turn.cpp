// The helper board's load, per-frame step (chips, input, swap, removal, falls) and drawing.
#include "games/match3/helper/CGameMatch3FromHidden.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GamePanels.h"
#include "games/HelperHelpDialog.h"
#include "games/framework/MiniGameGates.h"
#include "games/match3/helper/CGameMatch3FromHidden_internal.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>

using namespace match3_helper;

namespace
{
// Advances an instance; one that no longer plays is destroyed.
void AdvanceOrDrop(int* id, float dt)
{
    // An id of -1 means there is no instance, so nothing here touches the animation manager for
    // it.
    if (*id == -1)
        return;
    g_AnimationManager.Update(*id, dt);
    if (!g_AnimationManager.IsPlaying(*id))
        DestroyAnim(id);
}

// A help dialog that is not found counts as not shown.
bool HelpDialogShown()
{
    CBaseGui* help = g_GuiManager.FindControl(GUI_SCREEN_PLAY, kHelperHelpDialog);
    return help && help->IsVisible();
}
} // namespace

// ChipElementPlaces has to run before the base load, because it describes the chips by the old
// element list that the load replaces. BuildBoard returning false means the board was kept, and
// only then are its chips bound to the new elements at the saved places.
bool CGameMatch3FromHidden::LoadDescription(const char* path)
{
    // A repeated load keeps the board but reads the elements anew: each chip takes the element
    // at its kind's place again.
    const std::vector<int> places = ChipElementPlaces();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    LinkScene();
    if (!BuildBoard())
        RebindChips(places);
    // A step of zero or less leaves the speed factor already in force.
    if (m_Words.step > 0.0f)
        s_SpeedFactor = m_Words.step;
    m_FrameSprite = m_Words.dynamic_border_spt.empty() ? nullptr
                                                       : g_WorldObjectRegistry.FindSprite(m_Words.dynamic_border_spt);
    // The old instance goes first, otherwise a repeated load would overwrite its id and nothing
    // could release it. Without a hint animation the id stays -1, and the hint is then drawn from
    // the chips' own sprites.
    DestroyAnim(&m_HintAnim);
    m_HintAnim = m_Words.hint_anim.empty() ? -1 : g_AnimationManager.Create(m_Words.hint_anim.c_str());
    // Despite its name this is the idle time before a hint appears: UpdateInput compares it with
    // the summed dt. Zero keeps the current delay.
    if (m_Words.min_time_limit != 0.0f)
        m_HintDelay = m_Words.min_time_limit;
    // This value serves as a number of hint plays, not as a time. NaN and infinity are ignored,
    // and the clamp keeps the conversion to int in range. With a limit of 3 the hint plays three
    // times: after the first two ends m_HintPlays is 1 and 2 and it restarts, at 3 it hides.
    if (m_Words.max_time_limit != 0.0f && std::isfinite(m_Words.max_time_limit))
        m_HintRepeatLimit = SaturateCast<int>(std::clamp(m_Words.max_time_limit, -1e6f, 1e6f));
    TurnLampsOff();
    if (CBaseGui* toolbar = FindToolbarPanel())
        toolbar->SetEnabled(false);
    if (m_Words.max_count == 0)
        m_Words.max_count = 4;
    return loaded;
}

// Step calls this before the phase's own work, so UpdateSwap and UpdateFalling see the moving
// flags as of this frame.
void CGameMatch3FromHidden::StepChips(float dt)
{
    for (TMatch3HelperCell& cell : m_HelperCells)
    {
        TMatch3HelperChip& chip = cell.chip;
        // MovePointToward returns false on arrival. Clearing the flag here is what lets the swap
        // and fall phases go on.
        if (chip.moving && !MovePointToward(chip.position, chip.target, s_SpeedFactor, dt))
            chip.moving = false;
        // The timer keeps counting while the animation plays, so idleDelay is the time from one
        // start to the next, not a pause after the end.
        chip.idleTimer += dt;
        if (chip.idleTimer >= chip.idleDelay)
        {
            chip.idleTimer = 0.0f;
            RestartAndPlay(chip.idleAnim);
        }
        if (chip.idleAnim != -1)
        {
            g_AnimationManager.Update(chip.idleAnim, dt);
            if (!g_AnimationManager.IsPlaying(chip.idleAnim))
                g_AnimationManager.Stop(chip.idleAnim);
        }
        // The selection animation loops for as long as it exists. It ends when Select, Deselect or
        // the start of a swap destroys it.
        if (chip.selectedAnim != -1)
        {
            g_AnimationManager.Update(chip.selectedAnim, dt);
            if (!g_AnimationManager.IsPlaying(chip.selectedAnim))
                RestartAndPlay(chip.selectedAnim);
        }
        // The layer and landing animations play once. Their ids return to -1 at the end, which
        // UpdateFalling reads as leave to create a new landing animation.
        AdvanceOrDrop(&cell.layerClearAnim, dt);
        AdvanceOrDrop(&chip.landingAnim, dt);
        if (m_Phase == kPhaseRemoval && chip.removalAnim != -1)
            g_AnimationManager.Update(chip.removalAnim, dt);
    }
}

namespace
{
// The opening wait is the kit's start delay, again at every load; under a modal dialog only the
// effects run; the hint button is set on every frame the wait does not hold.
constexpr TMiniGameRow kHelperRow = {
    .name = "CGameMatch3FromHidden",
    .field = EFieldStep::Never,
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::UnlessDelayed,
};
} // namespace

CGameMatch3FromHidden::CGameMatch3FromHidden() : CTemplateMiniGame(kHelperRow) {}

bool CGameMatch3FromHidden::HoldsFrame()
{
    return HelpDialogShown();
}

// The order matters: the hovered cell and the press position are taken first, then the chips move,
// then the current phase acts on both. The emitters are advanced outside the gate, so running
// effects continue on frames when the board itself stands still.
void CGameMatch3FromHidden::Step(const TMiniInput& input, float dt)
{
    // A save's finish steps run the move under way to its end, the pointer left out.
    if (input.open || input.finishing)
    {
        UpdateLamps(dt);
        // A click counts only on an open frame, so finishing steps can complete a move but not
        // begin one.
        const bool pressed = input.open && input.click;
        const engVector mouse = input.mouse;
        if (input.open)
        {
            m_Hovered = GetCellAt(mouse);
            // The sound plays once for each newly entered cell. m_LastHovered is kept when the
            // pointer is over no cell, so going from cell 5 to a gap and back to 5 is silent,
            // while 5, 6, 5 gives three sounds.
            if (m_Hovered && IndexOf(m_Hovered) != m_LastHovered)
            {
                m_LastHovered = IndexOf(m_Hovered);
                if (m_Hovered->chip.kind)
                    PlaySound(m_Hovered->chip.kind->user_sound_rotate);
            }
        }
        // This is the origin from which UpdateInput measures a drag.
        if (pressed && m_Hovered)
            m_PressPosition = mouse;
        StepChips(dt);
        switch (m_Phase)
        {
        case kPhaseInput:
            // On finishing frames the input phase does nothing, so a board that has settled stays
            // settled and no hint or refill starts.
            if (input.open)
                UpdateInput(dt, pressed, mouse);
            break;
        case kPhaseSwap:
            UpdateSwap();
            break;
        case kPhaseRemoval:
            UpdateRemoval(dt);
            break;
        case kPhaseFalling:
            UpdateFalling();
            break;
        // UpdateFalling sets this phase, so the game is reported solved one step after the last
        // chips have landed.
        case kPhaseSolved:
            m_Solved = true;
            break;
        default:
            break;
        }
    }
    for (int handle : m_Effects)
        g_ParticleManager.UpdateEmitter(dt, handle);
}

// The idle timer restarts too, so the next hint waits the full delay. The animation is only
// stopped, because the same instance serves later hints.
void CGameMatch3FromHidden::HideHint()
{
    m_HintA = m_HintB = nullptr;
    m_HintShown = false;
    m_HintPlays = 0;
    if (m_HintAnim != -1)
        g_AnimationManager.Stop(m_HintAnim);
    m_IdleTimer = 0.0f;
}

// The cell must not be null. Both the old selection's animation and one left on the new cell are
// destroyed before a new id is stored, so no instance is lost. Selecting the cell that is already
// selected just restarts its animation.
void CGameMatch3FromHidden::Select(TMatch3HelperCell* cell, bool withSound)
{
    if (m_Selected)
        DestroyAnim(&m_Selected->chip.selectedAnim);
    m_Selected = cell;
    DestroyAnim(&cell->chip.selectedAnim);
    cell->chip.selectedAnim = CreateChipAnimation(cell->chip.kindIndex, 3);
    RestartAndPlay(cell->chip.selectedAnim);
    if (withSound && cell->chip.kind)
        PlaySound(cell->chip.kind->press_sound);
}

void CGameMatch3FromHidden::Deselect()
{
    if (m_Selected)
        DestroyAnim(&m_Selected->chip.selectedAnim);
    m_Selected = nullptr;
}

// Works in three parts: the running hint or the idle timer, then the click or drag, then the start
// of a new hint. A swap that starts leaves early, since the last part belongs to the input phase
// only.
void CGameMatch3FromHidden::UpdateInput(float dt, bool pressed, const engVector& mouse)
{
    if (m_HintShown)
    {
        if (m_HintAnim != -1)
            g_AnimationManager.Update(m_HintAnim, dt);
        // Without an animation each frame counts as one finished play, so a limit of 120 shows the
        // hint for 120 input frames.
        if (m_HintAnim == -1 || !g_AnimationManager.IsPlaying(m_HintAnim))
        {
            ++m_HintPlays;
            if (m_HintPlays < m_HintRepeatLimit)
                RestartAndPlay(m_HintAnim);
            else
                HideHint();
        }
    }
    else
    {
        // Clicks that only select or deselect do not reset this timer, so a hint can appear while
        // a chip is selected.
        m_IdleTimer += dt;
    }

    TMatch3HelperCell* target = m_Hovered;
    bool dragged = false;
    EngineRef engine;
    const float w = static_cast<float>(m_Words.width_segment);
    const float h = static_cast<float>(m_Words.height_segment);
    // A drag is read while the pointer is still inside the selected cell, once it is more than 10
    // units from the press. It then acts as a click on the neighbouring cell.
    if (m_Selected && !m_Partner && m_Hovered == m_Selected && engine && engine->Input_IsKeyHeld(VK_LBUTTON))
    {
        const engVector d = mouse - m_PressPosition;
        if (std::sqrt(d.x * d.x + d.y * d.y) > 10.0f)
        {
            const engVector home = m_Selected->home;
            // The longer axis decides, and a tie goes to the vertical. With home.x 100 and w 60, a
            // drag to the right looks up x = 190 and one to the left x = 70. Where there is no
            // cell the target is null and nothing happens.
            if (std::fabs(d.y) < std::fabs(d.x))
                target = GetCellAt(engVector(home.x + w / 2.0f + (d.x > 0.0f ? w : -w), home.y));
            else
                target = GetCellAt(engVector(home.x, home.y + h / 2.0f + (d.y > 0.0f ? h : -h)));
            dragged = true;
        }
    }
    if ((dragged || pressed) && target)
    {
        if (!m_Selected)
        {
            Select(target, true);
        }
        else if (target == m_Selected)
        {
            Deselect();
        }
        else
        {
            const engVector a = m_Selected->home;
            const engVector b = target->home;
            // One cell apart is not enough, as a diagonal neighbour passes this too; the test
            // below also asks for the same row or column. With 60 by 60 cells, (100,100) and
            // (160,100) can swap, while (160,160) only becomes the new selection.
            const bool near = std::fabs(a.x - b.x) <= w && std::fabs(a.y - b.y) <= h;
            if (near && (a.x == b.x || a.y == b.y))
            {
                m_Partner = target;
                m_Phase = kPhaseSwap;
                // Only the targets cross here. The chips stay in their own cells until both
                // arrive, and UpdateSwap then exchanges them.
                m_Selected->chip.target = b;
                m_Partner->chip.target = a;
                m_Selected->chip.moving = m_Partner->chip.moving = true;
                for (TMatch3HelperCell* c : {m_Selected, m_Partner})
                {
                    if (c->chip.idleAnim != -1)
                        g_AnimationManager.Stop(c->chip.idleAnim);
                }
                // The animation belongs to the chip and would travel with it to the other cell,
                // out of reach of Select and Deselect.
                DestroyAnim(&m_Selected->chip.selectedAnim);
                HideHint();
                if (m_Partner->chip.kind)
                    PlaySound(m_Partner->chip.kind->user_sound1);
                return;
            }
            // A cell out of reach takes over the selection without the press sound.
            Select(target, false);
        }
    }

    if (m_IdleTimer > m_HintDelay && !m_HintShown)
    {
        if (FindHintMove())
        {
            m_HintShown = true;
            RestartAndPlay(m_HintAnim);
        }
        else
        {
            // No move is left, so the whole board is refilled. The timer is not reset here, so the
            // next input frame searches again, and refills again if there is still no move.
            for (TMatch3HelperCell& cell : m_HelperCells)
                PlaceRandomChip(&cell, 1);
        }
    }
}

// Runs every frame of the swap and waits for both chips. A swap without a match goes through here
// twice: the first arrival sends the chips back, the second returns to input.
void CGameMatch3FromHidden::UpdateSwap()
{
    m_IdleTimer = 0.0f;
    if (!m_Selected || !m_Partner)
    {
        m_Phase = kPhaseInput;
        return;
    }
    PlaySound(m_Words.user_sound1);
    if (m_Selected->chip.moving || m_Partner->chip.moving)
        return;
    // The whole chip records change cells, with position and animations; home, layers and
    // matchCount stay with the cell. This must precede FindMatches, which has to see the new
    // arrangement.
    std::swap(m_Selected->chip, m_Partner->chip);
    if (FindMatches())
    {
        m_Selected = m_Partner = nullptr;
        m_Phase = kPhaseRemoval;
        StartIdleEffects();
        return;
    }
    // The chips are back where they started, so the move is over.
    if (m_SwapBack)
    {
        m_Phase = kPhaseInput;
        m_SwapBack = false;
        m_Selected = m_Partner = nullptr;
        return;
    }
    // The records are already exchanged, so the chip now held by m_Selected came from m_Partner,
    // and that cell's home is its way back.
    m_Selected->chip.target = m_Partner->home;
    m_Partner->chip.target = m_Selected->home;
    m_Selected->chip.moving = m_Partner->chip.moving = true;
    m_SwapBack = true;
    if (m_Selected->chip.kind)
        PlaySound(m_Selected->chip.kind->user_sound1);
}

// Works over several frames: it waits for the removal animations, clears the chips and layers in
// one go and empties the set. The frame after that finds the set empty and starts the fall.
void CGameMatch3FromHidden::UpdateRemoval(float dt)
{
    if (m_RemovalSet.empty())
    {
        // The phase is set before FallStep so that a phase chosen during the fall step is not
        // overwritten.
        m_Phase = kPhaseFalling;
        FallStep();
        return;
    }
    bool playing = false;
    for (TMatch3HelperCell* cell : m_RemovalSet)
    {
        if (cell->chip.removalAnim == -1)
            continue;
        // Update stands apart from the playing test, because the short-circuit below would
        // otherwise leave later chips unadvanced. The slowest animation holds back the clearing of
        // the whole set.
        g_AnimationManager.Update(cell->chip.removalAnim, dt);
        playing = playing || g_AnimationManager.IsPlaying(cell->chip.removalAnim);
    }
    if (playing)
        return;
    for (TMatch3HelperCell* cell : m_RemovalSet)
    {
        // A layer goes only once matchCount has reached iterations. With iterations 2, a removal
        // at count 1 clears the chip and keeps the count; at count 2 one layer goes and the count
        // returns to 0.
        const bool due = cell->matchCount >= cell->iterations;
        if (due && cell->layers > 0 && m_LayerElement)
        {
            DestroyAnim(&cell->layerClearAnim);
            cell->layerClearAnim = g_AnimationManager.Create(m_LayerElement->dialog.c_str());
            RestartAndPlay(cell->layerClearAnim);
            PlaySound(m_LayerElement->user_sound1);
        }
        cell->chip.Clear();
        if (due)
        {
            cell->matchCount = 0;
            // Taken before the decrement, so that OnLayerCleared runs only when a layer was really
            // removed and not for a cell already at 0.
            const bool hadLayer = cell->layers > 0;
            cell->layers = std::max(cell->layers - 1, 0);
            if (hadLayer)
                OnLayerCleared();
        }
    }
    m_RemovalSet.clear();
}

// Collects the cells with moving chips until all stand still, then asks FallStep for the next
// step. Landing animations and the choice of the next phase come only when nothing is left to
// fall.
void CGameMatch3FromHidden::UpdateFalling()
{
    m_IdleTimer = 0.0f;
    bool anyMoving = false;
    for (TMatch3HelperCell& cell : m_HelperCells)
    {
        if (!cell.chip.moving)
            continue;
        anyMoving = true;
        if (!InSet(m_FallSet, &cell))
            m_FallSet.push_back(&cell);
    }
    if (anyMoving)
        return;
    if (FallStep())
    {
        // Emptying the set here means that only chips moving in the last fall step get a landing
        // animation.
        m_FallSet.clear();
        return;
    }
    for (TMatch3HelperCell* cell : m_FallSet)
    {
        if (cell->chip.landingAnim != -1)
            continue;
        cell->chip.landingAnim = CreateChipAnimation(cell->chip.kindIndex, 2);
        RestartAndPlay(cell->chip.landingAnim);
    }
    m_FallSet.clear();
    // A cascade's match has already moved the phase to removal.
    if (m_Phase == kPhaseFalling)
        m_Phase = AllCellsDone() ? kPhaseSolved : kPhaseInput;
}

void CGameMatch3FromHidden::Render()
{
    // The clamp keeps the alpha within the top byte of the colour: 128 gives 0x80FFFFFF.
    const float gameAlpha = std::clamp(m_Alpha, 0.0f, 255.0f);
    const int alpha = static_cast<int>(gameAlpha);
    const uint32_t white = (static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu;
    if (m_FrameSprite)
    {
        const engVector at = m_Puzzle.field_data.position + m_Words.dynamic_border_local_position;
        DrawSpriteTinted(m_FrameSprite, at.x, at.y, 0.0f, 1.0f, 1.0f, white);
    }
    RenderLamps(white);
    // The layers get a pass of their own before the chips, so a chip sliding over a neighbouring
    // cell is not covered by that cell's layer.
    for (TMatch3HelperCell& cell : m_HelperCells)
    {
        // The number of layers is the index of the look, so a cell with 0 layers shows the first
        // one. A count beyond the list draws nothing.
        if (m_LayerElement && cell.layers >= 0 &&
            cell.layers < static_cast<int>(m_LayerElement->statesSprites.size()))
        {
            if (CSprite* look = m_LayerElement->statesSprites[static_cast<size_t>(cell.layers)])
                DrawSpriteTinted(look, cell.home.x, cell.home.y, 0.0f, 1.0f, 1.0f, white);
        }
        if (cell.layerClearAnim != -1)
            g_AnimationManager.Render(cell.layerClearAnim, cell.home.x, cell.home.y, 0.0f, nullptr, &alpha);
    }
    const float one = 1.0f;
    for (TMatch3HelperCell& cell : m_HelperCells)
    {
        const TMatch3HelperChip& chip = cell.chip;
        int anim = -1;
        // The first playing animation in this order replaces the chip's sprite. The idle animation
        // does not: it is drawn over the sprite.
        for (int candidate : {chip.removalAnim, chip.selectedAnim, chip.landingAnim})
        {
            if (candidate != -1 && g_AnimationManager.IsPlaying(candidate))
            {
                anim = candidate;
                break;
            }
        }
        if (anim == -1)
        {
            CSprite* look = chip.kind && !chip.kind->statesSprites.empty() ? chip.kind->statesSprites.front() : nullptr;
            if (look)
            {
                const float scale = &cell == m_Hovered ? 1.1f : 1.0f;
                // The shift grows a hovered chip evenly around its middle: a region 60 wide at
                // scale 1.1 is 66 wide and starts 3 further left.
                const float grow = scale - 1.0f;
                DrawSpriteTinted(look, chip.position.x - grow * look->GetRegionWidth() / 2.0f,
                                 chip.position.y - grow * look->GetRegionHeight() / 2.0f, 0.0f, scale, scale, white);
            }
            anim = chip.idleAnim;
        }
        if (anim != -1)
            g_AnimationManager.Render(anim, chip.position.x, chip.position.y, 0.0f, &one, &alpha);
    }
    for (auto it = m_Effects.begin(); it != m_Effects.end();)
    {
        g_ParticleManager.RenderEmitter(*it, &alpha, false);
        if (!g_ParticleManager.IsEmitterActive(*it))
        {
            // DestroyEmitter takes a pointer, so it gets a copy of the handle. The entry is erased
            // right after, so Step does not advance a destroyed emitter.
            int handle = *it;
            g_ParticleManager.DestroyEmitter(&handle);
            it = m_Effects.erase(it);
        }
        else
        {
            ++it;
        }
    }
    if (m_HintShown)
    {
        // Without an animation a new random scale on each drawn frame makes the two chips quiver.
        const float scale = m_HintAnim != -1 ? 1.0f : RandomFloat(0.9f, 1.1f);
        for (TMatch3HelperCell* cell : {m_HintA, m_HintB})
        {
            if (!cell)
                continue;
            if (m_HintAnim != -1)
            {
                g_AnimationManager.Render(m_HintAnim, cell->home.x, cell->home.y, 0.0f, &scale, &alpha);
            }
            else if (cell->chip.kind && !cell->chip.kind->statesSprites.empty() && cell->chip.kind->statesSprites[0])
            {
                DrawSpriteTinted(cell->chip.kind->statesSprites[0], cell->home.x, cell->home.y, 0.0f, scale, scale,
                                 white);
            }
        }
    }
}
