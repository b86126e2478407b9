// CGameCombinationLock_7 (game type 168): buttons ("mutex" 100) pressed in the order of a code
// ("words": button ids between bars, read as SplitStringToInts reads them: "4||5" is 4, 5). Each
// press plays a clip: the button's "movie" for a right press, which also shows the progress
// display ("mutex" 1000) at look progress + 2 and leaves the button done (look 4); its "movie2"
// for a wrong one, which costs nothing. No press is taken while a clip plays; once the last
// code entry's clip has ended the game is solved one update later. Elements sit on the element
// whose "mutex" their "parent" names and start turned by "first_angle". Presses are taken on
// the press, more than 700 ms after the load. Each button's clip is held by its own holder:
// Reset stops and gives back a running one. Saved as an empty point list; a point list read
// back places the elements. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"
#include "games/framework/TCodeEntry.h"

class CGameCombinationLock_7 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kClipPlays = 9;
    static constexpr int kOpened = 10;
    static constexpr int kButtonMutex = 100;
    static constexpr int kProgressMutex = 1000;
    static constexpr int kPressed = 3;
    static constexpr int kDone = 4;

    CGameCombinationLock_7();

    bool LoadDescription(const char* path) override;
    // Every element as loaded but idle (look 1), every clip stopped and given back; the code's
    // progress from its start. The solved flag and the code stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool HoversByRole(const TSpriteStates& e) override { return e.mutex == kButtonMutex; }
    void DrawElement(int index) override;

    const TCodeEntry& Code() const { return m_Code; }
    int Phase() const { return m_Phase; }
    // Whether the element at the index holds a clip.
    bool HoldsClip(int index) const;

    // "pieces" (LockReport.h; busy under the start delay and while a clip plays; a done button
    // counts right) with code (the button ids in their order), progress and phase.
    void DeclareReport(TReportSheet& sheet) override;

private:
    int m_Phase = kWaiting;
    int m_Active = -1;
    TCodeEntry m_Code{ECodeMiss::Ignored};
    std::vector<TClipHolder> m_Clips;
};
