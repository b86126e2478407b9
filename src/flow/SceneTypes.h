// The concrete scenes by scene type, installed into the scene manager's maker table.
#pragma once

// Installs the maker of every scene type this layer has; safe to call more than once.
void RegisterSceneTypes();
