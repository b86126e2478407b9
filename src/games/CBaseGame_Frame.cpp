// CBaseGame: the update steps, the drawing and the hit tests of every game, and its move
// effects.
#include "games/CBaseGame.h"

#include "games/GamePanels.h"
#include "games/IGameServices.h"
#include "games/TNineSliceBox.h"
#include "games/TObjectMove.h"
#include "games/hidden/hints/CParticleHint.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/IGuiGameLink.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "media/CSpriteEffect.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "shell/CResourceManager.h"
#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "gui/GuiIds.h"
#include "platform/SaturateCast.h"

#include <cstdint>

namespace
{
// Advances a game's clock, prompts, flights and moves, draws its sprites in layers and answers
// what the pointer is over. Update handles the timed play and the cursor, while UpdateAlways
// drives the animated parts and keeps the frame object on the game's position. The drawing methods
// share m_Pos, m_Scale and m_Alpha, so a change to these moves, scales or fades the picture as a
// whole. The hit tests ask the GUI first and then the mask, back or foreground sprite. Moves added
// to a game belong to it until they are removed or finished.
constexpr int kExitArrowCursor = 20;
constexpr float kPi = 3.14159274f;

// Builds a white tint with the alpha in the top byte. The value is clamped first, since a larger
// one would spill out of that byte; 127.5 becomes 127 and gives 0x7FFFFFFF.
uint32_t AlphaColor(float alpha)
{
    const int a = alpha < 0.0f ? 0 : (alpha > 255.0f ? 255 : static_cast<int>(alpha));
    return (static_cast<uint32_t>(a) << 24) | 0x00FFFFFFu;
}

// The sprite's rectangle at the position minus its anchor contains the point (left and top
// edges in, right and bottom out).
bool InSpriteRect(const CSprite* sprite, const engVector& at, const engVector& point)
{
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    const float left = at.x - ax;
    const float top = at.y - ay;
    return point.x >= left && point.y >= top && point.x < left + sprite->GetRegionWidth() &&
           point.y < top + sprite->GetRegionHeight();
}

// The control's rectangle at its absolute position contains the point.
bool ControlContains(CBaseGui* control, float x, float y)
{
    if (!control || !control->IsVisible(false))
        return false;
    const engVector own = control->GetPosition(false);
    const engVector absolute = control->GetPosition(true);
    // The control is moved to its absolute position just for the hit test and put back straight
    // after. Without the restore, a child control would stay displaced by its parent's offset.
    control->SetPos(absolute.x, absolute.y);
    const bool hit = control->HitTestRect(x, y);
    control->SetPos(own.x, own.y);
    return hit;
}
} // namespace

int CBaseGame::Update(float dt)
{
    // Without a current profile neither the game clocks nor the saved play time advance, so the
    // countdown in GetSecondsLeft stands still as well.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        m_ElapsedTime += dt;
        m_GameTime += dt;
        profile->m_SaveLocation.m_PlayTime += dt;
    }
    // At most one prompt is shown per update, and none while a modal dialog is open; the rest wait
    // in order.
    if (g_ModalDialogs.empty() && !m_PromptQueue.empty())
    {
        // The token is copied because erasing the first element invalidates a reference to it.
        const std::string token = m_PromptQueue.front();
        m_PromptQueue.erase(m_PromptQueue.begin());
        ShowPrompt(token);
    }
    if (m_RemainingLabel)
        m_RemainingLabel->SetVisible(m_ListVariant == 3 || m_ListVariant == 4);
    IGameServices& services = GameServices();
    const int cursor = services.FindCursor(m_Desc ? m_Desc->game_cursor : std::string());
    // An unknown cursor name leaves the current cursor as it is and is reported to the caller as
    // -1.
    if (cursor == -1)
        return -1;
    services.SetCurrentCursor(cursor);
    return 0;
}

void CBaseGame::UpdateAlways(float dt)
{
    if (FindInventoryPanel())
    {
        // A landing may start or land other flights; the list is walked afresh each time.
        for (size_t i = 0; i < m_Flights.size(); ++i)
            m_Flights[i]->Update(dt);
        // Searches from the start again after each landing, because a landing may change
        // m_Flights. When FinishProcessToInventory returns true, the finished flight must be gone
        // from the list, or this loop would find it again without end.
        for (;;)
        {
            CSpriteEffect* finished = nullptr;
            for (CSpriteEffect* flight : m_Flights)
            {
                if (flight->IsFinished())
                {
                    finished = flight;
                    break;
                }
            }
            if (!finished || !FinishProcessToInventory(this, finished))
                break;
        }
    }
    // A value of -1 marks a slot without an emitter.
    for (int emitter : m_HintEmitters)
    {
        if (emitter != -1)
            g_ParticleManager.UpdateEmitter(dt, emitter);
    }
    g_AnimationManager.Update(m_ExitArrowAnim, dt);
    // Step must not take its own move out of m_Moves, since that would invalidate the iterator of
    // this loop.
    for (TObjectMove* move : m_Moves)
        move->Step(dt);
    // The frame has its own position, scale and alpha, so the game's values are copied over at
    // each update.
    if (m_FrameObject)
    {
        m_FrameObject->SetAlpha(static_cast<int>(m_Alpha));
        m_FrameObject->SetScale(m_Scale);
        m_FrameObject->SetPosition(m_Pos.x + m_FrameOffset.x, m_Pos.y + m_FrameOffset.y);
    }
}

// A positive override replaces the normal limit. Both values are cut to whole seconds before
// subtracting: an override of 90 with 30.9 seconds elapsed leaves 60. The result does not go below
// 0.
int CBaseGame::GetSecondsLeft()
{
    const int elapsed = static_cast<int>(m_ElapsedTime);
    const int left =
        m_TimeLimitOverride > 0.0f ? static_cast<int>(m_TimeLimitOverride) - elapsed : m_TimeLimit - elapsed;
    return left < 0 ? 0 : left;
}

// Draws from back to front: background, frame, then the layer sprites. The foreground is drawn
// separately by RenderForeground.
void CBaseGame::Render()
{
    if (m_BackSprite)
        DrawSpriteTinted(m_BackSprite, m_Pos.x, m_Pos.y, 0.0f, m_Scale, 0.0f, AlphaColor(m_Alpha));
    if (m_FrameObject)
    {
        const int layer = m_FrameObject->GetLayer();
        // Layer -1 is drawn here without further conditions. Other layers below 9000 are drawn
        // here too, and those from 9000 up are left to RenderLayerRange.
        bool draw = layer == -1;
        if (!draw && layer < 9000)
        {
            draw = true;
            // A frame stays hidden while the game shows its top or inside view.
            if (m_Desc && m_Desc->game_type == 14 && IsShowingMiniGameView())
                draw = false;
        }
        if (draw)
            m_FrameObject->Render();
    }
    const float w = g_GameParams.DesignWidth;
    const float h = g_GameParams.DesignHeight;
    for (CSprite* sprite : m_LayerSprites)
    {
        if (!sprite)
            continue;
        // Scales the layer about the middle of the design area instead of its corner. With a width
        // of 1024, a scale of 0.5 and m_Pos.x 0, x is 256, which leaves equal margins on both
        // sides. At scale 1 the result is m_Pos.x.
        const float x = m_Scale * m_Pos.x - (m_Scale * w / 2.0f - w / 2.0f);
        const float y = m_Scale * m_Pos.y - (m_Scale * h / 2.0f - h / 2.0f);
        DrawSpriteTinted(sprite, x, y, 0.0f, m_Scale, 0.0f, AlphaColor(m_Alpha));
    }
}

void CBaseGame::RenderLayerRange(int from, int to)
{
    if (m_FrameObject)
    {
        const int layer = m_FrameObject->GetLayer();
        // The range excludes its lower end and includes its upper one, so neighbouring ranges such
        // as 0 to 10 and 10 to 20 draw a frame on layer 10 once.
        if (layer != -1 && from < layer && layer <= to)
            m_FrameObject->Render();
    }
}

void CBaseGame::RenderForeground()
{
    // The view's own foreground is used while the mini game view is shown; if it has none, the
    // normal foreground stays.
    CSprite* sprite = IsShowingMiniGameView() && m_ViewForeSprite ? m_ViewForeSprite : m_ForeSprite;
    if (sprite)
        DrawSpriteTinted(sprite, m_Pos.x, m_Pos.y, 0.0f, m_Scale, 0.0f, AlphaColor(m_Alpha));
}

void CBaseGame::RenderMiniGameBackground()
{
    if (!IsShowingMiniGameView())
        return;
    CSprite* sprite = m_ViewBackSprite ? m_ViewBackSprite : m_BackSprite;
    if (sprite)
        DrawSpriteTinted(sprite, m_Pos.x, m_Pos.y, 0.0f, m_Scale, 0.0f, AlphaColor(m_Alpha));
}

// Showing the arrow makes it opaque, turned by half a circle, and places it at the mouse. Hiding
// it leaves the cursor drawing setting as it was.
void CBaseGame::HideExitArrow(bool hide)
{
    m_ExitArrowAlpha = hide ? 0.0f : 255.0f;
    m_ExitArrowAngle = hide ? 0.0f : kPi;
    m_ExitArrowPos = GetDesignMousePos();
    if (!hide)
    {
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
            GameServices().SetCursorDrawing(!profile->m_Settings.custom_cursor);
    }
    m_ExitArrowShown = !hide;
}

void CBaseGame::RenderExitArrow()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Without a profile the default settings decide.
    const bool customCursor = profile ? profile->m_Settings.custom_cursor : TProfileSettings().custom_cursor;
    if (customCursor)
    {
        const int alpha = static_cast<int>(m_ExitArrowAlpha);
        g_AnimationManager.Render(m_ExitArrowAnim, m_ExitArrowPos.x, m_ExitArrowPos.y, m_ExitArrowAngle, nullptr,
                                  &alpha);
    }
    else if (m_ExitArrowAlpha > 0.0f)
    {
        // Update sets the game's cursor again on its next call, so the arrow cursor has to be set
        // at each draw.
        GameServices().SetCurrentCursor(kExitArrowCursor);
    }
    // The flag lasts for one draw; HideExitArrow(false) has to be called again to raise it.
    m_ExitArrowShown = false;
}

// Draws the sprites on their way to the inventory at their current positions, in list order.
void CBaseGame::RenderDragged()
{
    for (CSpriteEffect* flight : m_Flights)
        flight->Render(flight->x, flight->y, 0.0f, nullptr, 1.0f, 255.0f);
}

void CBaseGame::RenderBlackout()
{
    if (!m_Blackout)
        return;
    // The blackout fades along with the game: m_Alpha 127.5 with black_alpha_frames 200 gives 100.
    // The result is limited to 0..255 before the shift, so it fits the alpha byte, and the colour
    // bits stay 0 for black.
    const int alpha = SaturateCast<int>(m_Alpha / 255.0f * g_GameParams.black_alpha_frames);
    const uint32_t a = static_cast<uint32_t>(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha));
    m_Blackout->SetVertexColor(a << 24, -1);
    m_Blackout->Draw(0.0f, 0.0f);
}

void CBaseGame::SetFrameObject(const std::string& name, CResourceManager* resources, float width, float height,
                               const engVector& offset, int layer)
{
    // With no resources or no name, the present frame stays in place.
    if (!resources || name.empty())
        return;
    TNineSliceBox* frame = nullptr;
    // A texture is tried first when a description of that kind exists, then a sprite of the same
    // name. The old frame is kept until one of them has produced a new one.
    if (resources->LookupDesc(2, name.c_str()))
    {
        if (TEngineTexture* texture = resources->ObtainTexture(name.c_str()))
            frame = new TNineSliceBox(texture);
    }
    if (!frame)
    {
        if (CSprite* sprite = resources->ObtainSprite(name.c_str()))
            frame = new TNineSliceBox(sprite);
    }
    if (!frame)
        return;
    // The previous frame object is replaced; it is the game's own, so it goes now.
    delete m_FrameObject;
    m_FrameObject = frame;
    m_FrameObject->SetWidth(width);
    m_FrameObject->SetHeight(height);
    m_FrameObject->SetLayer(layer);
    m_FrameOffset = offset;
}

void CBaseGame::FadeOutHints(float seconds)
{
    if (m_SceneHint)
        m_SceneHint->FadeOut(seconds);
    if (m_InventoryHint)
        m_InventoryHint->FadeOut(seconds);
}

// Asks the toolbar, the right menu, the play screen's controls and finally a few controls by name.
// The first hit ends the search.
bool CBaseGame::IsPointOverGui(float x, float y)
{
    CBaseGui* toolbar = FindToolbarPanel();
    if (toolbar && toolbar->IsVisible(true) && IsPointOverToolbar(engVector(x, y)))
        return true;
    if (m_RightMenu && (m_RightMenu->IsMouseOver(false) || m_RightMenu->HitTestRect(x, y)))
        return true;
    // A hit in the first query is dropped when the second query, made with 2, also hits at that
    // point.
    if (g_GuiManager.IsPointOverControl(x, y, GUI_SCREEN_PLAY, 0, nullptr) &&
        !g_GuiManager.IsPointOverControl(x, y, GUI_SCREEN_PLAY, 2, nullptr))
        return true;
    IGuiGameLink& link = GuiGameLink();
    for (const char* name :
         {"MiniGameInfo", "MiniGameReset", "main_palette", "CloseMiniWindowBtn", "SkipMiniWindowBtn", "ParallelGame"})
    {
        if (ControlContains(link.FindGameGui(name), x, y))
            return true;
    }
    CBaseGui* splash = link.FindGameGui("hint_splash");
    // On the hint splash it is the skip button that blocks the point, not the splash as a whole.
    if (splash && splash->IsVisible(false) && ControlContains(splash->FindChild("button_skip"), x, y))
        return true;
    return false;
}

bool CBaseGame::IsCursorOverGui()
{
    const engVector mouse = GetDesignMousePos();
    return IsPointOverGui(mouse.x, mouse.y);
}

// Also returns true over the GUI, so a caller that must tell the two apart has to ask
// IsCursorOverGui itself. Beyond that, the mask takes precedence over the shape of the back
// sprite.
bool CBaseGame::IsCursorOverGame()
{
    if (IsCursorOverGui())
        return true;
    engVector mouse = GetDesignMousePos();
    const bool miniView = IsShowingMiniGameView();
    CSprite* back = miniView && m_ViewBackSprite ? m_ViewBackSprite : m_BackSprite;
    CMultiElement* panel = FindInventoryPanel();
    CSprite* held = nullptr;
    // While an inventory element is being dragged, its sprite and position replace the mouse
    // point, so the tests below check whether the two pictures overlap.
    if (panel && panel->dragState == 1)
    {
        held = panel->GetActiveElementSprite();
        mouse = panel->GetActiveElementPos();
    }
    if (back)
    {
        // With a back sprite present, the mask alone gives the answer, and a miss does not go on
        // to the foreground.
        if (m_MaskSprite)
        {
            float ax = 0.0f;
            float ay = 0.0f;
            m_MaskSprite->GetAnchor(ax, ay);
            const engVector at(m_Pos.x - ax, m_Pos.y - ay);
            if (held)
                return SpritesOverlapByMask(held, mouse.x, mouse.y, m_MaskSprite, at.x, at.y);
            return IsSpriteRegionPixelOpaque(m_MaskSprite, engVector(mouse.x - at.x, mouse.y - at.y));
        }
        if (held)
        {
            float ax = 0.0f;
            float ay = 0.0f;
            back->GetAnchor(ax, ay);
            return SpritesOverlapByMask(held, mouse.x, mouse.y, back, m_Pos.x - ax, m_Pos.y - ay);
        }
        // A miss here is not final: the foreground may reach beyond the background and is tested
        // next.
        if (InSpriteRect(back, m_Pos, mouse))
            return true;
    }
    CSprite* fore = miniView && m_ViewForeSprite ? m_ViewForeSprite : m_ForeSprite;
    if (!fore)
        return false;
    // A held sprite or a mask gets this far only when there is no back sprite, because those cases
    // have returned above.
    if (held)
        return SpritesOverlapByMask(held, mouse.x, mouse.y, m_MaskSprite ? m_MaskSprite : fore, m_Pos.x, m_Pos.y);
    if (m_MaskSprite)
        return IsSpriteRegionPixelOpaque(m_MaskSprite, engVector(mouse.x - m_Pos.x, mouse.y - m_Pos.y));
    return mouse.x > m_Pos.x && mouse.y > m_Pos.y && mouse.x < m_Pos.x + fore->GetRegionWidth() &&
           mouse.y < m_Pos.y + fore->GetRegionHeight();
}

// The game takes over the move: FinishPendingMoves deletes it. A null pointer is ignored, so the
// loops over m_Moves need no check.
void CBaseGame::AddMove(TObjectMove* move)
{
    if (move)
        m_Moves.push_back(move);
}

// If several moves share the name, the one added first is returned; null means none is pending.
TObjectMove* CBaseGame::FindMove(const std::string& objectName)
{
    for (TObjectMove* move : m_Moves)
    {
        if (move->name == objectName)
            return move;
    }
    return nullptr;
}

// Takes the move out of the list without deleting it, so the caller becomes responsible for it.
void CBaseGame::RemoveMove(TObjectMove* move)
{
    m_Moves.remove(move);
}

void CBaseGame::FinishPendingMoves()
{
    std::list<TObjectMove*> moves;
    // The list is emptied before the walk, so Finish may add or remove moves without disturbing
    // the loop. Moves added meanwhile land in m_Moves and remain pending.
    moves.swap(m_Moves);
    for (TObjectMove* move : moves)
    {
        move->Finish();
        // Deleted after Finish has run, as nothing in m_Moves refers to it by then.
        delete move;
    }
    // Objects can have moves of their own besides those in m_Moves; they are finished as well, but
    // just in fields this game owns.
    for (auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
        {
            if (object)
                object->FinishMove();
        }
    }
}
