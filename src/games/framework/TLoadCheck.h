// TLoadCheck: what a game's LoadDescription checks of its description before it plays: the ids
// it needs (present, and once), its roles (enough elements of a "mutex" range), its speeds
// (above 0, else a fallback) and the lengths of its lists. Each lack is logged once a load,
// "<class> game_n=<n>: ..." naming the field, however often the game asks about that field; the
// game goes on with what it was given (the first of a doubled id, the fallback speed). Made
// afresh in every LoadDescription, after the template's load. Game thread only.
#pragma once

#include <cstddef>
#include <set>
#include <string>

class CSprite;
class CTemplateMiniGame;

class TLoadCheck
{
public:
    // `speak` false (the load read no description) checks without logging.
    explicit TLoadCheck(CTemplateMiniGame& game, bool speak = true);

    // The index of the element carrying the id; -1 when none carries it. Logged when none, or
    // when several do (the first is answered).
    int RequireId(int id, const char* field);
    // How many elements have a "mutex" in [low, high]; logged when fewer than `minimum`.
    int RequireRole(int low, int high, const char* field, int minimum = 1);
    // The value when it is a number above 0; else the fallback, logged.
    float PositiveOr(float value, float fallback, const char* field);
    // Whether a list of `size` entries holds at least `minimum`; logged when not.
    bool RequireLength(size_t size, size_t minimum, const char* field);
    // Whether the sprite a member names was found; logged when not.
    bool RequireSprite(const CSprite* sprite, const char* field);

    // How many checks failed so far (a field asked twice counts twice).
    int Lacks() const { return m_Lacks; }

private:
    void Say(const char* field, const std::string& what);

    CTemplateMiniGame& m_Game;
    bool m_Speak;
    int m_Lacks = 0;
    std::set<std::string> m_Said;
};
