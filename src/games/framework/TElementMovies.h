// The layered movies of a template game's elements: one per element whose "movie" (or the
// member it is told, such as "movie2") names a declared movie, held by the element's index in the element list. Each element holds the one
// reference it took and gives back exactly that one; elements naming the same movie share it
// (the movie manager hands out one per name), and it is advanced and rewound once. A game whose
// elements play their movies one at a time marks them playing (Start) and ends them (Stop):
// only the playing ones are advanced. Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CLayeredMovie;
struct TSpriteStates;
struct engVector;

class TElementMovies
{
public:
    TElementMovies() = default;
    ~TElementMovies() { Release(); }
    TElementMovies(const TElementMovies&) = delete;
    TElementMovies& operator=(const TElementMovies&) = delete;

    // Gives back what the last element list took, then takes a movie for each element whose
    // `member` ("movie" unless told) is not empty; a name that is not declared gives that
    // element none (logged, naming `field`).
    void Take(const std::vector<TSpriteStates>& elements, int game);
    void Take(const std::vector<TSpriteStates>& elements, int game, std::string TSpriteStates::*member, const char* field);
    void Release();
    // The movie of the element at `index`, or null.
    CLayeredMovie* Of(size_t index) const { return index < m_Movies.size() ? m_Movies[index] : nullptr; }
    // Every movie advanced by dt, once.
    void Update(float dt);
    // Every movie from its start again.
    void Rewind();
    // The movie of the element at `index` from its start again (shared: for every element).
    void RewindOf(size_t index);
    // The element's movie, if any, with the alpha (0..255) at `place`.
    void Draw(size_t index, const engVector& place, float alpha);

    // The element's movie from its start, playing; one an element sharing it already plays is
    // joined where it stands. False for an element without a movie.
    bool Start(size_t index);
    void Stop(size_t index);
    void StopAll();
    bool IsPlaying(size_t index) const { return index < m_Playing.size() && m_Playing[index]; }
    // Playing, and its movie has reached its end.
    bool HasEnded(size_t index) const;
    bool AnyPlaying() const;
    // Every movie some element plays advanced by dt, once.
    void AdvancePlaying(float dt);

private:
    std::vector<CLayeredMovie*> m_Movies;
    std::vector<bool> m_Playing;
    // Each movie once, in the order of its first element; taken with the movies.
    std::vector<CLayeredMovie*> m_Distinct;
};
