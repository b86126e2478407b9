// CFinalDialog ("FinalDialog"): a short picture dialog that the game flow fills and opens at
// the end of a game; it closes by itself after 3 seconds, or at a click or Enter. Game
// thread only.
#pragma once

#include "gui/CXDialog.h"

class CFinalDialog : public CXDialog
{
public:
    static constexpr float kClosingSeconds = 3.0f;

    CFinalDialog() = default;
    CBaseGui* CreateCopy() const override { return new CFinalDialog(*this); }

    // Opens once; a second open while shown does nothing.
    void OpenDialog() override;
    void UpdateInput(float dt) override;
    void CloseNow(int result) override;

    bool IsShown() const { return m_Shown; }
    float Elapsed() const { return m_Elapsed; }

private:
    bool m_Shown = false;
    float m_Elapsed = 0.0f;
};
