// 130 more game types for the start-up benchmark: each row of StartupRows.inc (written by
// this folder's CMakeLists.txt) registers a class of its own, derived from the class of a row
// of games/GameClasses.inc, under an unused type number, before main runs.
#include "StartupRowClasses.h"
#include "games/GameFactory.h"

namespace
{
template <class Base, int Type>
class TRowCopy final : public Base
{
};

template <class Base, int Type>
CBaseGame* CreateRowCopy()
{
    return new TRowCopy<Base, Type>();
}

struct TExtraRows
{
    TExtraRows()
    {
#define STARTUP_ROW(cls, type) SetGameCreator(type, &CreateRowCopy<cls, type>);
#include "StartupRows.inc"
#undef STARTUP_ROW
    }
} extraRows;
} // namespace
