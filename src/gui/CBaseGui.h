// The base of every control: name, id, control type, the visible, enabled and manual
// flags, named parameters, skins, sounds and particle lists, the parent and the child
// screen, the text and font, and the control events it sends through the event
// dispatcher (kind 0, the control's address as the source). Concrete controls override
// the per-frame update, the input pass, the drawing and the reading of their elements.
#pragma once

#include "data/Msg.h"
#include "data/TMagicParticleDescStruct.h"
#include "data/TSoundDesc.h"
#include "gui/CAnimObject.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CGuiManager;
class CInterface;
class TiXmlElement;

struct TGuiSkin
{
    int id = 0;
    std::vector<std::string> sprites;
};

struct TFloatPair
{
    float x = 0.0f;
    float y = 0.0f;
};

class CBaseGui : public CAnimObject
{
public:
    CBaseGui();
    ~CBaseGui() override;
    CBaseGui(const CBaseGui& other);

    // Once after the control and its child screen were read.
    virtual void Init();
    // Every frame, visible or not.
    virtual void Update(float dt);
    // The input pass: only enabled, visible controls that are not manually updated.
    virtual void UpdateInput(float dt);
    // Draws the control, then its child screen at the control's position.
    void Render() override;
    // An element of the ctrl without text that no common property handles.
    virtual bool ReadElement(const TiXmlElement* element);
    virtual void SetText(const std::wstring& text);
    // The narrow form stores the bytes as they are (the debug texts are plain ASCII).
    void SetText(const std::string& text);
    const std::wstring& GetText() const { return text; }
    virtual void SetFont(const std::string& name);
    virtual void OnCharTyped(int character);
    virtual void OnKeyPressed(int key);
    // Stops the sounds, frees the particles and unregisters the control.
    virtual void ReleaseResources();
    // A new control of the same class with this one's settings; null when the class
    // cannot be cloned.
    virtual CBaseGui* CloneControl() const;
    virtual void Refresh() {}
    virtual void SetSkin(int skin, int second);
    virtual void OnChildUpdated(CBaseGui*) {}
    virtual void OnAnimationEnd(CBaseGui*) {}

    void SetVisible(bool value) { visible = value; }
    // With parents true, every parent must be visible as well.
    bool IsVisible(bool parents = false) const;
    void SetEnabled(bool value) { enabled = value; }
    bool IsEnabled() const { return enabled; }
    int GetRenderPriority() const { return renderPriority; }
    void SetRenderPriority(int value) { renderPriority = value; }
    bool IsRenderOverScene() const { return renderOverScene; }
    void SetRotation(float value) { rotation = value; }
    void ParseStyleFlags(const std::string& text);

    // Empty when the control has no parameter of that name.
    std::string GetParam(const std::string& name) const;
    // A null text is ignored.
    void SetParam(const std::string& name, const char* value);
    // Control event of kind 0 with this control as the source.
    void SendEvent(int id);

    // The child screen registered under the control's child screen id; null without one.
    CInterface* GetChildInterface();
    // A child of that name in the child screen (any depth), or null.
    CBaseGui* FindChild(const std::string& childName);
    CBaseGui* GetChildById(int childId);

    void SetDeltaSecond(const TFloatPair& value) { deltaSecond = value; }
    void SetLockDelta(const TFloatPair& value) { lockDelta = value; }
    void SetRenderClipPos(const TFloatPair& value) { renderClipPos = value; }
    void SetRenderClipSize(const TFloatPair& value) { renderClipSize = value; }
    bool IsHeldByBox() const { return heldByBox; }
    void SetHeldOutOfPlay(bool value) { heldOutOfPlay = value; }
    bool IsHeldOutOfPlay() const { return heldOutOfPlay; }

    std::string name;
    int id = -1;
    int type = 0;
    int uniqueId = -1;
    bool visible = true;
    bool enabled = true;
    bool manualRender = false;
    bool manualUpdate = false;
    bool tutorialIgnore = false;
    bool heldByBox = false;
    bool heldOutOfPlay = false;
    std::string uniqueName;
    int timerUpdateId = 0;
    float coeffIntSecond = 10000.0f;
    float parallaxFactor = 0.0f;
    engVector basePos;
    TFloatPair deltaSecond;
    TFloatPair lockDelta;
    TFloatPair renderClipPos{9999.0f, 9999.0f};
    TFloatPair renderClipSize{9999.0f, 9999.0f};
    int renderPriority = -1;
    bool renderOverScene = false;
    int gameType = 0;
    std::string cursor;
    std::string tooltip;
    std::string maskSpriteName;
    std::string fontName;
    uint32_t styleFlags = 0;
    std::wstring text;
    std::vector<std::string> spriteNames;
    std::map<int, TGuiSkin> skins;
    std::map<std::string, std::string> params;
    std::vector<TSoundDesc> sounds;
    std::vector<Msg> messages;
    std::vector<std::string> movieNames; // movies of "movies" that were found
    std::vector<TMagicParticleDescStruct> particles;
    std::vector<TMagicParticleDescStruct> particlesManual;
    std::vector<TMagicParticleDescStruct> particlesUnder;
    CBaseGui* parent = nullptr;
    CGuiManager* manager = nullptr; // the manager that registered it
    int childInterfaceId = -1;
    CInterface* childInterface = nullptr; // looked up once, owned by the manager's screens
    void (*beforeDraw)(CBaseGui*) = nullptr;
    void (*afterDraw)(CBaseGui*) = nullptr;
};

// The style and alignment words of a "style" or "align" text.
enum : uint32_t
{
    TS_ALIGNLEFT = 0x0,
    TS_ALIGNHCENTER = 0x1,
    TS_ALIGNRIGHT = 0x2,
    TS_ALIGNTOP = 0x0,
    TS_ALIGNVCENTER = 0x4,
    TS_ALIGNBOTTOM = 0x8,
};
uint32_t ParseAlignFlags(const std::string& text);
