// One question of the quiz file: the question and answer tokens, and for each answer the name of
// the result it counts for. The quiz also keeps one of these holding control names instead.
#pragma once

#include <string>
#include <vector>

struct TQuizQuestion
{
    std::string text;                 // localisation token (or the question control's name)
    std::vector<std::string> answers; // tokens (or the answer controls' names), in file order
    std::vector<std::string> results; // parallel to answers: the result each counts for
    std::string correct_answer;       // read and kept; no rule uses it
};
