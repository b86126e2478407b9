// The saved state of the mini-games from arbitrary bytes: the first byte picks the reader (the
// picture puzzle's cell list over a 3 x 3 grid, the word search's record over a 4 x 4 grid of
// letters with two words, one of the kit's containers, the angles of three rings, the games
// that keep no state, the jigsaw's, the lock's and the ordering puzzle's states over three
// elements, the memory game's cards over a deck of two pairs, or the flower's points over two
// rotors and two pieces, the click-in-order game's points over three buttons of two groups, the
// three-of-a-kind game's removed cards over three cards, the collecting games: the curve's, the
// two-mode board's places over two pieces, the switch and the mode element, the turning groups'
// and the launchers', the abacus's beads over a rod of three places with two beads, the
// accordion's shown elements and level over two keys and its lamps, the casket's composition
// over three keys of two notes, the word frame and the gears games that keep no state, the
// assembly games' stage, level or points over three pieces (the bishops' on a board of 4 x 4), the
// two sprite-assembly games that keep no state, the flower of wheels' points over two wheels of
// two items, the flower with acceptance lists over two rotors and two petals, or one of the
// bubble shooters, which read nothing back, and the timing games: the numbers' over one stopped
// token, and the two runner games' at level 2, and one of the seven layered picture games over
// four elements in layers 1, 1, 2 and 3), the rest is the "Serialize" text.
// A text that reads is written, read and written again to the same bytes; a text that does not
// read leaves the state as it was.
#include "data/TSpriteStates.h"
#include "games/framework/CFindWords.h"
#include "games/framework/CPuzzleGame.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/mini/assembly/CAssembleFigure.h"
#include "games/mini/assembly/CAssembleSprites.h"
#include "games/mini/assembly/CAssembleSprites_2.h"
#include "games/mini/assembly/CAssembleWords.h"
#include "games/mini/assembly/CAssembleWords_2.h"
#include "games/mini/assembly/CBishopsMove.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"
#include "games/mini/bubble/CBubble.h"
#include "games/mini/bubble/CBubbleGravitation.h"
#include "games/mini/cards/CMemoryGame.h"
#include "games/mini/collect/CAddsCorrect.h"
#include "games/mini/collect/CCollectObject.h"
#include "games/mini/collect/CCollectSprites.h"
#include "games/mini/collect/CCollectSprites_2.h"
#include "games/mini/collect/CCollectorPuzzle2.h"
#include "games/mini/flower/CCollectFlower.h"
#include "games/mini/flower/CCollectFlower_3.h"
#include "games/mini/flower/CCollectFlower_4.h"
#include "games/mini/layered/CCollectLayers.h"
#include "games/mini/layered/CCollectLayers2.h"
#include "games/mini/layered/CCollectLayers3.h"
#include "games/mini/layered/CCollectLayers4.h"
#include "games/mini/layered/CCollectLayers5.h"
#include "games/mini/layered/CCollectLayers6.h"
#include "games/mini/layered/CCollectLayers7.h"
#include "games/mini/mechanism/CAbacus.h"
#include "games/mini/mechanism/CClock2.h"
#include "games/mini/mechanism/COpenDoorGame.h"
#include "games/mini/mechanism/COpenSafeGame.h"
#include "games/mini/rings/CMagicCircles.h"
#include "games/mini/sequence/CAccordion.h"
#include "games/mini/sequence/CCasket.h"
#include "games/mini/sequence/CClickInOrder.h"
#include "games/mini/sequence/CClickSameSprites.h"
#include "games/match3/CMatch3.h"
#include "games/match3/helper/CGameMatch3FromHidden.h"
#include "data/MiniGameDocuments.h"
#include "games/mini/sequence/CPressButtonsGame.h"
#include "games/mini/timing/CCatchNumber.h"
#include "games/mini/timing/CCatchRunner.h"
#include "games/mini/timing/CCatchRunner_2.h"
#include "scenes/CWorldObjectRegistry.h"

#include <cmath>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
class FuzzWords : public CFindWords
{
public:
    FuzzWords()
    {
        m_Puzzle.field_data.width = 160;
        m_Puzzle.field_data.height = 160;
        m_Puzzle.field_data.segments = 16;
        m_Words.words = "CATSODOGABCDEFGH";
        RefreshLetters();
        ParseFindList("cat#1|dog#1");
    }
};

// Three rings of 4, 8 and 6 positions.
class FuzzRings : public CMagicCircles
{
public:
    FuzzRings()
    {
        const int positions[] = {4, 8, 6};
        for (int steps : positions)
        {
            TSpriteStates ring;
            ring.angles = steps;
            ring.angle = kTwoPi / static_cast<float>(steps);
            m_Words.Sprites_Desc_States.push_back(ring);
        }
    }
    std::vector<float> Angles()
    {
        std::vector<float> angles;
        for (const TSpriteStates& ring : Elements())
            angles.push_back(ring.angle);
        return angles;
    }
};

// Three elements of three states each, in load order, kept as the start layout.
template <class Game>
void ThreeElements(Game& game)
{
    for (int i = 0; i < 3; ++i)
    {
        TSpriteStates element;
        element.index = i;
        element.id = i + 1;
        element.States = {"a", "b", "c"};
        element.position = engVector(10.0f * static_cast<float>(i), 5.0f);
        element.need_position = engVector(10.0f * static_cast<float>(2 - i), 5.0f);
        element.sequence = i;
        element.need_state = 2 - i;
        game.Elements().push_back(element);
    }
    game.m_StartLayout.Keep(game.m_Words);
}

class FuzzFlower : public CCollectFlower
{
public:
    FuzzFlower()
    {
        std::vector<TSpriteStates>& elements = Elements();
        elements.resize(4);
        for (int i = 0; i < 4; ++i)
        {
            elements[static_cast<size_t>(i)].mutex = i < 2 ? i + 1 : 100;
            elements[static_cast<size_t>(i)].sequence = i < 2 ? 0 : i - 1;
            elements[static_cast<size_t>(i)].paint = i < 2 ? 0 : 4 - i;
        }
        elements[1].position = engVector(100.0f, 0.0f);
        m_TurnStep = kTwoPi / 4.0f;
        UpdateLinkedAngles();
    }
};

// The bishops on a board of 4 x 4 cells of 10 pixels.
class FuzzBishops : public CBishopsMove
{
public:
    FuzzBishops()
    {
        m_Words.width = m_Words.height = 4;
        m_Words.width_segment = m_Words.height_segment = 10;
    }
};

// Two wheels of two items each, a turn and a swap button.
class FuzzWheels : public CCollectFlower_4
{
public:
    FuzzWheels()
    {
        std::vector<TSpriteStates>& elements = Elements();
        elements.resize(6);
        for (int i = 0; i < 2; ++i)
        {
            TSpriteStates& wheel = elements[static_cast<size_t>(i)];
            wheel.mutex = 100 + i;
            wheel.position = engVector(100.0f + 200.0f * static_cast<float>(i), 100.0f);
            wheel.vector_int = {400 + 2 * i, 401 + 2 * i};
            wheel.min_length = 0.3f;
            m_Goals[wheel.mutex] = {{1.0f, 0.0f}, {2.0f, kTwoPi / 4.0f}};
        }
        for (int i = 0; i < 4; ++i)
        {
            TSpriteStates& item = elements[static_cast<size_t>(2 + i)];
            item.mutex = 400 + i;
            item.paint = 1 + i % 2;
            item.position = elements[static_cast<size_t>(i / 2)].position + (i % 2 ? engVector(0.0f, 50.0f) : engVector(50.0f, 0.0f));
        }
    }
};

// Two rotors with acceptance lists and two petals.
class FuzzFlowerLists : public CCollectFlower_3
{
public:
    FuzzFlowerLists()
    {
        std::vector<TSpriteStates>& elements = Elements();
        elements.resize(4);
        for (int i = 0; i < 4; ++i)
        {
            elements[static_cast<size_t>(i)].mutex = i < 2 ? i + 1 : 100;
            elements[static_cast<size_t>(i)].sequence = i < 2 ? 0 : i - 1;
            elements[static_cast<size_t>(i)].paint = i < 2 ? 0 : 4 - i;
        }
        elements[1].position = engVector(100.0f, 0.0f);
        m_Accepts[1] = {{1.0f, 0.0f}};
        m_Accepts[2] = {{2.0f, 0.0f}};
        m_TurnStep = kTwoPi / 4.0f;
        UpdateLinkedAngles();
    }
};

std::string Take(char* text);

// Two pieces of modes 0 and 1, the switch and the mode element, as a load leaves them.
class FuzzTwoModes : public CCollectorPuzzle2
{
public:
    FuzzTwoModes()
    {
        std::vector<TSpriteStates>& elements = Elements();
        elements.resize(4);
        for (int i = 0; i < 2; ++i)
        {
            elements[static_cast<size_t>(i)].mutex = i + 1;
            elements[static_cast<size_t>(i)].sequence = i;
            elements[static_cast<size_t>(i)].position = engVector(10.0f * static_cast<float>(i), 5.0f);
            elements[static_cast<size_t>(i)].need_position = engVector(40.0f, 10.0f * static_cast<float>(i));
        }
        elements[2].mutex = kSwitchMutex;
        elements[2].sequence = 50;
        elements[3].mutex = 50;
        for (TSpriteStates& e : elements)
            e.startPosition = e.position;
        m_Switch = 2;
        m_ModeElement = 3;
        RefreshPieces();
    }
};

// Three elements of "mutex" `a`, `a` and `b`, with ids 1 to 3 and four looks each (no pictures).
template <class Game>
void ThreeClickElements(Game& game, int a, int b)
{
    for (int i = 0; i < 3; ++i)
    {
        TSpriteStates element;
        element.index = i;
        element.id = i + 1;
        element.mutex = i < 2 ? a : b;
        element.sequence = i;
        element.statesSprites.assign(4, nullptr);
        game.Elements().push_back(element);
    }
    for (TSpriteStates& element : game.Elements())
        game.m_IdMap[element.id] = &element;
}

// A click game's read: refused, the state stays; read, the state written reads back into a
// fresh game to the same bytes.
template <class Game>
void ClickGame(const std::string& text, int a, int b)
{
    Game game;
    ThreeClickElements(game, a, b);
    const std::string before = Take(game.Serialize());
    if (!game.Deserialize(text.c_str()))
    {
        if (Take(game.Serialize()) != before)
            std::abort();
        return;
    }
    const std::string once = Take(game.Serialize());
    Game again;
    ThreeClickElements(again, a, b);
    if (!again.Deserialize(once.c_str()) || Take(again.Serialize()) != once)
        std::abort();
}

// The element game's read: refused, the state stays; read, it writes what a second game reads
// back to the same bytes.
template <class Game>
void ElementGame(const std::string& text)
{
    Game game;
    ThreeElements(game);
    const std::string before = Take(game.Serialize());
    if (!game.Deserialize(text.c_str()))
    {
        if (Take(game.Serialize()) != before)
            std::abort();
        return;
    }
    const std::string once = Take(game.Serialize());
    Game again;
    ThreeElements(again);
    if (!again.Deserialize(once.c_str()) || Take(again.Serialize()) != once || again.Elements().size() != 3)
        std::abort();
}

// Four elements in layers 1, 1, 2 and 3 (a grid, a piece, a wheel and a target by "mutex"),
// four looks each (no pictures), the layer map built as a load builds it.
template <class Game>
void FourLayeredElements(Game& game)
{
    const int mutexes[4] = {1000, 101, 1, 200};
    for (int i = 0; i < 4; ++i)
    {
        TSpriteStates element;
        element.index = i;
        element.id = i + 1;
        element.mutex = mutexes[i];
        element.sequence = i < 2 ? 1 : i;
        element.position = engVector(static_cast<float>(i), 1.0f);
        element.startPosition = element.position;
        element.rect = engRect(3.0f, 1.0f, 40.0f, 40.0f);
        element.statesSprites.assign(4, nullptr);
        game.Elements().push_back(element);
    }
    for (TSpriteStates& element : game.Elements())
        game.m_IdMap[element.id] = &element;
    game.BuildLayerMap();
    game.m_Layer = game.SmallestLayer(game.m_Layer);
}

// A layered game's read: refused, the state stays; read, the state written reads back into a
// fresh game to the same bytes.
template <class Game>
void LayeredGame(const std::string& text)
{
    Game game;
    FourLayeredElements(game);
    const std::string before = Take(game.Serialize());
    if (!game.Deserialize(text.c_str()))
    {
        if (Take(game.Serialize()) != before)
            std::abort();
        return;
    }
    const std::string once = Take(game.Serialize());
    Game again;
    FourLayeredElements(again);
    const bool read = again.Deserialize(once.c_str());
    if (Take(again.Serialize()) != once || (!read && !std::is_same_v<Game, CCollectLayers7>))
        std::abort();
}

void LayeredGames(int which, const std::string& text)
{
    switch (which % 7)
    {
    case 0:
        LayeredGame<CCollectLayers>(text);
        break;
    case 1:
        LayeredGame<CCollectLayers2>(text);
        break;
    case 2:
        LayeredGame<CCollectLayers3>(text);
        break;
    case 3:
        LayeredGame<CCollectLayers4>(text);
        break;
    case 4:
        LayeredGame<CCollectLayers5>(text);
        break;
    case 5:
        LayeredGame<CCollectLayers6>(text);
        break;
    default:
        LayeredGame<CCollectLayers7>(text);
        break;
    }
}

std::string Take(char* text)
{
    const std::string out = text ? text : "";
    delete[] text;
    return out;
}

// A rod (mutex 101) of three places with beads on the first two.
// The helper board of 4 x 3 cells with two ordinary kinds (a, b) and one for the bottom row (g).
class FuzzHelper : public CGameMatch3FromHidden
{
public:
    FuzzHelper()
    {
        std::vector<TSpriteStates>& elements = Elements();
        elements.resize(3);
        const char* looks[] = {"a", "b", "g"};
        for (size_t i = 0; i < 3; ++i)
        {
            elements[i].States = {looks[i]};
            elements[i].mutex = i < 2 ? 1 : 2;
        }
        m_Words.width = 4;
        m_Words.height = 3;
        m_Words.width_segment = m_Words.height_segment = 10;
        BuildBoard();
    }
};

class FuzzAbacus : public CAbacus
{
public:
    FuzzAbacus()
    {
        std::vector<TSpriteStates>& elements = Elements();
        elements.resize(3);
        elements[0].mutex = 101;
        elements[0].need_state = 1;
        elements[0].Points = {engVector(0.0f, 0.0f), engVector(10.0f, 0.0f), engVector(20.0f, 0.0f)};
        for (size_t i = 1; i < 3; ++i)
        {
            elements[i].mutex = 1;
            elements[i].sequence = 101;
            elements[i].position = elements[i].drawPosition = engVector(10.0f * static_cast<float>(i - 1), 0.0f);
        }
        for (size_t i = 0; i < elements.size(); ++i)
            elements[i].id = static_cast<int>(i) + 1;
        Reset();
    }
};

// Keys 1 and 2, the accordion with sequences of one and two keys, a lamp of each level, an
// indicator and the level display.
class FuzzAccordion : public CAccordion
{
public:
    FuzzAccordion()
    {
        const int ids[] = {1, 2, kAccordionId, 101, 201, 301, 1010, kLevelDisplayId};
        const int mutexes[] = {5, 5, 400, 100, 200, 300, 1000, 500};
        std::vector<TSpriteStates>& elements = Elements();
        elements.resize(8);
        for (size_t i = 0; i < elements.size(); ++i)
        {
            elements[i].id = ids[i];
            elements[i].mutex = mutexes[i];
            elements[i].statesSprites.assign(6, nullptr);
            m_IdMap[ids[i]] = &elements[i];
        }
        m_AccordionIndex = 2;
        elements[2].brush = 1;
        elements[2].sequence = 2;
        m_Sequences[0] = {1};
        m_Sequences[1] = {2, 1};
        m_Sequences[2] = {1};
        m_Places = {engVector(0.0f, 0.0f), engVector(5.0f, 0.0f), engVector(9.0f, 0.0f)};
        Reset();
    }
};

// Keys 11 to 13 of notes 1, 2 and 1 with eight looks each.
class FuzzCasket : public CCasket
{
public:
    FuzzCasket()
    {
        std::vector<TSpriteStates>& elements = Elements();
        elements.resize(3);
        for (size_t i = 0; i < elements.size(); ++i)
        {
            elements[i].id = 11 + static_cast<int>(i);
            elements[i].mutex = kKeyMutex;
            elements[i].need_delta_first_angle = i == 1 ? 2 : 1;
            elements[i].statesSprites.assign(8, nullptr);
            m_IdMap[elements[i].id] = &elements[i];
        }
    }
};

// A game with a state of its own: refused, the state stays; read, what it writes reads back
// into a fresh game to the same bytes.
template <class Game>
void OwnStateGame(const std::string& text)
{
    Game game;
    const std::string before = Take(game.Serialize());
    if (!game.Deserialize(text.c_str()))
    {
        if (Take(game.Serialize()) != before)
            std::abort();
        return;
    }
    const std::string once = Take(game.Serialize());
    Game again;
    if (!again.Deserialize(once.c_str()) || Take(again.Serialize()) != once)
        std::abort();
}

// A game that keeps no state: every text is refused and what it writes does not change.
template <class Game>
void NoStateGame(const std::string& text)
{
    Game game;
    const std::string before = Take(game.Serialize());
    if (game.Deserialize(text.c_str()) || Take(game.Serialize()) != before)
        std::abort();
}

template <class T, class Read, class Write>
void Container(const std::string& text, Read read, Write write)
{
    std::vector<T> values(1);
    const std::vector<T> kept = values;
    if (!read(text.c_str(), &values))
    {
        if (values.size() != kept.size())
            std::abort();
        return;
    }
    const std::string once = Take(write(values));
    std::vector<T> again;
    if (!read(once.c_str(), &again) || Take(write(again)) != once)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 42)
    {
    case 0:
    {
        CPuzzleGame game;
        game.m_Puzzle.field_data.width = 90;
        game.m_Puzzle.field_data.height = 90;
        game.m_Puzzle.field_data.segments = 9;
        game.InitCells();
        const std::string dealt = Take(game.Serialize());
        if (!game.Deserialize(text.c_str()))
        {
            if (!game.m_SavedArrangement.empty())
                std::abort();
            return 0;
        }
        game.BuildCells(game.m_SavedArrangement);
        const std::string once = Take(game.Serialize());
        if (!game.Deserialize(once.c_str()))
            std::abort();
        game.BuildCells(game.m_SavedArrangement);
        if (Take(game.Serialize()) != once || game.m_Cells.size() != 9)
            std::abort();
        (void)dealt;
        break;
    }
    case 1:
    {
        FuzzWords game;
        if (!game.Deserialize(text.c_str()))
        {
            if (!game.m_FoundWords.empty())
                std::abort();
            return 0;
        }
        game.BuildCells(game.m_SavedArrangement);
        const std::string once = Take(game.Serialize());
        FuzzWords again;
        if (!again.Deserialize(once.c_str()))
            std::abort();
        again.BuildCells(again.m_SavedArrangement);
        if (Take(again.Serialize()) != once || again.m_FoundWords.size() > 2)
            std::abort();
        break;
    }
    case 2:
        Container<int>(text, DeserializeInts, SerializeInts);
        break;
    case 3:
        Container<float>(text, DeserializeFloats, SerializeFloats);
        break;
    case 4:
        Container<engVector>(text, DeserializePoints, SerializePoints);
        break;
    case 5:
        Container<TIntAndEngVector>(text, DeserializeIntsAndPoints, SerializeIntsAndPoints);
        break;
    case 7:
    {
        FuzzRings game;
        const std::vector<float> before = game.Angles();
        if (!game.Deserialize(text.c_str()))
        {
            if (game.Angles() != before)
                std::abort();
            return 0;
        }
        for (float angle : game.Angles())
            if (!std::isfinite(angle) || angle < 0.0f || angle >= kTwoPi)
                std::abort();
        const std::string once = Take(game.Serialize());
        FuzzRings again;
        if (!again.Deserialize(once.c_str()) || Take(again.Serialize()) != once)
            std::abort();
        break;
    }
    case 8:
    {
        // The sequence and the drop games keep no state: every text is refused.
        CPressButtonsGame buttons;
        if (buttons.Deserialize(text.c_str()) || buttons.Serialize())
            std::abort();
        break;
    }
    case 9:
    {
        CAddsCorrect drop;
        if (drop.Deserialize(text.c_str()) || drop.Serialize())
            std::abort();
        break;
    }
    case 10:
        ElementGame<CStrangePuzzleGame>(text);
        break;
    case 11:
        ElementGame<COpenSafeGame>(text);
        break;
    case 12:
        ElementGame<COpenDoorGame>(text);
        break;
    case 13:
    {
        CMemoryGame game;
        game.m_Words.Memory_Desc = {{"card_a", 1}, {"card_b", 1}};
        const bool read = game.Deserialize(text.c_str());
        if (!read && !game.m_Board.empty())
            std::abort();
        if (read)
        {
            const std::string once = Take(game.Serialize());
            if (!game.Deserialize(once.c_str()) || Take(game.Serialize()) != once)
                std::abort();
        }
        game.FreeDeal();
        g_WorldObjectRegistry.Update(0.0f);
        break;
    }
    case 14:
    {
        FuzzFlower game;
        const std::string before = Take(game.Serialize());
        if (!game.Deserialize(text.c_str()))
        {
            if (Take(game.Serialize()) != before)
                std::abort();
            return 0;
        }
        const std::string once = Take(game.Serialize());
        FuzzFlower again;
        if (!again.Deserialize(once.c_str()) || Take(again.Serialize()) != once)
            std::abort();
        break;
    }
    case 15:
        ClickGame<CClickInOrder>(text, 11, 12);
        break;
    case 16:
        ClickGame<CClickSameSprites>(text, CClickSameSprites::kCardMutex, CClickSameSprites::kCardMutex);
        break;
    case 17:
    {
        // The curve game reads a document and drops it: its play stays as loaded.
        CCollectObject game;
        game.Elements().resize(2);
        game.Elements()[0].mutex = CCollectObject::kObjectMutex;
        game.Reset();
        const std::string before = Take(game.Serialize());
        game.Deserialize(text.c_str());
        if (Take(game.Serialize()) != before || game.m_Travelling.size() != 1 || !game.m_Collected.empty())
            std::abort();
        break;
    }
    case 18:
    {
        FuzzTwoModes game;
        const std::string before = Take(game.Serialize());
        if (!game.Deserialize(text.c_str()))
        {
            if (Take(game.Serialize()) != before)
                std::abort();
            return 0;
        }
        const std::string once = Take(game.Serialize());
        FuzzTwoModes again;
        if (!again.Deserialize(once.c_str()) || Take(again.Serialize()) != once)
            std::abort();
        break;
    }
    case 19:
    {
        // The turning groups and the launchers keep no play: every text is refused.
        CCollectSprites groups;
        const std::string before = Take(groups.Serialize());
        if (groups.Deserialize(text.c_str()) || Take(groups.Serialize()) != before)
            std::abort();
        break;
    }
    case 20:
    {
        CCollectSprites_2 launchers;
        const std::string before = Take(launchers.Serialize());
        if (launchers.Deserialize(text.c_str()) || Take(launchers.Serialize()) != before)
            std::abort();
        break;
    }
    case 21:
        OwnStateGame<FuzzAbacus>(text);
        break;
    case 22:
        OwnStateGame<FuzzAccordion>(text);
        break;
    case 23:
        OwnStateGame<FuzzCasket>(text);
        break;
    case 24:
        NoStateGame<CAssembleWords_2>(text);
        break;
    case 25:
        NoStateGame<CClock2>(text);
        break;
    case 26:
        ClickGame<CAssembleFigure>(text, CAssembleFigure::kPieceMutex, CAssembleFigure::kMovieButtonMutex);
        break;
    case 27:
        NoStateGame<CAssembleSprites>(text);
        break;
    case 28:
        NoStateGame<CAssembleSprites_2>(text);
        break;
    case 29:
        ClickGame<CAssembleWords>(text, CAssembleWords::kPieceMutex, CAssembleWords::kPieceMutex);
        break;
    case 30:
        ClickGame<FuzzBishops>(text, 1, 2);
        break;
    case 31:
        OwnStateGame<FuzzWheels>(text);
        break;
    case 32:
        OwnStateGame<FuzzFlowerLists>(text);
        break;
    case 33:
        NoStateGame<CBubble>(text);
        break;
    case 34:
        NoStateGame<CBubbleGravitation>(text);
        break;
    case 35:
    {
        // The numbers read a document and drop it: the tokens keep their runs.
        CCatchNumber game;
        game.Elements().resize(1);
        game.Elements()[0].mutex = CCatchNumber::kTokenMutexFirst;
        game.m_Runs.push_back({0, false, engVector(0.0f, 0.0f)});
        const std::string before = Take(game.Serialize());
        game.Deserialize(text.c_str());
        if (Take(game.Serialize()) != before || game.m_Runs.size() != 1 || game.m_Runs[0].running)
            std::abort();
        break;
    }
    case 36:
    case 37:
    {
        // The runner games keep no play: every text is refused and the level stays.
        std::unique_ptr<CCatchRunnerBase> game;
        if (data[0] % 42 == 36)
            game = std::make_unique<CCatchRunner>();
        else
            game = std::make_unique<CCatchRunner_2>();
        game->m_Level = 2;
        const std::string before = Take(game->Serialize());
        if (game->Deserialize(text.c_str()) || game->m_Level != 2 || Take(game->Serialize()) != before)
            std::abort();
        break;
    }
    case 38:
    {
        // The match-3 record for a board of 6 cells and 4 kinds: refused untouched, or read and
        // written back to the same bytes.
        TMatch3Serialize record;
        record.current_clicks = 3;
        if (!CMatch3::ReadSavedRecord(text.c_str(), 6, 4, &record))
        {
            if (record.current_clicks != 3 || !record.objects_matrix.empty())
                std::abort();
            break;
        }
        if ((!record.objects_matrix.empty() && record.objects_matrix.size() != 6) || record.counters_finding_int.size() > record.counters_finding.size())
            std::abort();
        char* printed = nullptr;
        if (!SaveSerializeState(record, &printed))
            std::abort();
        const std::string once = Take(printed);
        TMatch3Serialize again;
        if (!CMatch3::ReadSavedRecord(once.c_str(), 6, 4, &again) || !SaveSerializeState(again, &printed) || Take(printed) != once)
            std::abort();
        break;
    }
    case 39:
    {
        // The helper board: whatever the text, the restored board holds no line and no
        // negative layer, and its saved board reads back to the same bytes.
        FuzzHelper game;
        game.Deserialize(text.c_str());
        if (game.FindMatches())
            std::abort();
        for (const TMatch3HelperCell& cell : game.m_Cells)
            if (cell.layers < 0)
                std::abort();
        const std::string once = Take(game.Serialize());
        FuzzHelper again;
        if (!again.Deserialize(once.c_str()) || Take(again.Serialize()) != once)
            std::abort();
        break;
    }
    case 40:
    case 41:
        // Two cases, so that a first byte reaches each of the seven games.
        LayeredGames(data[0] / 42 * 2 + data[0] % 42 - 40, text);
        break;
    default:
        Container<TMiniGameFieldSerialize>(text, DeserializeCells, SerializeCells);
        break;
    }
    return 0;
}
