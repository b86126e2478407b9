#include "gui/CCompositeListBox.h"

CCompositeListBox::~CCompositeListBox() = default;

void CCompositeListBox::Render()
{
    CBaseListBox::Render();
}

void CCompositeListBox::UpdateInput(float dt)
{
    CBaseListBox::UpdateInput(dt);
}

void CCompositeListBox::Init()
{
    CBaseListBox::Init();
}

CBaseGui* CCompositeListBox::CreateCopy() const
{
    return new CCompositeListBox(*this);
}
