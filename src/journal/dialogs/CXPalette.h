// The painter's palette of the hidden-object screen (control type "Palette", found as
// "main_palette" on screen 2): a background with the brushes and paints the current profile
// owns, read from the file of the layout key "palette_xml" (root "palette_desc"). Small while the
// current game does not ask for it ("palette_on"): a display whose new brushes and paints fade
// in. Big: the player takes a brush, dips it into a paint and sets it down; the painting game
// reads the drag state, the paint and the brush cursor. Raises the tutorial's brush-painted and
// first-paint flags through the journal dialogs' link. Draws and hits nothing without a profile
// whose palette is enabled. The painting games see it as an IPaintingPalette. Game thread only.
#pragma once

#include "data/TPaletteDesc.h"
#include "engine/engVector.h"
#include "gui/CBackGround.h"
#include "gui/IPaintingPalette.h"

#include <string>
#include <vector>

class CSprite;
class TiXmlDocument;

class CXPalette : public CBackGround, public IPaintingPalette
{
public:
    enum DragState : int
    {
        kIdle = 0,
        kBrushTaken = 1,
        kBrushPainted = 2,
        kBrushSetDown = 3,
    };

    CXPalette() = default;
    // A copy keeps the description and fetches its own sprites; nothing in hand.
    CXPalette(const CXPalette& other);
    CXPalette& operator=(const CXPalette&) = delete;
    CBaseGui* CreateCopy() const override { return new CXPalette(*this); }

    bool HitTestRect(float x, float y) override;
    void Render() override;
    void UpdateInput(float dt) override;
    void Init() override;

    // Disk first, then the virtual file system; false, nothing drawn or hit, when unreadable or
    // its first element is not "palette_desc". Owned counts at load time do not fade in.
    bool LoadPalette(const std::string& path);
    // The same from a text in memory (tests and fuzzing).
    bool LoadPaletteText(const char* text, size_t length, const char* sourceName);

    TPaletteElementXML* HitTestBrush(const engVector& point, engVector* grab);
    TPaletteElementXML* HitTestPaint(const engVector& point);
    bool HitTestBigBack(const engVector& point);
    bool UpdateBrushCursor(const engVector& point);

    // What the painting games read and write (IPaintingPalette).
    int PalettePhase() const override { return dragState; }
    bool BrushCarriesPaint() const override { return paint != nullptr; }
    CSprite* BrushPicture() const override;
    engVector BrushGrab() const override { return grab; }
    int AskedCursor() const override { return cursor; }
    void SetMayPaint(bool may) override { drawDrag = may; }
    bool GetSelection(int out[2]) const override;
    void DropBrush() override;
    bool ItemPoint(bool paint, int type, engVector* at) override;

    // The sprites of a palette element, fetched when the file is read (the main resources').
    struct TElementSprites
    {
        CSprite* mini = nullptr;
        CSprite* big = nullptr;
        CSprite* mask = nullptr;
        CSprite* paintMask = nullptr;
    };

    engVector tip;
    TPaletteDesc desc;
    bool smallMode = true;
    int dragState = kIdle;
    TPaletteElementXML* brush = nullptr; // in desc
    TPaletteElementXML* paint = nullptr; // in desc
    int cursor = 0;
    bool drawDrag = true;
    engVector grab;
    bool held = false;
    // The small mode's first showing, and the shared fade of new brushes and paints.
    float firstShowAlpha = 0.0f;
    float firstShowStart = -1.0f;
    float fadeAlpha = 0.0f;
    float fadeStart = -1.0f;
    size_t brushesSeen = 0;
    size_t paintsSeen = 0;

private:
    // The document's root into desc (null: none); false, nothing kept, for another root.
    bool ReadDocument(const TiXmlDocument* doc, const char* sourceName);
    const TElementSprites* SpritesOf(const TPaletteElementXML* element) const;
    CSprite* SpriteFor(const TPaletteElementXML* element) const;
    // The owned brush or paint of a type; null when the file has none.
    TPaletteElementXML* OwnedBrush(int type);
    TPaletteElementXML* OwnedPaint(int type);
    // The brush's painted look for the selected paint; null when it has none.
    TPaletteElementXML* PaintedLook();
    bool PaletteShown() const;
    void FetchSprites();
    void DrawElement(const TPaletteElementXML* element, const engVector& at, int alpha);
    // The shared fade step of the brushes or paints: their count changed since last seen.
    int FadeAlphaFor(size_t owned, size_t* seen, float now, bool paints);

    // Sprites by element, parallel to desc (brushes, then paints, then painted looks).
    std::vector<std::pair<const TPaletteElementXML*, TElementSprites>> m_Sprites;
    CSprite* m_Backs[4] = {nullptr, nullptr, nullptr, nullptr}; // mini, mini mask, big, big mask
    engVector m_LastMouse;
};
