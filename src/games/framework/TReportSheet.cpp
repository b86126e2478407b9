/*
 * Builds text answers about a running mini game from small closures that append to one string.
 * Column factories tell one thing of one element, while the sheet's methods store words under the
 * question opened last. Nothing is read from the game at declaration: Compose runs the stored
 * words in order, and each reads the state of that moment. Words hold addresses of game members,
 * literal pointers or the sheet itself, so all of these must outlive the sheet's use, and a copied
 * sheet would still reach back to the first one.
 */
#include "games/framework/TReportSheet.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ReportTurnedPoint.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <utility>

namespace
{
void PutPoint(std::string& out, char between, const engVector& point)
{
    out += ReportNumber(point.x);
    out += between;
    out += ReportNumber(point.y);
}

// Uses the element's own position and leaves a parent's offset out; TurnedOpaqueClick resolves the
// absolute position instead.
engVector PlaceOf(const CTemplateMiniGame& game, const TSpriteStates& e)
{
    return game.m_Puzzle.field_data.position + e.position;
}

// Takes a plain function pointer, so the lambdas passed in must capture nothing.
TReportColumn IntColumn(int (*of)(const TSpriteStates&))
{
    return {[of](std::string& out, char, CTemplateMiniGame&, int, const TSpriteStates& e) { out += std::to_string(of(e)); }};
}
} // namespace

namespace report
{
TReportColumn Index()
{
    return {[](std::string& out, char, CTemplateMiniGame&, int index, const TSpriteStates&) { out += std::to_string(index); }};
}

TReportColumn Id()
{
    return IntColumn([](const TSpriteStates& e) { return e.id; });
}

TReportColumn Mutex()
{
    return IntColumn([](const TSpriteStates& e) { return e.mutex; });
}

TReportColumn Look()
{
    return IntColumn([](const TSpriteStates& e) { return e.currentState; });
}

TReportColumn Shown()
{
    return IntColumn([](const TSpriteStates& e) { return e.visible ? 1 : 0; });
}

TReportColumn Place()
{
    return {[](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        PutPoint(out, between, PlaceOf(game, e));
    }};
}

std::string FieldPoint(const CTemplateMiniGame& game, const engVector& point)
{
    std::string out;
    // The comma is fixed here, unlike in the columns, which use the separator their row hands
    // them.
    PutPoint(out, ',', game.m_Puzzle.field_data.position + point);
    return out;
}

TReportColumn Angle()
{
    return {[](std::string& out, char, CTemplateMiniGame&, int, const TSpriteStates& e) { out += ReportNumber(e.angle); }};
}

TReportColumn Click()
{
    return {[](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        const engVector place = PlaceOf(game, e);
        // Starts at the place because the search result is not checked: when no opaque point is
        // found, the place itself is what gets printed.
        engVector click = place;
        ReportOpaqueGridPoint(game.HitSprite(e), place, &click);
        PutPoint(out, between, click);
    }};
}

TReportColumn OpaqueClick()
{
    return {[](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        // Starts at -1,-1 instead of the place, so a reader can tell that no opaque point was
        // found.
        engVector click(-1.0f, -1.0f);
        ReportOpaqueGridPoint(game.HitSprite(e), PlaceOf(game, e), &click);
        PutPoint(out, between, click);
    }};
}

TReportColumn TurnedClick()
{
    return {[](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        PutPoint(out, between, ReportTurnedOpaquePoint(game, e));
    }};
}

TReportColumn Field(int TSpriteStates::*member)
{
    // Holds the member pointer, not a value, so one column serves every row and reads the element
    // it is given.
    return {[member](std::string& out, char, CTemplateMiniGame&, int, const TSpriteStates& e) {
        out += std::to_string(e.*member);
    }};
}

TReportColumn Field(unsigned TSpriteStates::*member)
{
    return {[member](std::string& out, char, CTemplateMiniGame&, int, const TSpriteStates& e) {
        out += std::to_string(e.*member);
    }};
}

TReportColumn Field(float TSpriteStates::*member)
{
    return {[member](std::string& out, char, CTemplateMiniGame&, int, const TSpriteStates& e) {
        out += ReportNumber(e.*member);
    }};
}

TReportColumn Field(bool TSpriteStates::*member)
{
    return {[member](std::string& out, char, CTemplateMiniGame&, int, const TSpriteStates& e) {
        out += e.*member ? '1' : '0';
    }};
}

TReportColumn Of(std::function<std::string(int index, const TSpriteStates& e)> text)
{
    return {[text = std::move(text)](std::string& out, char, CTemplateMiniGame&, int index, const TSpriteStates& e) {
        out += text(index, e);
    }};
}

TReportColumn RoundedPosition()
{
    return {[](std::string& out, char between, CTemplateMiniGame&, int, const TSpriteStates& e) {
        // Rounding comes before the cast, which would otherwise drop the fraction: 12.7 prints as
        // 13, and a half goes away from zero, so -2.5 prints as -3.
        out += std::to_string(SaturateCast<long>(std::round(e.position.x)));
        out += between;
        out += std::to_string(SaturateCast<long>(std::round(e.position.y)));
    }};
}

TReportColumn RoundedPlace()
{
    return {[](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        const engVector place = PlaceOf(game, e);
        out += std::to_string(SaturateCast<long>(std::round(place.x)));
        out += between;
        out += std::to_string(SaturateCast<long>(std::round(place.y)));
    }};
}

TReportColumn Milliradians()
{
    return {[](std::string& out, char, CTemplateMiniGame&, int, const TSpriteStates& e) {
        // Scales before rounding to keep three decimals of the angle: 1.5708 radians prints as
        // 1571.
        out += std::to_string(SaturateCast<long>(std::round(e.angle * 1000.0f)));
    }};
}

TReportColumn TurnedOpaqueClick()
{
    return {[](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        engVector place;
        e.GetAbsolutePosition(place);
        place = game.m_Puzzle.field_data.position + place;
        engVector click(-1.0f, -1.0f);
        // The point is found on the unturned picture and then turned about the place by the
        // negated angle. The turn is done only for a found point, as it would change the -1,-1
        // that marks none.
        if (ReportOpaqueGridPoint(game.HitSprite(e), place, &click))
            click = CTemplateMiniGame::RotatePointAround(place, click, -e.angle);
        PutPoint(out, between, click);
    }};
}

TReportColumn NeedPlace()
{
    return {[](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        PutPoint(out, between, game.m_Puzzle.field_data.position + e.need_position);
    }};
}

TReportColumn Tag(const char* text)
{
    // Keeps the pointer, not a copy of the text, so the text must live as long as the column; a
    // string literal does.
    return {[text](std::string& out, char, CTemplateMiniGame&, int, const TSpriteStates&) { out += text; }};
}

// Roles are tried in order and the first match writes its columns. A role without a filter takes
// any element, so it belongs last. When no role matches, nothing is written, but the separator the
// row has already put before this column stays.
TReportColumn ByRole(std::vector<TRoleColumns> roles)
{
    return {[roles = std::move(roles)](std::string& out, char between, CTemplateMiniGame& game, int index,
                                       const TSpriteStates& e) {
        for (const TRoleColumns& role : roles)
        {
            if (role.which && !role.which(e))
                continue;
            for (size_t c = 0; c < role.columns.size(); ++c)
            {
                if (c > 0)
                    out += between;
                // The row's separator is passed on, so a role's columns join the row as if they
                // had been listed in it directly.
                role.columns[c].put(out, between, game, index, e);
            }
            return;
        }
    }};
}
TReportColumn StartPlace()
{
    return {[](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        PutPoint(out, between, game.m_Puzzle.field_data.position + e.startPosition);
    }};
}

TReportColumn Points()
{
    return {[](std::string& out, char, CTemplateMiniGame&, int, const TSpriteStates& e) { out += ReportPoints(e.Points); }};
}

namespace
{
// Shared by Middle and NeedMiddle, which differ just in the point the hit picture is placed at.
TReportColumn MiddleAt(engVector TSpriteStates::*point)
{
    return {[point](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        const engVector middle = ReportSpriteMiddle(game.HitSprite(e), game.m_Puzzle.field_data.position + e.*point);
        out += std::to_string(SaturateCast<long>(std::round(middle.x)));
        out += between;
        out += std::to_string(SaturateCast<long>(std::round(middle.y)));
    }};
}
} // namespace

TReportColumn Middle()
{
    return MiddleAt(&TSpriteStates::position);
}

TReportColumn NeedMiddle()
{
    return MiddleAt(&TSpriteStates::need_position);
}
} // namespace report

TReportSheet& TReportSheet::Answer(const char* question)
{
    // Opens a new entry even for a question already declared. Later words go to this new entry,
    // which Compose does not reach because it stops at the first match.
    m_Answers.push_back({question, {}});
    return *this;
}

TReportSheet& TReportSheet::Add(TWord word)
{
    // A word added before any Answer still needs an entry to go into, since back() on an empty
    // list is undefined; it lands under an empty question.
    if (m_Answers.empty())
        m_Answers.push_back({std::string(), {}});
    m_Answers.back().words.push_back(std::move(word));
    return *this;
}

namespace
{
// Puts the blank before a word rather than after it, so an answer has none at either end:
// "kind=a", then "busy=0", gives "kind=a busy=0". This relies on the answer starting as an empty
// string, and on each word calling this before it writes its value.
void PutKey(std::string& out, const char* key)
{
    if (!out.empty())
        out += ' ';
    out += key;
    out += '=';
}
} // namespace

TReportSheet& TReportSheet::Kind(const char* kind)
{
    return Add([kind](std::string& out) {
        PutKey(out, "kind");
        out += kind;
    });
}

TReportSheet& TReportSheet::Open(const char* key)
{
    // The closure captures the sheet and asks the game anew for each answer.
    return Flag(key, [this] { return m_Game.IsTakingInput(); });
}

TReportSheet& TReportSheet::Ready(const char* key)
{
    return Flag(key, [this] { return m_Game.IsStartDelayOver(); });
}

TReportSheet& TReportSheet::Solved(const char* key)
{
    // Passes the member itself, so the word follows later changes of the flag.
    return Flag(key, m_Game.m_Solved);
}

TReportSheet& TReportSheet::Busy(const char* key)
{
    return Flag(key, [this] { return m_Game.IsMidMove(); });
}

TReportSheet& TReportSheet::Int(const char* key, const int& value)
{
    // Captures the address because capturing the value by copy would freeze the number at its
    // declaration. The referenced variable must stay at this address while the sheet is in use.
    const int* at = &value;
    return Add([key, at](std::string& out) {
        PutKey(out, key);
        out += std::to_string(*at);
    });
}

TReportSheet& TReportSheet::Int(const char* key, std::function<long()> value)
{
    // The function is stored and called again for each answer, which suits values that are
    // computed rather than kept in a member.
    return Add([key, value = std::move(value)](std::string& out) {
        PutKey(out, key);
        out += std::to_string(value());
    });
}

TReportSheet& TReportSheet::Flag(const char* key, const bool& value)
{
    const bool* at = &value;
    return Add([key, at](std::string& out) {
        PutKey(out, key);
        out += *at ? '1' : '0';
    });
}

TReportSheet& TReportSheet::Flag(const char* key, std::function<bool()> value)
{
    return Add([key, value = std::move(value)](std::string& out) {
        PutKey(out, key);
        out += value() ? '1' : '0';
    });
}

TReportSheet& TReportSheet::Number(const char* key, const float& value)
{
    const float* at = &value;
    return Add([key, at](std::string& out) {
        PutKey(out, key);
        out += ReportNumber(*at);
    });
}

TReportSheet& TReportSheet::Number(const char* key, std::function<float()> value)
{
    return Add([key, value = std::move(value)](std::string& out) {
        PutKey(out, key);
        out += ReportNumber(value());
    });
}

TReportSheet& TReportSheet::Text(const char* key, std::function<std::string()> value)
{
    return Add([key, value = std::move(value)](std::string& out) {
        PutKey(out, key);
        out += value();
    });
}

TReportSheet& TReportSheet::Ints(const char* key, const std::vector<int>& values)
{
    // Points to the vector object, not its buffer, so the list may grow or be refilled between
    // answers.
    const std::vector<int>* at = &values;
    return Add([key, at](std::string& out) {
        PutKey(out, key);
        out += ReportJoin(*at);
    });
}

// Two counters run here: `i` is the place in the element list, handed to the columns, and `rows`
// numbers the elements taken. If the filter takes elements 1 and 3, the words are PREFIX0 and
// PREFIX1 and the count is 2, while an Index column prints 1 and 3.
TReportSheet& TReportSheet::Rows(const char* prefix, TFilter which, std::vector<TReportColumn> columns, const char* countKey)
{
    return Add([this, prefix, which = std::move(which), columns = std::move(columns), countKey](std::string& out) {
        std::vector<TSpriteStates>& elements = m_Game.Elements();
        int rows = 0;
        for (int i = 0; i < static_cast<int>(elements.size()); ++i)
        {
            const TSpriteStates& e = elements[static_cast<size_t>(i)];
            // An empty filter takes every element; calling an empty std::function would throw.
            if (which && !which(e))
                continue;
            PutKey(out, (prefix + std::to_string(rows++)).c_str());
            for (size_t c = 0; c < columns.size(); ++c)
            {
                if (c > 0)
                    out += ',';
                // Columns of two numbers get the same comma, so a point fills two fields of the
                // row.
                columns[c].put(out, ',', m_Game, i, e);
            }
        }
        if (countKey)
        {
            PutKey(out, countKey);
            out += std::to_string(rows);
        }
    });
}

TReportSheet& TReportSheet::RowsByIndex(const char* prefix, TFilter which, std::vector<TReportColumn> columns)
{
    return Add([this, prefix, which = std::move(which), columns = std::move(columns)](std::string& out) {
        std::vector<TSpriteStates>& elements = m_Game.Elements();
        for (int i = 0; i < static_cast<int>(elements.size()); ++i)
        {
            const TSpriteStates& e = elements[static_cast<size_t>(i)];
            if (which && !which(e))
                continue;
            // The key uses the list index, so filtered elements leave gaps: taking 1 and 3 gives
            // PREFIX1 and PREFIX3.
            PutKey(out, (prefix + std::to_string(i)).c_str());
            for (size_t c = 0; c < columns.size(); ++c)
            {
                if (c > 0)
                    out += ',';
                columns[c].put(out, ',', m_Game, i, e);
            }
        }
    });
}

TReportSheet& TReportSheet::Table(const char* prefix, std::function<int()> count, std::function<std::string(int k)> row,
                                  const char* countKey)
{
    return Add([prefix, count = std::move(count), row = std::move(row), countKey](std::string& out) {
        // Asked once per answer, so the rows written and the count reported agree even if `row`
        // changes the table's size.
        const int rows = count();
        for (int k = 0; k < rows; ++k)
        {
            PutKey(out, (prefix + std::to_string(k)).c_str());
            out += row(k);
        }
        if (countKey)
        {
            PutKey(out, countKey);
            // A negative count writes no rows and is reported as 0.
            out += std::to_string(rows > 0 ? rows : 0);
        }
    });
}

TReportSheet& TReportSheet::Pieces(const char* kind, std::function<bool()> busy, TFilter right)
{
    using namespace report;
    const auto counted = [right = std::move(right)](int, const TSpriteStates& e) {
        // Without a `right` filter each piece prints 0, so the field keeps its place in the row.
        return std::string(right && right(e) ? "1" : "0");
    };
    const auto looks = [](int, const TSpriteStates& e) { return std::to_string(static_cast<int>(e.States.size())); };
    // Replaces an empty function, which would throw when the word is composed, so the busy word is
    // present and reads 0.
    if (!busy)
        busy = [] { return false; };
    Answer("pieces").Kind(kind).Flag("busy", std::move(busy));
    // Readers find the fields by position, so the order of columns matters. The eleven columns
    // make thirteen fields, because Middle and NeedMiddle write two numbers each. The answer stays
    // open afterwards, and words the caller adds next join it.
    return Rows("e", nullptr,
                {Index(), Id(), Mutex(), Middle(), NeedMiddle(), Field(&TSpriteStates::frame), Look(), Of(counted),
                 Field(&TSpriteStates::sequence), Field(&TSpriteStates::need_state), Of(looks)});
}

// Writes one word for all taken elements. With the default separators and the columns Id and Look,
// elements 4 and 9 in looks 1 and 3 give KEY=4:1+9:3.
TReportSheet& TReportSheet::Joined(const char* key, TFilter which, std::vector<TReportColumn> columns, char between, char within)
{
    return Add([this, key, which = std::move(which), columns = std::move(columns), between, within](std::string& out) {
        PutKey(out, key);
        std::vector<TSpriteStates>& elements = m_Game.Elements();
        bool any = false;
        for (int i = 0; i < static_cast<int>(elements.size()); ++i)
        {
            const TSpriteStates& e = elements[static_cast<size_t>(i)];
            if (which && !which(e))
                continue;
            // Tests for an earlier taken element, not for index 0, since the filter may skip the
            // first ones.
            if (any)
                out += between;
            any = true;
            for (size_t c = 0; c < columns.size(); ++c)
            {
                if (c > 0)
                    out += within;
                columns[c].put(out, within, m_Game, i, e);
            }
        }
        // Keeps the value from being blank when the filter takes nothing.
        if (!any)
            out += '-';
    });
}

// Also true for a question declared without words, which Compose answers with the same empty
// string as an unknown one.
bool TReportSheet::Answers(const std::string& question) const
{
    for (const TAnswer& answer : m_Answers)
        if (answer.question == question)
            return true;
    return false;
}

std::string TReportSheet::Compose(const std::string& question) const
{
    for (const TAnswer& answer : m_Answers)
    {
        if (answer.question != question)
            continue;
        // Each answer starts from a fresh string, so nothing carries over from an earlier one.
        std::string out;
        for (const TWord& word : answer.words)
            word(out);
        return out;
    }
    return std::string();
}
