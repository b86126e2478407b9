// A painting palette of the test's own as the play screen's "main_palette": its phase, brush
// picture, grab and selection set by the test, what the game writes back kept.
#pragma once

#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/GuiIds.h"
#include "gui/IPaintingPalette.h"

namespace painting_palette_fake {

class FakePalette : public CBaseGui, public IPaintingPalette
{
public:
    FakePalette() { name = "main_palette"; }
    int PalettePhase() const override { return phase; }
    bool BrushCarriesPaint() const override { return loaded; }
    CSprite* BrushPicture() const override { return picture; }
    engVector BrushGrab() const override { return grab; }
    int AskedCursor() const override { return 0; }
    void SetMayPaint(bool may) override { mayPaint = may; }
    bool GetSelection(int out[2]) const override
    {
        if (!loaded)
            return false;
        out[0] = selection[0];
        out[1] = selection[1];
        return true;
    }
    void DropBrush() override
    {
        ++drops;
        loaded = false;
        phase = kIdle;
    }
    bool ItemPoint(bool, int, engVector*) override { return false; }

    // A brush dipped into paint (brush, paint).
    void Dip(int brush = 1, int paint = 1)
    {
        phase = kBrushPainted;
        loaded = true;
        selection[0] = brush;
        selection[1] = paint;
    }

    int phase = kIdle;
    bool loaded = false;
    CSprite* picture = nullptr;
    engVector grab;
    bool mayPaint = true;
    int selection[2] = {0, 0};
    int drops = 0;
};

// The fake on the play screen while it lives.
class OnPlayScreen
{
public:
    explicit OnPlayScreen(FakePalette& palette) : m_Saved(g_GuiManager.screens[GUI_SCREEN_PLAY])
    {
        m_Screen.controls.push_back(&palette);
        g_GuiManager.screens[GUI_SCREEN_PLAY] = &m_Screen;
    }
    ~OnPlayScreen()
    {
        m_Screen.controls.clear();
        g_GuiManager.screens[GUI_SCREEN_PLAY] = m_Saved;
    }
    OnPlayScreen(const OnPlayScreen&) = delete;
    OnPlayScreen& operator=(const OnPlayScreen&) = delete;

private:
    CInterface m_Screen;
    CInterface* m_Saved;
};

} // namespace painting_palette_fake
