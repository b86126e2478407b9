// The buy dialog of the pets dialog: shows the price in its child "buy_cost" and dims the
// screen behind it with a fixed overlay while it is open. Its "Button_Buy" is wired by the pets
// dialog. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

class CBuyPetsDialog : public CXDialog, public CBlackBlender
{
public:
    CBuyPetsDialog();
    CBuyPetsDialog(const CBuyPetsDialog&) = default;
    CBuyPetsDialog& operator=(const CBuyPetsDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CBuyPetsDialog(*this); }
    void Init() override;
    void UpdateInput(float dt) override;
    // The dimming overlay first, then the dialog.
    void Render() override;
    // Opens with the overlay at alpha 192.
    void OpenDialog() override;
    // Result 1 whatever is passed; the overlay goes.
    void CloseNow(int result) override;
    // The UTF-8 price into "buy_cost", then opens.
    bool OpenWithText(const std::string& text) override;
};
