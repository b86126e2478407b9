/*
 * Checks a loaded description and reports what it lacks, while still giving the caller an answer
 * to go on with. Each check returns its index, count, value or verdict, and passes a failure to
 * Say, which counts it and decides whether it is logged. The set of field names in m_Said is
 * shared by all the checks, so a second kind of failure under the same name is counted but not
 * logged.
 */
#include "games/framework/TLoadCheck.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "games/framework/CTemplateMiniGame.h"

#include <cmath>
#include <cstdio>

TLoadCheck::TLoadCheck(CTemplateMiniGame& game, bool speak) : m_Game(game), m_Speak(speak) {}

void TLoadCheck::Say(const char* field, const std::string& what)
{
    // Counted before the test below, so Lacks also holds for a silent check.
    ++m_Lacks;
    if (!m_Speak || !m_Said.insert(field ? field : "").second)
        return;
    m_Game.GameLog("%s", what.c_str());
}

int TLoadCheck::RequireId(int id, const char* field)
{
    int first = -1;
    int count = 0;
    const auto& elements = m_Game.Elements();
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].id == id && count++ == 0)
            first = static_cast<int>(i);
    const std::string named = std::string(field) + " (id " + std::to_string(id) + ")";
    if (count == 0)
        Say(field, "the description has no " + named);
    else if (count > 1)
        Say(field, named + " is given " + std::to_string(count) + " times; the first is used");
    return first;
}

int TLoadCheck::RequireRole(int low, int high, const char* field, int minimum)
{
    int count = 0;
    for (const TSpriteStates& e : m_Game.Elements())
        count += e.mutex >= low && e.mutex <= high ? 1 : 0;
    // A minimum of 0 never logs, which makes the call a plain count.
    if (count >= minimum)
        return count;
    const std::string range = low == high ? "mutex " + std::to_string(low)
                                          : "mutex " + std::to_string(low) + " to " + std::to_string(high);
    if (count == 0)
        Say(field, "the description has no " + std::string(field) + " (" + range + ")");
    else
        Say(field, "the description has " + std::to_string(count) + " " + field + " (" + range + "), fewer than " +
                       std::to_string(minimum));
    return count;
}

float TLoadCheck::PositiveOr(float value, float fallback, const char* field)
{
    // Infinity and NaN are refused like 0 and negative values. The fallback is returned unchecked,
    // so the caller must pass a usable one.
    if (std::isfinite(value) && value > 0.0f)
        return value;
    char text[160];
    // snprintf cuts a message that is longer than the buffer.
    std::snprintf(text, sizeof text, "%s is %g, not above 0; %g is used", field, static_cast<double>(value),
                  static_cast<double>(fallback));
    Say(field, text);
    return fallback;
}

bool TLoadCheck::RequireLength(size_t size, size_t minimum, const char* field)
{
    if (size >= minimum)
        return true;
    Say(field, std::string(field) + " has " + std::to_string(size) + " entries, fewer than " + std::to_string(minimum));
    return false;
}

bool TLoadCheck::RequireSprite(const CSprite* sprite, const char* field)
{
    if (sprite)
        return true;
    Say(field, std::string(field) + " names no sprite");
    return false;
}
