// The answers of one movie layer, laid out as a column centred vertically in the layer's
// answer area ("pos", "size"). It owns the answers; the movie updates and draws it while
// the layer shows.
#pragma once

#include "gui/TMovieAnswer.h"

#include <memory>
#include <vector>

struct TLayerMovieDialog;

class TMovieDialog
{
public:
    TMovieDialog() = default;
    ~TMovieDialog();
    TMovieDialog(const TMovieDialog&) = delete;
    TMovieDialog& operator=(const TMovieDialog&) = delete;

    // Frees the old answers, builds one per "answer" and lays them out once.
    void Build(CLayeredMovie* owner, const TLayerMovieDialog& description);
    // Lays out the available answers and gives their buttons their input pass (dt seconds).
    void Update(float dt);
    // Text box, button and icon of each available answer.
    void Render();
    void Clear();
    // Sum of the available answers' text heights and the gaps between them.
    float GetAnswersHeight() const;
    int CountAvailableAnswers() const;
    bool HasAnswer(const TMovieAnswer* answer) const;

    CLayeredMovie* owner = nullptr;
    engVector position;
    engVector size;
    std::vector<std::unique_ptr<TMovieAnswer>> answers;
};
