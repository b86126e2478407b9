// CFindObject: the two developer panels of the cheat mode. F7 shows the item panel, a grid of
// the object descriptions that have an inventory icon; a press on a cell puts that object into
// the inventory. F8 shows the game panel, the games of the current sub-location in two columns;
// a press on a line makes the controller jump to that game. While either shows, the scene's
// frame update stands still (its first step).
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"

#include "games/IGameFlowLink.h"
#include "games/IGameServices.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TSubLocation.h"
#include "engine/CEngineFont.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/TextConversion.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr float kItemPanelWidth = 700.0f;
constexpr float kItemCellWidth = 150.0f;
constexpr float kItemCellHeight = 100.0f;
// With cells 150 wide, a row's cells start at x 0, 150, 300, 450 and 600; the next step reaches
// 750 and wraps, so a row holds five.
constexpr float kItemRowEnd = 750.0f;
// With the half width of 240 below, the columns take the mouse over x 10 to 490 and 510 to 990, so
// one point can never hit a line in both.
constexpr float kGameColumnScenes = 250.0f;
constexpr float kGameColumnMini = 750.0f;
constexpr float kGameLineHeight = 50.0f;
// Half the width of a game line that takes the mouse, about its column's x.
constexpr float kGameLineHalfWidth = 240.0f;
constexpr uint32_t kPanelRed = 0xFFFF0000u;
constexpr uint32_t kPanelWhite = 0xFFFFFFFFu;
constexpr uint32_t kPanelDimmed = 0xB0FFFFFFu;
constexpr int kPanelCentred = 2;

CEngineFont* PanelFont()
{
    // Null while there are no main resources; DrawPanelLine then draws nothing, so callers pass
    // the result on unchecked.
    return g_MainResources ? g_MainResources->ObtainFont("fnt_cm_obj_dialog") : nullptr;
}

void DrawPanelBlackBand(float width)
{
    EngineRef engine;
    if (!engine)
        return;
    const float height = static_cast<float>(engine->System_GetNumber(ENGINE_SCREEN_HEIGHT));
    TEngineQuad quad;
    // Read in pairs with ys, these give the corners in order: top left, top right, bottom right,
    // bottom left.
    const float xs[4] = {0.0f, width, width, 0.0f};
    const float ys[4] = {0.0f, 0.0f, height, height};
    for (int i = 0; i < 4; ++i)
    {
        quad.v[i].x = xs[i];
        quad.v[i].y = ys[i];
        quad.v[i].z = 0.5f;
        quad.v[i].col = 0xFF000000u;
    }
    quad.tex = nullptr;
    quad.blend = BLEND_DEFAULT;
    engine->Gfx_DrawTexturedQuad(&quad);
}

void DrawPanelLine(CEngineFont* font, float x, float y, const std::wstring& text, uint32_t color)
{
    if (!font)
        return;
    font->SetTextColor(color);
    font->DrawText(x, y, kPanelCentred, text);
}

// Text that fails to convert becomes an empty string, never a half-converted one.
std::wstring PanelWide(const std::string& text)
{
    std::wstring out;
    if (!Utf8ToWide(text, &out))
        out.clear();
    return out;
}
} // namespace

void CFindObject::RenderDeveloperPanel()
{
    const unsigned switches = GameServices().DeveloperSwitches();
    EngineRef engine;
    const engVector mouse = GetDesignMousePos();
    const bool held = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
    const int wheel = engine ? engine->Input_GetWheel() : 0;
    if ((switches & kDevItemPanel) == 0)
    {
        // Clearing this makes the next showing count as a fresh one, for which RunItemPanel
        // refills the list and resets the scroll.
        m_ItemPanelShown = false;
        // The button is followed while the panel is hidden too, so one already held when the panel
        // appears is not taken for a press.
        m_ItemPanelMouse = held;
        return;
    }
    DrawPanelBlackBand(kItemPanelWidth);
    RunItemPanel(mouse, held, wheel, true);
}

// Several registry names may lead to one description; the search keeps it to a single cell. The
// list holds plain pointers until the next fill, so it relies on the descriptions staying alive
// that long.
void CFindObject::FillItemPanel()
{
    m_ItemPanelObjects.clear();
    for (const auto& [name, entry] : g_WorldObjectRegistry.m_Descriptions.m_ByName)
    {
        THidingObjectDesc* desc = entry ? entry->GetDesc() : nullptr;
        if (desc && !desc->sprite_icon.empty() &&
            std::find(m_ItemPanelObjects.begin(), m_ItemPanelObjects.end(), desc) == m_ItemPanelObjects.end())
            m_ItemPanelObjects.push_back(desc);
    }
}

// Hit test and drawing share one walk over the cells, so the cell that lights up is the cell that
// gets picked. With draw false the scroll and the press still work. Returns the description put
// into the inventory, or null.
THidingObjectDesc* CFindObject::RunItemPanel(const engVector& mouse, bool held, int wheel, bool draw)
{
    // The list is taken anew each time the panel comes up: scenes register their descriptions.
    if (!m_ItemPanelShown)
    {
        FillItemPanel();
        m_ItemPanelScroll = 0;
    }
    m_ItemPanelShown = true;
    // Only the wheel's sign counts, one cell height per call. The scroll is an offset of zero or
    // less: from 0, a wheel of -3 gives -100, while a positive wheel stays at 0, so the first row
    // never sinks below the top.
    if (wheel != 0)
        m_ItemPanelScroll = std::min(0, m_ItemPanelScroll + (wheel > 0 ? 1 : -1) * static_cast<int>(kItemCellHeight));
    // A press is the change from up to held. It must be worked out before the stored state is
    // overwritten, or holding the button would never register.
    const bool press = held && !m_ItemPanelMouse;
    m_ItemPanelMouse = held;
    CEngineFont* font = draw ? PanelFont() : nullptr;
    THidingObjectDesc* taken = nullptr;
    float x = 0.0f;
    float y = static_cast<float>(m_ItemPanelScroll);
    for (THidingObjectDesc* desc : m_ItemPanelObjects)
    {
        // The right and bottom edges are left out, so a point at x 150 belongs to the second cell
        // alone.
        const bool over = mouse.x >= x && mouse.x < x + kItemCellWidth && mouse.y >= y && mouse.y < y + kItemCellHeight;
        if (draw)
        {
            if (CSprite* icon = g_WorldObjectRegistry.FindSprite(desc->sprite_icon))
                DrawSpriteTinted(icon, x, y, 0.0f, 1.0f, 1.0f, over ? kPanelWhite : kPanelDimmed);
            DrawPanelLine(font, x + 70.0f, y + 50.0f, g_LocalizationTable.GetText(desc->text_inv_desc.c_str()), kPanelRed);
        }
        if (over && press && !taken)
        {
            const engVector from(x, y);
            AddToInventory(desc->name, this, &from, 0, false, nullptr, nullptr, true, true, 1);
            taken = desc;
        }
        x += kItemCellWidth;
        if (x >= kItemRowEnd)
        {
            x = 0.0f;
            y += kItemCellHeight;
        }
    }
    return taken;
}

void CFindObject::RenderGamePanel()
{
    if ((GameServices().DeveloperSwitches() & kDevGamePanel) == 0)
        return;
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
    // The stored button state still belongs to the last shown frame here; it is replaced only
    // after the panel has used it, so a held button picks once.
    RunGamePanel(GetDesignMousePos(), held && !m_GamePanelMouse, true);
    m_GamePanelMouse = held;
}

int CFindObject::RunGamePanel(const engVector& mouse, bool press, bool draw)
{
    std::vector<int> scenes;
    std::vector<int> minis;
    ListGamesOfSubLocation(&scenes, &minis);
    CEngineFont* font = draw ? PanelFont() : nullptr;
    int chosen = -1;
    // Called once per column, with the choice shared between the calls. The heading takes y 0 and
    // lines start at 50: a press at (300, 120) falls in the band from 100 to 150 and picks the
    // second scene game.
    const auto column = [&](float x, const wchar_t* heading, const std::vector<int>& games) {
        DrawPanelLine(font, x, 0.0f, heading, kPanelWhite);
        float y = kGameLineHeight;
        for (int n : games)
        {
            const TGame* game = g_CurrentSubLocation ? g_CurrentSubLocation->FindGame(n) : nullptr;
            // A number with no game behind it keeps its line, with an empty name.
            const std::string name = !game ? std::string() : !game->game_desc_cheat.empty() ? game->game_desc_cheat : game->game_name;
            const bool over = mouse.x >= x - kGameLineHalfWidth && mouse.x < x + kGameLineHalfWidth && mouse.y >= y &&
                              mouse.y < y + kGameLineHeight;
            if (font)
            {
                wchar_t line[256];
                // The limit is counted in wide characters, not bytes, hence the division.
                std::swprintf(line, sizeof(line) / sizeof(line[0]), L"N = %d %ls", n, PanelWide(name).c_str());
                DrawPanelLine(font, x, y, line, over ? kPanelRed : kPanelWhite);
            }
            if (over && press && chosen == -1)
                chosen = n;
            y += kGameLineHeight;
        }
    };
    column(kGameColumnScenes, L"HO Scenes", scenes);
    column(kGameColumnMini, L"Mini Games", minis);
    // Without a choice the controller is not called, so an earlier request is not overwritten with
    // -1.
    if (chosen != -1)
        GameFlowLink().SetPendingGame(chosen);
    return chosen;
}
