// TCodeEntry: a code to enter by presses (numbers: button ids, "mutex" values, digits) and the
// presses entered so far, compared in order. What a wrong press does is the game's: it clears
// the entry, it costs nothing (only right presses are kept), or only the last presses as many
// as the code count (a sliding window, judged when the game asks). Game thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What a press that does not continue the code does to the entry.
enum class ECodeMiss
{
    Clears,  // the entry starts again
    Ignored, // the entry keeps its right presses; the wrong one is not entered
    Slides,  // every press is entered, the oldest dropped once the entry is as long as the code
};

enum class ECodePress
{
    Right,    // the entry continues the code (Slides: not yet the code)
    Wrong,    // Clears / Ignored: the press did not continue the code
    Complete, // the entry is the whole code
};

class TCodeEntry
{
public:
    explicit TCodeEntry(ECodeMiss miss = ECodeMiss::Clears) : m_Miss(miss) {}

    // Every piece between the delimiter characters, in order, read as a leading integer: an
    // empty piece (between two delimiters, or at either end) gives 0. (SplitStringToInts skips
    // the empty pieces between two delimiters.)
    static std::vector<int> ReadEveryPiece(const std::string& text, const std::string& delimiters);

    // A new code; the entry is cleared.
    void SetCode(std::vector<int> code);
    const std::vector<int>& Code() const { return m_Code; }
    const std::vector<int>& Entry() const { return m_Entry; }
    size_t Progress() const { return m_Entry.size(); }
    // The code entry the next press must give; false past the end of the code.
    bool Next(int& value) const;
    bool Holds(int value) const;

    ECodePress Press(int value);
    // The entry agrees with the code at every position both have.
    bool IsOnCode() const;
    // The entry is the whole code (an empty code is never complete).
    bool IsComplete() const;
    void Clear() { m_Entry.clear(); }
    // The first `count` entries of the code entered (a restored progress); false, the entry
    // unchanged, when the code is shorter.
    bool SetProgress(size_t count);

private:
    ECodeMiss m_Miss;
    std::vector<int> m_Code;
    std::vector<int> m_Entry;
};
