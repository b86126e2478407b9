// The test hook's answer about the scene editor's windows (see TestHook.h, "editor_item").
#pragma once

#include <string>

// "found=1 x0= y0= x1= y1= visible=" in window pixels for an item the editor's windows drew in
// their last frame ("row:<key>" for a property row), else "found=0".
std::string AnswerEditorItem(const std::string& id);
