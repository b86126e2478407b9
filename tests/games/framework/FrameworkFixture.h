// What the mini-game framework's tests share: a flow link that keeps the stages of the games
// as the profile would, description files in a scratch folder, and a texture whose pixels the
// test paints (opaque where it says), so that hit tests see real shapes.
#pragma once

#include "data/TGame.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "games/CBaseGame.h"
#include "games/IGameFlowLink.h"
#include "engine/Engine_Impl.h"
#include "games/hidden/hints/HintButton.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "media/CParticleManager.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "platform/NullGfxDevice.h"
#include "profiles/CProfileManager.h"

#include "support/GuiFrameDriver.h"

#include "support/ScratchFolder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework_fixture {

// The first particle kind of the game's declarations that can be made; empty for none.
inline std::string MakeableParticleKind()
{
    if (!g_ParticleManager.LoadDeclarations())
        return std::string();
    for (const auto& [name, declaration] : g_ParticleManager.Declarations())
    {
        int probe = g_ParticleManager.CreateEmitter(name.c_str());
        if (probe >= 0)
        {
            g_ParticleManager.DestroyEmitter(&probe);
            return name;
        }
    }
    return std::string();
}

// The presses that are not the player's own for a game that takes a press: the click that
// opened it (still held as it begins), a press a modal dialog over it took, and the press that
// closed one. Each update says whether a dialog is open in it and whether the button is held.
struct TForeignPressFrame
{
    bool dialog;
    bool held;
};
struct TForeignPressCase
{
    const char* label;
    bool heldAtStart;
    std::vector<TForeignPressFrame> frames;
};
inline const std::vector<TForeignPressCase>& ForeignPressCases()
{
    static const std::vector<TForeignPressCase> cases = {
        {"the click that opened the game", true, {{false, true}, {false, true}, {false, false}}},
        {"a press the dialog took, released once it closed", false, {{true, true}, {false, true}, {false, false}}},
        {"the press that closed the dialog", false, {{true, false}, {false, true}, {false, true}, {false, false}}},
    };
    return cases;
}
// The case's updates of a game that updates at a point with the button held or not, `dialog`
// on the modal stack in those that have one.
template <class Game>
void PlayForeignPress(const TForeignPressCase& c, Game& game, const engVector& at, CXDialog& dialog)
{
    for (const TForeignPressFrame& frame : c.frames)
    {
        if (frame.dialog)
            g_ModalDialogs.push_back(&dialog);
        game.UpdateAt(0.02f, at, frame.held);
        g_ModalDialogs.clear();
    }
}


class StageFlowLink : public IGameFlowLink
{
public:
    StageFlowLink() { SetGameFlowLink(this); }
    ~StageFlowLink() override { SetGameFlowLink(nullptr); }
    StageFlowLink(const StageFlowLink&) = delete;
    StageFlowLink& operator=(const StageFlowLink&) = delete;

    int GameState(int game) override
    {
        const auto it = stages.find(game);
        return it == stages.end() ? -1 : it->second;
    }
    void AdvanceGameState(int game) override
    {
        const auto it = stages.find(game);
        if (it != stages.end())
            ++it->second;
    }
    // As the controller decides it.
    bool IsShowingMiniGameView(CBaseGame* game) override
    {
        if (!game || !game->m_Desc)
            return false;
        const int stage = GameState(game->GetGameNumber());
        const bool inside = !game->m_Desc->path_inside.empty();
        const bool top = !game->m_Desc->path_top.empty();
        if (stage == 0 && top)
            return false;
        if (stage == 2 && inside)
            return false;
        return inside || top || game->CanSkip();
    }
    bool IsSkipRequested() override { return skipRequested; }
    void ClearSkipRequest() override { skipRequested = false; }
    bool IsMiniWindowClosing() override { return closing; }

    std::map<int, int> stages;
    bool skipRequested = false;
    bool closing = false;
};

// A square texture of the engine, transparent but for the rectangle painted opaque, and a
// sprite over all of it. Needs the engine.
class PaintedSprite
{
public:
    PaintedSprite(int size, int opaqueLeft, int opaqueTop, int opaqueRight, int opaqueBottom)
    {
        texture = engine ? engine->Texture_MakeBlank(size, size, 1, 1) : nullptr;
        if (texture)
        {
            if (uint32_t* pixels = engine->Texture_LockPixels(texture, false, 0, 0, size, size))
            {
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        pixels[y * size + x] =
                            x >= opaqueLeft && x < opaqueRight && y >= opaqueTop && y < opaqueBottom ? 0xFFFFFFFFu : 0u;
                engine->Texture_UnlockPixels(texture);
            }
        }
        sprite = std::make_unique<CSprite>(texture, 0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size));
    }
    ~PaintedSprite()
    {
        sprite.reset();
        if (texture && engine)
            engine->Texture_Release(texture, 0);
    }
    PaintedSprite(const PaintedSprite&) = delete;
    PaintedSprite& operator=(const PaintedSprite&) = delete;

    EngineRef engine;
    TEngineTexture* texture = nullptr;
    std::unique_ptr<CSprite> sprite;
};

// A game whose look "sq" is an opaque square of `size` pixels, its hot spot in the middle;
// E(id) is the element of that id. Needs the engine.
template <class Game>
class SquareLooks : public Game
{
public:
    explicit SquareLooks(int size = 64) : square(size, 0, 0, size, size)
    {
        square.sprite->SetAnchor(static_cast<float>(size) / 2.0f, static_cast<float>(size) / 2.0f);
    }
    CSprite* GetSprite(const std::string& name) override { return name == "sq" ? square.sprite.get() : nullptr; }
    TSpriteStates& E(int id) { return *this->GetElementById(id); }
    PaintedSprite square;
};

// A description's member as its XML spells it: <tag>value</tag>, and a point <tag x= y=/>.
inline std::string XmlTag(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

inline std::string XmlPoint(const char* tag, float x, float y)
{
    return std::string("<") + tag + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
}

// The game's saved text ("" for none).
template <class Game>
std::string SavedText(Game& game)
{
    char* text = game.Serialize();
    const std::string saved = text ? text : "";
    delete[] text;
    return saved;
}

// The GUI frame driver's engine with a null drawing device, so that textures can be made.
class DrivenEngine
{
public:
    DrivenEngine() { driver.Engine().Gfx_SetDevice(&device); }
    ~DrivenEngine() { driver.Engine().Gfx_SetDevice(nullptr); }
    DrivenEngine(const DrivenEngine&) = delete;
    DrivenEngine& operator=(const DrivenEngine&) = delete;

    NullGfxDevice device{1024, 768};
    GuiFrameDriver driver{g_GuiManager};
};

// The HUD's "right_menu" holding the hint button "ButtonHint", bound as the games' hint button
// for the fixture's life (no profile: the button follows the games alone).
class HudHintButton : public IGuiGameLink
{
public:
    HudHintButton()
    {
        button.name = "ButtonHint";
        children.controls.push_back(&button);
        menu.name = "right_menu";
        menu.childInterface = &children;
        SetGuiGameLink(this);
        g_ProfileManager.m_Profiles.clear();
        BindHintButton();
    }
    ~HudHintButton() override
    {
        UnbindHintButton();
        SetGuiGameLink(nullptr);
    }
    HudHintButton(const HudHintButton&) = delete;
    HudHintButton& operator=(const HudHintButton&) = delete;
    CBaseGui* FindGameGui(const std::string& name) override { return name == "right_menu" ? &menu : nullptr; }

    CButton button;
    CInterface children;
    CBaseGui menu;
};

// A "Puzzle" description of a grid of `segments` cells of `side` pixels at (x, y).
inline std::string PuzzleXml(int segments, int side, float x, float y, const std::string& pictures = "pic")
{
    int n = 0;
    while ((n + 1) * (n + 1) <= segments)
        ++n;
    const std::string width = std::to_string(n * side);
    return "<?xml version=\"1.0\" ?>\n<Puzzle>\n<field_data><width>" + width + "</width><height>" + width +
           "</height><segments>" + std::to_string(segments) + "</segments><position x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) + "\"/></field_data>\n<inactive_image>" + pictures +
           "</inactive_image><active_image>" + pictures + "</active_image><over_image>" + pictures +
           "</over_image>\n</Puzzle>\n";
}

} // namespace framework_fixture
