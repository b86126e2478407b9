// The gallery's locks that a player presses in a code (the button code, the keys and screen, the
// owl, the lock picking), read from their descriptions and resource scripts: every piece a press
// takes is drawn at least as large as the puzzle locks' keys, inside the mini window; each lock
// shows its answer on a note of its own; each press role names the sounds its game plays; the
// keys' movie makes its burst where the screen is drawn; the button code's hover glow is the look
// of the hovered state alone.
#include <tinyxml.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace gallery_locks_test {

namespace {

// The mini window of the gallery, in design units, and the puzzle locks' smallest key.
constexpr float kWindowLeft = 256.0f;
constexpr float kWindowTop = 160.0f;
constexpr float kWindowRight = 768.0f;
constexpr float kWindowBottom = 544.0f;
constexpr int kLeastPiece = 48;

struct TLook
{
    int w = 0;
    int h = 0;
};

struct TElement
{
    int id = 0;
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> states;
    std::vector<std::string> over;
    std::map<std::string, std::string> texts;
};

struct TLock
{
    float originX = 0.0f;
    float originY = 0.0f;
    std::map<std::string, std::string> head;
    std::vector<TElement> elements;
    std::map<std::string, TLook> looks;
};

std::vector<std::string> Actions(const TiXmlElement* list)
{
    std::vector<std::string> out;
    for (const TiXmlElement* a = list ? list->FirstChildElement("action") : nullptr; a; a = a->NextSiblingElement("action"))
        out.push_back(a->GetText() ? a->GetText() : "");
    return out;
}

TLock Read(const std::string& game)
{
    TLock lock;
    const std::string base = "Data/Maps/Gallery/" + game + "_gallery";
    TiXmlDocument doc((base + ".xml").c_str());
    EXPECT_TRUE(doc.LoadFile()) << base << ".xml";
    TiXmlElement* root = doc.RootElement();
    if (!root)
        return lock;
    if (const TiXmlElement* at = TiXmlHandle(root).FirstChild("Puzzle").FirstChild("field_data").FirstChild("position").ToElement()) {
        at->QueryFloatAttribute("x", &lock.originX);
        at->QueryFloatAttribute("y", &lock.originY);
    }
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
        if (e->GetText())
            lock.head[e->Value()] = e->GetText();
    const TiXmlElement* sprites = root->FirstChildElement("Sprites_Desc_States");
    for (const TiXmlElement* s = sprites ? sprites->FirstChildElement("Sprite") : nullptr; s; s = s->NextSiblingElement("Sprite")) {
        TElement element;
        for (const TiXmlElement* m = s->FirstChildElement(); m; m = m->NextSiblingElement())
            if (m->GetText())
                element.texts[m->Value()] = m->GetText();
        element.id = std::stoi(element.texts["id"]);
        element.mutex = std::stoi(element.texts["mutex"]);
        if (const TiXmlElement* at = s->FirstChildElement("position")) {
            at->QueryFloatAttribute("x", &element.x);
            at->QueryFloatAttribute("y", &element.y);
        }
        element.states = Actions(s->FirstChildElement("States"));
        element.over = Actions(s->FirstChildElement("States_Over"));
        lock.elements.push_back(element);
    }
    std::ifstream res(base + ".res");
    const std::regex sprite("Sprite \"([^\"]+)\" \\{ texture = \"[^\"]+\" rect = -?\\d+, -?\\d+, (\\d+), (\\d+)");
    for (std::string line; std::getline(res, line);) {
        std::smatch m;
        if (std::regex_search(line, m, sprite))
            lock.looks[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
    }
    return lock;
}

// The pieces of each lock that a press takes, by "mutex", and the sounds each must name.
struct TCase
{
    const char* game;
    std::vector<int> pressed;
    std::vector<const char*> sounds; // members of every pressed piece
    std::vector<const char*> headSounds;
};

const TCase kCases[] = {
    {"code5", {1, 2, 3, 4}, {"press_sound"}, {"sound_win"}},
    {"keys", {100}, {"press_sound"}, {}},
    {"owl", {100, 3000}, {"press_sound"}, {"sound_win"}},
    {"lockpick", {1000, 2000}, {"press_sound", "move_sound", "user_sound1"}, {"user_sound1"}},
};

bool Pressed(const TCase& c, const TElement& e)
{
    for (int mutex : c.pressed)
        if (e.mutex == mutex)
            return true;
    return false;
}

} // namespace

TEST(GalleryLocks, EveryPressedPieceIsDrawnLargeInsideTheWindowAndNamesItsSounds)
{
    for (const TCase& c : kCases) {
        SCOPED_TRACE(c.game);
        const TLock lock = Read(c.game);
        int pieces = 0;
        for (const TElement& e : lock.elements) {
            if (!Pressed(c, e))
                continue;
            ++pieces;
            SCOPED_TRACE("element " + std::to_string(e.id));
            ASSERT_FALSE(e.states.empty());
            for (const std::string& name : e.states) {
                ASSERT_TRUE(lock.looks.count(name)) << name << " is not declared";
                const TLook look = lock.looks.at(name);
                EXPECT_GE(std::min(look.w, look.h), kLeastPiece) << name << " is " << look.w << " x " << look.h;
                const float x = lock.originX + e.x;
                const float y = lock.originY + e.y;
                EXPECT_TRUE(x - look.w / 2.0f >= kWindowLeft && x + look.w / 2.0f <= kWindowRight &&
                            y - look.h / 2.0f >= kWindowTop && y + look.h / 2.0f <= kWindowBottom)
                    << name << " at " << x << ", " << y << " leaves the window";
            }
            for (const char* sound : c.sounds)
                EXPECT_FALSE(e.texts.count(sound) == 0 || e.texts.at(sound).empty()) << "no " << sound;
        }
        EXPECT_GE(pieces, 2) << "nothing to press";
        for (const char* sound : c.headSounds)
            EXPECT_TRUE(lock.head.count(sound)) << "no " << sound << " of the description";
    }
}

TEST(GalleryLocks, EachLockShowsItsAnswerOnANoteInTheWindow)
{
    for (const TCase& c : kCases) {
        SCOPED_TRACE(c.game);
        const TLock lock = Read(c.game);
        int notes = 0;
        for (const TElement& e : lock.elements) {
            if (e.mutex != 0 || e.states.empty() || e.states.front().find("_note") == std::string::npos)
                continue;
            ++notes;
            const TLook look = lock.looks.count(e.states.front()) ? lock.looks.at(e.states.front()) : TLook();
            EXPECT_GE(look.w, 100) << "a note too small to read";
            const float x = lock.originX + e.x;
            const float y = lock.originY + e.y;
            EXPECT_TRUE(x > kWindowLeft && x < kWindowRight && y > kWindowTop && y < kWindowBottom);
        }
        EXPECT_EQ(notes, 1);
    }
}

TEST(GalleryLocks, TheKeysMovieBurstsWhereTheScreenIsDrawn)
{
    const TLock lock = Read("keys");
    const TElement* screen = nullptr;
    for (const TElement& e : lock.elements)
        if (e.id == 501)
            screen = &e;
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->texts.count("neighbors"));
    // The movie is drawn at the screen's position, its layer made at create_position from there.
    TiXmlDocument movie(("Data/Scripts/Objects/Ardwyn_Movie/" + screen->texts.at("neighbors") + ".xml").c_str());
    ASSERT_TRUE(movie.LoadFile());
    const TiXmlElement* at =
        TiXmlHandle(movie.RootElement()).FirstChild("Layers").FirstChild("Layer").FirstChild("create_position").ToElement();
    ASSERT_TRUE(at);
    float bx = 0.0f;
    float by = 0.0f;
    at->QueryFloatAttribute("x", &bx);
    at->QueryFloatAttribute("y", &by);
    EXPECT_FLOAT_EQ(screen->x + bx, lock.originX + screen->x);
    EXPECT_FLOAT_EQ(screen->y + by, lock.originY + screen->y);
    const float y = lock.originY + screen->y;
    EXPECT_TRUE(y > kWindowTop && y < kWindowBottom) << "the burst lands on the window's frame";
}

TEST(GalleryLocks, TheButtonCodesGlowIsTheHoveredLookAlone)
{
    const TLock lock = Read("code5");
    for (const TElement& e : lock.elements) {
        if (e.mutex < 1 || e.mutex > 999)
            continue;
        SCOPED_TRACE("button " + std::to_string(e.id));
        // One overlay a state: 0 and 1 at rest, 2 under the pointer, 3 pressed.
        ASSERT_EQ(e.over.size(), 4u);
        for (size_t state = 0; state < e.over.size(); ++state) {
            ASSERT_TRUE(lock.looks.count(e.over[state])) << e.over[state];
            const bool glows = lock.looks.at(e.over[state]).w >= kLeastPiece;
            EXPECT_EQ(glows, state == 2) << "state " << state;
        }
    }
}

} // namespace gallery_locks_test
