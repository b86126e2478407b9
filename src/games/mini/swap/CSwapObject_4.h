// CSwapObject_4 (game type 134): pieces on a board; two releases on pieces near enough ("step",
// the greatest distance; 0 reads as 1) and linked (their "neighbors" strings hold the same
// character at one index) send each to the other's place at its "speed", taking along the pairs
// of companions their "Points" name (x and y each a "mutex", truncated), which trade places too.
// Won when every piece stands within 2 of its "need_position".
// Roles by "mutex": 1 to 99 pieces (picked, counted; look 4 once placed), 500 indicators (look
// 3 while every element their "vector_int" names by "mutex" is placed, else 1); the others are
// only drawn and may travel as companions. Looks: 1 idle, 2 under the pointer, 3 picked or
// travelling, 4 placed. Sounds: "user_sound_place" as a piece lights, "user_sound1" as the
// pointer comes onto it, "press_sound" at a pick, "move_sound" while travelling, "user_sound2"
// on arrival, "sound_win".
// Input waits more than 300 ms of play after the load; nothing moves under a dialog; the hint
// button is set every frame; shown elements are drawn, the first pick again on top. Saved:
// every element's position (a travel under way ended first); a restore sets the looks and is
// won when every piece is placed. A "speed" of 0 or less never ends a travel: logged, a
// negative one taken by its size and 0 arriving at once. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CSwapObject_4 : public CTemplateMiniGame
{
public:
    static constexpr int kPicking = 0;
    static constexpr int kTravelling = 7;
    static constexpr int kWon = 10;
    static constexpr int kIdle = 1;
    static constexpr int kOver = 2;
    static constexpr int kPicked = 3;
    static constexpr int kPlaced = 4;
    static constexpr int kIndicator = 500;
    static constexpr float kNear = 2.0f;

    CSwapObject_4();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kTravelling; }
    bool IsPickable(const TSpriteStates& e) override { return IsPiece(e); }
    void KeepState(TStateKeeper& keep) override;

    // Sets the looks of the pieces (4 placed) and indicators (3 lit, else 1); true when every
    // piece is placed.
    bool ArePiecesPlaced();
    // Two "neighbors" strings share a character at one index below both lengths.
    static bool AreLinked(const std::string& a, const std::string& b);

    int Phase() const { return m_Phase; }

    // "pairs": kind=pairs, open, solved, phase, step (the greatest distance), first (the pick's
    // index, -1 for none), and eK=INDEX,CX,CY,X,Y,NX,NY,LINKS per piece (where a release reaches
    // it, its place and goal on the design screen, its "neighbors" or "-").
    void DeclareReport(TReportSheet& sheet) override;

protected:
    void DrawExtras() override;

private:
    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    void ClearPicks();
    void Hover(const TMiniInput& input);
    void Press(const TMiniInput& input);
    // The two elements trade places: each travels to the other's.
    void Send(int a, int b);
    void SendCompanions(const TSpriteStates& piece);
    // The travel one frame on; `finishing` puts every traveller on its target at once, silently.
    void Travel(float dt, bool finishing);

    int m_Phase = kPicking;
    int m_HoverIndex = -1;
    int m_FirstPick = -1;
    int m_SecondPick = -1;
    float m_Reach = 1.0f;
    // Where each element travels to, by index; the travellers in order (one may stand twice).
    std::vector<engVector> m_Targets;
    std::vector<int> m_Travel;
};
