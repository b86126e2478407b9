// TReportSheet: what a template game declares of itself for the test hook's questions
// (CBaseGame::ReportForTests): per question, the words of its answer, each bound to the game's
// own state (a member by reference, or a small function), and its elements' rows by columns.
// The game fills the sheet once, in DeclareReport, the first time it is asked; the kit composes
// every answer from it, so a game writes no string building of its own. Words are
// "key=value", the rows "PREFIXk=col,col,..." (k from 0) with their count; the solvers read the
// words by key, in any order. Game thread only; only the tests ask.
#pragma once

#include "engine/engVector.h"

#include <functional>
#include <string>
#include <vector>

class CTemplateMiniGame;
struct TSpriteStates;

// One column of an element's row: appends what it tells of the element at `index` (a column of
// two numbers puts `between` between them).
struct TReportColumn
{
    std::function<void(std::string& out, char between, CTemplateMiniGame& game, int index, const TSpriteStates& e)> put;
};

// The columns the kit knows. Numbers are printed as the answers print them ("%g" for floats).
namespace report
{
// The element's index in the element list, its "id", its "mutex", its look (state index), and
// 1 or 0 for "visible".
TReportColumn Index();
TReportColumn Id();
TReportColumn Mutex();
TReportColumn Look();
TReportColumn Shown();
// Its place on the design screen: the field origin plus its position, "x,y".
TReportColumn Place();
// Its angle (radians).
TReportColumn Angle();
// Where a click reaches it on the design screen: the opaque point of its hit picture nearest the
// picture's middle (ReportOpaqueGridPoint), else its place; or "-1,-1" when none is opaque; or
// the opaque point of its look turned as it is drawn (ReportTurnedOpaquePoint).
TReportColumn Click();
TReportColumn OpaqueClick();
TReportColumn TurnedClick();
// A member of the element: an integer as an integer, a float by "%g", a flag as 1 or 0.
TReportColumn Field(int TSpriteStates::*member);
TReportColumn Field(unsigned TSpriteStates::*member);
TReportColumn Field(float TSpriteStates::*member);
TReportColumn Field(bool TSpriteStates::*member);
// What the game tells of the element at the index (a text without blanks).
TReportColumn Of(std::function<std::string(int index, const TSpriteStates& e)> text);
// Its place (as Place) rounded to whole design pixels, and its angle in whole milliradians.
TReportColumn RoundedPlace();
// Its "position" as it stands (not through its parent), rounded to whole design pixels.
TReportColumn RoundedPosition();
TReportColumn Milliradians();
// Where a click reaches its look turned as it is drawn about its absolute place (as
// TurnedClick), "-1,-1" when no point of it is opaque.
TReportColumn TurnedOpaqueClick();
// Its "need_position" on the design screen: the field origin plus it, "x,y".
TReportColumn NeedPlace();
// A fixed text (a role's letter).
TReportColumn Tag(const char* text);
// The columns of the first role whose filter takes the element, nothing when none does: for
// rows whose elements tell other things by their role.
struct TRoleColumns
{
    std::function<bool(const TSpriteStates&)> which;
    std::vector<TReportColumn> columns;
};
TReportColumn ByRole(std::vector<TRoleColumns> roles);
// A point of the field (a path's end, a spot) on the design screen: the field origin plus it,
// "x,y", for the tables of a game's own.
std::string FieldPoint(const CTemplateMiniGame& game, const engVector& point);
// Its start place on the design screen (the field origin plus "startPosition"), "x,y".
TReportColumn StartPlace();
// Its "Points", "x:y+x:y..." ("-" for none).
TReportColumn Points();
// The middle of its hit picture placed at its position, or at its "need_position", rounded to
// whole design pixels, "x,y".
TReportColumn Middle();
TReportColumn NeedMiddle();
} // namespace report

class TReportSheet
{
public:
    using TFilter = std::function<bool(const TSpriteStates&)>;

    explicit TReportSheet(CTemplateMiniGame& game) : m_Game(game) {}

    // Starts the answer to `question`: the words declared after it, up to the next Answer, are
    // its own, in order. A question declared twice answers by its first declaration.
    TReportSheet& Answer(const char* question);
    // kind=KIND.
    TReportSheet& Kind(const char* kind);
    // 1 while the frame takes input (past the start delay, no dialog over the game), else 0.
    TReportSheet& Open(const char* key = "open");
    // 1 once the start delay is over, else 0.
    TReportSheet& Ready(const char* key = "ready");
    // The solved flag, 1 or 0.
    TReportSheet& Solved(const char* key = "solved");
    // 1 while a move must end before the state is written (IsMidMove), else 0.
    TReportSheet& Busy(const char* key = "busy");
    // A value of the game, read at each answer: by reference to a member (never a temporary), or
    // by a function.
    TReportSheet& Int(const char* key, const int& value);
    TReportSheet& Int(const char* key, const int&& value) = delete;
    TReportSheet& Int(const char* key, std::function<long()> value);
    TReportSheet& Flag(const char* key, const bool& value);
    TReportSheet& Flag(const char* key, const bool&& value) = delete;
    TReportSheet& Flag(const char* key, std::function<bool()> value);
    TReportSheet& Number(const char* key, const float& value);
    TReportSheet& Number(const char* key, const float&& value) = delete;
    TReportSheet& Number(const char* key, std::function<float()> value);
    TReportSheet& Text(const char* key, std::function<std::string()> value);
    // "a+b+c" of the values, "-" for none.
    TReportSheet& Ints(const char* key, const std::vector<int>& values);
    TReportSheet& Ints(const char* key, const std::vector<int>&& values) = delete;
    // One word per element the filter takes (every element without one), in list order:
    // PREFIXk=col,col,... with k counting the rows from 0, and countKey=N (none for a null key).
    TReportSheet& Rows(const char* prefix, TFilter which, std::vector<TReportColumn> columns, const char* countKey = "count");
    // The same, each word keyed by the element's index in the element list (PREFIX5=...), no count.
    TReportSheet& RowsByIndex(const char* prefix, TFilter which, std::vector<TReportColumn> columns);
    // One word per entry of a table of the game's own (its cells, its bubbles): PREFIXk=TEXT for k
    // from 0 to count() - 1, `row` giving entry k's text, and countKey=N (none for a null key).
    TReportSheet& Table(const char* prefix, std::function<int()> count, std::function<std::string(int k)> row,
                        const char* countKey = "count");
    // The "pieces" answer every piece game gives alike: kind=KIND, busy, count=N and per element
    // eK=INDEX,ID,MUTEX,X,Y,NX,NY,FRAME,LOOK,RIGHT,SEQUENCE,NEED,LOOKS (the middle of its hit
    // picture at its place and at its "need_position", rounded; RIGHT 1 where `right` takes it;
    // NEED its "need_state"; LOOKS its number of "States"). The game's own words follow it.
    TReportSheet& Pieces(const char* kind, std::function<bool()> busy = nullptr, TFilter right = nullptr);
    // The same elements in one word: KEY=col:col+col:col ("-" for none), the columns parted by
    // `within` (a point's two numbers too) and the elements by `between`.
    TReportSheet& Joined(const char* key, TFilter which, std::vector<TReportColumn> columns, char between = '+', char within = ':');

    // Whether the sheet answers the question.
    bool Answers(const std::string& question) const;
    // The answer to the question, its words parted by blanks; empty when the sheet has none.
    std::string Compose(const std::string& question) const;

private:
    // Appends one word (with its blank) to the answer being composed.
    using TWord = std::function<void(std::string& out)>;
    TReportSheet& Add(TWord word);

    struct TAnswer
    {
        std::string question;
        std::vector<TWord> words;
    };
    CTemplateMiniGame& m_Game;
    std::vector<TAnswer> m_Answers;
};
