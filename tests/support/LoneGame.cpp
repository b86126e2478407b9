#include "support/LoneGame.h"

#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "data/TGame.h"
#include "data/TLocation.h"
#include "data/TLocationListEntry.h"
#include "data/TSaveSubLocation.h"
#include "engine/Engine.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "games/TEffectsInWindow.h"
#include "games/TGameWindow.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "gui/IPaintingPalette.h"
#include "map/CLocationList.h"
#include "platform/PlatformNullWindow.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/CSaveFileWriter.h"
#include "scenes/SceneGlobals.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LocationLoader.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace
{
// The play screen's painting palette, as a control.
CBaseGui* PaletteControl()
{
    return g_GuiManager.FindControl(GUI_SCREEN_PLAY, "main_palette");
}

// The sweeps' player owns the palette: switched on, with brush 1 and paints 1 and 2 (what the
// gallery's painter's things give).
void OwnPalette()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    TSaveLocation& save = profile->m_SaveLocation;
    save.m_PaletteOn = true;
    const auto own = [](std::vector<int32_t>& owned, int32_t type) {
        if (std::find(owned.begin(), owned.end(), type) == owned.end())
            owned.push_back(type);
    };
    own(save.m_PaletteItems, 1);
    own(save.m_PaletteItemsB, 1);
    own(save.m_PaletteItemsB, 2);
}

// The play screen's layout, which holds the palette and the dialogs the games open: the sweeps
// play on another screen, so it is loaded once for every game alike, whatever ran before, with
// the palette owned.
void LoadPlayScreen()
{
    OwnPalette();
    if (PaletteControl())
        return;
    static TGame painted;
    painted.palette_on = true;
    TGame* const current = g_CurrentGameDesc;
    g_CurrentGameDesc = &painted;
    g_GuiManager.LoadInterfaceFile(GUI_SCREEN_PLAY, "Data/Gui/Hiding/main.xml");
    g_CurrentGameDesc = current;
}

// A game painted with the palette plays with its description current, so that the palette
// shows big and takes the brush, and with no brush held.
void GivePalette(TGame& desc)
{
    if (!desc.palette_on)
        return;
    g_CurrentGameDesc = &desc;
    if (IPaintingPalette* palette = FindPaintingPalette())
        palette->DropBrush();
}

// A dialog left open by a game that is gone (its play failed): closed at once, so that it
// does not stand over the next game.
void CloseLeftDialogs()
{
    while (CXDialog* dialog = g_GuiManager.GetTopModalDialog()) {
        g_GuiManager.RemoveModal(dialog);
        dialog->state = CXDialog::kClosed;
    }
}
} // namespace

CBaseGame* MakeLoneGame(TGame& desc, TSaveSubLocation* record, bool* took)
{
    CBaseGame* game = CreateGameByType(desc.game_type);
    if (!game)
        return nullptr;
    LoadPlayScreen();
    GivePalette(desc);
    game->SetDescription(&desc);
    game->SetParams(desc.game_params);
    const bool restored = record && game->RestoreFromSave(*record, false);
    if (!restored)
        game->Start(&desc);
    if (took)
        *took = restored;
    game->Init();
    return game;
}

void DropLoneGame(CBaseGame* game)
{
    if (g_MainGame == game)
        g_MainGame = nullptr;
    if (TLoneFrames::game == game)
        TLoneFrames::game = nullptr;
    if (game && g_CurrentGameDesc && g_CurrentGameDesc == game->m_Desc)
        g_CurrentGameDesc = nullptr;
    g_WorldObjectRegistry.ReleaseGameObjects(game);
    delete game;
    g_WorldObjectRegistry.Update(0.0f);
    CloseLeftDialogs();
}

namespace
{
bool LoneFrame()
{
    const float dt = static_cast<float>(TLoneFrames::kFrameMs) / 1000.0f;
    if (CBaseGame* game = TLoneFrames::game) {
        // The palette a painting game is painted with takes the pointer first, as on the play screen.
        if (game->m_Desc && game->m_Desc->palette_on)
            if (CBaseGui* palette = PaletteControl())
                palette->UpdateInput(dt);
        game->Update(dt);
        game->UpdateAlways(dt);
        // A dialog the game opened on the play screen opens, takes its clicks and closes as
        // the program's screen update runs it.
        if (CXDialog* dialog = g_GuiManager.GetTopModalDialog()) {
            dialog->Update(dt);
            if (g_GuiManager.GetTopModalDialog() == dialog)
                dialog->UpdateInput(dt);
        }
    }
    return false;
}

bool LoneRender()
{
    if (g_Engine->Gfx_BeginScene(nullptr)) {
        g_Engine->Gfx_Clear(0);
        if (CBaseGame* game = TLoneFrames::game) {
            if (TLoneFrames::drawsAsItsWindow) {
                const TEffectsInWindow effects(TGameWindow::Of(*game));
                game->Render();
                game->RenderUnderlay();
                game->RenderEffects();
                game->RenderForeground();
            } else
                game->Render();
        }
        // Over the game, its open dialog, where a click finds it; not the game's own drawing.
        if (TLoneFrames::gameDrawn)
            TLoneFrames::gameDrawn();
        if (CXDialog* dialog = g_GuiManager.GetTopModalDialog())
            dialog->Render();
        g_Engine->Gfx_CloseScene();
    }
    return false;
}
} // namespace

TLoneFrames::TLoneFrames()
    : m_Frame(g_Engine->System_GetCallback(ENGINE_FRAME_FUNC)), m_Render(g_Engine->System_GetCallback(ENGINE_RENDER_FUNC))
{
    g_Engine->System_SetCallback(ENGINE_FRAME_FUNC, LoneFrame);
    g_Engine->System_SetCallback(ENGINE_RENDER_FUNC, LoneRender);
}

TLoneFrames::~TLoneFrames()
{
    g_Engine->System_SetCallback(ENGINE_FRAME_FUNC, m_Frame);
    g_Engine->System_SetCallback(ENGINE_RENDER_FUNC, m_Render);
    game = nullptr;
    drawsAsItsWindow = false;
    gameDrawn = nullptr;
}

std::vector<uint8_t> SavedBytes(const TSaveSubLocation& record)
{
    std::vector<uint8_t> out;
    CSaveFileWriter(out).WriteSubLocation(record);
    return out;
}

TSaveSubLocation WithoutFieldNumbers(TSaveSubLocation record)
{
    static const std::regex number("<field>(\\s*)<index>-?[0-9]+</index>");
    for (std::string* text : {&record.m_SceneText1, &record.m_SceneText2, &record.m_SceneText3, &record.m_TextA})
        *text = std::regex_replace(*text, number, "<field>$1<index>-</index>");
    return record;
}

std::map<int, TGame> DemoGameByType(bool galleryFirst)
{
    std::map<int, TGame> byType;
    std::map<int, bool> fromGallery;
    for (const TLocationListEntry& entry : g_LocationList.GetEntries()) {
        TLocation location;
        if (!LoadLocation(1, entry.name, "", 0, &location))
            continue;
        const bool gallery = entry.name == "Gallery";
        for (const TSubLocation& sub : location.Location)
            for (const TGame& desc : sub.Games)
                if (!byType.count(desc.game_type) || (galleryFirst && gallery && !fromGallery[desc.game_type])) {
                    byType[desc.game_type] = desc;
                    fromGallery[desc.game_type] = gallery;
                }
    }
    return byType;
}

const std::set<int>& TypesRestoringOtherBytes()
{
    static const std::set<int> types = {
        170, // the pop-up targets
        244, // the flying objects
        14,  // the match-3 board
        51,  // the small match-3 board
        251, // the key: only its phase is read back, its slots start empty
        250, // the rays: their positions are written, none is read back
        136, // the cups: their places are written, none is taken back
        34,  // the rolling-ball maze: its places are written, none is taken back (its angle is not kept)
        87,  // the falling blocks: their places are written, none is read back
    };
    return types;
}

const std::set<int>& TypesNeverWon()
{
    static const std::set<int> types = {
        29, // the notepad: its pages turned to the last
    };
    return types;
}

void TNullWindowPointer::MoveTo(float x, float y)
{
    DesignToWindowPoint(&x, &y);
    px = static_cast<int>(std::lround(x));
    py = static_cast<int>(std::lround(y));
    if (PlatformNullWindow* window = PlatformNullWindow::Current()) {
        window->SetCursorPos(px, py);
        window->PushMouseMove(px, py);
    }
}

void TNullWindowPointer::Button(bool down) const
{
    if (PlatformNullWindow* window = PlatformNullWindow::Current())
        window->PushButton(1, down, px, py);
}

bool StepUntil(int frames, const std::function<bool()>& done, const std::function<void()>& poke,
               const std::function<void()>& step)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (done())
            return true;
        if (poke && frame % 10 == 0)
            poke();
        step();
    }
    return done();
}
