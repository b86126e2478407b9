// What the card games' tests share: a game whose looks "look0" .. "lookN-1" are pictures of their
// own (so that the drawn look can be told), the fixture that makes those pictures, and a game's
// saved text.
#pragma once

#include "../framework/MaskedSprite.h"
#include "../framework/MiniGameFixture.h"

#include "games/framework/CTemplateMiniGame.h"

#include <memory>
#include <string>
#include <vector>

namespace card_looks {

// The game with the looks' sprites in place of the resource manager's.
template <class Base, int kCount>
class WithLooks : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        for (int k = 0; k < kCount; ++k)
            if (name == "look" + std::to_string(k))
                return looks[k];
        return nullptr;
    }
    CSprite* looks[kCount] = {};
};

class CardLooksTest : public mini_game_fixture::MiniGameTest
{
protected:
    // `count` pictures of 40 x 40, for a game of that type.
    CardLooksTest(int gameType, int count) : MiniGameTest(9, gameType)
    {
        for (int k = 0; k < count; ++k)
            sprites.push_back(std::make_unique<framework_fixture::MaskedSprite>(folder, "look" + std::to_string(k), 40, 0, 0, 40, 40));
    }

    // The game, its looks given the pictures.
    template <class Game>
    std::unique_ptr<Game> WithPictures()
    {
        auto game = std::make_unique<Game>();
        for (size_t k = 0; k < sprites.size() && k < std::size(game->looks); ++k)
            game->looks[k] = sprites[k]->get();
        return game;
    }

    // The look a picture is: its index, -1 for none of them.
    int LookOf(const CSprite* sprite) const
    {
        for (size_t k = 0; k < sprites.size(); ++k)
            if (sprites[k]->get() == sprite)
                return static_cast<int>(k);
        return -1;
    }

    static std::string Saved(CTemplateMiniGame& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }

    std::vector<std::unique_ptr<framework_fixture::MaskedSprite>> sprites;
};

} // namespace card_looks
