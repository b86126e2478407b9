// CTitleGame: the title card ("title_game_dialog") shown over a game when it starts: a title, a
// text and a close button over a black fade. Whatever result it is closed with, it reports 1.
// It draws nothing while another dialog is open above it. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <string>

class CTitleGame : public CXDialog, public CBlackBlender
{
public:
    CTitleGame();
    CBaseGui* CreateCopy() const override { return new CTitleGame(*this); }

    void Init() override;
    void OpenDialog() override;
    void CloseNow(int result) override;
    void UpdateInput(float dt) override;
    void Render() override;

    // UTF-8 texts of "title" and "text"; nothing when the control is missing.
    void SetTitle(const std::string& utf8);
    void SetDescription(const std::string& utf8);

private:
    static void OnCloseClicked(uintptr_t source, void* listener);
    CBaseGui* m_Title = nullptr;
    CBaseGui* m_Text = nullptr;
};
