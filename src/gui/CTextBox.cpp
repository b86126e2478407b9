#include "gui/CTextBox.h"

#include "data/StaticText.h"
#include "platform/SaturateCast.h"
#include "gui/GuiText_internal.h"

namespace
{
// A static text's control: a text box the static text owns and places every frame.
class CStaticTextBox final : public IStaticTextControl
{
public:
    CStaticTextBox(const std::string& font, const std::string& align, const engVector& size, const std::wstring& text)
    {
        m_Box.SetFont(font);
        m_Box.ParseStyleFlags(align);
        m_Box.SetSize(SaturateCast<int>(size.x), SaturateCast<int>(size.y));
        m_Box.Init();
        m_Box.SetText(text);
    }
    void Place(const engVector& pos, int alpha, float rotation, float scale) override
    {
        m_Box.SetPos(pos);
        m_Box.SetAlpha(alpha);
        m_Box.SetRotation(rotation);
        m_Box.SetScale(scale);
    }
    void Render() override { m_Box.Render(); }

private:
    CTextBox m_Box;
};

IStaticTextControl* MakeStaticTextBox(const std::string& font, const std::string& align, const engVector& size,
                                      const std::wstring& text)
{
    return new CStaticTextBox(font, align, size, text);
}

// Installed with the control classes, which every program with a GUI links.
const bool kStaticTextBoxInstalled = (g_StaticTextControlFactory = &MakeStaticTextBox, true);
} // namespace

void CTextBox::Render()
{
    (void)kStaticTextBoxInstalled;
    CBaseGui::Render();
    DrawGuiText(text, fontName, color, GetAlignFlags(), pos.x, pos.y, width * scale, height * scale, alpha);
}
