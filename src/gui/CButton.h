// The push button and the base of the check box and the slide button: five states whose
// looks are the animation tracks of the same index, a hit test (box, circle or sprite
// pixels), hover and press sounds, the tool tip, the pressed (0), clicked (1) and
// mouse-over (4) control events, "Click" actions, a dialog opened by a click (or instead of
// it while logically disabled), links opened on press, and a text box whose font and
// colour follow the state. Clicked buttons enter the GUI manager's set of this frame's
// clicks. Game thread only.
#pragma once

#include "gui/CBaseGui.h"
#include "gui/CTextBox.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CGuiManager;
class CXDialog;
struct CParams;

// Set by any button under the mouse during its input step; the frame callback clears it
// each frame.
extern bool g_ButtonHovered;

class CButton : public CBaseGui
{
public:
    // The track index of each state's look equals the state.
    enum ButtonState : int
    {
        Normal = 0,
        Hover = 1,
        Press = 2,
        PressOver = 3, // check boxes: checked with the mouse over
        Disabled = 4,
        ButtonStateCount = 5,
    };

    // The cursor name becomes "spt_cursor_hand-finger".
    CButton();
    ~CButton() override;
    // The copy gets a text box of its own (a copy of this one's), never shares it.
    CButton(const CButton& other);
    CButton& operator=(const CButton& other);

    // The frame rectangle becomes the hit rectangle; then the layout keys (see the .cpp).
    void Init() override;
    void UpdateInput(float dt) override;
    // The base's update; the two-player buttons' hint on a blocked click.
    void Update(float dt) override;
    void Render() override;
    // "btn_text": the text box and its per-state fonts; other elements are not used.
    bool ReadElement(const TiXmlElement* element) override;
    CBaseGui* CreateCopy() const override { return new CButton(*this); }
    // The base's swap, then the hit and press settings with another button (twice restores).
    bool ApplyStateFrom(CAnimObject* stateTemplate, int state) override;
    // The shape or pixel test at a design point (ContainsPoint with the mask).
    bool HitTestRect(float x, float y) override;
    bool IsMouseOverRect() override;
    // With a disabled dialog the control stays enabled and only remembers the request.
    void SetEnabled(bool value) override;
    // Stored and passed to the text box.
    void SetText(const std::wstring& value) override;
    using CBaseGui::SetText;
    void SetFont(const std::string& value) override;
    void ParseAlignFlags(const std::string& text) override;
    // State Normal, or Press while it stays pressed.
    bool IsIdle() override;

    // Selects the track of that index (when it exists), records the state and gives the text
    // box that state's font and colour. Out-of-range states are ignored.
    void SetState(int value);
    int GetState() const { return state; }
    bool IsPressed() const { return state == Press || state == PressOver; }
    // The click: sound, dialog or clicked event, "Click" actions, the frame's click set and
    // the world-object message. Also called by the input step.
    virtual void Click();
    virtual void OnRelease(bool /*released*/) {}
    // The next input step acts as if the mouse were over the button and pressed.
    void RequestClick() { clickRequested = true; }
    // While set, a pressed button stays pressed as long as the left button is held, even off it.
    void SetHoldWhileDragged(bool value) { holdWhileDragged = value; }
    // The point relative to the button, unscaled; useMask lets the control's mask decide.
    bool ContainsPoint(float px, float py, bool useMask);

    // Text of a movie's button from its (name, value) parameters; nothing for an empty list.
    void SetTextFromParams(const std::vector<CParams>& params);
    // SetTextFromParams once for every "text_token" entry of the list.
    void ApplyTextParams(const std::vector<CParams>& params);
    // Null until "btn_text" or the text parameters made one. Owned by the button.
    CTextBox* GetTextBox() const { return textBox.get(); }

    struct TStateText
    {
        uint32_t color = 0xFFFFFFFFu;
        std::string font;
    };

    bool polledThisFrame = false;
    std::string openDialogName;
    std::unique_ptr<CTextBox> textBox;
    TFloatPair textOffset;
    std::array<TStateText, ButtonStateCount> stateText;
    bool holdWhileDragged = false;
    bool clickRequested = false;
    int state = Normal;
    int hitShape = 1; // 0 box, 1 circle, others never hit in rectangle mode
    int stayPressed = 0;
    bool standard = false;
    bool special = false;
    bool firstFrameTest = false;
    std::string overSound;
    std::string pressSound;
    bool inputActive = true;
    bool pressStarted = false;
    bool logicallyEnabled = true;
    CXDialog* disabledDialog = nullptr;

protected:
    void CopyFrom(const CButton& other);
    // Creates the text box at the button's place and size when there is none.
    void EnsureTextBox();
    // Opens "url_file" and "open_url_link_by_click" when they are web addresses.
    void OpenLinks();
    // The text box takes the current state's font and colour.
    void ApplyStateText();
    // The spacing: text offset (left, top); the text box grows by right and bottom.
    void ApplySpacing(int left, int top, int right, int bottom);
    void PlaySoundIfAny(const std::string& sound) const;
    // The current screen index of the manager that registered the button (or the global one).
    int CurrentScreen() const;
    // The state's font name and, when given, its colour; "normal" also fills hover, press
    // and disabled.
    void SetStateFont(int slot, const std::string& font, const uint32_t* color);
    void ReadButtonText(const TiXmlElement* element);
    // The manager that registered the button, else the program's.
    CGuiManager& Manager() const;
    // False when a listener or an action destroyed this button meanwhile.
    bool SendEventAlive(int eventId);
    bool FireEventAlive(int eventCode);
    // Held across a call that may destroy the button: false afterwards when it did.
    std::shared_ptr<bool> AliveToken() const { return m_alive; }

    std::string textTokenName; // the text id of the last "btn_text" or text parameters

private:
    std::shared_ptr<bool> m_alive; // false once destroyed; each copy has its own
};
