// The lamps that show a lock's progress: each owner (a wheel, a button) names its lamp by the
// "mutex" it gives in one member of its own ("sequence", or "paint" where "sequence" already
// has another use); the lamp is the first element of that "mutex". Lit is look 3, out look 1;
// a lamp that lights may play its "press_sound". An owner whose number names no element has no
// lamp: it is skipped, and the load check names it once. A number of 0 names no lamp (it would
// be the scenery's), and the check passes it over. Game thread only.
#pragma once

#include "data/TSpriteStates.h"

#include <functional>

class CTemplateMiniGame;

class TProgressLamps
{
public:
    static constexpr int kOut = 1;
    static constexpr int kLit = 3;

    using TLampMember = int TSpriteStates::*;

    explicit TProgressLamps(TLampMember member = &TSpriteStates::sequence) : m_Member(member) {}

    // The index of the owner's lamp in the game's element list; -1 for none (or no owner).
    int LampOf(CTemplateMiniGame& game, int owner) const;
    // The owner's lamp lit (with its "press_sound" when `sound`) or out; false without a lamp.
    bool Show(CTemplateMiniGame& game, int owner, bool lit, bool sound = false) const;
    bool Light(CTemplateMiniGame& game, int owner, bool sound = true) const { return Show(game, owner, true, sound); }
    bool PutOut(CTemplateMiniGame& game, int owner) const { return Show(game, owner, false); }
    // Logs, once per owner `isOwner` takes, each whose number names no element: "<game> game_n=
    // <n>: element <id> names lamp <number> (<member>), which no element has as its mutex".
    // `member` is the member's name for the line. The number of owners without a lamp.
    int CheckNamed(CTemplateMiniGame& game, const std::function<bool(const TSpriteStates&)>& isOwner,
                   const char* member) const;

private:
    TLampMember m_Member;
};
