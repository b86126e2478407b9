// The saved state of a mini-game as its "Serialize" document, for each kind of container the
// games keep: integers, floats and points in the record form, (int, point) pairs and grid
// cells in the list form, the circles record that games with points and a few numbers keep,
// the painted flowers' parts and layers, and the points with two lists of texts. Writers return a new buffer (delete[] by the
// caller), null when nothing could be printed. Readers answer false for a null, malformed or foreign text and
// then leave the output as it was.
#pragma once

#include "data/TCirclesDesc.h"
#include "data/TIntAndEngVector.h"
#include "data/TMiniGameFieldSerialize.h"
#include "data/TSerializePaletteFlower.h"
#include "data/TSpriteFlower.h"
#include "data/TVectorAndStrings.h"
#include "engine/engVector.h"

#include <vector>

char* SerializeInts(const std::vector<int>& values);
bool DeserializeInts(const char* text, std::vector<int>* values);
char* SerializeFloats(const std::vector<float>& values);
bool DeserializeFloats(const char* text, std::vector<float>* values);
char* SerializePoints(const std::vector<engVector>& points);
bool DeserializePoints(const char* text, std::vector<engVector>* points);
char* SerializeIntsAndPoints(const std::vector<TIntAndEngVector>& items);
bool DeserializeIntsAndPoints(const char* text, std::vector<TIntAndEngVector>* items);
char* SerializeCells(const std::vector<TMiniGameFieldSerialize>& cells);
bool DeserializeCells(const char* text, std::vector<TMiniGameFieldSerialize>* cells);
char* SerializeCircles(const TCirclesDesc& circles);
bool DeserializeCircles(const char* text, TCirclesDesc* circles);
char* SerializeFlowers(const std::vector<TSpriteFlower>& parts);
bool DeserializeFlowers(const char* text, std::vector<TSpriteFlower>* parts);
char* SerializePaletteFlower(const TSerializePaletteFlower& layers);
bool DeserializePaletteFlower(const char* text, TSerializePaletteFlower* layers);
char* SerializeVectorsAndStrings(const TVectorAndStrings& state);
bool DeserializeVectorsAndStrings(const char* text, TVectorAndStrings* state);
