// The hint button "ButtonHint" of the game's HUD, shared by every game: a cached pointer to
// the button, the hint mode that switches hints off for a stretch of play (0 normal, 1 off
// with the button shown, 2 off with the button hidden), and the particle played on the
// button when the hint is charged again. Without a cached button every button operation does
// nothing. The current profile's hints-off setting keeps the button disabled. Game thread only.
#pragma once

class CButton;

// Caches the child "ButtonHint" of the HUD control "right_menu"; null when either is missing.
void BindHintButton();
// Forgets the button (the HUD it lives in is going away) and releases the ready particle.
void UnbindHintButton();
CButton* GetHintButton();

int GetHintMode();
// 1 and 2 disable the button (shown for 1, hidden for 2, state 4); 0 enables and shows it
// (state 0, or disabled and 4 under a hints-off profile); other values are only stored.
void SetHintMode(int mode);
// Only in mode 0.
void SetHintButtonVisible(bool visible);
void SetHintButtonEnabled(bool enabled);
// In any mode.
void SetHintButtonEnabledVisible(bool enabled, bool visible);
// False without a button.
bool IsHintButtonEnabled();
// State 0 becomes 4 under a hints-off profile.
void SetHintButtonState(int state);

// Only while the button is visible: makes the fx_hint_loading_end emitter when there is none,
// places it on the button and starts it once; false without a visible button or emitter.
bool StartHintReadyParticle();
void UpdateHintReadyParticle(float dt);
void RenderHintReadyParticle();
void ReleaseHintReadyParticle();
int GetHintReadyEmitter();
