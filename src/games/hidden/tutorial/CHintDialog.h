// The window of a tutorial step ("hint_splash"): a back sprite, a picture, a swinging
// arrow, a text box ("text_desc"), the answer buttons and animations drawn with it. The
// tutorial manager fills, opens and closes it and owns its button callbacks; the window
// polls no input of its own beyond its buttons. Game thread only.
#pragma once

#include "data/CAnimation.h"
#include "engine/engVector.h"
#include "gui/CXDialog.h"

#include <string>
#include <vector>

class CSprite;

class CHintDialog : public CXDialog
{
public:
    CHintDialog();
    // Destroys the animation instances.
    ~CHintDialog() override;
    CHintDialog(const CHintDialog& other);
    CHintDialog& operator=(const CHintDialog&) = delete;

    // Always false: the tutorial manager tests clicks on the window itself (HitTest).
    bool HitTestRect(float x, float y) override;
    // Draws nothing in the two frames after opening or while a conversation is shown.
    void Render() override;
    // Nothing: the buttons are stepped from Update.
    void UpdateInput(float dt) override;
    void Init() override;
    // The text goes to "text_desc".
    void SetText(const std::wstring& value) override;
    // Only while visible and enabled.
    void Update(float dt) override;
    // Without a current profile nothing happens; a ticked "ch_kill_tutorial" switches the
    // profile's tutorial hints off and sends game event 7.
    void CloseNow(int result) override;
    void OpenDialog() override;
    bool IsPopupDialog() const override { return true; }
    // (0, 0, back width, back height); untouched without a back sprite.
    void GetContentRect(TDialogRect* out) override;
    CBaseGui* CreateCopy() const override { return new CHintDialog(*this); }

    // The point (design coordinates) lies on an opaque pixel of the back sprite.
    virtual bool HitTest(float x, float y);

    void SetBackSprite(CSprite* sprite) { backSprite = sprite; }
    void SetWindowPos(const engVector& position) { windowPos = position; }
    void SetPicture(CSprite* sprite, const engVector& offset)
    {
        pictureSprite = sprite;
        pictureOffset = offset;
    }
    void ShowButton(const std::string& name, bool show);
    void PlaceButton(const std::string& name, float x, float y);
    // The box, and its label "ch_kill_tutorial_label" when the layout has one, keeping their
    // laid-out distance.
    void PlaceKillTutorialBox(float x, float y);
    // "text_desc"; null when the layout has none.
    CBaseGui* TextBox();
    void SetArrow(CSprite* sprite, const engVector& position);
    void SetArrowAngle(float radians) { arrowAngle = radians; }
    void SetArrowSwing(float distance, float speed)
    {
        arrowSwing = distance;
        arrowSpeed = speed;
    }
    void SetGlobal(bool value) { global = value; }
    // Replaces the animations by the list, each with a new playing instance.
    void SetAnimations(const std::vector<CAnimation>& list);
    void ClearAnimations();
    // The point where the window's content is drawn this frame (scene scroll included).
    engVector DrawOffset() const;

    CBaseGui* textBox = nullptr; // "text_desc", a child; found on first use
    CSprite* backSprite = nullptr;    // the tutorial's resources'
    CSprite* pictureSprite = nullptr; // the tutorial's resources'
    engVector windowPos;
    engVector pictureOffset;
    CSprite* arrowSprite = nullptr;
    engVector arrowBase;
    engVector arrowPos;
    bool arrowForward = true;
    float arrowAngle = 0.0f;
    float arrowSwing = 3.0f;
    float arrowSpeed = 0.05f;
    bool global = false;
    int framesDrawn = 0;
    std::vector<CAnimation> animations;
};
