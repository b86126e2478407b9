// An engine, the user's data folder inside a scratch folder and a current profile "Ann" made
// there, for tests of code that reads or stores the current profile. Leave puts the data folder,
// the game parameters and the profile list back and drops the engine.
#pragma once

#include "support/ScratchFolder.h"

#include "data/TGameParams.h"

#include <string>

class CProfile;
class Engine;

class ProfileSandbox
{
public:
    // techName is the game parameter "game_tech_name" (the profile folder's last level); with
    // logToFolder the engine's log goes to "engine.log" in the scratch folder. Fails the test
    // when the engine or the profile cannot be made.
    void Enter(const char* techName, bool logToFolder = true);
    void Leave();
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }

    ScratchFolder folder;
    Engine* engine = nullptr;
    CProfile* ann = nullptr;

private:
    TGameParams m_SavedParams;
    bool m_HadData = false;
    bool m_LogToFolder = false;
    std::string m_OldData;
};
