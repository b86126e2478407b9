/*
 * Runs a three-stage swapping puzzle as a machine of phases, with Step doing the work of one phase
 * per open frame. A click on a piece may complete the stage, which raises m_Stage; the next open
 * frame starts the slide, and its end leads back to play or, after the last stage, to the finish.
 * Slides and movies share one chain, whose end callbacks set the next phase. m_Stage decides which
 * pieces are checked, which movie is loaded and how far the places have moved up, so the stage
 * movie must be loaded anew after each change of stage.
 */
#include "games/mini/assembly/CAssembleFigure.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <map>
#include <string>

namespace
{
// A click is the button going down once 700 ms have passed; the loop sound plays under the
// delay; a dialog stops everything, the hint button too.
constexpr TMiniGameRow kFigureRow = {
    .name = "CAssembleFigure",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown},
    .step = EStepGate::UnlessFrozen,
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};

constexpr int kFigureStateNormal = 1;
constexpr int kFigureStateSelected = 3;

bool FigureIsPiece(const TSpriteStates& e)
{
    return e.mutex == CAssembleFigure::kPieceMutex;
}

// The mutex 500 tested here has nothing to do with the id base 500 of the movie holders: an
// element with id 501 slides unless its mutex is 500.
bool FigureSlidesWithBoard(const TSpriteStates& e)
{
    return e.mutex != CAssembleFigure::kSceneryMutex;
}

// Stage 1 gives 0, stage 2 gives 800 and stage 3 gives 1600. Any other value, 4 included, gives 0.
float FigureSlidOffset(int stage)
{
    return stage >= 2 && stage <= CAssembleFigure::kLastStage ? CAssembleFigure::kSlide * static_cast<float>(stage - 1)
                                                              : 0.0f;
}
} // namespace

CAssembleFigure::CAssembleFigure() : CTemplateMiniGame(kFigureRow) {}

CAssembleFigure::~CAssembleFigure()
{
    ReleaseStageMovie();
    LoopSound().Stop();
    ResumeMusic();
}

// The paused channel is remembered, so ResumeMusic resumes that very channel even if another one
// has become the music since. With no music playing, a channel remembered earlier is kept.
void CAssembleFigure::PauseMusic()
{
    const uint32_t music = g_SoundManager.GetMusicChannel();
    if (music == 0)
        return;
    g_SoundManager.PauseChannel(music);
    m_PausedMusic = music;
}

void CAssembleFigure::ResumeMusic()
{
    if (m_PausedMusic != 0)
        g_SoundManager.ResumeChannel(m_PausedMusic);
    // Zeroing makes a second call harmless, as when the game is destroyed after a save.
    m_PausedMusic = 0;
}

// The pointer is cleared so that a repeated call does not release the same movie twice.
void CAssembleFigure::ReleaseStageMovie()
{
    if (m_StageMovie)
        g_MovieManager.ReleaseMovie(m_StageMovie);
    m_StageMovie = nullptr;
}

// The old movie is released even when the new stage has none, so m_StageMovie never belongs to an
// earlier stage.
void CAssembleFigure::LoadStageMovie()
{
    ReleaseStageMovie();
    if (m_Stage < 1 || m_Stage > kLastStage)
        return;
    const TSpriteStates* holder = GetElementById(kMovieHolderBase + m_Stage);
    if (!holder)
        return;
    m_StageMovie = g_MovieManager.CreateMovie(holder->neighbors.c_str());
    m_MoviePosition = holder->position;
}

bool CAssembleFigure::LoadDescription(const char* path)
{
    // The chain and the exchange refer to elements of the old board, so both are emptied before
    // the base load replaces those elements.
    m_Chain.Clear();
    m_Exchange.Clear();
    m_LastUnder = m_MovieButton = -1;
    PauseMusic();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    std::vector<int> movieHolders;
    // The list holds indices into the new elements and so can only be built after the base load.
    for (int i = 0, count = static_cast<int>(Elements().size()); i < count; ++i)
        if (const int id = Elements()[static_cast<size_t>(i)].id; id > kMovieHolderBase && id <= kMovieHolderBase + kLastStage)
            movieHolders.push_back(i);
    HookOnlyElements(std::move(movieHolders));
    m_Stage = 1;
    m_Phase = kPlay;
    LoadStageMovie();
    // After a failed load the checks would only log elements as missing that were never read.
    if (loaded)
        ReportBadElements();
    return loaded;
}

// Only writes to the log and changes nothing. Repeated ids are reported just for 203 and 501 to
// 503, the elements that the code looks up by a fixed id.
void CAssembleFigure::ReportBadElements()
{
    std::map<int, int> ids;
    for (const TSpriteStates& e : Elements())
        ++ids[e.id];
    for (const auto& [id, count] : ids)
        if (count > 1 && (id == kDoneElementId || (id > kMovieHolderBase && id <= kMovieHolderBase + kLastStage)))
            GameLog("%d elements carry the id %d; the last of them is used", count, id);
    bool anyPiece = false;
    for (const TSpriteStates& e : Elements())
    {
        if (!FigureIsPiece(e))
            continue;
        anyPiece = true;
        // The place of such a piece is not checked, because IsStageAssembled compares only pieces
        // whose brush equals a stage from 1 to 3.
        if (e.brush < 1 || e.brush > kLastStage)
            GameLog("piece %d belongs to stage %d, which does not exist; it takes no part", e.id, e.brush);
        else if (!GetElementById(e.sequence))
            GameLog("the place of piece %d names the element %d, which does not exist; stage %d cannot be completed",
                    e.id, e.sequence, e.brush);
    }
    if (!anyPiece)
        GameLog("the description has no piece (mutex 100)");
    for (int stage = 1; stage <= kLastStage; ++stage)
    {
        const TSpriteStates* holder = GetElementById(kMovieHolderBase + stage);
        if (!holder)
            GameLog("the movie holder %d of stage %d is missing; the stage plays no movie", kMovieHolderBase + stage,
                    stage);
        else if (!g_MovieManager.IsDeclared(holder->neighbors))
            GameLog("the movie \"%s\" of stage %d is not declared; the stage plays no movie", holder->neighbors.c_str(),
                    stage);
    }
}

// LoadStageMovie comes last for two reasons: it reads the stage and the holder's restored
// position, and it releases a movie that the chain may still hold until it is cleared.
void CAssembleFigure::ResetPlay()
{
    RestoreStartLayout();
    m_Chain.Clear();
    m_Exchange.Clear();
    m_Stage = 1;
    m_Phase = kPlay;
    m_LastUnder = m_MovieButton = -1;
    LoadStageMovie();
}

// Uses the element's start position, which swaps and slides leave alone, and takes off the slide
// of the stage. A start y of 1000 means 200 at stage 2. On false the output is left untouched.
bool CAssembleFigure::PiecePlace(const TSpriteStates& piece, int stage, engVector* place)
{
    const TSpriteStates* home = GetElementById(piece.sequence);
    if (!home)
        return false;
    *place = home->startPosition - engVector(0.0f, FigureSlidOffset(stage));
    return true;
}

// A piece whose place element is missing counts as not in place, so its stage stays open. A stage
// without pieces counts as assembled, but the question is asked only after a click on some piece.
bool CAssembleFigure::IsStageAssembled(int stage)
{
    for (const TSpriteStates& e : Elements())
    {
        if (!FigureIsPiece(e) || e.brush != stage)
            continue;
        engVector place;
        if (!PiecePlace(e, stage, &place) || !(e.position == place))
            return false;
    }
    return true;
}

void CAssembleFigure::ClickOn(int index)
{
    TSpriteStates* element = ElementAt(index);
    if (!element)
        return;
    if (FigureIsPiece(*element))
    {
        PlayNamedSoundUnlessPlaying(element->press_sound);
        if (m_Stage < 1 || m_Stage > kLastStage)
            return;
        // Must be read before Pick, which changes the selection; afterwards the partner of an
        // exchange could no longer be set back to its normal look.
        TSpriteStates* selected = ElementAt(m_Exchange.Selected());
        switch (m_Exchange.Pick(Elements(), index))
        {
        case TPickTwoExchange::EPick::Selected:
            SetElementState(element, kFigureStateSelected);
            break;
        case TPickTwoExchange::EPick::Deselected:
        case TPickTwoExchange::EPick::Exchanged:
            PlayNamedSoundUnlessPlaying(element->user_sound2);
            SetElementState(element, kFigureStateNormal);
            SetElementState(selected, kFigureStateNormal);
            break;
        case TPickTwoExchange::EPick::Refused:
            break;
        }
        if (IsStageAssembled(m_Stage))
        {
            // The stage is raised before the slide begins, and StartSlide relies on that. A save
            // made during the slide therefore already holds the next stage.
            ++m_Stage;
            m_Phase = kStageDone;
        }
    }
    else if (element->mutex == kMovieButtonMutex)
        PlayStageMovie(index);
}

// The button is kept as an index and looked up again at the end of the movie, so no pointer into
// the elements has to outlive this call.
void CAssembleFigure::PlayStageMovie(int button)
{
    m_MovieButton = button;
    SetElementState(ElementAt(button), kFigureStateSelected);
    m_Phase = kMovie;
    m_Chain.Begin("CAssembleFigure game_n=" + std::to_string(GetGameNumber()));
    m_Chain.AddMovie(kMovie, m_StageMovie, "of stage " + std::to_string(m_Stage));
    m_Chain.SetEnd([this] {
        SetElementState(ElementAt(m_MovieButton), kFigureStateNormal);
        m_Phase = kPlay;
    });
    m_Chain.Start();
}

// Expects m_Stage to name the coming stage already. Each target is 800 above the element's present
// position, so the slides of successive stages add up.
void CAssembleFigure::StartSlide()
{
    LoadStageMovie();
    PlayNamedSoundUnlessPlaying(m_Words.user_sound2);
    for (TSpriteStates& e : Elements())
        if (FigureSlidesWithBoard(e))
            e.need_position = e.position - engVector(0.0f, kSlide);
    // The done element changes its look as the last slide begins, not when it ends.
    if (m_Stage > kLastStage)
        SetElementState(GetElementById(kDoneElementId), kFigureStateSelected);
    m_Phase = kSliding;
    m_Chain.Begin("CAssembleFigure game_n=" + std::to_string(GetGameNumber()));
    m_Chain.AddStep(kSliding, [this](float dt) { return Slide(dt); });
    // The stage decides at the end of the slide: 4 finishes the game, 2 and 3 return to play.
    m_Chain.SetEnd([this] { m_Phase = m_Stage > kLastStage ? kFinished : kPlay; });
    m_Chain.Start();
}

// Returns true while the slide is still under way, which keeps the chain's step running.
bool CAssembleFigure::Slide(float dt)
{
    // Every sliding element goes the same way; the slide ends in the frame in which one has
    // arrived (at once on a board where nothing slides).
    bool any = false;
    bool arrived = false;
    for (TSpriteStates& e : Elements())
        if (FigureSlidesWithBoard(e))
        {
            any = true;
            // There is no break after an arrival, so the remaining elements still make their move
            // in the final frame.
            if (!MovePointToward(e.position, e.need_position, 1.0f, dt))
                arrived = true;
        }
    return any && !arrived;
}

void CAssembleFigure::Step(const TMiniInput& input, float dt)
{
    // Stands before the open test, so the loop also starts during the opening delay. It brings the
    // loop back, and pauses the music again, when a save has stopped the one and resumed the
    // other.
    if (!m_Words.user_sound1.empty() && !g_SoundManager.IsPlaying(m_Words.user_sound1))
    {
        PauseMusic();
        LoopSound().Start(m_Words.user_sound1);
    }
    if (!input.open)
        return;
    // While the movie plays nothing lights and the cursor stays; what the pointer leaves still
    // goes back.
    TSpriteStates* under = input.under;
    if (m_Phase != kMovie)
    {
        SetElementCursor(under);
        LightElementUnderMouse(*this, under);
    }
    // Needs the index from the previous open frame, so m_LastUnder is updated only afterwards.
    DimElementLeft(*this, ElementAt(m_LastUnder), under);
    m_LastUnder = input.underIndex;

    switch (m_Phase)
    {
    // Clicks are taken in this phase alone; during a slide or a movie they are dropped.
    case kPlay:
        if (input.click && under)
            ClickOn(input.underIndex);
        break;
    // Waiting for a new frame lets the completed picture be drawn once before the board moves.
    case kStageDone:
        StartSlide();
        break;
    case kSliding:
    case kMovie:
        m_Chain.Update(dt);
        break;
    case kFinished:
        m_Solved = true;
        break;
    default:
        m_Phase = kPlay;
        break;
    }
}

void CAssembleFigure::Render()
{
    // The clip works through its lifetime, so it has to be a named object that lasts until the
    // base has drawn.
    const TClipToWindow clip(*this);
    CTemplateMiniGame::Render();
}

// The element's own look comes first and the movie lies over it. Only the holder of the current
// stage draws the movie, and only while it is running.
void CAssembleFigure::DrawElement(int index)
{
    DrawChosenLook(index);
    if (m_Phase != kMovie || !m_StageMovie || m_StageMovie->IsFinished())
        return;
    if (Elements()[static_cast<size_t>(index)].id != kMovieHolderBase + m_Stage)
        return;
    m_StageMovie->SetAlphaCap(static_cast<int32_t>(std::clamp(m_Alpha, 0.0f, 255.0f)));
    // The holder's position is relative to the field, so the field's own position is added.
    const engVector at = m_Puzzle.field_data.position + m_MoviePosition;
    CLayeredMovie::Render(m_StageMovie, &at, nullptr);
}

void CAssembleFigure::KeepState(TStateKeeper& keep)
{
    if (!keep.Reading())
    {
        ResumeMusic();
        LoopSound().Stop();
    }
    // A local copy is read into, so a value outside 1 to 4 cannot reach m_Stage.
    int stage = m_Stage;
    if (keep.LastInt(stage, 1, kLastStage + 1, "stage") && keep.Reading())
        RestoreStage(stage);
}

// Expects the board in its loaded layout, since the whole offset is taken off at once: 1600 for
// stage 3. On a board that has already slid, the shift would count twice. Swaps made within the
// stage are not restored.
void CAssembleFigure::RestoreStage(int stage)
{
    m_Chain.Clear();
    m_Stage = stage;
    m_Phase = kPlay;
    const float offset = FigureSlidOffset(m_Stage);
    for (TSpriteStates& e : Elements())
        if (FigureSlidesWithBoard(e))
            e.position.y -= offset;
    if (m_Stage > kLastStage)
    {
        SetElementState(GetElementById(kDoneElementId), kFigureStateSelected);
        m_Phase = kFinished;
    }
    // Comes after the shift, because the movie takes its place from the holder's position at this
    // moment.
    LoadStageMovie();
}

std::string CAssembleFigure::ReportForTests(const std::string& question)
{
    if (question != "assembly")
        return CTemplateMiniGame::ReportForTests(question);
    // Its place at the current stage.
    return ReportAssemblyGame(*this, "figure", !IsStartDelayOver() || IsBusy(), Stage(), Phase(),
                              [this](TSpriteStates& e, TAssemblyPiece* piece) {
                                  engVector place;
                                  // A piece whose place element is missing is reported without a
                                  // place.
                                  if (e.mutex == kPieceMutex && PiecePlace(e, Stage(), &place)) {
                                      piece->places.push_back(place);
                                      piece->right = e.position == place;
                                  }
                              },
                              std::string());
}

DEFINE_GAME_CREATOR(CAssembleFigure)
