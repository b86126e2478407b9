#include "support/LinkedGameRoot.h"

#include "support/ScratchFolder.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// `to` as a folder of links to the entries of `from`, except the first step of `inner`, which
// is made the same way one level down; the last step is left for the caller.
bool LinkTree(const fs::path& from, const fs::path& to, const fs::path& inner, bool top)
{
    std::error_code ec;
    fs::create_directories(to, ec);
    const std::string own = inner.begin()->string();
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == own || (top && name == "build"))
            continue;
        fs::create_symlink(entry.path(), to / name, ec);
        if (ec)
            return false;
    }
    if (ec)
        return false;
    const fs::path rest = inner.lexically_relative(own);
    if (rest.empty() || rest == ".")
        return true;
    return LinkTree(from / own, to / own, rest, false);
}
} // namespace

std::string LinkedGameRoot(const ScratchFolder& root, const std::string& file, const std::string& text)
{
    const fs::path game = root.File("game");
    if (!LinkTree(TestSourceDir(), game, file, true))
        return std::string();
    std::ofstream out(game / file, std::ios::binary);
    out << text;
    out.close();
    return out ? game.string() : std::string();
}
