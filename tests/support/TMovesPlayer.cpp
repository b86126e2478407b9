/*
 * Plays a board to its end by alternating waits and clicks. Each turn reads the board anew through
 * look(), so a plan never outlives the move it was made for. Every path that returns false fills
 * why first.
 */
#include "support/TMovesPlayer.h"

bool TMovesPlayer::Play(IGameController& game, std::string* why) const
{
    const int played = game.State().Int("played");
    const auto waitIdle = [&](const std::string& step) {
        if (game.WaitUntil(step, [&] {
                if (GameEnded(game, played))
                    return true;
                const TMovesBoard board = look();
                return board.solved || board.idle;
            }))
            return true;
        *why = game.Failure(step);
        return false;
    };
    if (!waitIdle(what + " takes moves"))
        return false;
    for (int move = 0; move < most && !GameEnded(game, played); ++move) {
        const TMovesBoard board = look();
        if (board.solved)
            return true;
        if (board.picked) {
            game.Click(board.dropX, board.dropY);
            if (!waitIdle(what + " lets its pick go"))
                return false;
            // Letting a pick go uses up a turn too: with most at 64 and one such pick, 63 turns
            // are left for moves.
            continue;
        }
        const std::vector<std::pair<float, float>> releases = next();
        if (releases.empty()) {
            // An empty plan may only mean that the win is not reported yet, hence a wait before
            // failing.
            if (game.WaitUntil(what + " won", [&] { return GameEnded(game, played) || look().solved; }))
                return true;
            *why = "no move is left on " + what + ", and it is not won";
            return false;
        }
        for (const auto& [x, y] : releases)
            game.Click(x, y);
        if (!waitIdle(what + " at rest after a move"))
            return false;
    }
    if (GameEnded(game, played) || look().solved)
        return true;
    *why = what + " is not won after " + std::to_string(most) + " moves";
    return false;
}
