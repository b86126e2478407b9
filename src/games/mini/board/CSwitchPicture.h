// CSwitchPicture (game type 176): a tile stage and a piece stage played in turns. In the tile
// stage a press on a tile advances it and its four neighbours of the layout table to their next
// state; when every tile shows one state, the lamps of that state light and the piece stage
// opens. A picture piece is turnable while the element its "need_position" x names has the
// "brush" its y says (a lamp lit, say); held down on a turnable piece that is not right, the
// pointer turns it (its angle toward the pointer, 0 straight above, clockwise), and on the
// release every turnable piece within 0.26 rad of its "need_angle" snaps onto it. With every
// turnable piece right, the game is won when every piece is right, else it goes back to the tile
// stage with the signal's particles.
// Roles: "mutex" 10 a tile ("brush" its state 1 .. "sequence"; looks 1 idle, 2 under the pointer
// or just pressed, in blocks of "sequence" by "brush"; "press_sound" at a press); "mutex" 20 a
// lamp ("brush" 1 off, 2 on; "paint" its tile state; looks in blocks as the tiles';
// "press_sound" as it lights); "mutex" 30 a piece ("first_angle" and "need_angle" degrees;
// looks 1 idle, 2 under the pointer; "press_sound" as it is taken and at the release); the first
// "mutex" 40 the signal ("particle_fx" at "particle_fx_delta", a design point). The layout
// table is "random_objects": one text per row, the tiles' ids between "|", rows as written.
// Input waits until 700 ms of play have passed; under a dialog only the signal's particles
// and the hint button go on. Kept: a point list, the stage (turning kept as the piece stage)
// then each element's "brush" and angle. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TRowTable.h"


class CSwitchPicture : public CTemplateMiniGame
{
public:
    static constexpr int kTile = 10;
    static constexpr int kLamp = 20;
    static constexpr int kPiece = 30;
    static constexpr int kSignal = 40;
    static constexpr int kTiles = 0;
    static constexpr int kTurning = 2;
    static constexpr int kPieces = 5;
    static constexpr int kWon = 10;
    static constexpr float kTolerance = 0.26f;

    CSwitchPicture();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // Won, until its solved flag is set: a save sets it first.
    bool IsMidMove() override;
    bool IsPickable(const TSpriteStates& e) override;
    bool HoversByRole(const TSpriteStates& e) override;
    // Tiles and lamps: look k of the block of their "brush"; any other element: look k.
    void SetLook(TSpriteStates& element, int look) override;
    void DrawElement(int index) override;

    int Phase() const { return m_Phase; }
    int Turning() const { return m_Turning; }
    const TRowTable& Layout() const { return m_Layout; }
    const TOwnedEmitter& Signal() const { return m_Signal; }
    // The element "need_position" x names has the "brush" its y says.
    bool IsTurnable(const TSpriteStates& piece) const;
    // Within the tolerance of "need_angle".
    static bool IsRight(const TSpriteStates& piece);
    // Every piece right, turnable or not (also with none).
    bool ArePiecesRight() const;

    // "picture": kind=picture, open, ready, solved, phase, turning, common (the tiles' one state,
    // -1 for none), layout (rows a|b|c parted by "/", "-" for none), tK=INDEX,ID,CX,CY,BRUSH,SEQUENCE per tile (where a press reaches it),
    // lK=INDEX,PAINT,BRUSH per lamp, pK=INDEX,CX,CY,X,Y,ANGLE,NEED,TURNABLE,RIGHT per piece
    // (CX, CY where a press reaches it, X, Y its drawn place; ANGLE and NEED radians).
    void DeclareReport(TReportSheet& sheet) override;

private:
    static int NextState(const TSpriteStates& tile);
    void AdvanceTile(TSpriteStates& tile);
    void AdvanceNeighbours(const TSpriteStates& tile);
    bool LightLamps();
    void TurnPieceToMouse(TSpriteStates& piece, const engVector& mouse);
    // The release: snaps the right turnable pieces; the stage that follows.
    void Release();
    // The tiles' one state; -1 when they differ or there are none.
    int CommonState() const;
    void CheckDescription(bool loaded);
    void Cursor(TSpriteStates& under);

    TRowTable m_Layout{-1, TRowTable::EWidth::OwnLengths};
    TOwnedEmitter m_Signal;
    int m_SignalIndex = -1;
    int m_Phase = kTiles;
    int m_Turning = -1;
    int m_LastUnder = -1;
    bool m_GrabSound = false;
};
