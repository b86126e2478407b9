// The turn a wheel makes in one update when its description gives the updates a half turn takes
// ("need_delta_first_angle"): pi over that count. The wheels that step this way advance by
// TFixedStep's updates, so every frame rate turns alike. Game thread only.
#pragma once

class CTemplateMiniGame;
class TLoadCheck;
struct TSpriteStates;

// The most updates a half turn may take: a step below the angles' precision would never move.
inline constexpr float kMostHalfTurnUpdates = 100000.0f;

// Pi over the wheel's count of updates; infinite (the wheel arrives at once) for a count of 0 or
// no wheel. A negative count is logged through the check and taken by its size; a count past
// kMostHalfTurnUpdates is logged (when `speak`) and taken as that. `field` names the count.
float HalfTurnStep(CTemplateMiniGame& game, TLoadCheck& check, bool speak, const TSpriteStates* wheel, const char* field);
