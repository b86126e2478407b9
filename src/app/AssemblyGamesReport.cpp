/*
 * Turns the state of a running assembly mini-game, and of the background music, into one line of
 * text. The game passed in is tried against five concrete classes, and the one that matches
 * supplies phase, busy flag and level and later decides how the right places of each element are
 * found. Elements, hit sprites and partner look-ups go through the common CTemplateMiniGame base,
 * so one loop serves every kind. Each part appended after the head begins with its own space.
 */
#include "app/AssemblyGamesReport.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/mini/assembly/CAssembleFigure.h"
#include "games/mini/assembly/CAssembleSprites.h"
#include "games/mini/assembly/CAssembleSprites_2.h"
#include "games/mini/assembly/CAssembleWords.h"
#include "games/mini/assembly/CBishopsMove.h"
#include "shell/CSoundManager.h"

#include <cmath>
#include <cstdio>

namespace
{
// %g keeps six significant digits and drops trailing zeros: 12.50 prints as 12.5, and 1234567 as
// 1.23457e+06.
std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The points (1, 2) and (3.5, 4) give "1:2+3.5:4". An empty list gives "-", so the field is never
// blank.
std::string Points(const std::vector<engVector>& points)
{
    std::string out;
    for (const engVector& p : points) {
        if (!out.empty())
            out += '+';
        out += Number(p.x);
        out += ':';
        out += Number(p.y);
    }
    return out.empty() ? "-" : out;
}

// A design point where the element's hit sprite, placed at `place`, is opaque: the one of a
// grid over the sprite nearest its middle. False when none is.
bool ClickPoint(CSprite* sprite, const engVector& place, engVector* out)
{
    if (!sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    const float w = sprite->GetRegionWidth();
    const float h = sprite->GetRegionHeight();
    // The sprite's anchor lies at `place`, so taking the anchor off gives the region's top left
    // corner, from which the grid is measured.
    const engVector corner = place - engVector(ax, ay);
    const engVector middle = corner + engVector(w / 2.0f, h / 2.0f);
    constexpr int kGrid = 12;
    bool found = false;
    float best = 0.0f;
    // Both indexes run from 1 to 11, so the sprite's edges are not sampled. A sprite 120 wide is
    // tested at 10, 20 and so on up to 110, and i = j = 6 is the exact middle.
    for (int i = 1; i < kGrid; ++i)
        for (int j = 1; j < kGrid; ++j)
        {
            const engVector point = corner + engVector(w * static_cast<float>(i) / kGrid, h * static_cast<float>(j) / kGrid);
            if (!CTemplateMiniGame::IsOpaqueAt(sprite, place, point))
                continue;
            const float distance = (point - middle).Length();
            // The strict comparison keeps the first point found when two are equally near, so the
            // same sprite and place give the same answer.
            if (!found || distance < best)
            {
                found = true;
                best = distance;
                *out = point;
            }
        }
    return found;
}
} // namespace

std::string AnswerAssemblyGame(CBaseGame* played)
{
    auto* figure = dynamic_cast<CAssembleFigure*>(played);
    auto* sprites = dynamic_cast<CAssembleSprites*>(played);
    auto* partners = dynamic_cast<CAssembleSprites_2*>(played);
    auto* words = dynamic_cast<CAssembleWords*>(played);
    auto* bishops = dynamic_cast<CBishopsMove*>(played);
    // A null pointer or a game of another type fails all five casts. The last branch then yields
    // null as well, which the check below catches.
    CTemplateMiniGame* game = figure ? static_cast<CTemplateMiniGame*>(figure)
                              : sprites ? static_cast<CTemplateMiniGame*>(sprites)
                              : partners ? static_cast<CTemplateMiniGame*>(partners)
                              : words ? static_cast<CTemplateMiniGame*>(words)
                              : static_cast<CTemplateMiniGame*>(bishops);
    if (!game)
        return "count=0";
    const char* kind = figure ? "figure" : sprites ? "sprites" : partners ? "partners" : words ? "words" : "bishops";
    // The start delay counts as busy for every kind. The sprites game adds no condition of its
    // own, and the others widen the flag below.
    bool busy = !game->IsStartDelayOver();
    int level = 0;
    int phase = 0;
    if (figure)
    {
        busy = busy || figure->IsBusy();
        level = figure->Stage();
        phase = figure->Phase();
    }
    else if (sprites)
        phase = sprites->Phase();
    else if (partners)
    {
        busy = busy || partners->Phase() == CAssembleSprites_2::kMoving;
        phase = partners->Phase();
    }
    else if (words)
    {
        busy = busy || words->IsBusy();
        level = words->Level();
        phase = words->Phase();
    }
    else
    {
        busy = busy || bishops->IsBusy();
        phase = bishops->Phase();
    }
    // Element positions are relative to the puzzle field. Adding this origin gives the screen
    // position that the click search needs, while the reported position stays in field units.
    const engVector origin = game->m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = game->Elements();
    std::string out;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        // Stays at -1, -1 when the element is hidden or no grid point over it is opaque, because
        // ClickPoint writes its result only on a hit.
        engVector click(-1.0f, -1.0f);
        if (e.visible)
            ClickPoint(game->HitSprite(e), origin + e.position, &click);
        engVector at = e.position;
        bool right = false;
        std::vector<engVector> places;
        if (figure)
        {
            engVector place;
            if (e.mutex == CAssembleFigure::kPieceMutex && figure->PiecePlace(e, figure->Stage(), &place))
            {
                // Only a piece with a place at the current stage gets here; other elements report
                // no places and 0. The comparison is exact, with no tolerance.
                places.push_back(place);
                right = e.position == place;
            }
        }
        else if (sprites || partners)
        {
            // Both games describe their pieces through the same TPiecePlaces test, so one branch
            // serves them.
            const TPiecePlaces& test = sprites ? sprites->Places() : partners->Places();
            if (test.isPiece(e))
            {
                ListPiecePlaces(e, test, &places);
                right = IsPieceOnListedPlace(e, test);
            }
        }
        else if (words)
        {
            if (e.mutex == CAssembleWords::kPieceMutex)
            {
                words->RightPlaces(e, &places);
                // A hidden piece still lists its right places but is never reported as placed.
                right = e.visible && IsPieceOnListedPlace(e, words->Places());
            }
        }
        else if (CBishopsMove::IsPiece(e))
        {
            // Replaces the field position with the board cell, so that it can be compared with the
            // listed places.
            at = bishops->CellAt(e.position);
            places = e.Points;
            right = IsPieceOnListedPlace(e, bishops->Places());
        }
        std::string links;
        for (int id : e.vector_int) {
            if (!links.empty())
                links += '+';
            links += std::to_string(id);
        }
        const TSpriteStates* partner = game->GetElementById(e.parent);
        char entry[200];
        // The buffer takes only the fields of bounded length. Links and places can grow with the
        // data, so they are appended as strings afterwards, which is why the format ends in a
        // comma.
        std::snprintf(entry, sizeof entry, " e%zu=%zu,%d,%d,%ld,%ld,%s,%s,%d,%d,%d,%d,", i, i, e.id, e.mutex,
                      std::lround(click.x), std::lround(click.y), Number(at.x).c_str(), Number(at.y).c_str(), right ? 1 : 0,
                      e.currentState, e.visible ? 1 : 0, partner ? partner->id : -1);
        out += entry + (links.empty() ? std::string("-") : links) + "," + Points(places);
    }
    if (bishops)
    {
        // The corner of cell (0, 0) on the screen is the field origin plus the board's own offset
        // inside the field.
        const engVector corner = origin + bishops->m_Words.border_local_position;
        char grid[160];
        std::snprintf(grid, sizeof grid, " grid=%s,%s,%d,%d,%d,%d", Number(corner.x).c_str(), Number(corner.y).c_str(),
                      bishops->m_Words.width, bishops->m_Words.height, bishops->m_Words.width_segment,
                      bishops->m_Words.height_segment);
        out += grid;
        out += " targets=" + Points(bishops->TargetCells());
    }
    // The head is put together last but placed first, since the loop above has already collected
    // the entries in `out`.
    return "count=" + std::to_string(elements.size()) + " kind=" + kind + " busy=" + (busy ? "1" : "0") +
           " level=" + std::to_string(level) + " phase=" + std::to_string(phase) + out;
}

std::string AnswerMusic()
{
    const uint32_t channel = g_SoundManager.GetMusicChannel();
    // Channel 0 stands for no music, so the sound manager is not asked about it here or in the two
    // look-ups below.
    const bool playing = channel != 0 && g_SoundManager.IsChannelPlaying(channel);
    const bool paused = channel != 0 && g_SoundManager.IsChannelPaused(channel);
    const std::string track = channel != 0 ? g_SoundManager.GetChannelSoundName(channel) : std::string();
    return "channel=" + std::to_string(channel) + " playing=" + (playing ? "1" : "0") + " paused=" + (paused ? "1" : "0") +
           " track=" + (track.empty() ? "-" : track);
}
