// The pets data file (root "Objects"): the dialog's settings and its pets with their states.
#include "hud/pets/CPetsDialog.h"

#include "shell/CLocalizationTable.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <tinyxml.h>

#include <cstring>
#include <string_view>

namespace
{
// The one log line of a file that cannot be read, with its name.
constexpr const char* kUnreadablePets = "[pets] %s: the pets file cannot be read";
} // namespace

namespace
{
// Does nothing without an engine. All three strings are passed every time, so a format may use up
// to three %s and no other conversion; unused arguments are ignored.
void Log(const char* format, const char* a = "", const char* b = "", const char* c = "")
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog(format, a, b, c);
}

// Turns elements into states and pets, falling back to defaults where something is absent. The
// source name is borrowed for the log lines and must outlive the reader.
struct TPetReader
{
    const char* source;

    // A missing child and a child without text both give an empty string, so callers cannot tell
    // them apart.
    std::string Text(const TiXmlElement* parent, const char* name) const
    {
        const TiXmlElement* child = parent->FirstChildElement(name);
        return child && child->GetText() ? child->GetText() : "";
    }

    // A whole number of the text; `fallback` and a log line for anything else.
    bool WholeNumber(const char* text, const char* what, int* out) const
    {
        // A missing text fails without a log line; `out` is untouched on every failure.
        if (!text)
            return false;
        const std::string_view view(text);
        const TEngParsedInt parsed = engParseInteger(view, 10, INT32_MIN, INT32_MAX);
        // Only white space may follow the digits: "12 " moves the end from 2 to 3, the full
        // length, and passes; "12a" stops at 2 of 3 and is refused. The view comes from a C string
        // and holds no zero character, which strchr would match as well.
        size_t end = parsed.used;
        while (end < view.size() && std::strchr(" \t\r\n", view[end]))
            ++end;
        if (!parsed.digits || parsed.overflowed || end != view.size())
        {
            Log("[pets] %s: %s \"%s\" is not a whole number", source, what, text);
            return false;
        }
        *out = static_cast<int>(parsed.value);
        return true;
    }

    // The number of the text, or the fallback with a log line.
    float Number(const char* text, const char* what, float fallback) const
    {
        // An absent text is normal and not logged; only a malformed one is.
        if (!text)
            return fallback;
        const TEngParsedFloat parsed = engParseFloat(text);
        if (!parsed.ok)
        {
            Log("[pets] %s: %s \"%s\" is not a number", source, what, text);
            return fallback;
        }
        return parsed.value;
    }

    // Absent or empty gives the fallback silently, a malformed number gives it with a log line.
    float NumberChild(const TiXmlElement* parent, const char* name, float fallback) const
    {
        const TiXmlElement* child = parent->FirstChildElement(name);
        return child && child->GetText() ? Number(child->GetText(), name, fallback) : fallback;
    }

    // Text and the x, y attributes of a child; the point stays as it is where absent.
    std::string Placed(const TiXmlElement* parent, const char* name, engVector* point) const
    {
        const TiXmlElement* child = parent->FirstChildElement(name);
        if (!child)
            return std::string();
        // Each coordinate is read on its own, so an element with only x moves x and leaves y
        // alone, and both count even when the element has no text.
        point->x = Number(child->Attribute("x"), name, point->x);
        point->y = Number(child->Attribute("y"), name, point->y);
        return child->GetText() ? child->GetText() : "";
    }

    bool Flag(const TiXmlElement* parent, const char* name, bool fallback) const
    {
        const TiXmlElement* child = parent->FirstChildElement(name);
        if (!child)
            return fallback;
        const char* text = child->GetText() ? child->GetText() : "";
        // Anything but these three spellings is true, including an empty element, "FALSE" and
        // "no". The fallback serves only for a missing element.
        return !(std::strcmp(text, "false") == 0 || std::strcmp(text, "False") == 0 || std::strcmp(text, "0") == 0);
    }

    std::unique_ptr<TPetState> ReadState(const TiXmlElement* element) const
    {
        auto state = std::make_unique<TPetState>();
        // The comparison is exact: "inventory" in small letters or a missing type gives a state
        // that is not in the row.
        state->inventory = Text(element, "type") == "INVENTORY";
        state->backgroundName = Placed(element, "sprite_background", &state->backgroundPos);
        // Only the coordinates matter here, so the returned text is dropped. For an inventory
        // state UpdateInput replaces them every frame.
        Placed(element, "position", &state->position);
        state->spriteName = Text(element, "sprite");
        state->intersectName = Text(element, "sprite_intersect");
        state->animationName = Text(element, "animation");
        state->movieName = Text(element, "movie");
        state->particleName = Placed(element, "particle", &state->particlePos);
        state->buyParticleName = Placed(element, "buy_particle", &state->buyParticlePos);
        state->randomMovieName = Text(element, "random_movie");
        // The member's own default is passed as fallback, so the defaults stay in TPetState.
        state->randomMovieWaitMin = NumberChild(element, "random_movie_wait_min_limit", state->randomMovieWaitMin);
        state->randomMovieWaitMax = NumberChild(element, "random_movie_wait_max_limit", state->randomMovieWaitMax);
        // Keeps the range from being reversed: limits of 10 and 5 become 10 and 10.
        if (state->randomMovieWaitMax < state->randomMovieWaitMin)
            state->randomMovieWaitMax = state->randomMovieWaitMin;
        state->randomSound = Text(element, "random_sound");
        state->maskName = Text(element, "mask");
        state->backgroundDialogName = Text(element, "background_dialog");
        // Looked up once at loading; the state keeps the resulting text, not the token.
        if (const std::string token = Text(element, "text_popup_dialog"); !token.empty())
            state->popupText = g_LocalizationTable.GetText(token.c_str());
        state->cursorName = Text(element, "cursor");
        state->clickSound = Text(element, "sound_click");
        if (const TiXmlElement* iterate = element->FirstChildElement("iterate_object"))
        {
            const char* iterateName = iterate->Attribute("name");
            state->iterateName = iterateName ? iterateName : "";
            // A malformed number is logged and leaves iterateState at its default.
            if (const char* index = iterate->Attribute("state"))
                WholeNumber(index, "iterate_object state", &state->iterateState);
        }
        state->blockChangeAlpha = Flag(element, "block_change_alpha", false);
        state->lightPointName = Placed(element, "sprite_light_point", &state->lightPointOffset);
        return state;
    }

    // Null, with a log line, for a pet whose price is not a whole number of 0 or more.
    std::unique_ptr<TPetObject> ReadPet(const TiXmlElement* element, CPetsDialog* owner) const
    {
        auto pet = std::make_unique<TPetObject>();
        // A plain back pointer; the owner holds the pet in its list, so it has to stay at the same
        // address while the pet lives.
        pet->owner = owner;
        pet->name = Text(element, "name");
        if (const TiXmlElement* buy = element->FirstChildElement("buy_resource"))
        {
            pet->buyResource = buy->GetText() ? buy->GetText() : "";
            // A "buy_resource" without a count is accepted, and the cost keeps its default.
            if (const char* count = buy->Attribute("count"))
            {
                // A price such as "-5" parses but is refused by the second test. An unreadable one
                // gives two log lines, one for the number and one naming the pet.
                if (!WholeNumber(count, "buy_resource count", &pet->cost) || pet->cost < 0)
                {
                    Log("[pets] %s: the pet \"%s\" has no valid price; it is left out", source, pet->name.c_str());
                    return nullptr;
                }
            }
        }
        pet->popupDialog = Text(element, "popup_dialog");
        pet->buyParticleName = Placed(element, "buy_particle", &pet->buyParticlePos);
        pet->buySound = Text(element, "sound_buy");
        pet->renderTopRevive = Flag(element, "render_top_revive", true);
        // The order of the "State" elements gives the indexes that the profile stores, so
        // inserting or reordering them changes what existing saves mean. Other elements inside
        // "States" are skipped.
        if (const TiXmlElement* states = element->FirstChildElement("States"))
            for (const TiXmlElement* state = states->FirstChildElement("State"); state;
                 state = state->NextSiblingElement("State"))
                pet->states.push_back(ReadState(state));
        return pet;
    }
};
} // namespace

bool CPetsDialog::LoadPets(const std::string& path)
{
    // Runs before anything can fail, so a failed load leaves an empty list. If the dialog is open,
    // the old pets' indexes are stored first; the new pets are not stored until the next
    // OpenDialog.
    ReleasePets(false);
    if (path.empty())
        return false;
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadablePets))
        return false;
    return LoadPetsFromDocument(document, path.c_str());
}

bool CPetsDialog::LoadPetsFromText(const char* text, size_t length, const char* sourceName)
{
    ReleasePets(false);
    TiXmlDocument document;
    // The given text need not end in a zero character; the copy does, and it lives until parsing
    // is done. A null text becomes an empty document.
    const std::string copy = text ? std::string(text, length) : std::string();
    if (!ReadXmlOrLog(&document, TXmlSource::Text(copy.c_str(), copy.size(), sourceName), kUnreadablePets))
        return false;
    return LoadPetsFromDocument(document, sourceName ? sourceName : "");
}

bool CPetsDialog::LoadPetsFromDocument(const TiXmlDocument& document, const char* sourceName)
{
    const TiXmlElement* root = CheckedRoot(document, "Objects");
    if (!root)
    {
        Log("[pets] %s: the pets file has no root \"Objects\"", sourceName);
        return false;
    }
    const TPetReader reader{sourceName};
    // Settings are written straight into the dialog: one that the file does not mention keeps its
    // present value, and of a repeated one the last counts.
    for (const TiXmlElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement())
    {
        const std::string& tag = element->ValueStr();
        const char* text = element->GetText() ? element->GetText() : "";
        // An empty element clears the script name, and OpenDialog then makes no resource manager.
        if (tag == "resources")
            resourceScript = text;
        else if (tag == "inventory_rect")
        {
            inventoryX = reader.Number(element->Attribute("x"), "inventory_rect x", inventoryX);
            inventoryY = reader.Number(element->Attribute("y"), "inventory_rect y", inventoryY);
            inventoryWidth = reader.Number(element->Attribute("w"), "inventory_rect w", inventoryWidth);
            inventoryHeight = reader.Number(element->Attribute("h"), "inventory_rect h", inventoryHeight);
        }
        else if (tag == "offset_pictures")
            pictureStep = reader.Number(text, "offset_pictures", pictureStep);
        else if (tag == "random_object_active_state_sound_wait_min_limit")
            randomSoundWaitMin = reader.Number(text, tag.c_str(), randomSoundWaitMin);
        else if (tag == "random_object_active_state_sound_wait_max_limit")
            randomSoundWaitMax = reader.Number(text, tag.c_str(), randomSoundWaitMax);
        else if (tag == "sound_buy_pet")
            buyPetSound = text;
        else if (tag == "sound_no_money")
            noMoneySound = text;
        else if (tag == "Object")
        {
            // A refused pet is left out alone and reading goes on. The order in the file becomes
            // the drawing order and the order in the row.
            if (std::unique_ptr<TPetObject> pet = reader.ReadPet(element, this))
                pets.push_back(std::move(pet));
        }
        else
            Log("[pets] %s: unknown element \"%s\" is ignored", sourceName, tag.c_str());
    }
    // Done after the loop because the limits may come in either order. A file that gives only a
    // minimum of 12 meets the default maximum of 8, which is raised to 12.
    if (randomSoundWaitMax < randomSoundWaitMin)
        randomSoundWaitMax = randomSoundWaitMin;
    return true;
}
