// TStateKeeper: one pass over what a template game keeps in its saved "Serialize" text, for
// writing it or for reading it back. The game lists what it keeps in one function
// (CTemplateMiniGame::KeepState): items per element, ids of some elements, items of a list of
// its own, and the circles record's numbers; the keeper prints them in the row's container, or
// parses the container and hands the saved values back checked (TKeptItem). The texts are the
// containers' own (MiniGameSavedState.h), byte for byte. Game thread only.
#pragma once

#include "engine/engVector.h"
#include "games/framework/TKeptItem.h"
#include "games/framework/TMiniGameRow.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class CTemplateMiniGame;
struct TSpriteStates;

// The four numbers of the circles record, and the painted layers' one.
enum class EKeptScalar
{
    MinWait, // min_random_limit_wait
    MaxWait, // max_random_limit_wait
    MinPlay, // min_random_limit_play
    MaxPlay, // max_random_limit_play
    Current, // the painted layers' "current"
};

// The three texts of the circles record.
enum class EKeptCircleText
{
    Light1, // Circle_Light1
    Light2, // Circle_Light2
    Open,   // Circle_Open
};

// The two lists of texts of the points-and-texts container.
enum class EKeptTexts
{
    First,  // strings1
    Second, // strings2
};

class TStateKeeper
{
public:
    // A keeper for writing; Read turns it into one for reading.
    TStateKeeper(CTemplateMiniGame& game, EKeptContainer container);

    // Parses the text as the container; false (nothing to hand out, the keeper stays a writer)
    // for a null, malformed or foreign text.
    bool Read(const char* text);
    // The written items as the container's text; a new buffer (delete[]), null for no container.
    char* Print() const;

    bool Reading() const { return m_Reading; }
    // Reading: the saved text does not fit the game as a whole (a game that takes it whole or
    // not at all); Deserialize then answers false. The game leaves its state as it was.
    void Refuse() { m_Refused = true; }
    bool Refused() const { return m_Refused; }
    CTemplateMiniGame& Game() const { return m_Game; }
    size_t ItemCount() const { return m_Items.size(); }

    // One item per element, in list order. Reading goes as far as both the saved items and the
    // elements go; a count that differs is logged.
    void EachElement(const std::function<void(int index, TKeptItem& item)>& each);
    // A run of numbers per element, as many as the element keeps (a point list's points filled
    // in order, each element's run ending on a whole point). Reading hands each element the
    // numbers after the last element's run, as far as the saved numbers go; the item's
    // HasMore tells whether any remain.
    void ElementRuns(const std::function<void(int index, TKeptItem& run)>& each);
    // One item per element that `which` picks: its "id". Reading hands `apply` the element of
    // each saved id; an id that names no element is logged and passed over.
    void ElementIds(const std::function<bool(const TSpriteStates&)>& which, const std::function<void(TSpriteStates&)>& apply);
    // One item per entry of the game's list. Reading empties the list and appends, in saved
    // order, each entry for which `each` answers true (all its values taken).
    template <class T>
    void List(std::vector<T>& list, const std::function<bool(T&, TKeptItem&)>& each)
    {
        if (!m_Reading)
        {
            for (T& entry : list)
            {
                std::vector<double>& values = NewItem();
                TKeptItem item(*this, values, m_Items.size() - 1);
                each(entry, item);
            }
            return;
        }
        list.clear();
        for (size_t i = 0; i < m_Items.size(); ++i)
        {
            TKeptItem item(*this, m_Items[i], i);
            T entry{};
            if (each(entry, item))
                list.push_back(entry);
        }
    }
    // One integer kept as a list of one (a stage, a level). Read: the last saved item, taken
    // when within [lo, hi]; else (none saved, or out of range) logged, the value kept, false.
    bool LastInt(int& value, int lo, int hi, const char* field);
    // A number of the circles record; read: finite, else logged and the value kept.
    bool Scalar(EKeptScalar slot, float& value, const char* field);
    // The same as an integer; read: saturated and within [lo, hi].
    bool ScalarInt(EKeptScalar slot, int& value, int lo, int hi, const char* field);
    // One of the points-and-texts container's lists of texts: written as it is; read: the saved
    // list (empty for another container). The game reads what it holds itself.
    void Texts(EKeptTexts which, std::vector<std::string>& texts);
    // The circles record's second list of points ("Circles2_pos", beside the items of the
    // first): written as it is; read: the saved list (empty for another container), its
    // numbers as saved (a text that is no number reads as NaN). The game checks what it reads.
    void SecondPoints(std::vector<engVector>& points);
    // A text of the circles record: written as it is; read: the saved text ("" for another
    // container). The game reads what it holds itself.
    void CircleText(EKeptCircleText which, std::string& text);
    // The text of an item (the painted parts' look name): written with the item, read back as
    // saved ("" for a container without texts).
    void ItemText(size_t item, std::string& text);

    // "<game> game_n=<n>: " and the text, one log line.
    void Log(const char* format, ...) const __attribute__((format(printf, 2, 3)));

private:
    std::vector<double>& NewItem();
    size_t Columns() const;

    CTemplateMiniGame& m_Game;
    EKeptContainer m_Container;
    bool m_Reading = false;
    bool m_Refused = false;
    std::vector<std::vector<double>> m_Items;
    std::vector<std::string> m_Texts; // one per item
    float m_Scalars[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<std::string> m_TextLists[2];
    std::vector<engVector> m_SecondPoints;
    std::string m_CircleTexts[3];
};
