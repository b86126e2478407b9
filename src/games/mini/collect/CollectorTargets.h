// The collectors' targets: a piece is home when its "position" equals its "need_position"
// exactly, and the board when every piece is (AreAllPiecesOnListedPlaces with each piece's one
// place). A saved text keeps six digits, so a piece restored within kRestoreSnap of its target
// is put back onto it. Game thread only.
#pragma once

#include "games/framework/PiecePlaces.h"

#include <functional>

struct TSpriteStates;

inline constexpr float kRestoreSnap = 0.01f;

bool IsOnNeedPosition(const TSpriteStates& e);
// Each piece's one place is its "need_position".
TPiecePlaces NeedPositionPlaces(std::function<bool(const TSpriteStates&)> isPiece);
// A restored "position" closer than kRestoreSnap to the target taken as the target.
void SnapOntoNeedPosition(TSpriteStates& e);
