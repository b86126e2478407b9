// The score of the game being played: the points the games award, the bonus of the seconds
// left when a timed game ends and the bonus of a found global object. One global object, zero
// at program start; the game flow resets it when a game starts and the profile reads it when
// it records the game state. Which game runs comes from the achievement host.
#pragma once

class CScoreCounter
{
public:
    // Adds the points (negative ones too). Unless forced, only while a game runs and at least
    // one second of its time limit is left.
    void AddScore(int points, bool forced);
    void AddTimeBonus(int seconds);
    // Score and time bonus back to 0; the object bonus stays.
    void Reset();
    int GetScore() const { return score; }
    void SetObjectBonus(int bonus) { object_bonus = bonus; }
    int GetObjectBonus() const { return object_bonus; }

    int score = 0;
    int time_bonus = 0;
    int object_bonus = 0;
};

extern CScoreCounter g_ScoreCounter;
