/*
 * Turns each kind of mini-game state into text and back. The writers all go through
 * PrintSavedState, which alone handles the buffer: the three plain lists of ints, floats and
 * points are first copied into a record that has a single array member, while the others are
 * printed as they are. Most readers parse into a local and move it to the caller's object only
 * once the parse has succeeded. The circles record and the flower layers are read straight into
 * the caller's object instead.
 */
#include "games/framework/MiniGameSavedState.h"

#include "data/MiniGameDocuments.h"
#include "data/TSerializeEngVectorArray.h"
#include "data/TSerializeFloatArray.h"
#include "data/TSerializeIntArray.h"

namespace
{
// Yields either the printed text, which the caller then owns, or null, so that a writer can return
// the result as it stands.
template <class T>
char* PrintSavedState(const T& state)
{
    char* text = nullptr;
    if (!SaveSerializeState(state, &text))
    {
        // A failed print may already have set the buffer, so it is freed here; deleting null does
        // nothing.
        delete[] text;
        return nullptr;
    }
    return text;
}
} // namespace

char* SerializeInts(const std::vector<int>& values)
{
    TSerializeIntArray state;
    state.int_array = values;
    return PrintSavedState(state);
}

bool DeserializeInts(const char* text, std::vector<int>* values)
{
    TSerializeIntArray state;
    // The output pointer is tested first, so a null one ends the call before any parsing.
    if (!values || !LoadSerializeState(text, &state))
        return false;
    *values = std::move(state.int_array);
    return true;
}

char* SerializeFloats(const std::vector<float>& values)
{
    TSerializeFloatArray state;
    state.float_array = values;
    return PrintSavedState(state);
}

bool DeserializeFloats(const char* text, std::vector<float>* values)
{
    TSerializeFloatArray state;
    if (!values || !LoadSerializeState(text, &state))
        return false;
    *values = std::move(state.float_array);
    return true;
}

char* SerializePoints(const std::vector<engVector>& points)
{
    TSerializeEngVectorArray state;
    state.eng_vec_array = points;
    return PrintSavedState(state);
}

bool DeserializePoints(const char* text, std::vector<engVector>* points)
{
    TSerializeEngVectorArray state;
    if (!points || !LoadSerializeState(text, &state))
        return false;
    *points = std::move(state.eng_vec_array);
    return true;
}

char* SerializeIntsAndPoints(const std::vector<TIntAndEngVector>& items)
{
    return PrintSavedState(items);
}

bool DeserializeIntsAndPoints(const char* text, std::vector<TIntAndEngVector>* items)
{
    // A list of its own, so entries the caller already holds are replaced as a whole, not added
    // to.
    std::vector<TIntAndEngVector> read;
    if (!items || !LoadSerializeState(text, &read))
        return false;
    *items = std::move(read);
    return true;
}

char* SerializeCells(const std::vector<TMiniGameFieldSerialize>& cells)
{
    return PrintSavedState(cells);
}

bool DeserializeCells(const char* text, std::vector<TMiniGameFieldSerialize>* cells)
{
    std::vector<TMiniGameFieldSerialize> read;
    if (!cells || !LoadSerializeState(text, &read))
        return false;
    *cells = std::move(read);
    return true;
}

char* SerializeCircles(const TCirclesDesc& circles)
{
    return PrintSavedState(circles);
}

bool DeserializeCircles(const char* text, TCirclesDesc* circles)
{
    // No local stands between: the caller's record itself goes to LoadSerializeState, after the
    // null test.
    return circles && LoadSerializeState(text, circles);
}

char* SerializeFlowers(const std::vector<TSpriteFlower>& parts)
{
    return PrintSavedState(parts);
}

bool DeserializeFlowers(const char* text, std::vector<TSpriteFlower>* parts)
{
    std::vector<TSpriteFlower> read;
    if (!parts || !LoadSerializeState(text, &read))
        return false;
    *parts = std::move(read);
    return true;
}

char* SerializePaletteFlower(const TSerializePaletteFlower& layers)
{
    return PrintSavedState(layers);
}

bool DeserializePaletteFlower(const char* text, TSerializePaletteFlower* layers)
{
    return layers && LoadSerializeState(text, layers);
}

char* SerializeVectorsAndStrings(const TVectorAndStrings& state)
{
    return PrintSavedState(state);
}

bool DeserializeVectorsAndStrings(const char* text, TVectorAndStrings* state)
{
    TVectorAndStrings read;
    if (!state || !LoadSerializeState(text, &read))
        return false;
    *state = std::move(read);
    return true;
}
