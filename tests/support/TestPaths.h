// Where the checkout and the build folder lie, for tests that read demo data or start built
// programs. The values live in one generated source of the build folder, so that no other
// unit's compile command names a path of this checkout.
#pragma once

#include <string>

// The repository root (the game's root folder), without a trailing slash.
const std::string& TestSourceDir();
// The build folder the tests were configured in, without a trailing slash.
const std::string& TestBinaryDir();
