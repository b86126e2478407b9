// CKeys (game type 45): a lock opened by pressing keys in order. Keys are the elements of "mutex"
// 1 to 99; the code is the keys' numbers in the x of the description's "points" (cut toward
// zero). Each press enters its key's number, shows the next display slot (the elements of
// "mutex" 100 + k for the k-th press step on to their next look) and plays the key's
// "user_sound1"; the whole code entered first opens the lock (an empty code on the first
// press). Once as many presses as the elements above "mutex" 100 count (the slots and the error
// sign) less one are in without the code, the error sign ("mutex" 1000, hidden from the load)
// shows, and more than a second later the slots go back to their first look and the entry starts
// again; a press meanwhile is taken and shows it anew. An element of three looks or more shows
// look 1, under the pointer look 2. Presses are taken on the button going down. Saved as every
// element's position, which the game never moves: nothing of the entry is kept. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCodeEntry.h"

class CKeys : public CTemplateMiniGame
{
public:
    static constexpr int kLastKeyMutex = 99;
    static constexpr int kSlotMutexBase = 100;
    static constexpr int kErrorSignMutex = 1000;
    static constexpr float kErrorSeconds = 1.0f;

    CKeys();

    bool LoadDescription(const char* path) override;
    // The entry cleared and the error sign hidden; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;

    static bool IsKey(const TSpriteStates& element) { return element.mutex >= 1 && element.mutex <= kLastKeyMutex; }
    const TCodeEntry& Code() const { return m_Code; }
    // Presses entered since the entry was last cleared.
    int Entered() const { return m_EntryStep - 1; }
    bool ShowsError() const { return m_ErrorShown; }
    int SlotCount() const { return m_SlotCount; }

    // "pieces" (busy while the error sign shows) with code, progress (the right presses so far,
    // -1 after a wrong one), entered and error.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void ClearEntry();
    void ShowError(bool shown);
    void Enter(int number);

    TCodeEntry m_Code{ECodeMiss::Clears};
    // A wrong press since the entry was cleared: the entry cannot open the lock before it is.
    bool m_Missed = false;
    int m_EntryStep = 1;
    int m_SlotCount = 0;
    int m_ErrorSign = -1;
    bool m_ErrorShown = false;
    float m_ErrorTime = 0.0f;
};
