// The staged exhibition: the kit's key=value reader as the captions read it; drops (the nearest
// free stand, the first of equal distances, a reach equal to the distance, out of reach home
// by a glide); an exhibit on its own place taking no pointer; the stage change's glides and the
// win after the last stage; the drawing order an exhibit on its own place changes, and Reset's
// load order; captions that stay with their elements when the list reorders; saved texts
// (carried, mid-glide, a restored permutation) and the saved lists it refuses.
#include "games/framework/StateGamesFixture.h"

#include "games/framework/KeyValuePieces.h"
#include "games/mini/carry/CExposition.h"
#include "gui/CRichText.h"

namespace exposition_test {

using namespace state_games_fixture;

TEST(KeyValuePiecesTest, BlanksGoEverywhereTheLastPieceOfAKeyWinsAndOthersArePassedOver)
{
    struct TCase
    {
        const char* text;
        TCaptionText wanted;
    };
    const TCase cases[] = {
        {" x = 4 ; y=-7;width= 120;height=40 ;delta_h = 3;align=2;font=serif;localized_token=cap_one",
         {4, -7, 120, 40, 3, "2", "serif", "cap_one"}},
        {"font=old serif;localized_token=cap two", {0, 0, 0, 0, 0, "", "oldserif", "captwo"}},
        {"x=1;x=9;width=5;width=12", {9, 0, 12, 0, 0, "", "", ""}},
        {"colour=red;;xx=4;x=;y=3a", {0, 3, 0, 0, 0, "", "", ""}},
        {"", {}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        const TCaptionText t = CExposition::ParseCaption(c.text);
        EXPECT_EQ(t.x, c.wanted.x);
        EXPECT_EQ(t.y, c.wanted.y);
        EXPECT_EQ(t.width, c.wanted.width);
        EXPECT_EQ(t.height, c.wanted.height);
        EXPECT_EQ(t.deltaH, c.wanted.deltaH);
        EXPECT_EQ(t.align, c.wanted.align);
        EXPECT_EQ(t.font, c.wanted.font);
        EXPECT_EQ(t.token, c.wanted.token);
    }
    // The pieces go to the first key they begin with: "near_id=" is not read as "n".
    std::string got;
    ReadKeyValuePieces("near_id=2,4|n=1", "|",
                       {{"near_id=", [&](const std::string& v) { got += "near:" + v; }}, {"n=", [&](const std::string& v) { got += " n:" + v; }}});
    EXPECT_EQ(got, "near:2,4 n:1");
}

namespace
{
std::string Staged(int id, int mutex, int stage, float x, float y, const std::string& more)
{
    return Element(id, x, y, Tag("mutex", mutex) + Tag("sequence", stage) + more);
}

std::string Points(const std::vector<engVector>& points)
{
    std::string out = "<Points>";
    for (const engVector& p : points)
        out += PointTag("param", p.x, p.y);
    return out + "</Points>";
}

std::string Need(float x, float y)
{
    return PointTag("need_position", x, y);
}

// Stage 1: exhibits 1 and 2 belong on stands 11 and 12 (reach 50, 100 apart); stand 13 is
// nobody's. Stage 2: exhibit 3 belongs on stand 14, which waits at Points[0] and comes to
// Points[1]; stand 11 leaves to its Points[2] after stage 1. Places are the field origin plus
// the point. Exhibit 2, on its place, is drawn
// after the frame (mutex 50, last, with a caption), as is exhibit 1's caption. `firstMore`: more
// members of exhibit 1.
std::string Exhibition(const std::string& firstMore = std::string())
{
    const std::string reach = "<min_length>50</min_length>";
    return Description(
        {Staged(11, 100, 1, 100.0f, 100.0f, reach + Points({{-100.0f, -100.0f}, {-100.0f, -100.0f}, {100.0f, -150.0f}})),
         Staged(12, 100, 1, 200.0f, 100.0f, reach), Staged(13, 100, 1, 150.0f, 200.0f, reach),
         Staged(14, 100, 2, 0.0f, 0.0f, reach + Points({{100.0f, 300.0f}, {-100.0f, -150.0f}})),
         Staged(1, 1, 1, 20.0f, 20.0f, Need(100.0f, 100.0f) + "<dialog>x=2; delta_h = 3;localized_token=cap_a</dialog>" + firstMore),
         Staged(2, 1, 1, 20.0f, 80.0f, Need(200.0f, 100.0f) + Tag("paint", 50)),
         Staged(3, 1, 2, 20.0f, 140.0f, Need(100.0f, 50.0f)),
         Element(50, 400.0f, 400.0f, Tag("mutex", 50) + "<dialog>localized_token=cap_frame</dialog>")},
        "<points><param x=\"0\" y=\"600\"/><param x=\"100\" y=\"700\"/></points>");
}

// A saved text of these points.
std::string SavedText(const std::vector<engVector>& points)
{
    std::string out = "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"" + std::to_string(points.size()) + "\">";
    for (const engVector& p : points)
        out += PointTag("eng_vector", p.x, p.y);
    return out + "</eng_vec_array></Serialize>";
}
} // namespace

class ExpositionTest : public StateGamesTest
{
protected:
    std::unique_ptr<Tiles<CExposition>> Open() { return Started<CExposition>(Exhibition()); }
    // A click on the exhibit, the next at (x, y) of the field.
    void Carry(CExposition& game, int id, float x, float y)
    {
        ClickOn(ById(game, id));
        ClickAt(x, y);
    }
    bool Glide(CExposition& game)
    {
        return RunWhile([&] { return game.m_Phase == CExposition::kStageChange || game.m_Phase == CExposition::kGoingHome; });
    }
};

TEST_F(ExpositionTest, ADropTakesTheNearestFreeStandWithinItsReachElseTheExhibitGlidesHome)
{
    struct TCase
    {
        const char* what;
        float x, y;
        engVector ends;
        int look;
    };
    const TCase cases[] = {
        {"near a stand", 110.0f, 105.0f, {100.0f, 100.0f}, 4},
        {"right on a stand", 100.0f, 100.0f, {100.0f, 100.0f}, 4},
        {"two stands at the same distance, both reaching it: the earlier", 150.0f, 100.0f, {100.0f, 100.0f}, 4},
        {"a stand nobody's", 160.0f, 190.0f, {150.0f, 200.0f}, 4},
        {"out of every reach: home", 400.0f, 350.0f, {20.0f, 20.0f}, 1},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        Carry(*game, 1, c.x, c.y);
        ASSERT_TRUE(Glide(*game));
        EXPECT_EQ(ById(*game, 1).position, c.ends);
        EXPECT_EQ(ById(*game, 1).currentState, c.look);
        EXPECT_EQ(game->m_Phase, CExposition::kIdle);
    }
}

TEST_F(ExpositionTest, AnExhibitOnItsOwnPlaceTakesNoPointerOneOnAWrongStandDoes)
{
    auto game = Open();
    Carry(*game, 1, 100.0f, 100.0f);
    Carry(*game, 2, 150.0f, 200.0f);
    ClickOn(ById(*game, 1));
    EXPECT_EQ(game->m_Phase, CExposition::kIdle);
    ClickOn(ById(*game, 2));
    EXPECT_EQ(game->m_Phase, CExposition::kCarrying);
    EXPECT_EQ(ById(*game, 2).currentState, 3);
}

TEST_F(ExpositionTest, EachStageEndsWithItsGlidesAndTheLastWins)
{
    auto game = Open();
    EXPECT_EQ(game->m_LastStage, 2);
    EXPECT_EQ(ById(*game, 14).position, kField + engVector(100.0f, 300.0f));
    Carry(*game, 1, 100.0f, 100.0f);
    Carry(*game, 2, 200.0f, 100.0f);
    EXPECT_EQ(game->m_Stage, 2);
    EXPECT_EQ(game->m_Phase, CExposition::kStageChange);
    ASSERT_TRUE(Glide(*game));
    EXPECT_EQ(ById(*game, 14).position, kField + engVector(-100.0f, -150.0f));
    EXPECT_EQ(ById(*game, 11).position, kField + engVector(100.0f, -150.0f));
    EXPECT_FALSE(game->IsWon());
    Carry(*game, 3, 100.0f, 50.0f);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(ExpositionTest, AFinishedStagesExhibitsStayOnTheirPlacesThoughTheyListPlacesToGlideTo)
{
    // Exhibit 1 lists an after-stage place by stand 14's: it stays on stand 11's place, takes
    // no pointer, and stand 14 is left free for exhibit 3.
    auto game = Started<CExposition>(Exhibition(Points({{0.0f, 0.0f}, {0.0f, 0.0f}, {-100.0f, -150.0f}})));
    Carry(*game, 1, 100.0f, 100.0f);
    Carry(*game, 2, 200.0f, 100.0f);
    ASSERT_EQ(game->m_Phase, CExposition::kStageChange);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("<eng_vector x=\"100\" y=\"100\">"), std::string::npos) << saved;
    EXPECT_EQ(ById(*game, 1).position, engVector(100.0f, 100.0f)) << "a save during the glides";
    EXPECT_EQ(ById(*game, 14).position, kField + engVector(-100.0f, -150.0f));
    Carry(*game, 1, 100.0f, 50.0f);
    EXPECT_EQ(ById(*game, 1).position, engVector(100.0f, 100.0f));
    EXPECT_EQ(ById(*game, 1).currentState, 4);
    Carry(*game, 3, 100.0f, 50.0f);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(ExpositionTest, AnExhibitOnItsPlaceIsDrawnAfterItsElementAndResetBringsBackTheLoadOrder)
{
    auto game = Open();
    ASSERT_EQ(game->IndexOf(&ById(*game, 2)), 5);
    Carry(*game, 2, 200.0f, 100.0f);
    const int count = static_cast<int>(game->Elements().size());
    EXPECT_EQ(game->IndexOf(&ById(*game, 2)), count - 1);
    EXPECT_EQ(game->IndexOf(&ById(*game, 50)), count - 2);
    // A later pick finds the exhibit at its new index.
    Carry(*game, 1, 100.0f, 100.0f);
    EXPECT_EQ(ById(*game, 1).position, engVector(100.0f, 100.0f));
    game->Reset();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(game->ElementAt(i)->index, i);
    EXPECT_EQ(ById(*game, 2).position, engVector(20.0f, 80.0f));
    EXPECT_EQ(ById(*game, 2).currentState, 1);
    EXPECT_EQ(game->m_Stage, 1);
}

TEST_F(ExpositionTest, CaptionsStayWithTheirElementsWhenTheListReorders)
{
    auto game = Open();
    const auto captionAt = [&](int id) {
        game->Render();
        const TSpriteStates& e = ById(*game, id);
        const auto found = game->m_Captions.find(e.index);
        EXPECT_NE(found, game->m_Captions.end()) << id;
        return found == game->m_Captions.end() ? engVector(-1.0f, -1.0f) : found->second->GetPos();
    };
    EXPECT_EQ(captionAt(1), kField + engVector(20.0f, 20.0f));
    EXPECT_EQ(captionAt(50), kField + engVector(400.0f, 400.0f));
    EXPECT_EQ(game->m_Captions.at(4)->textOffset.x, 2.0f);
    EXPECT_EQ(game->m_Captions.at(4)->lineSpacing, 3);
    Carry(*game, 2, 200.0f, 100.0f);
    Carry(*game, 1, 100.0f, 100.0f);
    EXPECT_EQ(captionAt(1), kField + engVector(100.0f, 100.0f));
    EXPECT_EQ(captionAt(50), kField + engVector(400.0f, 400.0f));
    EXPECT_EQ(game->m_Captions.size(), 2u);
}

TEST_F(ExpositionTest, SavedTextsRestoreAndSaveTheSameBytes)
{
    auto game = Open();
    Carry(*game, 2, 200.0f, 100.0f);
    // Exhibit 1 carried: saved at its pick-up place.
    ClickOn(ById(*game, 1));
    ASSERT_EQ(game->m_Phase, CExposition::kCarrying);
    const std::string carried = Saved(game->Serialize());
    EXPECT_EQ(ById(*game, 1).position, engVector(20.0f, 20.0f));
    bool read = false;
    auto restored = Restored<CExposition>(carried, &read);
    ASSERT_TRUE(read);
    EXPECT_EQ(Saved(restored->Serialize()), carried);
    // The permutation came back: exhibit 2 drawn last, on its place and look.
    EXPECT_EQ(restored->IndexOf(&ById(*restored, 2)), static_cast<int>(restored->Elements().size()) - 1);
    EXPECT_EQ(ById(*restored, 2).currentState, 4);

    // Mid-glide: the glides' ends.
    Carry(*restored, 1, 100.0f, 100.0f);
    ASSERT_EQ(restored->m_Phase, CExposition::kStageChange);
    const std::string gliding = Saved(restored->Serialize());
    EXPECT_NE(gliding.find("<eng_vector x=\"2\" y=\"0\""), std::string::npos) << gliding;
    EXPECT_NE(gliding.find("x=\"100\" y=\"50\""), std::string::npos) << gliding;
    auto second = Restored<CExposition>(gliding, &read);
    ASSERT_TRUE(read);
    EXPECT_EQ(second->m_Stage, 2);
    EXPECT_EQ(Saved(second->Serialize()), gliding);
}

TEST_F(ExpositionTest, ASavedListThatIsNotEveryElementOnceAtAPlaceInsideTheListChangesNothing)
{
    auto game = Open();
    const std::string good = Saved(game->Serialize());
    // The points as saved: the stage, then per element (load index, place) and its position.
    std::vector<engVector> points = {{1.0f, 0.0f}};
    for (int i = 0; i < static_cast<int>(game->Elements().size()); ++i)
    {
        points.emplace_back(static_cast<float>(i), static_cast<float>(i));
        points.push_back(game->ElementAt(i)->position);
    }
    bool readBack = false;
    ASSERT_EQ(Saved(Restored<CExposition>(SavedText(points), &readBack)->Serialize()), good);
    ASSERT_TRUE(readBack);
    const auto changed = [&](size_t at, engVector to) {
        std::vector<engVector> text = points;
        text[at] = to;
        return SavedText(text);
    };
    std::vector<engVector> short_ = points;
    short_.resize(points.size() - 2);
    struct TCase
    {
        const char* what;
        std::string text;
        const char* line;
    };
    const TCase cases[] = {
        {"a place outside the list", changed(7, {3.0f, 8.0f}), "the saved element (3, 8)"},
        {"an element twice", changed(7, {2.0f, 3.0f}), "the saved element (2, 3)"},
        {"a place twice", changed(7, {3.0f, 2.0f}), "the saved element (3, 2)"},
        {"a load index naming none", changed(7, {-5.0f, 3.0f}), "the saved element (-5, 3)"},
        {"a stage none", changed(0, {3.0f, 0.0f}), "the saved stage 3"},
        {"an element left out", SavedText(short_), "the saved list holds 15 points"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        bool read = true;
        auto restored = Restored<CExposition>(c.text, &read);
        EXPECT_FALSE(read);
        const std::string log = NewLog();
        EXPECT_NE(log.find(std::string("CExposition game_n=9: ") + c.line), std::string::npos) << log;
        EXPECT_EQ(Saved(restored->Serialize()), good);
    }
}

} // namespace exposition_test
