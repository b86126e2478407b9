/*
 * The shown flag guards both ends: opening is skipped while it is set, and the update, which
 * counts time regardless, asks for a close only until CloseNow clears it.
 */
#include "journal/story/CFinalDialog.h"

#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"

void CFinalDialog::OpenDialog()
{
    if (m_Shown)
        return;
    CXDialog::OpenDialog();
    m_Elapsed = 0.0f;
    m_Shown = true;
}

void CFinalDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    m_Elapsed += dt;
    if (!m_Shown)
        return;
    bool pressed = false;
    {
        EngineRef engine;
        pressed = engine && (engine->Input_WasKeyPressed(VK_LBUTTON) || engine->Input_WasKeyPressed(VK_RETURN));
    }
    if (m_Elapsed >= kClosingSeconds || pressed)
        CloseNow(1);
}

void CFinalDialog::CloseNow(int result)
{
    CXDialog::CloseNow(result);
    m_Shown = false;
}
