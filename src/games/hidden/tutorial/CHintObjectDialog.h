// The hint popup ("hint_obj_dialog"): loads a hint description (root "Desc"), slides in
// from its first place to its view place, shows one of the description's texts for a time
// that grows with the text, and slides back out, where it closes. Game thread only.
#pragma once

#include "data/TDialogHintObj.h"
#include "engine/engVector.h"
#include "gui/CXDialog.h"

#include <memory>
#include <string>
#include <vector>

class CResourceManager;
class CSprite;

class CHintObjectDialog : public CXDialog
{
public:
    enum SlideState : int
    {
        kIdle = 0,
        kSlidingIn = 1,
        kShowing = 2,
        kSlidingOut = 3,
    };

    CHintObjectDialog();
    ~CHintObjectDialog() override;
    // The copy builds no resources of its own: it starts without a description.
    CHintObjectDialog(const CHintObjectDialog& other);
    CHintObjectDialog& operator=(const CHintObjectDialog&) = delete;

    bool HitTestRect(float x, float y) override;
    void Init() override;
    void Update(float dt) override;
    void OpenDialog() override;
    bool IsPopupDialog() const override { return true; }
    bool UsesOpenSound() const override { return false; }
    CBaseGui* CreateCopy() const override { return new CHintObjectDialog(*this); }

    // Show time = characters x "dialog_timeByText_coeff" (0.1 when that is 0); an empty
    // text keeps the time.
    virtual void SetTimeForText(const std::wstring& text);

    // Reads the description (disk, else the packs), picks one of its texts and starts the
    // slide in; false when the file cannot be read, does not parse or has another root.
    bool LoadDescription(const std::string& path);

    TDialogHintObj desc;
    std::unique_ptr<CResourceManager> resources;
    CSprite* backSprite = nullptr; // the resources'
    std::vector<std::string> texts; // "list_text", each cut at its first '|'
    engVector layoutPos;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int m_SlideStep = kIdle;
    float showTime = 0.0f;
    bool heldBefore = false;
};
