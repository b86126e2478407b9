// What the ball-chain duel's tests share: a field at (100, 100), balls of 20 x 20 opaque squares
// ("sq"), three colours (mutex 10, paint 1 to 3, brush 5, radius 10), the shooter (mutex 1) at
// (400, 400) with its muzzle 30 straight up, firing at 600, a muzzle picture (mutex 2), the two
// score bars, and a straight path along y = 100 from x = 0 to 800 (equally spaced points, so that
// a ball's parameter runs with its distance).
#pragma once

#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/shooter/CZumma.h"
#include "games/mini/shooter/CZumma_Path.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zumma_fixture {

using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Duel : public framework_fixture::SquareLooks<CZumma>
{
public:
    Duel() : SquareLooks(20) {}
};

inline const std::string kStraightPath = "-200,100 | 0,100 | 200,100 | 400,100 | 600,100 | 800,100 | 1000,100";

struct TDuelText
{
    std::vector<std::string> paths = {kStraightPath};
    std::string head = "<coeff_swap>30</coeff_swap><max_count>20</max_count>";
    // Paints of the colour elements, in order.
    std::vector<int> paints = {1, 2, 3};
    std::string shooter = "<icon_position x=\"0\" y=\"-30\"/><min_length>600</min_length>";
    bool withShooter = true;
    // The muzzle picture's look; more elements after the colours.
    std::string muzzleLook = "sq";
    std::string extra;
};

inline std::string DuelDescription(const TDuelText& t = TDuelText())
{
    const std::string look = "<States><action>sq</action></States>";
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" + t.head + "<strings>";
    for (const std::string& p : t.paths)
        xml += "<action>" + p + "</action>";
    xml += "</strings>\n<Sprites_Desc_States>\n";
    int id = 10;
    for (int paint : t.paints)
        xml += "<Sprite>" + look + XmlTag("id", std::to_string(++id)) + "<mutex>10</mutex>" +
               XmlTag("paint", std::to_string(paint)) + "<brush>5</brush><min_length>10</min_length></Sprite>\n";
    xml += "<Sprite>" + look + "<id>100</id><mutex>100</mutex>" + XmlPoint("position", 20, 300) + "</Sprite>\n";
    xml += "<Sprite>" + look + "<id>101</id><mutex>101</mutex>" + XmlPoint("position", 60, 300) + "</Sprite>\n";
    xml += t.extra;
    xml += "<Sprite><States><action>" + t.muzzleLook + "</action></States><id>2</id><mutex>2</mutex>" + XmlPoint("position", 400, 400) + "</Sprite>\n";
    if (t.withShooter)
        xml += "<Sprite>" + look + "<id>1</id><mutex>1</mutex>" + XmlPoint("position", 400, 400) + t.shooter +
               "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class ZummaTest : public mini_game_fixture::MiniGameTest
{
protected:
    ZummaTest() : MiniGameTest(9, 209) {}

    std::unique_ptr<Duel> Start(const TDuelText& t = TDuelText(), bool pastDelay = true)
    {
        return Enter(std::make_unique<Duel>(), "zumma.xml", DuelDescription(t), {.pastDelay = pastDelay});
    }

    // The element index of the colour of that paint.
    static int Colour(Duel& game, int paint) { return game.Colours().at(paint); }

    // A ball on the path, `distance` from its start, of the colour of that paint, at the chain's
    // speed.
    static CZumma::Ball BallAt(Duel& game, CZumma::Path& path, float distance, int paint)
    {
        CZumma::Ball ball(&path.spline);
        ball.Move(1.0f, distance);
        ball.colour = Colour(game, paint);
        ball.speed = game.ChainSpeed();
        return ball;
    }

    // One group of balls of those paints from `from` along the path, 21 apart (apart, not touching).
    static CZumma::BallGroup Group(Duel& game, CZumma::Path& path, float from, const std::vector<int>& paints,
                                   int mode = CZumma::BallGroup::kAdvancing)
    {
        CZumma::BallGroup group;
        group.mode = mode;
        float at = from;
        for (int paint : paints)
        {
            group.balls.push_back(BallAt(game, path, at, paint));
            at += 21.0f;
        }
        return group;
    }

    // The paints of a group's balls, in order.
    static std::vector<int> Paints(Duel& game, const CZumma::BallGroup& group)
    {
        std::vector<int> paints;
        for (const CZumma::Ball& b : group.balls)
            paints.push_back(game.ElementAt(b.colour) ? game.ElementAt(b.colour)->paint : -1);
        return paints;
    }

    // The ball at `index` of the group.
    static CZumma::Ball& Nth(CZumma::BallGroup& group, size_t index)
    {
        auto it = group.balls.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(index));
        return *it;
    }
};

} // namespace zumma_fixture
