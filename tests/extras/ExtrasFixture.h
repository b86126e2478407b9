// The extras manager on a small set of group files in the test's folder, with a profile
// "Ann" made there (ProfileSandbox) and the program's save-game host, so that a profile that
// becomes current has its extras state read as in the game. A scene of a chosen type and
// screen 1 with its notice dialog stand in for the main menu when a test asks for them.
#pragma once

#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class CBaseScene;
class CXDialog;
struct TExtraElement;

class ExtrasFixture : public ::testing::Test
{
public:
    std::vector<std::pair<int, int>> noticesFilled; // (id, open_in_scene) per filling
    static ExtrasFixture* s_Current;

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a group file under `name` and returns its path.
    std::string Group(const std::string& name, const std::string& xml);
    // Writes "main.xml" listing the paths and loads it as the definitions (true when loaded).
    bool LoadList(const std::vector<std::string>& paths);
    // The demo-like set: wallpapers (ids 0, 1; 1 notifies in the main menu), concept art,
    // music, free search, puzzles and the bonus chapter.
    bool LoadStandardGroups();

    // The current scene is one of that type (0: none).
    void EnterScene(int type);
    // A notice dialog "ExtraContentOpenedDialog" on screen `screen`, made current; the
    // filler records every element it is given.
    CXDialog* AddNoticeDialog(int screen);

    std::string Log() const { return sandbox.Log(); }

    ProfileSandbox sandbox;

private:
    CBaseScene* m_Scene = nullptr;
    std::vector<std::pair<int, CXDialog*>> m_Dialogs;
    int m_OldScreen = -1;
};
