// Helpers of tests that start other programs: a shell command's output, and the user
// folders and switches a started game gets so that parallel tests never meet.
#pragma once

#include <string>

class ScratchFolder;

// The standard output of `command` run by /bin/sh, trailing new lines and blanks cut.
std::string ShellOutput(const std::string& command);

// In a forked child before exec or before the game runs: HOME, XDG_DATA_HOME,
// XDG_CONFIG_HOME and XDG_RUNTIME_DIR inside `root` ("home", "home/data", "home/config",
// "run"), message boxes off and the dummy audio driver.
void UseOwnUserFolders(const ScratchFolder& root);
