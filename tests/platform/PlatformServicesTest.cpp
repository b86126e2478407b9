/*
 * Tests three small desktop services without needing anyone at the screen: message boxes that
 * answer themselves, the translation of SDL's battery states, and cursor visibility. The message
 * box test reads its result from the log through a sink that collects lines. The log sink, the
 * cursor and its display counter are shared by the whole process, so the tests that change them
 * set them back at the end.
 */
#include "platform/Cursors.h"
#include "platform/MessageBox.h"
#include "platform/PlatformLog.h"
#include "platform/Power.h"

#include <SDL2/SDL_power.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform_services_test {

namespace
{
// The sink is a plain function pointer with no context argument, so the lines have to be collected
// in a global.
std::vector<std::string> g_Lines;
void RecordLine(const char* line)
{
    g_Lines.emplace_back(line);
}
}

TEST(PlatformMessageBox, WithoutDialogsTheDefaultButtonAnswersAndTheTextIsLogged)
{
    // Stops before the first call if the variable is not set, since a real dialog could wait for a
    // click.
    ASSERT_NE(std::getenv("GAME_NO_DIALOGS"), nullptr) << "the tests run with GAME_NO_DIALOGS set";
    struct Case
    {
        unsigned type;
        int answer;
    };
    const Case cases[] = {
        {PLATFORM_MB_OK | PLATFORM_MB_ICONERROR, PLATFORM_IDOK},
        {PLATFORM_MB_OKCANCEL, PLATFORM_IDOK},
        {PLATFORM_MB_OKCANCEL | PLATFORM_MB_DEFBUTTON2, PLATFORM_IDCANCEL},
        {PLATFORM_MB_YESNO | PLATFORM_MB_ICONQUESTION, PLATFORM_IDYES},
        {PLATFORM_MB_YESNO | PLATFORM_MB_DEFBUTTON2, PLATFORM_IDNO},
        {PLATFORM_MB_YESNOCANCEL | PLATFORM_MB_DEFBUTTON3, PLATFORM_IDCANCEL},
        {PLATFORM_MB_OK | PLATFORM_MB_DEFBUTTON3, PLATFORM_IDOK},  // no third button: the first
    };
    PlatformSetLogSink(RecordLine);
    for (const Case& c : cases)
    {
        // Cleared for each case, so that a size of 1 means this one box logged exactly one line.
        g_Lines.clear();
        EXPECT_EQ(PlatformMessageBox("Can't find game with n=7", "Error", c.type), c.answer) << c.type;
        ASSERT_EQ(g_Lines.size(), 1u);
        EXPECT_NE(g_Lines[0].find("Can't find game with n=7"), std::string::npos);
        EXPECT_NE(g_Lines[0].find("Error"), std::string::npos);
    }
    g_Lines.clear();
    // Null text and caption are accepted and still leave one line in the log.
    EXPECT_EQ(PlatformMessageBox(nullptr, nullptr, PLATFORM_MB_OK), PLATFORM_IDOK);
    EXPECT_EQ(g_Lines.size(), 1u);
    PlatformSetLogSink(nullptr);
}

TEST(PlatformPower, SdlStatesMapOntoMainsPercentOrUnknown)
{
    struct Case
    {
        int state, percent, status;
    };
    // On battery the status is the percentage, or 255 when SDL gives -1 for it. Mains power is -1
    // and an unknown state -2, and there the percentage is ignored: charging at 40 gives -1,
    // unknown at 80 gives -2.
    const Case cases[] = {
        {SDL_POWERSTATE_ON_BATTERY, 57, 57},  {SDL_POWERSTATE_ON_BATTERY, 0, 0},
        {SDL_POWERSTATE_ON_BATTERY, -1, 255}, {SDL_POWERSTATE_CHARGING, 40, -1},
        {SDL_POWERSTATE_CHARGED, 100, -1},    {SDL_POWERSTATE_NO_BATTERY, -1, -1},
        {SDL_POWERSTATE_UNKNOWN, -1, -2},     {SDL_POWERSTATE_UNKNOWN, 80, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PowerStatusFromSdl(c.state, c.percent), c.status) << c.state << "/" << c.percent;
    // The real answer depends on the machine, so only its range can be checked.
    const int now = PlatformPowerStatus();
    EXPECT_TRUE(now == -1 || now == -2 || (now >= 0 && now <= 100) || now == 255) << now;
}

TEST(PlatformCursor, DisplayCounterAndCursorDecideVisibility)
{
    PlatformSetCursor(PLATFORM_CURSOR_ARROW);
    EXPECT_TRUE(PlatformCursorVisible());
    // Each call returns the new counter, and the cursor shows only while that is not negative. The
    // run goes 0, -1, -2, -1, 0 and so ends where it began.
    EXPECT_EQ(PlatformShowCursor(false), -1);
    EXPECT_FALSE(PlatformCursorVisible());
    EXPECT_EQ(PlatformShowCursor(false), -2);
    EXPECT_EQ(PlatformShowCursor(true), -1);
    EXPECT_FALSE(PlatformCursorVisible()) << "one show does not undo two hides";
    EXPECT_EQ(PlatformShowCursor(true), 0);
    EXPECT_TRUE(PlatformCursorVisible());

    // The counter is back at 0 here, so it is the empty cursor alone that hides it.
    PlatformSetCursor(PLATFORM_CURSOR_NONE);
    EXPECT_FALSE(PlatformCursorVisible());
    PlatformSetCursor(PLATFORM_CURSOR_HAND);
    EXPECT_EQ(PlatformCurrentCursor(), PLATFORM_CURSOR_HAND);
    EXPECT_TRUE(PlatformCursorVisible());
    PlatformSetCursor(PLATFORM_CURSOR_ARROW);
}

} // namespace platform_services_test
