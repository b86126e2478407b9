// CGuiWorldObject: a world object that stands for a GUI control. It draws, updates and hits
// nothing and accepts any description or name; the control it stands for is only kept.
#pragma once

#include "scenes/CWorldObject.h"

#include "data/THidingObjectDesc.h"

class CBaseGui;

class CGuiWorldObject : public CWorldObject
{
public:
    CGuiWorldObject() = default;
    ~CGuiWorldObject() override = default;

    bool InitFromName(const char*) override { return true; }
    bool Init(THidingObjectDesc*) override { return true; }
    THidingObjectDesc* GetDesc() override { return &m_OwnDesc; }
    void Render() override {}
    void Update(float) override {}
    bool HitTest(float, float) override { return false; }

    // The control is not owned.
    void SetControl(CBaseGui* control) { m_Control = control; }
    CBaseGui* GetControl() const { return m_Control; }

private:
    CBaseGui* m_Control = nullptr;
    THidingObjectDesc m_OwnDesc;
};
