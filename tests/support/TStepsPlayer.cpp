/*
 * Turns the hook's "steps" and "pieces" answers into waits and clicks. A click looks up the
 * element's present point, presses there, then polls fresh steps answers until the caller's
 * condition holds. An ended game satisfies a wait as well, so true does not prove that the
 * condition was met; Ended() tells the two apart.
 */
#include "support/TStepsPlayer.h"

#include <cstdlib>
#include <utility>
#include <vector>

TStepsPlayer::TStepsPlayer(IGameController& game, std::string* why, std::string what)
    : m_Game(game), m_Why(why), m_What(std::move(what)), m_Played(game.State().Int("played"))
{
}

bool TStepsPlayer::Wait(const std::string& step, const std::function<bool(const TSolverAnswer&)>& done)
{
    return WaitFor(m_Game, step, [&] { return Ended() || done(Steps()); }, m_Why);
}

bool TStepsPlayer::WaitReady()
{
    return Wait("the " + m_What + " ready", [](const TSolverAnswer& s) { return s.Int("ready") == 1; });
}

bool TStepsPlayer::WaitReady(int phase)
{
    return Wait("the " + m_What + " ready in phase " + std::to_string(phase),
                [&](const TSolverAnswer& s) { return s.Int("ready") == 1 && s.Int("phase") == phase; });
}

bool TStepsPlayer::PointOfRow(const std::vector<std::string>& row, float* x, float* y)
{
    // The point is in fields 3 and 4, so five fields are needed; a shorter row leaves x and y
    // untouched.
    if (row.size() < 5)
        return false;
    *x = AnswerNumber(row[3]);
    *y = AnswerNumber(row[4]);
    return true;
}

bool TStepsPlayer::Click(int index, const std::string& step, const std::function<bool(const TSolverAnswer&)>& done)
{
    float x = 0.0f;
    float y = 0.0f;
    if (!PointOfRow(SplitAnswerField(m_Game.Ask("pieces").Text(AnswerKey("e", index)), ','), &x, &y))
        return Fail("element " + std::to_string(index) + " of the " + m_What + " is nowhere");
    return ClickAt(x, y, step, done);
}

bool TStepsPlayer::ClickId(int id, const std::string& step, const std::function<bool(const TSolverAnswer&)>& done)
{
    const TSolverAnswer pieces = m_Game.Ask("pieces");
    for (int i = 0; i < pieces.Int("count"); ++i) {
        const std::vector<std::string> row = SplitAnswerField(pieces.Text(AnswerKey("e", i)), ',');
        float x = 0.0f;
        float y = 0.0f;
        // The id is the row's second field, not its place i: if row 3 carries id 12, asking for 12
        // clicks row 3. The first match wins.
        if (row.size() >= 5 && std::atoi(row[1].c_str()) == id && PointOfRow(row, &x, &y))
            return ClickAt(x, y, step, done);
    }
    return Fail("element " + std::to_string(id) + " of the " + m_What + " is nowhere");
}

bool TStepsPlayer::ClickAt(float x, float y, const std::string& step, const std::function<bool(const TSolverAnswer&)>& done)
{
    m_Game.Click(x, y);
    return Wait(step, done);
}

bool TStepsPlayer::Fail(const std::string& step)
{
    *m_Why = m_Game.Failure(step);
    return false;
}

bool TStepsPlayer::End()
{
    // The condition is never true, so only Ended() can finish this wait.
    return Wait("the end of the " + m_What, [](const TSolverAnswer&) { return false; });
}
