// CEnterCode (game type 144): a keypad code. A press on a key ("mutex" 1-999) appends its text
// (the localised "need_states") to the entry, which the display ("mutex" 1000, its font and
// alignment from its "Animations") shows. Once the entry is as long as the localised code
// ("words"), in wide characters, it is compared: equal solves the game with "sound_win" on the
// next update; different (or an entry a long key text made longer) clears it with
// "sound_lose" and opens the play screen's dialog named by "steam_def_anim". Input waits until
// more than 500 ms have passed; the hint button is set under both gates, and a key shown
// pressed comes up with the button even then. Nothing of the entry is kept across a save (an
// empty float list); a restore checks the turned elements' looks. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"

#include <string>

class CEngineFont;

class CEnterCode : public CTemplateMiniGame
{
public:
    static constexpr int kEntering = 0;
    static constexpr int kCodeRight = 10;
    static constexpr int kDisplayMutex = 1000;

    CEnterCode();

    bool LoadDescription(const char* path) override;
    // The keys as loaded, the entry empty; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& e) override { return e.mutex != 0; }
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;

    static bool IsKey(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 999; }
    // The elements of a "vector_int" of angles (degrees) show look 4 when turned to one of them,
    // else look 1; those without one look 1. True when none got look 1 by its angles.
    bool CheckAngleLooks();
    // The localised code.
    std::wstring Code();

    int m_Phase = kEntering;
    int m_PressedKey = -1;
    std::wstring m_Entry;
    CEngineFont* m_Font = nullptr;
    int m_Alignment = 0;
    TScreenDialog m_ErrorDialog;

    // "pieces" (LockReport.h; busy once the code is right), and "steps": kind=keypad, ready,
    // phase, code and entry (their characters as UTF-32 numbers, "a/b/c"; "-" for none) and
    // keys=INDEX:TEXT+... (each key's text so spelled), so that a solver finds the key of each
    // character.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Press(TSpriteStates& key);
};
