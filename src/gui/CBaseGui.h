// The base of every control and dialog: what a layout's ctrl element carries (names and
// ids, flags, parameters, skins, sounds, particle lists, scripted movies, messages,
// actions, slide and fade settings, text and font), the parent and the child screen, and
// the per-frame life: update, input pass, drawing, pixel hit test, slides, fades, control
// events on the event dispatcher (kind 0, the control as the source) and the default
// handling of messages. Concrete controls override the virtual slots. Game thread only.
#pragma once

#include "data/Msg.h"
#include "data/TMagicParticleDescStruct.h"
#include "data/TSoundDesc.h"
#include "gui/CAnimObject.h"
#include "gui/GuiIds.h"
#include "media/ISpriteEffectTarget.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

class CGuiManager;
class CInterface;
class CLayeredMovie;
class TiXmlElement;
struct TAttachedMovie;

struct TGuiSkin
{
    int id = 0;
    std::vector<std::string> sprites; // one track per name
};

struct TFloatPair
{
    float x = 0.0f;
    float y = 0.0f;
};

// A control's answer to a question of the end-to-end tests' hook (app/TestHook.h). The hook
// writes the line: it adds where the window shows the point and whether input reaches the
// control at all.
struct TGuiTestReport
{
    bool found = false; // it holds what was asked (the element, the button)
    bool shown = false; // that shows
    int state = 0;      // its state (the dialog's, the button's)
    engVector point;    // where a click reaches it, on the design screen
    bool takes = false; // the control takes a click there, as far as it decides itself
    std::string words;  // its words of the answer
};

class CBaseGui : public CAnimObject, public ISpriteEffectTarget
{
public:
    // The control that media/ handed back (null stays null).
    static CBaseGui* From(ISpriteEffectTarget* control) { return static_cast<CBaseGui*>(control); }
    static const CBaseGui* From(const ISpriteEffectTarget* control) { return static_cast<const CBaseGui*>(control); }

    CBaseGui();
    // Releases everything the control owns and leaves the event dispatcher.
    ~CBaseGui() override;
    // A copy has its own emitters, movies, animation and sound channels, no child screen
    // and no registration (unique id -1).
    CBaseGui(const CBaseGui& other);
    CBaseGui& operator=(const CBaseGui& other);

    // Empties the movie lists, stops the sounds, releases the intersect movie and the
    // child screen, unregisters the control, then the tracks.
    void ReleaseResources() override;
    void Render() override;
    // Also sets the alpha, or the scale, on the child screen.
    void SetAlpha(int value) override;
    void SetScale(float value) override;
    // The look swap, then names, ids, lists and settings (see the .cpp); re-applies the
    // current skin.
    bool ApplyStateFrom(CAnimObject* stateTemplate, int state) override;
    void UpdateInput(float dt) override;
    // Once after loading (and when the initialised flag is false): the child screen's
    // controls, the home position, the fade speed, "gui_anim" and "intersect_movie".
    virtual void Init();
    // A new object of the concrete class assigned from this one; null in the base.
    virtual CBaseGui* CreateCopy() const;
    // Without a child screen: out = CreateCopy(). With one: `out` is the caller's copy;
    // it gets a new child screen of cloned children, registered in the current screen.
    virtual void CloneControl(const std::string& newName, CBaseGui*& out);
    // A copy under this control's name (CreateCopy, then CloneControl); null when the
    // class makes no copies.
    CBaseGui* CloneControl();
    virtual int GetMutexGroup() { return 0; }
    virtual int GetRenderPriority() const { return renderPriority; }
    virtual bool IsRenderBeforeBlackBlender() const { return renderBeforeBlackBlender; }
    virtual bool IsRenderOverScene() const { return renderOverScene; }
    // Called by the screen just before drawing each control of this one's child screen.
    virtual void OnChildUpdated(CBaseGui* /*child*/) {}
    // Just after drawing each such child; for the render child, OnGuiAnimationEnd.
    virtual void OnAnimationEnd(CBaseGui* child);
    virtual void Refresh() {}
    // Destroys the child screen with its controls, stops the sounds, then the tracks.
    virtual void DestroyChildren();
    virtual void OnCharTyped(int character);
    virtual void OnKeyPressed(int key);
    virtual bool IsInTransition() { return false; }
    // The rectangle or shape test, else the pixel of the mask or frame under the mouse,
    // else the same for the visible children.
    virtual bool IsMouseOver(bool flag);
    // False here; controls with a rectangle or shape test answer it.
    virtual bool IsMouseOverRect() { return false; }
    virtual void SetRenderPriority(int value) { renderPriority = value; }
    virtual void SetRenderBeforeBlackBlender(bool value) { renderBeforeBlackBlender = value; }
    virtual void SetRenderOverScene(bool value) { renderOverScene = value; }
    virtual void SetVisible(bool value) { visible = value; }
    virtual void SetEnabled(bool value) { enabled = value; }
    virtual const std::wstring& GetText() const { return text; }
    virtual void SetText(const std::wstring& value) { text = value; }
    virtual void SetColorText(const std::string& /*text*/) {}
    virtual void SetColor(uint32_t /*argb*/) {}
    virtual const std::string& GetFontName() const { return fontName; }
    virtual void SetFont(const std::string& value) { fontName = value; }
    virtual void SetTextOption(int /*option*/) {}
    // "TS_ALIGNLEFT/HCENTER/RIGHT/TOP/VCENTER/BOTTOM" as substrings, later ones winning.
    virtual void ParseAlignFlags(const std::string& text);
    virtual bool SetSpriteByName(const std::string& /*name*/) { return false; }
    // Every frame, visible or not: sounds, particles, child screen, slide, fade, the
    // intersect movie and the game-type rule.
    virtual void Update(float dt);
    // An element of the ctrl that no common property handles; true when it was used.
    virtual bool ReadElement(const TiXmlElement* element);
    // Rebuilds the tracks from the skin's sprite names and fires "OnSkinChanged"; false,
    // with this control unchanged, when there is no such skin.
    virtual bool SetSkin(int skin, bool toChildren);
    // 1 when handled, 0 otherwise.
    virtual int HandleMessage(const Msg* message);
    // "TS_MULTILINE" bit 1; "TS_EDIT" or "BXS_OPENINTERSECTMOUSE" bit 2; then the alignment.
    virtual void ParseStyleFlags(const std::string& text);
    virtual void OnGuiAnimationEnd(const engVector* /*position*/) {}
    virtual void FillContent(int value);
    virtual void ClearContent(int value);
    virtual bool IsIdle() { return true; }
    // What the control shows a scripted player, for the end-to-end tests' hook: its answer to
    // `question` ("control", "dialog", "map", "item", "items", "level", "conversation"), false
    // for a question it has no answer to. A control answers its own questions and hands the
    // others to its base.
    virtual bool ReportForTests(const std::string& /*question*/, const std::string& /*argument*/,
                                TGuiTestReport& /*report*/)
    {
        return false;
    }

    // The narrow form stores the bytes as they are (the debug texts are plain ASCII).
    void SetText(const std::string& value);
    bool IsEnabled() const { return enabled; }
    // With parents true, every parent must be visible as well.
    bool IsVisible(bool parents = false) const;

    // Children through the child screen; null or -1 without one.
    CInterface* GetChildInterface();
    int FindChildId(const char* childName);
    CBaseGui* GetChildById(int childId);
    // The first child of the child screen with that name (exact); null for the empty name or
    // none. Grandchildren are not searched.
    CBaseGui* FindChild(const std::string& childName);
    // The first control of that name in the child screen or below it, ids or not.
    CBaseGui* FindDescendantByName(const std::string& childName);
    // Appends the child screen's controls of that type, depth first, parents first.
    void CollectChildrenByType(int controlType, std::vector<CBaseGui*>& out);
    // With absolute, plus the parents' positions and their child screens' offsets.
    engVector GetPosition(bool absolute);
    CBaseGui* GetRoot();
    void SetParent(CBaseGui* control) { parent = control; }

    // "" when absent.
    std::string GetParam(const std::string& name) const;
    // A null text is ignored.
    void SetParam(const std::string& name, const char* value);

    void SetRotation(float value) { textRotation = value; }
    float GetRotation() const { return textRotation; }
    void SetHeldOutOfPlay(bool value) { heldOutOfPlay = value; }
    bool IsHeldOutOfPlay() const { return heldOutOfPlay; }
    bool IsHeldByBox() const { return heldByBox; }
    void SetBeforeRenderCallback(void (*callback)(CBaseGui*)) { beforeDraw = callback; }
    void SetAfterRenderCallback(void (*callback)(CBaseGui*)) { afterDraw = callback; }
    int GetSkinCount() const { return static_cast<int>(skins.size()); }
    int GetCurrentSkin() const { return currentSkin; }
    void SetDeltaSecond(const TFloatPair& value) { deltaSecond = value; }
    void SetLockDelta(const TFloatPair& value) { lockDelta = value; }
    void SetRenderClipPos(const TFloatPair& value) { renderClipPos = value; }
    void SetRenderClipSize(const TFloatPair& value) { renderClipSize = value; }

    // Takes the live movie (one reference) as a persistent movie of the control.
    void AddAttachedMovie(CLayeredMovie* movie, bool beforeDraw);
    TAttachedMovie* FindMovie(const std::string& movieName);
    // Empties both movie lists (releasing their movies) and forgets the hiding movie.
    void ClearMovieLists();
    // The "particles" and manual emitters, offset by the origin; the "particles_under".
    void RenderParticles(const engVector* origin);
    void RenderParticlesUnder();

    // Control event `id` of kind 0 with this control as the source.
    void SendEvent(int id);
    // Slide state 1 toward home + slide offset, or 2 toward home; instantly: moves there
    // now (no event).
    void StartSlide(bool show, bool instantly);
    bool IsAtShownPosition() const;
    void MoveToShownPosition();
    // A fade in shows the control (from alpha 0 unless keepAlpha); a fade out ends hidden.
    void StartFade(bool fadeIn, bool keepAlpha);
    // The render clip in window pixels; nothing while either clip pair is 9999, 9999 or
    // no profile is current.
    void ApplyRenderClip();
    void ResetRenderClip();
    // The effect of a handled message on the current profile's record of the control,
    // for the controls named in "save_gui_objects".
    void RecordControlState(int code, const Msg* message);
    bool IsFocused() const;

    int slideState = 0; // 0 idle, 1 to the shown position, 2 home
    CInterface* childInterface = nullptr; // looked up once by the child screen id
    CBaseGui* parent = nullptr;
    bool inputAllowed = false;
    bool initialised = true;
    bool renderBeforeBlackBlender = false;
    bool renderOverScene = false;
    float parallaxFactor = 0.0f;
    engVector homePos; // set by Init; slides start and end relative to it
    std::vector<TSoundDesc> sounds;
    std::string name;
    std::string uniqueName;
    int gameType = 0;
    std::map<std::string, std::string> params;
    std::vector<std::string> spriteNames;
    std::string maskSpriteName;
    int type = 0; // control type (1 "Button", 2 "Dialog")
    int id = -1;
    bool enabled = true;
    bool visible = true;
    bool manualRender = false;
    int childInterfaceId = -1;
    int uniqueId = -1;
    bool manualUpdate = false;
    bool tutorialIgnore = false;
    int timerUpdateId = 0;
    float visibleAlpha = 255.0f;
    std::string cursor;
    TFloatPair deltaSecond; // slide offset: the shown position is home + this
    float coeffIntSecond = 10000.0f; // slide speed
    std::vector<TMagicParticleDescStruct> particles;
    std::vector<TMagicParticleDescStruct> particlesUnder;
    std::vector<TMagicParticleDescStruct> particlesManual;
    std::string tooltip;
    void (*beforeDraw)(CBaseGui*) = nullptr;
    void (*afterDraw)(CBaseGui*) = nullptr;
    int fadeState = 0; // 0 none, 1 in, 2 out
    int guiAnim = -1; // animation instance id
    TFloatPair guiAnimOffset;
    float highlightAlpha = 0.0f;
    int renderPriority = -1;
    float fadeSpeed = 10000.0f;
    TFloatPair lockDelta;
    std::list<TAttachedMovie*> movies; // persistent, owned
    CLayeredMovie* intersectMovie = nullptr; // one reference held
    bool heldOutOfPlay = false;
    std::map<int, TGuiSkin> skins;
    int currentSkin = 0;
    std::vector<Msg> messages;
    std::list<TAttachedMovie*> oneShotMovies; // started by GBM_PLAYMOVIE, owned
    CLayeredMovie* hidingMovie = nullptr;
    uint64_t styleFlags = 0; // bit 1 "TS_MULTILINE", bit 2 "TS_EDIT"/"BXS_OPENINTERSECTMOUSE"
    int hAlign = 0; // 0 left, 1 centre, 2 right
    int vAlign = 0; // 0 top, 1 centre, 2 bottom
    float textRotation = 0.0f;
    std::string fontName;
    std::wstring text;
    CAnimObject* renderChild = nullptr;
    TFloatPair renderClipPos{9999.0f, 9999.0f};
    TFloatPair renderClipSize{9999.0f, 9999.0f};

    bool heldByBox = false;
    CGuiManager* manager = nullptr; // the manager that registered it
    std::vector<std::string> movieNames; // names of the layout's "movies" that were found

    // The alignment as the TS_ALIGN bits that the text drawing takes.
    uint32_t GetAlignFlags() const;

protected:
    int ActionCurrentSkin() const override { return currentSkin; }
    void ActionSetSkin(int skin) override { SetSkin(skin, false); }
    int ActionCountOneShotMovies(const std::string& movieName) const override;
    void ActionHandleMessage(const Msg& message) override { HandleMessage(&message); }
    void ActionOrigin(float* x, float* y) const override
    {
        *x = drawnPos.x;
        *y = drawnPos.y;
    }

private:
    // The intersect movie advanced since its last restart: it is restarted once, not
    // rebuilt every frame the mouse is elsewhere.
    bool m_intersectPlayed = false;

    void CopySettingsFrom(const CBaseGui& other);
    void FreeOwned();
    bool MoveSlide(const engVector& target, float step);
};

// The control that gets keyboard focus; null for none.
void SetFocusedControl(CBaseGui* control);
void ClearFocusedControl();
CBaseGui* GetFocusedControl();

// False for null, "", "false", "False", "FALSE" and "0"; true otherwise.
bool ParseBool(const char* text);

// The TS_ALIGN bits of the text drawing.
enum : uint32_t
{
    TS_ALIGNLEFT = 0x0,
    TS_ALIGNHCENTER = 0x1,
    TS_ALIGNRIGHT = 0x2,
    TS_ALIGNTOP = 0x0,
    TS_ALIGNVCENTER = 0x4,
    TS_ALIGNBOTTOM = 0x8,
};
// The alignment names of a text as TS_ALIGN bits, later names winning per axis.
uint32_t ParseAlignFlags(const std::string& text);

// Shows and enables the control, or hides and disables it; nothing for null.
void ShowControl(CBaseGui* control, bool shown);
