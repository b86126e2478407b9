/*
 * Runs four word puzzles in a row, with a won level's effect and movie between them. Step is the
 * state machine: kPlay takes clicks, WinLevel moves to kWonLevel, StartLevelChain hands over to
 * m_Chain, and the chain's end callback returns to kPlay or goes to kFinished. The looks, covers
 * and shown letters are derived from m_Level, the one value saved; it runs from 1 to 5, where 5
 * means that all words are done. It is raised at the win, so during the effect and movie it
 * already names the next level.
 */
#include "games/mini/assembly/CAssembleWords.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <map>

namespace
{
// A click is the button going down once 700 ms have passed; the hint button waits for the
// delay, a dialog does not stop it.
constexpr TMiniGameRow kWordsRow = {
    .name = "CAssembleWords",
    .field = EFieldStep::WhenOpen,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::PastDelay,
    .kept = EKeptContainer::Ints,
};

constexpr int kWordsStateNormal = 1;
constexpr int kWordsStateUnderMouse = 2;
constexpr int kWordsStateSelected = 3;

bool WordsIsPiece(const TSpriteStates& e)
{
    return e.mutex == CAssembleWords::kPieceMutex;
}
} // namespace

CAssembleWords::CAssembleWords() : CTemplateMiniGame(kWordsRow)
{
    // Only shown letters count as pieces, so the win test sees the current level and ignores the
    // letters of the others.
    m_Places.isPiece = [](const TSpriteStates& e) { return WordsIsPiece(e) && e.visible; };
    m_Places.listPlaces = [this](const TSpriteStates& piece, std::vector<engVector>* places) {
        RightPlaces(piece, places);
    };
}

CAssembleWords::~CAssembleWords()
{
    if (m_LevelMovie)
        g_MovieManager.ReleaseMovie(m_LevelMovie);
}

std::string CAssembleWords::Owner() const
{
    return "CAssembleWords game_n=" + std::to_string(GetGameNumber());
}

int CAssembleWords::LevelOfPiece(const TSpriteStates& piece)
{
    // Ids 1 to 10 give level 1, 11 to 20 level 2, up to 40 for level 4: id 20 gives 19 / 10 + 1 =
    // 2. Ids outside that range give 0, which matches no level.
    return piece.id >= 1 && piece.id <= kLastLevel * kPiecesPerLevel ? (piece.id - 1) / kPiecesPerLevel + 1 : 0;
}

void CAssembleWords::RightPlaces(const TSpriteStates& piece, std::vector<engVector>* places)
{
    const int index = IndexOf(&piece);
    if (index < 0 || static_cast<size_t>(index) >= m_RightIds.size())
        return;
    const TRightIds& ids = m_RightIds[static_cast<size_t>(index)];
    // The start position is used because the named element may have been moved since; the right
    // places stay fixed while letters are exchanged.
    if (const TSpriteStates* first = GetElementById(ids.first))
        places->push_back(first->startPosition);
    if (ids.second != 0)
        if (const TSpriteStates* other = GetElementById(ids.second))
            places->push_back(other->startPosition);
}

bool CAssembleWords::HoversByRole(const TSpriteStates& element)
{
    return &element != Indicator();
}

bool CAssembleWords::LoadDescription(const char* path)
{
    // A chain still running would carry its end callback into the new layout, so it goes first.
    m_Chain.Clear();
    m_Exchange.Clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_IndicatorIndex = IndexOf(GetElementById(kIndicatorId));
    m_RightIds.clear();
    // need_position holds ids here, not coordinates: (12, 0) means element 12 and no second place.
    // Every element gets an entry, letter or not, so that the list can be read by element index.
    for (const TSpriteStates& e : Elements())
        m_RightIds.push_back({SaturateCast<int>(e.need_position.x), SaturateCast<int>(e.need_position.y)});
    for (TSpriteStates& e : Elements())
        if (WordsIsPiece(e) && e.id > kPiecesPerLevel)
            e.visible = false;
    if (!m_Emitter.Has())
        m_Emitter.Make(m_Words.fire_anim);
    if (!m_LevelMovie && !m_Words.steam_right_anim.empty())
        m_LevelMovie = g_MovieManager.CreateMovie(m_Words.steam_right_anim.c_str());
    m_Level = 1;
    m_Phase = kPlay;
    ApplyLevel();
    ShowLevelPieces();
    if (loaded)
        ReportBadElements();
    return loaded;
}

void CAssembleWords::ReportBadElements()
{
    std::map<int, int> ids;
    for (const TSpriteStates& e : Elements())
        ++ids[e.id];
    if (ids[kIndicatorId] == 0)
        GameLog("the level indicator (element %d) is missing; the levels show no indicator", kIndicatorId);
    for (const auto& [id, count] : ids)
        if (count > 1)
            GameLog("%d elements carry the id %d; the last of them is used", count, id);
    int perLevel[kLastLevel + 1] = {};
    for (const TSpriteStates& e : Elements())
    {
        if (!WordsIsPiece(e))
            continue;
        const int level = LevelOfPiece(e);
        if (level == 0)
        {
            GameLog("letter %d has an id outside 1-40; it is never shown", e.id);
            continue;
        }
        ++perLevel[level];
        std::vector<engVector> places;
        RightPlaces(e, &places);
        if (places.empty())
            GameLog("the places of letter %d (\"need_position\" %g, %g) name no element; its word cannot be assembled",
                    e.id, static_cast<double>(e.need_position.x), static_cast<double>(e.need_position.y));
    }
    for (int level = 1; level <= kLastLevel; ++level)
        if (perLevel[level] == 0)
            GameLog("level %d has no letter; it is passed at once", level);
    if (!m_Emitter.Has())
        GameLog("the effect \"%s\" does not exist; won levels show none", m_Words.fire_anim.c_str());
    if (!m_LevelMovie)
        GameLog("the movie \"%s\" is not declared; won levels play none", m_Words.steam_right_anim.c_str());
}

void CAssembleWords::SetIndicatorLook(int look)
{
    TSpriteStates* indicator = Indicator();
    if (!indicator)
        return;
    // A negative sequence counts as 0. With sequence 3, look 2 of level 2 is state 1 * 3 + 2 = 5.
    // A state the indicator does not have leaves its look as it was.
    const int group = std::max(0, indicator->sequence);
    const long state = static_cast<long>(m_Level - 1) * group + look;
    if (state >= 0 && state < static_cast<long>(indicator->statesSprites.size()))
        SetElementState(indicator, static_cast<unsigned>(state));
}

void CAssembleWords::ApplyLevel()
{
    if (TSpriteStates* indicator = Indicator())
    {
        indicator->brush = m_Level;
        if (m_Level > kLastLevel)
            indicator->visible = false;
        SetIndicatorLook(kWordsStateNormal);
    }
    m_Exchange.Clear();
    // Lifts the covers of all levels passed, not just the latest, so one call is enough after a
    // restore: level 1 lifts none, level 3 lifts 601 and 602.
    for (int i = 2; i <= std::min(m_Level, kLastLevel + 1); ++i)
        if (TSpriteStates* cover = GetElementById(kCoverBase + i))
        {
            cover->visible = false;
            PlayNamedSoundUnlessPlaying(cover->press_sound);
        }
}

void CAssembleWords::ShowLevelPieces()
{
    // Past the last level every letter is hidden; a letter whose id gives level 0 never matches,
    // as levels start at 1.
    for (TSpriteStates& e : Elements())
        if (WordsIsPiece(e))
            e.visible = m_Level <= kLastLevel && LevelOfPiece(e) == m_Level;
    m_Exchange.Clear();
}

void CAssembleWords::ResetPlay()
{
    RestoreStartLayout();
    m_Chain.Clear();
    m_Exchange.Clear();
    m_Emitter.Stop(true);
    m_Level = 1;
    m_Phase = kPlay;
}

bool CAssembleWords::IsWordAssembled()
{
    return AreAllPiecesOnListedPlaces(Elements(), m_Places);
}

void CAssembleWords::WinLevel()
{
    // The order matters: the indicator gets the won look of the level just finished, and only then
    // is the level raised. With a sequence of 3, winning level 2 shows state 5, and the later
    // ApplyLevel shows level 3 with state 7.
    ApplyLevel();
    SetIndicatorLook(kWordsStateUnderMouse);
    ++m_Level;
    m_Phase = kWonLevel;
}

void CAssembleWords::ClickOn(int index)
{
    TSpriteStates* piece = ElementAt(index);
    if (!piece)
        return;
    PlayNamedSound(piece->user_sound1);
    TSpriteStates* selected = ElementAt(m_Exchange.Selected());
    const TPickTwoExchange::EPick pick = m_Exchange.Pick(Elements(), index);
    if (pick == TPickTwoExchange::EPick::Selected)
        SetElementState(piece, kWordsStateSelected);
    else if (pick != TPickTwoExchange::EPick::Refused)
    {
        SetElementState(piece, kWordsStateNormal);
        SetElementState(selected, kWordsStateNormal);
    }
    // Tested after any click, even one that only selects, so letters that already stand right are
    // won without an exchange.
    if (IsWordAssembled())
        WinLevel();
}

void CAssembleWords::StartLevelChain()
{
    PlayNamedSound(m_Words.sound_win);
    m_LevelApplied = false;
    m_Chain.Begin(Owner());
    m_Chain.AddEffect(kEffect, m_Emitter.Handle(), m_Words.fire_position,
                      "\"" + m_Words.fire_anim + "\" of a won level");
    // The level is already raised, so this leaves out the movie after the fourth word, where only
    // the effect plays.
    if (m_Level <= kLastLevel)
        m_Chain.AddMovie(kMovie, m_LevelMovie, "\"" + m_Words.steam_right_anim + "\" of a won level", [this](float clock) {
            const TSpriteStates* indicator = Indicator();
            if (indicator && clock > indicator->max_height)
            {
                ApplyLevel();
                m_LevelApplied = true;
            }
        });
    m_Chain.SetEnd([this] {
        if (m_Level > kLastLevel)
        {
            m_Phase = kFinished;
            return;
        }
        // A level whose movie did not play still lifts its cover.
        if (!m_LevelApplied)
            ApplyLevel();
        ShowLevelPieces();
        m_Phase = kPlay;
    });
    // Set before Start, since the end callback may run inside it and choose the phase itself; a
    // chain that is no longer running must not have that choice overwritten.
    m_Phase = kEffect;
    m_Chain.Start();
    if (m_Chain.IsRunning())
        m_Phase = m_Chain.Phase(m_Phase);
}

void CAssembleWords::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    switch (m_Phase)
    {
    case kPlay:
        if (m_Level >= 1 && m_Level <= kLastLevel)
        {
            // A level without a shown letter is won without a click. The loaded test is needed
            // because none_of is true for an empty list: without it a game that has no elements
            // would run through all four levels.
            if (input.click && under && WordsIsPiece(*under))
                ClickOn(input.underIndex);
            else if (IsDescriptionLoaded() && std::none_of(Elements().begin(), Elements().end(),
                                  [](const TSpriteStates& e) { return WordsIsPiece(e) && e.visible; }))
                WinLevel();
        }
        break;
    case kWonLevel:
        StartLevelChain();
        break;
    case kEffect:
    case kMovie:
        m_Chain.Update(dt);
        if (m_Chain.IsRunning())
            m_Phase = m_Chain.Phase(m_Phase);
        break;
    case kFinished:
        m_Solved = true;
        break;
    default:
        m_Phase = kPlay;
        break;
    }
}

void CAssembleWords::DrawExtras()
{
    if (m_Emitter.IsActive())
        m_Emitter.Draw(m_Alpha);
    if (m_Phase == kMovie && m_LevelMovie && !m_LevelMovie->IsFinished())
    {
        m_LevelMovie->SetAlphaCap(static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f)));
        CLayeredMovie::Render(m_LevelMovie, &m_Words.steam_position, nullptr);
    }
}

void CAssembleWords::KeepState(TStateKeeper& keep)
{
    int level = m_Level;
    // Restoring is for reading only; a save leaves the game as it is. A save made during the
    // effect or movie holds the next level already, so the won one is not played again.
    if (keep.LastInt(level, 1, kLastLevel + 1, "level") && keep.Reading())
        RestoreLevel(level);
}

void CAssembleWords::RestoreLevel(int level)
{
    m_Chain.Clear();
    m_Level = level;
    m_Phase = m_Level > kLastLevel ? kFinished : kPlay;
    ApplyLevel();
    ShowLevelPieces();
}

std::string CAssembleWords::ReportForTests(const std::string& question)
{
    if (question != "assembly")
        return CTemplateMiniGame::ReportForTests(question);
    return ReportAssemblyGame(*this, "words", !IsStartDelayOver() || IsBusy(), Level(), Phase(),
                              [this](TSpriteStates& e, TAssemblyPiece* piece) {
                                  // Hidden letters are listed with their places too, but never as
                                  // right; Places().isPiece would leave them out.
                                  if (e.mutex == kPieceMutex) {
                                      RightPlaces(e, &piece->places);
                                      piece->right = e.visible && IsPieceOnListedPlace(e, Places());
                                  }
                              },
                              std::string());
}

DEFINE_GAME_CREATOR(CAssembleWords)
