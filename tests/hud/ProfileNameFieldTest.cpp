// The demo's three name fields (the new-profile dialog, the rename dialog and the profile list's
// in-place field) as their layouts make them: letters typed through text input (an input method's
// text events, as SDL delivers them) reach the field, beyond ASCII too.
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "platform/NullGfxDevice.h"
#include "platform/PlatformEvents.h"
#include "platform/PlatformNullWindow.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace profile_name_field_test {

TEST(ProfileNameFieldTest, TextInputBeyondAsciiReachesEachNameField)
{
    struct Case
    {
        const char* layout;
        const char* field;
    };
    const Case cases[] = {
        {"Data/Gui/Authorize/NewProfileDialog.xml", "edit_profile"},
        {"Data/Gui/Authorize/EditProfileDialog.xml", "edit_profile"},
        {"Data/Gui/Authorize/ProfileList.xml", "row_edit"},
    };
    const std::wstring typed = L"Zoë Ёж-7";
    NullGfxDevice device;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.layout);
        auto driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().Gfx_SetDevice(&device);
        g_GuiManager.currentScreen = 1;
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(1, c.layout));
        auto* field = dynamic_cast<CEditField*>(g_GuiManager.FindControl(1, c.field));
        ASSERT_NE(field, nullptr);
        field->SetVisible(true);
        field->SetEnabled(true);
        field->SetText(std::wstring());
        field->BeginEdit();
        for (wchar_t letter : typed)
        {
            PlatformEvent text;
            text.type = PlatformEventType::Text;
            text.character = static_cast<uint32_t>(letter);
            driver->Window().Push(text);
            driver->Frame();
        }
        EXPECT_EQ(field->GetTextWithoutCaret(), typed);
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
    }
}

} // namespace profile_name_field_test
