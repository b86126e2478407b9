// The background control: a picture (its first sprite track) drawn at its place.
#pragma once

#include "gui/CBaseGui.h"

class CBackGround : public CBaseGui
{
public:
    CBackGround() = default;
    void Init() override;
    CBaseGui* CloneControl() const override { return new CBackGround(*this); }
};
