// The common part of the notices that the notification queue shows: a dialog laid out once on
// a screen as a hidden template, which the queue clones for every notice (CloneAs), fills and
// opens. A clone counts its life time in frames without a left press, hides itself through its
// queue once the time is up or when the player presses on it, stays off the modal list and
// remembers the screen whose control list holds it. A template is never updated, drawn or
// opened. Game thread only.
#pragma once

#include "gui/CXDialog.h"

#include <string>

class CNotificationQueue;
class CResourceManager;
class CSprite;

class CNoticePopup : public CXDialog
{
public:
    // The life time is the game parameter "achiev_dlg_life_time" at construction; no blackout.
    CNoticePopup();
    // Leaves the dispatcher and tells its queue (when it has one) to forget it.
    ~CNoticePopup() override;
    CNoticePopup(const CNoticePopup& other) = default;
    CNoticePopup& operator=(const CNoticePopup&) = delete;

    void Init() override;
    // Nothing for a template. The dialog's update, then, while visible and not hiding: a left
    // press inside the popup that no button of it takes hides it; a frame without a press
    // counts toward the life time, and the popup hides once it is reached.
    void Update(float dt) override;
    void Render() override;
    bool IsPopupDialog() const override { return true; }

    // A new popup of the concrete class with this one's members and cloned children, named
    // `newName`, still marked as a template. The current screen must exist (the children's
    // screen is registered in it).
    virtual CNoticePopup* CloneAs(const std::string& newName) = 0;
    // True when a press at the design point belongs to a button of the popup (it then does
    // not hide the popup).
    virtual bool IsButtonPress(float /*x*/, float /*y*/) { return false; }

    // The set-up each notice makes as it opens: the life time counts from zero, and the "icon"
    // child shows `iconSprite` of the own resources (an empty name keeps the laid-out picture).
    void PrepareOpening(const std::string& iconSprite);
    // Hands the popup to its queue to slide out or close; nothing while already hiding.
    void Hide();
    // A child's state is hover, pressed or pressed-over (a button the mouse is on).
    static bool IsButtonEngaged(CBaseGui* button);
    // One line in the engine log (nothing without an engine).
    static void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // "x|y" with all white space removed; a missing or empty part keeps its value of *out.
    static void ParseTextPos(const std::string& text, float* x, float* y);

    // The sprites of the template's own layout (its children's screen), which clones share.
    CResourceManager* OwnResources();
    // The sprite of that name in the popup's own resources; null for an empty or unknown name.
    CSprite* OwnSprite(const std::string& spriteName);

    float elapsed = 0.0f;
    float lifeTime = 0.0f;
    bool isTemplate = true;
    bool hiding = false;
    // The queue that shows the clone (null for a template) and the screen index whose control
    // list holds it (-1 none).
    CNotificationQueue* queue = nullptr;
    int screenIndex = -1;
    CResourceManager* sharedResources = nullptr; // not owned; set on clones

protected:
    // A copy of `source` of the concrete class under the new name, children cloned.
    template <class T>
    static T* CloneFrom(const T& source, const std::string& newName)
    {
        T* copy = new T(source);
        copy->name = newName;
        copy->sharedResources = const_cast<T&>(source).OwnResources();
        CXDialog* out = copy;
        const_cast<T&>(source).CloneDialog(newName.c_str(), &out);
        return copy;
    }
};
