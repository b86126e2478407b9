// The message-name table: symbolic message names of the data ("GBM_SETTEXT") mapped to
// the integer codes the receivers act on. Filled once at start-up; looked up read-only.
#pragma once

#include <map>
#include <string>

// Fills the table while it is empty.
void RegisterMessageNames();
// 0 for an empty name or one that is not in the table.
int FindMessageCode(const std::string& name);

extern std::map<std::string, int> MessageNameTable;
