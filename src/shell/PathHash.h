// The 32-bit hash that keys pack entries and localisation tokens and checks stored
// files: a CRC-32 table walk (reflected polynomial 0xEDB88320) without the initial
// and final inversion, with one fixed constant folded into every step. Callers keep
// the state on their stack, call InitPathHash before each text and read `value`.
#pragma once

#include <cstdint>

// Folded into every byte step; changing it changes every stored key and checksum.
constexpr uint32_t kPathHashConstant = 0x9E3779B9u;

struct TPathHashState
{
    uint32_t value = 0;
    uint32_t table[256] = {};
};

// Fills the table and sets the running value to 0.
void InitPathHash(TPathHashState& state);
// Folds `count` bytes into the running value; a count of 0 or less changes nothing.
void PathHash(TPathHashState& state, const char* bytes, int count);
