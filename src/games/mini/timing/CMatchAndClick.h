// CMatchAndClick (game type 234): a belt of pieces runs across a clipped window of the board,
// each piece a copy of a kind chosen at random ("mutex" 10, its "id" the kind's number, its
// chosen look what the piece shows and that look's width its length on the belt). While the
// piece nearest the catch point ("steam_position", field units) lies within "steam_time" of it,
// every target ("mutex" 50) whose "need_state" names that kind shows its lit page of looks
// ("brush" 2; a page is "sequence" looks long) and a press on it matches it: its look 3, its
// "press_sound", and the "fire_anim" clip turned by its "first_angle", during which the element
// of "mutex" 60 hides. A press on a target that is not lit plays its "user_sound2". Won once
// every target is matched. The belt is laid from "back_fx_up_pos" past "back_fx_pos".x, runs at
// "back_fx_time_on" toward the near end and is drawn in the window "arroy_pos" / "gun_delta_pos"
// in place of the first kind. Kinds without a look of some width stay off the belt. Nothing
// runs under a dialog; no start delay. Saved: each element's matched flag ("paint") with the
// point (0, 0). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <list>
#include <memory>
#include <vector>

class CAVIObject;
class CSprite;

class CMatchAndClick : public CTemplateMiniGame
{
public:
    static constexpr int kKindMutex = 10;
    static constexpr int kTargetMutex = 50;
    static constexpr int kHiddenMutex = 60;
    static constexpr int kPlaying = 0;
    static constexpr int kVideo = 8;
    static constexpr int kWon = 10;
    static constexpr int kLookNormal = 1;
    static constexpr int kLookOver = 2;
    static constexpr int kLookMatched = 3;
    // A belt longer than this is a description fault (a far end out of reach).
    static constexpr size_t kMostPieces = 4096;

    // A piece: its kind (element index) and its top-left corner in field units.
    struct TBeltItem
    {
        int kind = -1;
        engVector position;
    };

    CMatchAndClick();
    ~CMatchAndClick() override;

    // The template's load, every element on its first page, the kinds, the clip made once; then
    // Reset.
    bool LoadDescription(const char* path) override;
    // Matches cleared, the looks back to 1, a new belt laid.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // Look `look` of the element's page (a target's "brush"); nothing when it has no such look.
    void SetLook(TSpriteStates& element, int look) override;
    // The first kind's place in the drawing is the belt's.
    void DrawElement(int index) override;
    void DrawExtras() override;

    bool AllTargetsMatched();
    // The topmost numbered element under a design point, hidden or not, its turn undone (the
    // kit's turned search).
    TSpriteStates* HitTestPieces(const engVector& point);
    void UpdateBelt(float dt);
    // The kind's chosen look; null when it has none.
    CSprite* KindSprite(int kind) const;
    int FirstKind() const { return m_Kinds.empty() ? -1 : m_Kinds.front(); }

    int m_State = kPlaying;
    int m_Over = -1;
    // The kinds in element order, and those of them a piece may take (a look of some width).
    std::vector<int> m_Kinds;
    std::vector<int> m_BeltKinds;
    std::list<TBeltItem> m_Belt;
    int m_Caught = -1;
    int m_PreviousCaught = -1;
    std::unique_ptr<CAVIObject> m_Video;
    bool m_CuePlayed = false;

private:
    void LayBelt();
    // A piece of a random kind of the belt's at that place.
    void AddPiece(float x, float y);
    void ShowHidden(bool shown);
    void DrawBelt();
    void CheckRoles(bool loaded);

public:
    // "timing": kind=belt, the phase, level=1, the timing elements (DeclareTimingElements):
    // targets 't' (matched 'm'; running while lit) and kinds 'k' (running while caught).
    void DeclareReport(TReportSheet& sheet) override;
};
