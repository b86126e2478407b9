// IMovieState: whether a movie holds the scene, as the game-flow controller's parts ask it (a
// playing movie keeps the mini windows from closing and from taking clicks outside). The
// controller implements it.
#pragma once

class IMovieState
{
public:
    // A blocking scripted movie or a world object's state movie plays.
    virtual bool IsMoviePlaying() const = 0;
    // A world object's state movie plays.
    virtual bool IsObjectMoviePlaying() const = 0;

protected:
    IMovieState() = default;
    ~IMovieState() = default;
};
