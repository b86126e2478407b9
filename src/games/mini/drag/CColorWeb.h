// CColorWeb (game type 74): coloured pieces on a web of slots. Carriers ("mutex" 10) declare the
// slots, one per string of their "Animations" ("id=2|x=140|y=96": the colour that belongs there,
// its point from the field origin); pieces ("mutex" 0 to 4, their colour) sit on the nearest free
// slot at every load. A press on a piece's opaque pixel picks it up (look 3, "user_sound1"); it
// hangs centred under the pointer and the carrier of the free slot under it lights (look 2). The
// next press puts it on that slot (look 1, "user_sound2"), freeing the slot it came from;
// elsewhere it flies back at 3330 px/s (the description's "cursor" names the sound). Once every
// occupied slot holds a piece of its colour the win effect ("accept_particle" at "arroy_pos")
// plays, and the game is solved when it has finished. Looks: pieces 1 resting, 2 under the
// pointer, 3 carried; carriers 1, 2 lit. No start delay; nothing runs under a dialog. Saved as
// every element's "position"; a restore frees the slots and seats the pieces again; a piece in
// the hand is saved at its pick-up place. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"
#include "games/framework/TOwnedEmitter.h"

#include <string>
#include <vector>

class CSprite;

class CColorWeb : public CTemplateMiniGame
{
public:
    static constexpr int kCarrier = 10;
    static constexpr int kPlaying = 0;
    static constexpr int kWinEffect = 10;

    struct TSlot
    {
        int id = -1; // the colour that belongs there
        engVector at; // design coordinates
        int occupant = -1;
        int carrier = -1;
    };

    CColorWeb();

    bool LoadDescription(const char* path) override;
    // The start layout, then the slots read and the pieces seated again, as a load does.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Carry.IsCarrying() || m_Action == kWinEffect; }
    void KeepState(TStateKeeper& keep) override;
    // Every element but the held piece, unturned, in list order; then the held piece over them.
    bool DrawOrder(std::vector<int>& order) override;
    void DrawExtras() override;
    // Starts the win effect; false (the game shows its own).
    bool ShowSolved() override;
    // "web": kind=web, open, solved, action (0 playing, 10 the win effect), held (the held
    // piece's index, -1 for none), flying (it flies back), per piece pK=INDEX,MUTEX,X,Y (a
    // design point on its opaque pixels, -1,-1 for none) and pieces, per slot sK=ID,X,Y,OCCUPANT
    // and slots.
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 0 && e.mutex <= 4; }

    int Action() const { return m_Action; }
    int Held() const { return m_Carry.Carried(); }
    const std::vector<TSlot>& Slots() const { return m_Slots; }
    // The first piece in list order whose drawn look is opaque at the point; -1 for none.
    int FindPieceAt(const engVector& point);
    // The free slot under the held piece's picture (its opaque pixels) nearest its centre; -1
    // for none or no piece held.
    int FindSlotAt(const CSprite* sprite);

private:
    void ReadSlots();
    void AutoPlace();
    void CheckWin();
    void StartWinEffect();
    void Carry(TSpriteStates& piece, const TMiniInput& input, float dt);
    void PressWhileHolding(TSpriteStates& piece);
    void LetGo(TSpriteStates& piece);
    // Where the piece's picture lies centred on a design point (its "position").
    engVector PlaceCentredOn(const CSprite* sprite, const engVector& point) const;
    int SlotOf(int piece) const;
    void LightCarrier(int carrier);

    std::vector<TSlot> m_Slots;
    TOwnedEmitter m_Win;
    int m_Action = kPlaying;
    int m_Hovered = -1;
    int m_FromSlot = -1;
    int m_LitCarrier = -1;
    TCarry m_Carry;
};
