// An element of the level map (CMapLevels): a picture, a game button, a page arrow, a place
// holder of one of the map's two check boxes or a frame's close button, read from a "ctrl"
// element of the map file. It draws its background and state sprites, tests the mouse against
// the opaque pixels of its state sprite, drives up to three particle emitters and may carry a
// text box, an extra sprite and the data of the popup the map shows while it is hovered. The
// map decides its state from the profile and owns it. Sprites belong to the map's resource
// manager; the emitters and the text box belong to the element. Game thread only.
#pragma once

#include <string>
#include <vector>

class CFrameControl;
class CResourceManager;
class CSprite;
class CTextBox;
struct engVector;

class CControl
{
public:
    enum Type : int
    {
        kSprite = 0,
        kGame = 1,
        kArrow = 2,
        kHideHintCheckBox = 3,
        kHideExtraCheckBox = 4,
        kFrame = 5,
        kFrameCloseButton = 6,
    };
    enum State : int
    {
        kLocked = 0,
        kAvailable = 1,
        kHovered = 2,
        kIgnored = 9,
    };
    static constexpr int kStateSpriteCount = 10;

    CControl() = default;
    // Release.
    virtual ~CControl();
    CControl(const CControl&) = delete;
    CControl& operator=(const CControl&) = delete;

    // At origin + scale * position, with the colour alpha << 24 | 0xFFFFFF (alpha 0..255): the
    // background sprite, the state sprite, the locked emitter (locked only), the text box, the
    // extra sprite (with the extra flag), the particle emitter, the closed emitter (locked only).
    virtual void Render(const engVector& origin, int alpha, float scale);
    // Advances the three emitters by dt seconds.
    virtual void Update(float dt);

    // True on an opaque pixel of the current state sprite (a hovered element first falls back
    // to available); a hit makes the element hovered. Locked, out-of-range or empty entries
    // never hit.
    bool HitTest(const engVector& origin, const engVector& mouse);
    // Rebuilds the ten state entries for a look kind: 0 only entry 0; 1, 3, 5, 7 entries 1 and
    // 2 from names (1, 2), (3, 4), (5, 6), (7, 8); 9 entries 1 to 9 from name 9. Entries stay
    // empty without resources or with too few names.
    void SetStateSprites(CResourceManager* resources, int kind);
    // Destroys the three emitters, empties the state entries and deletes the text box.
    void Release();

    // The sprite of the state entry; null when the state has none.
    CSprite* CurrentStateSprite() const;

    CFrameControl* parent = nullptr;
    std::string spriteName;
    CSprite* sprite = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> spriteNames;
    std::vector<CSprite*> stateSprites;
    std::string miniFrameName;
    CSprite* miniFrame = nullptr;
    float miniX = 0.0f;
    float miniY = 0.0f;
    float shiftX = 0.0f;
    float shiftY = 0.0f;
    bool showMiniFrame = true;
    float lockedOffsetX = 0.0f;
    float lockedOffsetY = 0.0f;
    std::string popupName;
    std::string popupTextId;
    CTextBox* textBox = nullptr; // owned
    float textOffsetX = 0.0f;
    float textOffsetY = 0.0f;
    float textSizeX = 0.0f;
    float textSizeY = 0.0f;
    std::string fontName;
    std::string fontStyle;
    std::string textToken;
    int particleEmitter = -1;
    float particleOffsetX = 0.0f;
    float particleOffsetY = 0.0f;
    int lockedEmitter = -1;
    int closedEmitter = -1;
    float closedOffsetX = 0.0f;
    float closedOffsetY = 0.0f;
    std::wstring text;
    // The token of `text`, localised again at each opening of the map.
    std::string textTokenOfText;
    bool extra = false;
    CSprite* extraSprite = nullptr;
    float extraOffsetX = 0.0f;
    float extraOffsetY = 0.0f;
    int type = kSprite;
    int game = -1;
    int layer = -1;
    int state = kLocked;
};
