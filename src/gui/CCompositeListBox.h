// The list box under a second class name for layouts; it behaves as the list box in every
// way, and its copies are composite list boxes too.
#pragma once

#include "gui/CBaseListBox.h"

class CCompositeListBox : public CBaseListBox
{
public:
    CCompositeListBox() = default;
    CCompositeListBox(const CCompositeListBox& other) = default;
    ~CCompositeListBox() override;
    void Render() override;
    void UpdateInput(float dt) override;
    void Init() override;
    CBaseGui* CreateCopy() const override;
};
