// The shared engine and its reference count, state defaults and setters, start-up
// and shut-down order, the log and the last error text.
#include "FakeEngine.h"
#include "support/ScratchFolder.h"

#include "engine/EngineSplash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine_state_test {

namespace
{
// Checks the engine's state through setters and getters, and its start and stop work through the
// calls list, where FakeEngine records the steps it is asked to perform. Switches such as
// hasDevice, batchOpen and windowStarts put the fake into the situation a test needs, and clearing
// the list separates one phase from the next. Log tests read the file back from a scratch folder.
// The reference tests and the splash tests also use the global g_EngineImpl, so they must leave it
// null for the tests that follow.
bool NoFrame()
{
    return false;
}

// Splits at line breaks and drops them. A break at the very end adds no empty entry, so back() is
// the last line written.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

TEST(EngineReference, OnlyTheInterfaceVersionGivesTheEngineAndEachAcquireCounts)
{
    // Pointer and count are global, so an engine left over from another test would falsify the
    // counts below.
    ASSERT_EQ(g_EngineImpl, nullptr);
    // Includes both neighbours of 0x180: the version must match exactly, neither older nor newer
    // ones are accepted.
    for (int version : {0, 0x17F, 0x181, 0x800, -1})
    {
        EXPECT_EQ(AcquireEngine(version), nullptr) << version;
        EXPECT_EQ(g_EngineRefCount, 0);
        EXPECT_EQ(g_EngineImpl, nullptr);
    }

    Engine* first = AcquireEngine(ENGINE_VERSION);
    ASSERT_NE(first, nullptr);
    Engine* second = AcquireEngine(0x180);
    EXPECT_EQ(first, second);
    EXPECT_EQ(g_EngineRefCount, 2);

    first->System_DropReference();
    EXPECT_EQ(g_EngineRefCount, 1);
    // Both pointers name one object, and the first drop must leave it alive, since the next line
    // still uses it.
    ASSERT_EQ(g_EngineImpl, second);
    EXPECT_STREQ(second->System_GetText(ENGINE_TITLE), "Engine");

    second->System_DropReference();
    EXPECT_EQ(g_EngineRefCount, 0);
    EXPECT_EQ(g_EngineImpl, nullptr);

    // A new engine after the last drop starts from the defaults again.
    Engine* third = AcquireEngine(ENGINE_VERSION);
    ASSERT_NE(third, nullptr);
    third->System_SetNumber(ENGINE_SCREEN_WIDTH, 1024);
    third->System_DropReference();
    Engine* fourth = AcquireEngine(ENGINE_VERSION);
    // The width is 800 again, not the 1024 set on the third engine, so no setting passes through
    // the last drop.
    EXPECT_EQ(fourth->System_GetNumber(ENGINE_SCREEN_WIDTH), 800);
    fourth->System_DropReference();
}

TEST(EngineState, DefaultsOfEveryFamily)
{
    Engine_Impl plain; // the real construction, not the test's
    struct Flag
    {
        int id;
        bool value;
    };
    // The bare numbers at the end of the list check that ids without a flag answer false.
    for (const Flag f : {Flag{ENGINE_WINDOWED, false}, Flag{ENGINE_ZBUFFER, false}, Flag{ENGINE_TEXTURE_FILTER, true},
                         Flag{ENGINE_USE_SOUND, true}, Flag{ENGINE_RUN_INACTIVE, false}, Flag{ENGINE_HIDE_MOUSE, true},
                         Flag{ENGINE_SHOW_SPLASH, true}, Flag{ENGINE_NO_SOUND_DEVICE, false}, Flag{0, false},
                         Flag{8, false}, Flag{12345, false}})
        EXPECT_EQ(plain.System_GetFlag(f.id), f.value) << f.id;

    struct Number
    {
        int id;
        int32_t value;
    };
    // The design size reads as 0 because this getter does not report it; the members checked
    // further down hold 800 by 600.
    for (const Number n : {Number{ENGINE_SCREEN_WIDTH, 800}, Number{ENGINE_SCREEN_HEIGHT, 600},
                           Number{ENGINE_SCREEN_BPP, 32}, Number{ENGINE_SAMPLE_RATE, 44100},
                           Number{ENGINE_FX_VOLUME, 100}, Number{ENGINE_MUSIC_VOLUME, 100},
                           Number{ENGINE_STREAM_VOLUME, 100}, Number{ENGINE_FRAME_RATE, 0},
                           Number{ENGINE_POWER_STATUS, -2}, Number{ENGINE_CURSOR, 32512},
                           Number{ENGINE_DESIGN_WIDTH, 0}, Number{ENGINE_DESIGN_HEIGHT, 0}, Number{16, 0},
                           Number{27, 0}})
        EXPECT_EQ(plain.System_GetNumber(n.id), n.value) << n.id;

    EXPECT_EQ(plain.System_GetText(ENGINE_ICON), nullptr);
    EXPECT_STREQ(plain.System_GetText(ENGINE_TITLE), "Engine");
    EXPECT_EQ(plain.System_GetText(ENGINE_INI_FILE), nullptr);
    EXPECT_EQ(plain.System_GetText(ENGINE_LOG_FILE), nullptr);
    EXPECT_EQ(plain.System_GetText(30), nullptr);

    for (int id : {ENGINE_FRAME_FUNC, ENGINE_RENDER_FUNC, ENGINE_FOCUS_LOST_FUNC, ENGINE_FOCUS_GAINED_FUNC,
                   ENGINE_GFX_RESTORE_FUNC, ENGINE_EXIT_FUNC, ENGINE_DEVICE_LOST_FUNC})
        EXPECT_EQ(plain.System_GetCallback(id), nullptr) << id;
    EXPECT_EQ(plain.System_GetLoadHook(ENGINE_LOAD_HOOK), nullptr);
    EXPECT_EQ(plain.System_GetFreeHook(ENGINE_FREE_HOOK), nullptr);
    EXPECT_EQ(plain.System_GetWindow(ENGINE_WINDOW), nullptr);
    EXPECT_EQ(plain.System_GetWindow(ENGINE_PARENT_WINDOW), nullptr);
    EXPECT_EQ(plain.System_GetErrorText(), "");
    EXPECT_EQ(plain.Timer_GetFrameRate(), 0);
    EXPECT_EQ(plain.m_designWidth, 800);
    EXPECT_EQ(plain.m_designHeight, 600);
    const std::string folder = plain.Resource_BuildPath(nullptr);
    EXPECT_EQ(folder.back(), '/');
}

TEST(EngineState, CallbacksAndHooksAnswerOnlyTheirOwnIds)
{
    FakeEngine e;
    const EngineCallback f = NoFrame;
    // These five ids can be both set and read; the two that can only be set are checked through
    // the members below.
    for (int id : {ENGINE_FRAME_FUNC, ENGINE_RENDER_FUNC, ENGINE_FOCUS_LOST_FUNC, ENGINE_FOCUS_GAINED_FUNC,
                   ENGINE_EXIT_FUNC})
    {
        e.System_SetCallback(id, f);
        EXPECT_EQ(e.System_GetCallback(id), f) << id;
    }
    // Write-only callbacks are stored but never read back.
    e.System_SetCallback(ENGINE_GFX_RESTORE_FUNC, f);
    e.System_SetCallback(ENGINE_DEVICE_LOST_FUNC, f);
    EXPECT_EQ(e.m_gfxRestoreFunc, f);
    EXPECT_EQ(e.m_deviceLostFunc, f);
    EXPECT_EQ(e.System_GetCallback(ENGINE_GFX_RESTORE_FUNC), nullptr);
    EXPECT_EQ(e.System_GetCallback(ENGINE_DEVICE_LOST_FUNC), nullptr);
    // A callback set under this id is dropped, and reading the id gives null.
    e.System_SetCallback(14, f);
    EXPECT_EQ(e.System_GetCallback(14), nullptr);

    // Lambdas without captures convert to plain function pointers, which can be compared for
    // identity below.
    const EngineLoadHook load = [](const char*, uint32_t*) -> void* { return nullptr; };
    const EngineFreeHook release = [](void*) {};
    // The ids are swapped on purpose: each setter must ignore the other hook's id and leave both
    // hooks null.
    e.System_SetLoadHook(ENGINE_FREE_HOOK, load);
    e.System_SetFreeHook(ENGINE_LOAD_HOOK, release);
    EXPECT_EQ(e.System_GetLoadHook(ENGINE_LOAD_HOOK), nullptr);
    EXPECT_EQ(e.System_GetFreeHook(ENGINE_FREE_HOOK), nullptr);
    e.System_SetLoadHook(ENGINE_LOAD_HOOK, load);
    e.System_SetFreeHook(ENGINE_FREE_HOOK, release);
    EXPECT_EQ(e.System_GetLoadHook(ENGINE_LOAD_HOOK), load);
    EXPECT_EQ(e.System_GetFreeHook(ENGINE_FREE_HOOK), release);
    EXPECT_EQ(e.System_GetLoadHook(ENGINE_FREE_HOOK), nullptr);
}

TEST(EngineState, ParentWindowOnlyBeforeTheEngineHasItsOwn)
{
    FakeEngine e;
    // The addresses of two locals serve as two distinct handles that are not null.
    int a = 0, b = 0;
    const auto ha = reinterpret_cast<EngineWindowHandle>(&a);
    const auto hb = reinterpret_cast<EngineWindowHandle>(&b);
    // The engine's own window cannot be set from outside; it appears only through System_Initiate.
    e.System_SetWindow(ENGINE_WINDOW, ha);
    EXPECT_EQ(e.System_GetWindow(ENGINE_WINDOW), nullptr);
    e.System_SetWindow(ENGINE_PARENT_WINDOW, ha);
    EXPECT_EQ(e.System_GetWindow(ENGINE_PARENT_WINDOW), ha);
    ASSERT_TRUE(e.System_Initiate());
    EXPECT_NE(e.System_GetWindow(ENGINE_WINDOW), nullptr);
    // Once the engine has its window the parent is fixed, so the second handle is ignored and the
    // first remains.
    e.System_SetWindow(ENGINE_PARENT_WINDOW, hb);
    EXPECT_EQ(e.System_GetWindow(ENGINE_PARENT_WINDOW), ha);
}

TEST(EngineState, SettersStoreOrActAsTheDeviceAndBatchAllow)
{
    FakeEngine e;
    // Before a device: plain stores, nothing pushed anywhere.
    e.System_SetFlag(ENGINE_WINDOWED, true);
    e.System_SetFlag(ENGINE_ZBUFFER, true);
    e.System_SetNumber(ENGINE_SCREEN_BPP, 16);
    e.System_SetNumber(ENGINE_FRAME_RATE, -1);
    EXPECT_TRUE(e.System_GetFlag(ENGINE_WINDOWED));
    EXPECT_TRUE(e.System_GetFlag(ENGINE_ZBUFFER));
    EXPECT_EQ(e.System_GetNumber(ENGINE_SCREEN_BPP), 16);
    // Values set before a device exists wait in the state; an empty list shows that no step was
    // triggered.
    EXPECT_TRUE(e.calls.empty());

    // With a device: depth buffer and colour depth are fixed, the mode switch runs.
    e.hasDevice = true;
    e.System_SetFlag(ENGINE_ZBUFFER, false);
    e.System_SetNumber(ENGINE_SCREEN_BPP, 32);
    EXPECT_TRUE(e.System_GetFlag(ENGINE_ZBUFFER));
    EXPECT_EQ(e.System_GetNumber(ENGINE_SCREEN_BPP), 16);
    e.System_SetFlag(ENGINE_WINDOWED, true); // same mode, screen size unchanged
    e.System_SetFlag(ENGINE_WINDOWED, false);
    e.System_SetNumber(ENGINE_FRAME_RATE, 60);
    e.System_SetFlag(ENGINE_TEXTURE_FILTER, false);
    EXPECT_FALSE(e.System_GetFlag(ENGINE_TEXTURE_FILTER));
    // Five setters that could act leave three entries: depth buffer and colour depth are refused,
    // and asking for the mode already in use is no switch. The frame rate entry carries the old
    // and the new value.
    EXPECT_EQ(e.calls, (std::vector<std::string>{"SwitchDisplayMode(full)", "ApplyFrameRate(-1,60)",
                                                 "ApplyTextureFilter"}));
    // A frame at 60 per second lasts 1000 / 60 = 16.67 ms, cut to 16.
    EXPECT_EQ(e.m_fixedStepMs, 16u);

    // While a batch is open the mode and the frame rate stay as they are.
    e.calls.clear();
    e.batchOpen = true;
    e.System_SetFlag(ENGINE_WINDOWED, true);
    e.System_SetNumber(ENGINE_FRAME_RATE, 30);
    EXPECT_FALSE(e.System_GetFlag(ENGINE_WINDOWED));
    EXPECT_EQ(e.System_GetNumber(ENGINE_FRAME_RATE), 60);
    // The refused rate must not touch the step either; 30 frames per second would have made it 33.
    EXPECT_EQ(e.m_fixedStepMs, 16u);
    EXPECT_TRUE(e.calls.empty());
    e.batchOpen = false;

    // With a parent window the mode never changes.
    int parent = 0;
    // A fresh engine, because the handle must be set before there is a window. The stored flag
    // stays false too, so it keeps telling the real mode.
    FakeEngine hosted;
    hosted.System_SetWindow(ENGINE_PARENT_WINDOW, reinterpret_cast<EngineWindowHandle>(&parent));
    hosted.hasDevice = true;
    hosted.System_SetFlag(ENGINE_WINDOWED, true);
    EXPECT_FALSE(hosted.System_GetFlag(ENGINE_WINDOWED));
    EXPECT_TRUE(hosted.calls.empty());
}

TEST(EngineState, VolumesCursorAndSoundSwitchReachTheirFamilies)
{
    FakeEngine e;
    e.System_SetNumber(ENGINE_FX_VOLUME, 40);
    e.System_SetNumber(ENGINE_MUSIC_VOLUME, 50);
    e.System_SetNumber(ENGINE_STREAM_VOLUME, 60);
    e.System_SetNumber(ENGINE_CURSOR, 32512); // unchanged: nothing sent
    e.System_SetNumber(ENGINE_CURSOR, 32649);
    e.System_SetNumber(ENGINE_SAMPLE_RATE, 22050);
    EXPECT_EQ(e.System_GetNumber(ENGINE_FX_VOLUME), 40);
    EXPECT_EQ(e.System_GetNumber(ENGINE_MUSIC_VOLUME), 50);
    EXPECT_EQ(e.System_GetNumber(ENGINE_STREAM_VOLUME), 60);
    EXPECT_EQ(e.System_GetNumber(ENGINE_CURSOR), 32649);
    EXPECT_EQ(e.System_GetNumber(ENGINE_SAMPLE_RATE), 22050);

    // Sound starts and stops with the flag only once a window exists.
    e.System_SetFlag(ENGINE_USE_SOUND, false);
    e.System_SetFlag(ENGINE_USE_SOUND, true);
    // The three volumes are passed on at once under their own ids. The cursor appears once for its
    // one real change, and the sample rate is just stored. Without a window the two sound switches
    // leave no entry.
    EXPECT_EQ(e.calls, (std::vector<std::string>{"ApplyVolume(21)", "ApplyVolume(22)", "ApplyVolume(23)",
                                                 "ApplyCursor"}));
    ASSERT_TRUE(e.System_Initiate());
    // Start-up filled the list, and only what the flag causes from here on is of interest.
    e.calls.clear();
    e.System_SetFlag(ENGINE_USE_SOUND, true); // no change
    e.System_SetFlag(ENGINE_USE_SOUND, false);
    e.System_SetFlag(ENGINE_USE_SOUND, true);
    EXPECT_EQ(e.calls, (std::vector<std::string>{"StopSound", "StartSound"}));
}

TEST(EngineState, TitleIconAndDesignSize)
{
    FakeEngine e;
    const std::string longTitle(300, 'x');
    e.System_SetText(ENGINE_TITLE, longTitle.c_str());
    // The title is limited to 255 bytes, so 300 letters lose 45.
    EXPECT_EQ(std::strlen(e.System_GetText(ENGINE_TITLE)), 255u);
    // A UTF-8 title is never cut inside a character.
    std::string accented(254, 'a');
    // The first accented letter takes two bytes and would end at byte 256, one over the limit. It
    // is dropped whole, leaving the 254 letters before it.
    accented += "\xC3\xA9\xC3\xA9";
    e.System_SetText(ENGINE_TITLE, accented.c_str());
    EXPECT_EQ(std::string(e.System_GetText(ENGINE_TITLE)), std::string(254, 'a'));
    // An empty title is a value of its own and must not read as null.
    e.System_SetText(ENGINE_TITLE, "");
    ASSERT_NE(e.System_GetText(ENGINE_TITLE), nullptr);
    EXPECT_STREQ(e.System_GetText(ENGINE_TITLE), "");

    const std::wstring wide(300, L'\u00e9');
    e.System_SetTitleW(ENGINE_TITLE, wide.c_str());
    // The wide title is counted in wide characters, not in bytes of UTF-8, so 255 of the 300
    // letters remain.
    EXPECT_EQ(e.m_titleW.size(), 255u);
    // The wide setter answers the title id alone; another id leaves the title as it was.
    e.System_SetTitleW(ENGINE_ICON, L"ignored");
    EXPECT_EQ(e.m_titleW.size(), 255u);

    // Static storage, because the engine keeps the pointer and does not copy the text.
    static const char icon[] = "IDI_GAME";
    e.System_SetText(ENGINE_ICON, icon);
    EXPECT_EQ(e.System_GetText(ENGINE_ICON), icon); // the reference itself, not a copy
    EXPECT_TRUE(e.calls.empty());                   // no window yet

    ASSERT_TRUE(e.System_Initiate());
    e.calls.clear();
    e.System_SetText(ENGINE_TITLE, "Game");
    e.System_SetTitleW(ENGINE_TITLE, L"Game");
    e.System_SetText(ENGINE_ICON, icon);
    // Both title setters lead to the same step, so a narrow and a wide title each refresh the
    // window once.
    EXPECT_EQ(e.calls, (std::vector<std::string>{"ApplyTitle", "ApplyTitle", "ApplyIcon"}));

    e.System_SetNumber(ENGINE_DESIGN_WIDTH, 1024);
    e.System_SetNumber(ENGINE_DESIGN_HEIGHT, 768);
    EXPECT_EQ(e.m_designWidth, 1024);
    EXPECT_EQ(e.m_designHeight, 768);
    EXPECT_EQ(e.System_GetNumber(ENGINE_DESIGN_WIDTH), 0);
}

TEST(EngineLog, LinesAreAppendedOnlyWhileALogFileIsSet)
{
    ScratchFolder dir;
    FakeEngine e;
    // No log is set, so the line is lost; it must not turn up in the file opened below.
    e.System_WriteLog("dropped %d", 1);

    const std::string path = dir.File("engine.log");
    // Old content is put there to show that setting a log path empties an existing file.
    dir.Write("engine.log", "old content\n");
    e.System_SetText(ENGINE_LOG_FILE, path.c_str());
    ASSERT_NE(e.System_GetText(ENGINE_LOG_FILE), nullptr);
    EXPECT_EQ(std::string(e.System_GetText(ENGINE_LOG_FILE)), path);
    EXPECT_EQ(ScratchFolder::Read(path), ""); // created empty

    e.System_WriteLog("first %s %d", "line", 2);
    e.System_WriteLog("ends in a break\n");
    // Wide text is converted to UTF-8 on its way into the file.
    e.System_WriteLog("wide %ls", L"\u00e9t\u00e9");
    e.PostError("Can't load resource: %s", "a.png");
    EXPECT_EQ(e.System_GetErrorText(), "Can't load resource: a.png");
    // A break is added after every line, even one that already ends in a break, hence the empty
    // line. Posted errors go to the log as well as to the error text.
    EXPECT_EQ(ScratchFolder::Read(path),
              "first line 2\nends in a break\n\nwide \xC3\xA9t\xC3\xA9\nCan't load resource: a.png\n");

    // Errors keep at most 255 characters.
    e.PostError("%s", std::string(400, 'e').c_str());
    EXPECT_EQ(e.System_GetErrorText().size(), 255u);

    e.System_SetText(ENGINE_LOG_FILE, nullptr);
    EXPECT_EQ(e.System_GetText(ENGINE_LOG_FILE), nullptr);
    // Taken after the log is switched off, so the comparison shows that the last write added
    // nothing.
    const std::string before = ScratchFolder::Read(path);
    e.System_WriteLog("after");
    EXPECT_EQ(ScratchFolder::Read(path), before);
}

TEST(EngineLog, AnUncreatableLogPathMeansNoLog)
{
    ScratchFolder dir;
    FakeEngine e;
    const std::string path = dir.File("missing-folder/engine.log");
    e.System_SetText(ENGINE_LOG_FILE, path.c_str());
    // A path that cannot be opened is forgotten, so the getter answers null instead of naming a
    // log that does not exist.
    EXPECT_EQ(e.System_GetText(ENGINE_LOG_FILE), nullptr);
    // The error text does not depend on a log: it is kept even when there is no file to write to.
    e.PostError("still kept");
    EXPECT_EQ(e.System_GetErrorText(), "still kept");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(EngineLog, StaysOpenFollowsAPathChangeAndReopensAfterTerminate)
{
    ScratchFolder dir;
    const std::string first = dir.File("first.log"), moved = dir.File("moved.log"), second = dir.File("second.log");
    {
        // The engine ends with this block, before the second log is read. The last line checked
        // below therefore also shows that destruction writes nothing further.
        FakeEngine e;
        e.System_SetText(ENGINE_LOG_FILE, first.c_str());
        e.System_WriteLog("one");
        // The open file follows a rename; a log opened per line would start a new one.
        std::filesystem::rename(first, moved);
        e.System_WriteLog("two");
        EXPECT_EQ(ScratchFolder::Read(moved), "one\ntwo\n"); // flushed per line
        EXPECT_FALSE(std::filesystem::exists(first));

        e.System_SetText(ENGINE_LOG_FILE, second.c_str());
        e.System_WriteLog("three");
        e.System_Terminate();
        // Writing after System_Terminate opens the log again and appends; had it been emptied,
        // "three" would no longer be the first line.
        e.System_WriteLog("after the end");
        EXPECT_EQ(ScratchFolder::Read(moved), "one\ntwo\n");
    }
    const auto lines = Lines(ScratchFolder::Read(second));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "three");
    EXPECT_EQ(lines.back(), "after the end");
}

TEST(EngineLog, ErrorTextIsACopyWhileAnotherThreadPostsErrors)
{
    FakeEngine e;
    // Two texts of very different length, so a mixture of both would equal neither.
    const std::string shortText = "short", longText(200, 'L');
    std::atomic<bool> stop{false};
    std::thread poster([&] {
        for (int i = 0; !stop.load(); ++i)
            e.PostError("%s", (i % 2 ? longText : shortText).c_str());
    });
    for (int i = 0; i < 20000; ++i)
    {
        const std::string text = e.System_GetErrorText();
        // Empty text is allowed, because the reader may run before the first error is posted.
        if (!text.empty() && text != shortText && text != longText)
        {
            ADD_FAILURE() << "torn error text: " << text;
            // Leaves the loop rather than the test: the thread must still be joined, since
            // destroying a joinable thread ends the program.
            break;
        }
    }
    // Must come before the join, because the poster runs until it sees this flag.
    stop = true;
    poster.join();
}

TEST(EngineStartUp, InitiateRunsTheFamiliesInOrderAndLogsItsHeader)
{
    ScratchFolder dir;
    FakeEngine e;
    const std::string log = dir.File("start.log");
    e.System_SetText(ENGINE_LOG_FILE, log.c_str());
    e.System_SetText(ENGINE_TITLE, "Demo");
    e.powerStatus = 57;
    ASSERT_TRUE(e.System_Initiate());
    // Graphics comes after the window and sound comes last; the failure cases below rely on this
    // order too.
    EXPECT_EQ(e.calls, (std::vector<std::string>{"StartWindow", "StartInput", "StartGraphics", "StartSound"}));
    // The number was -2 by default; start-up replaces it with the status the fake reports.
    EXPECT_EQ(e.System_GetNumber(ENGINE_POWER_STATUS), 57);

    const auto lines = Lines(ScratchFolder::Read(log));
    // Stops the test before the indexes below could run past the end.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Engine Started..");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Engine version: 1.80");
    // rfind with position 0 tests for a prefix. What follows "Date: ", "OS: " and "Memory: "
    // differs between machines and runs, so it is left open.
    EXPECT_EQ(lines[3].rfind("Date: ", 0), 0u);
    EXPECT_EQ(lines[5], "Application: Demo");
    EXPECT_EQ(lines[6].rfind("OS: ", 0), 0u);
    EXPECT_EQ(lines[7].rfind("Memory: ", 0), 0u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Init done."), lines.end());

    e.calls.clear();
    e.System_Terminate();
    // Stopping runs in reverse order, sound first and window last, and records no step for input.
    EXPECT_EQ(e.calls, (std::vector<std::string>{"StopSound", "StopGraphics", "StopWindow"}));
    const auto after = Lines(ScratchFolder::Read(log));
    EXPECT_EQ(after.back(), "The End.");
    EXPECT_EQ(e.System_GetWindow(ENGINE_WINDOW), nullptr);
}

TEST(EngineStartUp, FailuresAfterTheWindowTerminateAndKeepTheReason)
{
    struct Case
    {
        bool window, graphics, sound;
        const char* error;
        std::vector<std::string> calls;
    };
    // If the window fails, nothing is stopped. After it, every failure runs the whole stop
    // sequence, so StopSound is recorded even where StartSound was not reached and must cope with
    // that.
    const Case cases[] = {
        {false, true, true, "Can't register window class", {"StartWindow"}},
        {true, false, true, "Can't create D3D device",
         {"StartWindow", "StartInput", "StartGraphics", "StopSound", "StopGraphics", "StopWindow"}},
        {true, true, false, "Can't load BASS.DLL",
         {"StartWindow", "StartInput", "StartGraphics", "StartSound", "StopSound", "StopGraphics", "StopWindow"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        FakeEngine e;
        e.windowStarts = c.window;
        e.graphicsStarts = c.graphics;
        e.soundStarts = c.sound;
        EXPECT_FALSE(e.System_Initiate());
        // The stop sequence has run by now, and the reason for the failure must have survived it.
        EXPECT_EQ(e.System_GetErrorText(), c.error);
        EXPECT_EQ(e.calls, c.calls);
        EXPECT_EQ(e.System_GetWindow(ENGINE_WINDOW), nullptr);
    }
}

TEST(EngineStartUp, SplashFadesInHoldsAndFadesOutThenGivesTheCallbacksBack)
{
    FakeEngine e;
    // The splash functions take no engine argument and find it through this pointer. It must be
    // null again before the local engine is destroyed.
    g_EngineImpl = &e;
    e.System_SetFlag(ENGINE_SHOW_SPLASH, true);
    e.System_SetCallback(ENGINE_FRAME_FUNC, NoFrame);
    e.System_SetNumber(ENGINE_SCREEN_WIDTH, 1024);
    e.System_SetNumber(ENGINE_SCREEN_HEIGHT, 768);
    ASSERT_TRUE(e.System_Initiate());
    g_EngineImpl = nullptr;

    // The splash puts its own callbacks in place while it runs. Afterwards the frame callback is
    // back, and the render callback is null, as it was before.
    EXPECT_EQ(e.System_GetCallback(ENGINE_FRAME_FUNC), NoFrame);
    EXPECT_EQ(e.System_GetCallback(ENGINE_RENDER_FUNC), nullptr);
    // The splash ends at 1.25 seconds; the last step may overshoot that, hence no exact value.
    EXPECT_GE(SplashTime(), 1.25f);
    EXPECT_EQ(e.sleeps.front().ms, 200u);

    const TEngineQuad& quad = SplashQuad();
    EXPECT_EQ(quad.blend, BLEND_ALPHABLEND);
    // The picture is 128 by 128 around the centre of the screen: 1024 / 2 = 512 and 768 / 2 = 384,
    // each less 64 for the first corner and plus 64 for the opposite one.
    EXPECT_EQ(quad.v[0].x, 512.0f - 64.0f);
    EXPECT_EQ(quad.v[0].y, 384.0f - 64.0f);
    EXPECT_EQ(quad.v[2].x, 512.0f + 64.0f);
    EXPECT_EQ(quad.v[2].y, 384.0f + 64.0f);
    EXPECT_EQ(quad.v[1].tx, 1.0f);
    EXPECT_EQ(quad.v[1].ty, 0.0f);
    EXPECT_EQ(quad.v[3].tx, 0.0f);
    EXPECT_EQ(quad.v[3].ty, 1.0f);
    EXPECT_EQ(quad.v[0].z, 0.5f);
    EXPECT_EQ(quad.tex, nullptr); // released again
}

TEST(EngineStartUp, SplashAlphaFollowsTheTimerZeroSteps)
{
    FakeEngine e;
    g_EngineImpl = &e;
    e.System_SetNumber(ENGINE_SCREEN_WIDTH, 801); // integer halves: the centre is 400
    SplashStart();
    EXPECT_EQ(SplashQuad().v[0].x, 400.0f - 64.0f);
    struct Step
    {
        float step;
        bool done;
        uint32_t alpha;
    };
    // Time runs 0.125, 0.5, 1.0, 1.125, 1.25.
    const Step steps[] = {{0.125f, false, 127}, {0.375f, false, 255}, {0.5f, false, 255},
                          {0.125f, false, 127}, {0.125f, true, 0}};
    for (const Step& s : steps)
    {
        // The frame function adds timer 0's step to its own time, so writing the step moves the
        // splash without a clock.
        e.m_timers[0].step = s.step;
        EXPECT_EQ(EngineSplashFrame(), s.done) << SplashTime();
        // The frame that reports the end is not compared, so the alpha in the last row is not
        // used.
        if (!s.done)
        {
            for (const TEngineVertex& v : SplashQuad().v)
                EXPECT_EQ(v.col, (s.alpha << 24) | 0x00FFFFFFu) << SplashTime();
        }
    }
    SplashStop();
    g_EngineImpl = nullptr;
}

TEST(EngineStartUp, ShellOpenRefusesWhatIsNotAWebOrMailAddress)
{
    FakeEngine e;
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "-x",
                                "ftp://example.com", "http://", ""})
        EXPECT_FALSE(e.System_ShellOpen(address)) << address;
    EXPECT_FALSE(e.System_ShellOpen(nullptr));
}
}

} // namespace engine_state_test
