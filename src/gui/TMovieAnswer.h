// One answer of a movie layer's dialog: its text box, the button that chooses it, an
// optional icon and where the column layout put it. Chosen through its button's click
// event, it asks its movie to play the answer's own movie. Owned by the layer's dialog.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <memory>

class CButton;
class CLayeredMovie;
class CSprite;
class CTextBox;
struct TLayerMovieDialogAnswer;

class TMovieAnswer
{
public:
    explicit TMovieAnswer(CLayeredMovie* owner);
    // Release().
    ~TMovieAnswer();
    TMovieAnswer(const TMovieAnswer&) = delete;
    TMovieAnswer& operator=(const TMovieAnswer&) = delete;

    // Makes the text box, button and icon from the description (kept, not owned) and
    // entry 2 of the game parameter "param_movie"; without that entry the button is not
    // placed, initialised or subscribed, so the answer cannot be chosen.
    void Build(const TLayerMovieDialogAnswer& description);
    // Click callback of the button (listener: the answer).
    static void OnClicked(uintptr_t source, void* listener);
    // The owner plays this answer, then the engine's key flags are cleared.
    void Choose();
    // Width and height of the text box; (0, 0) without one.
    engVector GetTextSize() const;
    // Deletes the text box and the button; the button's subscription goes at once.
    void Release();

    CLayeredMovie* owner = nullptr;
    const TLayerMovieDialogAnswer* description = nullptr;
    bool available = true;
    engVector position;
    engVector textOffset; // its y is the gap below the answer
    std::unique_ptr<CTextBox> textBox;
    std::unique_ptr<CButton> button;
    engVector buttonOffset;
    CSprite* icon = nullptr; // the resource manager's
    bool savedSkipVisibility = false;
};
