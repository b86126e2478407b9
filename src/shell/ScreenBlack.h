// The full-screen black that conversations, comics, the map panel and the game flow hand to
// one another between their steps. The render callback draws ScreenBlackAlpha over the frame,
// fades it back to 0 and then clears ConversationEnded; it zeroes BlackAlphaDrawnThisFrame
// at the start of each frame, and every black overlay raises it to its own alpha.
#pragma once

// Alpha 0..255 of the black the render callback draws over the whole frame.
extern float ScreenBlackAlpha;
// Raised when a conversation has closed (by the conversation dialog and the game flow);
// the game flow reads it, the render callback clears it once ScreenBlackAlpha is back at 0.
extern bool ConversationEnded;
// The largest black-overlay alpha drawn in the current frame.
extern int BlackAlphaDrawnThisFrame;
// Set by the game flow (a game starts, the player leaves for the menu): the render callback
// takes the save-game thumbnail on its next frame and clears it; conversations draw nothing
// while it is set, so that they do not appear in the thumbnail.
extern bool g_ThumbnailRequested;

// Draws the black over the whole screen (and beyond its sides, for wide windows) with the
// alpha 0..255 through the scene camera, and raises BlackAlphaDrawnThisFrame to it. Nothing
// is drawn for alpha 0.
void DrawScreenBlack(float alpha);
// Raises BlackAlphaDrawnThisFrame to the alpha (cut to an integer) when it is lower.
void RaiseBlackAlphaDrawn(float alpha);
// The render callback's step: ScreenBlackAlpha moves toward 0 by speed * dt (alpha per
// second); ConversationEnded is cleared once it is 0.
void FadeScreenBlack(float dt, float speed);
