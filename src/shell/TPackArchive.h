// One indexed ZIP pack: its path ("Packs/" + file name) and its entries keyed by the
// path hash of the normalised entry name.
#pragma once

#include "shell/TPackEntry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct TPackArchive
{
    std::string path;
    std::map<uint32_t, std::unique_ptr<TPackEntry>> entries;
};
