// One item of a template game's saved list: its numbers in column order (one for an integer or
// float list, two for a point list or the circles record's points). A game's KeepState makes
// the same calls to write an item and to read it: writing takes the game's value, reading
// checks the saved one and hands it over only when it is sound (a finite number, an integer
// within its range after saturation, a look the element has, an id an element carries). Every
// refusal is logged once with the game's name and the field; the game then keeps its value.
#pragma once

#include "engine/engVector.h"

#include <cstddef>
#include <string>
#include <vector>

class TStateKeeper;

class TKeptItem
{
public:
    // Reading starts at `column` of the values (an element's run starts where the last ended).
    TKeptItem(TStateKeeper& keeper, std::vector<double>& values, size_t item, size_t column = 0);

    bool Reading() const;
    // Reading: saved numbers remain for the item. Writing: true.
    bool HasMore() const { return !Reading() || m_Column < m_Values.size(); }
    // The next number's column (reading) or the count written.
    size_t Column() const { return Reading() ? m_Column : m_Values.size(); }
    // The look (state index) of the element at `index`; read: set through the game's SetLook
    // when it is one of the element's looks.
    bool Look(int index, const char* field = "look");
    // 1 or 0; read: exactly 1 is true, anything else false.
    bool Flag(bool& value);
    // Read: saturated to int and within [lo, hi].
    bool Int(int& value, int lo, int hi, const char* field);
    // Read: finite.
    bool Float(float& value, const char* field);
    // Two floats, "<field> x" and "<field> y"; read: the point changes only when both are sound.
    bool Point(engVector& value, const char* field);
    // The "id" of the element at `index`; read: the index of the element that carries the saved
    // id (the id map's, so the later of two elements with one id).
    bool ElementId(int& index, const char* field);
    // Written as it is; read: passed over.
    void Constant(double value);
    // The item's text (the painted parts' look name): written as it is; read: the saved text.
    void Text(std::string& value);

private:
    enum class EPass
    {
        Written, // writing: the value is the item's next
        Read,    // reading: `saved` holds the item's next number
        Missing, // reading: the item has no more (logged)
    };
    EPass Pass(double value, double* saved, const char* field);

    TStateKeeper& m_Keeper;
    std::vector<double>& m_Values;
    size_t m_Item;
    size_t m_Column = 0;
};
