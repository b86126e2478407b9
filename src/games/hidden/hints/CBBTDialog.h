// CBBTDialog ("BBTDialog"): a popup with a short hint text in its child "Text". It lets clicks
// through and closes itself at the next press of the left button or when the reading time
// (characters of the text times dialog_timeByText_coeff, 0.1 when that is 0) has run out.
// Game thread only.
#pragma once

#include "gui/CXDialog.h"

#include <string>

class CBBTDialog : public CXDialog
{
public:
    CBBTDialog() = default;
    CBBTDialog(const CBBTDialog&) = default;
    CBBTDialog& operator=(const CBBTDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CBBTDialog(*this); }
    // The text is a localisation token; false when the child "Text" is missing.
    bool OpenWithText(const std::string& textKey) override;
    void Update(float dt) override;
    void CloseNow(int result) override;
    bool HitTestRect(float, float) override { return false; }
    bool IsPopupDialog() const override { return true; }
    bool UsesOpenSound() const override { return false; }

    float GetReadingTimeLeft() const { return m_ReadingTime; }
    bool IsClosedByReader() const { return m_Closed; }

private:
    float m_ReadingTime = 3.0f; // seconds
    bool m_Closed = false;
};
