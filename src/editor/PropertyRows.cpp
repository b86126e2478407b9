/*
 * Builds the editable row list for an object description, prints a row's value and writes an
 * edited text back. Three tables say which members appear and in what order; BuildPropertyRows
 * walks them and AddMember turns each entry into one or more rows. A row holds an untyped pointer
 * straight into the description, and PropertyValueText and CommitPropertyEdit pick the type to
 * cast it to from the row's kind alone. So kind and member type must agree in the tables, and rows
 * must be rebuilt once the description is gone or its lists have been resized. Tags read by
 * ReadEditorTags are checked against the same tables.
 */
#include "editor/PropertyRows.h"

#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "shell/XmlInputLimits.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/engParse.h"

#include <tinyxml.h>

#include <cstdio>
#include <variant>

namespace
{
using K = PropertyKind;
using D = THidingObjectDesc;
using S = TStateHidingObjDesc;

// A member of a record and how it is shown; a point is a Header with its x and y below.
template <class R>
struct TRowDesc
{
    using Member = std::variant<std::monostate, std::string R::*, int R::*, float R::*, bool R::*, engVector R::*>;
    // Also the name a tag must match for the row to show, and the name AddStateSpecial tests, so
    // changing a key changes both.
    const char* key;
    PropertyKind kind;
    // Holds monostate for entries that have no value of their own, such as "specific_dlg";
    // AddMember then makes a bare row with a null value pointer.
    Member member;
    // At most one of the three following members is set, matching the kind: a sprite, a movie or
    // an emitter. They are filled by position, which is why movie entries pass one nullptr before
    // theirs and the particle entry passes two.
    CSprite* R::*sprite = nullptr;
    CLayeredMovie* R::*movie = nullptr;
    int R::*emitter = nullptr;
};

// The member's name becomes the key, so DR(Int, layer) gives {"layer", K::Int, &D::layer}. Nothing
// checks the kind against the member's type: naming an int member Text would compile and later be
// read as a std::string. Entries with a run-time member are written out by hand, as the macro has
// no place for one.
#define DR(kind, m) TRowDesc<D>{#m, K::kind, &D::m}
#define SR(kind, m) TRowDesc<S>{#m, K::kind, &S::m}

// The description's members before the states, in the list's order.
const TRowDesc<D> kDescFirst[] = {
    DR(Text, name), DR(Text, name_desc), DR(Text, name_desc_sprite), DR(Text, type),
    DR(Text, global_desc), DR(Text, on_get_desc), DR(Text, on_get_desc_sprite),
};

// Every state's members, in the list's order; iterated_objects, specific_dlg and static_text
// have rows of their own after the entries named in kStateSpecial.
const TRowDesc<S> kState[] = {
    {"sprite", K::Sprite, &S::sprite, &S::loadedSprite},
    {"over_sprite", K::Sprite, &S::over_sprite, &S::loadedOverSprite},
    SR(Text, over_sprite_sound), SR(Text, click_sprite_sound),
    {"sprite_second_state", K::Sprite, &S::sprite_second_state, &S::loadedSecondSprite},
    SR(Bool, no_sprite_mask),
    {"mask_sprite", K::Sprite, &S::mask_sprite, &S::loadedMaskSprite},
    SR(Text, mask_sprite_second_state),
    {"sprite_drag", K::Sprite, &S::sprite_drag, &S::dragSprite},
    SR(Sprite, spritelight),
    {"sprite_effect", K::Sprite, &S::sprite_effect, &S::loadedEffectSprite},
    {"particle", K::Particle, &S::particle, nullptr, nullptr, &S::particleEmitter},
    SR(Text, trans_particle), SR(Header, particle_pos), SR(Header, trans_particle_pos),
    SR(Float, particle_wait_min_limit), SR(Float, particle_wait_max_limit),
    SR(Float, particle_fire_min_limit), SR(Float, particle_fire_max_limit),
    SR(Int, show_hint), SR(Float, trans_particle_time),
    {"movie", K::Movie, &S::movie, nullptr, &S::decorationMovie},
    SR(ActionMode, mode), SR(TextOrFile, mode_param), SR(Text, mode_param2), SR(Text, mode_param3),
    SR(Header, mode_delta), SR(Text, dialog_activate), SR(Bool, auto_play), SR(Bool, click_play),
    {"click_anim", K::Movie, &S::click_anim, nullptr, &S::clickMovie},
    SR(Bool, no_hint), SR(Bool, active_obj), SR(Bool, iterate_obj), SR(Bool, accept_obj),
    {"iterated_objects", K::ObjectList, {}},
    SR(Text, inventory_cast_obj), SR(Text, false_inventory_click_dialog), SR(Text, inventory_add_obj),
    SR(Cursor, cursor), SR(Header, arrow_hint_pos), SR(Float, arrow_hint_rot), SR(Sound, sound_fx),
    SR(Bool, loop_sound), SR(Int, iterate_notebook),
    {"translate_movie", K::Movie, &S::translate_movie, nullptr, &S::translateMovieLive},
    SR(Int, show_button_movie), SR(Text, translate_avi), SR(Header, avi_pos),
    SR(Bool, scale_translate), SR(Bool, fast_iterate), SR(Bool, hide_cursor_object),
    SR(Text, linked_objects), SR(Float, translate_time), SR(Header, hint_delta),
    SR(Header, combi_highlight_delta), SR(Bool, pre_cash_anim),
    SR(Text, add_game_task), SR(Text, delete_game_task), SR(Text, review_url), SR(Text, review_text),
    SR(Text, achievement_get), SR(Text, sound_swap_states), SR(Bool, iterate_tiegel), SR(Event, event),
    SR(Text, event_parameters), SR(Text, add_resource), SR(Text, iterate_gui_item), SR(Text, extra_content_open),
    {"specific_dlg", K::Header, {}},
    SR(Text, play_music),
    {"static_text", K::Header, {}},
    SR(Text, sprite_inventory), SR(Header, position), SR(Bool, perform_msg_iteration),
};

// The description's members after the states.
const TRowDesc<D> kDescAfter[] = {
    DR(Int, inventory_slot), DR(Particle, particle_to_inventory), DR(Header, particle_to_inventory_delta),
    DR(Particle, particle_combine_objects), DR(Bool, accept_no_effect), DR(Text, inventory_combi),
    DR(Text, combi_result), {"sprite", K::Sprite, &D::sprite, &D::descSprite},
    {"mask_sprite", K::Sprite, &D::mask_sprite, &D::maskSprite},
    DR(Text, to_image_anim), DR(Text, to_shirt_anim), {"animation_descs", K::Header, {}},
    DR(Text, left_gui_norm_spt), DR(Text, left_gui_back_spt), DR(Text, animation_base_default),
    DR(Text, animation_base_block), DR(Text, animation_base_block_ni), DR(Text, animation),
    DR(Text, animation_selected), DR(Text, animation_block), DR(Text, animation_block_free),
    DR(Text, animation_no_image), DR(Text, animation_no_image_free), DR(Text, animation_accepted),
    {"sprite_silhouette", K::Sprite, &D::sprite_silhouette, &D::silhouetteSprite},
    DR(Text, sprite_desc), DR(Text, sprite_path), DR(Sprite, sprite_icon), DR(Text, sprite_icon_add),
    DR(Text, sprite_icon_back), DR(Sprite, drag_spt), DR(Sprite, window_spt), DR(Bool, clip_textures),
    DR(Int, inventory_max_parts), DR(Text, complete_inv_obj), DR(Text, text_inv_desc),
    DR(Text, text_inv_desc_sprite), DR(Text, on_get_title), {"parts_names", K::Header, {}},
    DR(Text, general_object_name), DR(Int, layer), DR(Bool, decor), DR(Int, hide_alpha),
    DR(Bool, search_magnifier), DR(Bool, part_of_global_obj), DR(Text, alternative_font),
    DR(Particle, accept_particle), DR(Int, money), DR(Bool, fallen_down), DR(Bool, blocked),
    DR(Bool, hard_blocked), DR(Bool, artefact), DR(Bool, wall), DR(Int, mutex), DR(Int, radius_effect),
    DR(Particle, move_particle), DR(Bool, inventory_obj), DR(Text, inventory_need_obj),
    {"inventory_need_objects", K::Header, {}},
    DR(Int, inventory_need_cnt), DR(Int, inventory_use_cnt), DR(Int, min_emotion), DR(Int, max_emotion),
    DR(Text, text_next_location), DR(Header, delta_text_next_location), DR(Float, sleep_tiegel),
};

#undef DR
#undef SR

// Keys the list shows no row for; they can still be tagged.
const char* const kKeysWithoutRow[] = {"start_game",   "particle_fly",     "LightTypeTemplate",
                                       "LightDelta",   "particles_array",  "mode_param4",
                                       "activated_objects", "accepted_objects", "kill_inventory"};

// The level must not be negative, since it is cast to an unsigned count. Level 2 with "<x>" gives
// two code-1 characters followed by "<x>".
std::string Label(int level, const std::string& text)
{
    return std::string(static_cast<size_t>(level), '\x01') + text;
}

// An empty label means the key in angle brackets. Callers pass their own label where the shown
// text differs from that, as for the state separator and the closing "</object>".
void Add(std::vector<TPropertyRow>& rows, int level, const std::string& key, PropertyKind kind, void* value = nullptr,
         void* resource = nullptr, const std::string& label = std::string())
{
    rows.push_back({Label(level, label.empty() ? "<" + key + ">" : label), key, kind, value, resource});
}

// Appends a single row for a plain member, but three for a point: a header without a value, then x
// and y one level deeper as floats. Only the plain member's row gets the resource pointer.
template <class R>
void AddMember(std::vector<TPropertyRow>& rows, R& record, const TRowDesc<R>& d, int level)
{
    // Points at the record's pointer or emitter field itself, not at what it holds now, so a
    // commit can replace the content in place.
    void* resource = nullptr;
    if (d.sprite)
        resource = &(record.*d.sprite);
    else if (d.movie)
        resource = &(record.*d.movie);
    else if (d.emitter)
        resource = &(record.*d.emitter);
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            // The member's type is settled at compile time for each alternative. The branches must
            // stay constexpr, because a monostate cannot be applied to a record and would not
            // compile in the last branch.
            if constexpr (std::is_same_v<M, std::monostate>)
                Add(rows, level, d.key, d.kind);
            else if constexpr (std::is_same_v<M, engVector R::*>)
            {
                engVector& point = record.*member;
                Add(rows, level, d.key, K::Header);
                Add(rows, level + 1, "x", K::Float, &point.x);
                Add(rows, level + 1, "y", K::Float, &point.y);
            }
            else
                Add(rows, level, d.key, d.kind, &(record.*member), resource);
        },
        d.member);
}

// Runs right after AddMember for the same key and adds the rows the table cannot express. For
// other keys it does nothing. The fixed levels 2, 3 and 4 build on the level 2 that
// BuildPropertyRows gives state members.
void AddStateSpecial(std::vector<TPropertyRow>& rows, S& state, const std::string& key)
{
    if (key == "iterated_objects")
    {
        // Rewrites the row AddMember has just appended, which is the last one because this key's
        // entry has no member and makes exactly one row. With three entries the label reads
        // <iterated_objects size ="3">.
        rows.back().label = Label(2, "<iterated_objects size =\"" + std::to_string(state.iterated_objects.size()) + "\">");
        rows.back().value = &state.iterated_objects;
        // The rows take addresses of the vector's elements, so adding or removing an entry can
        // leave them dangling until the list is built again.
        for (TActivateObj& entry : state.iterated_objects)
        {
            Add(rows, 3, "object", K::Header);
            Add(rows, 4, "type", K::Text, &entry.type);
            Add(rows, 4, "game_n", K::Int, &entry.game_n);
            Add(rows, 3, "/object", K::Header, nullptr, nullptr, "</object>");
        }
    }
    else if (key == "specific_dlg")
    {
        Add(rows, 3, "path_dlg", K::Text, &state.specific_dlg.path_dlg);
        Add(rows, 3, "name_object", K::Text, &state.specific_dlg.name_object);
        Add(rows, 3, "movie", K::Text, &state.specific_dlg.movie);
    }
    else if (key == "static_text")
    {
        Add(rows, 3, "text", K::Text, &state.static_text.text);
        Add(rows, 3, "font", K::Text, &state.static_text.font);
        Add(rows, 3, "pos", K::Header);
        Add(rows, 4, "x", K::Float, &state.static_text.pos.x);
        Add(rows, 4, "y", K::Float, &state.static_text.pos.y);
        Add(rows, 3, "angle", K::Float, &state.static_text.angle);
    }
}
} // namespace

const std::set<std::string>& EditorPropertyKeys()
{
    // Built on the first call and kept for the rest of the run. Keys found in both a state and the
    // description, such as "sprite" and "mask_sprite", fall together into one entry, so one tag
    // governs both rows. "states" is added by hand because no table holds it.
    static const std::set<std::string> keys = [] {
        std::set<std::string> all{"states"};
        for (const auto& d : kDescFirst)
            all.insert(d.key);
        for (const auto& d : kState)
            all.insert(d.key);
        for (const auto& d : kDescAfter)
            all.insert(d.key);
        for (const char* key : kKeysWithoutRow)
            all.insert(key);
        return all;
    }();
    return keys;
}

bool IsTagShown(const std::set<std::string>& tags, const std::string& key)
{
    return tags.empty() || tags.count(key) != 0;
}

// Tags filter table entries only; the rows below a shown point or special entry come along with
// it. The tags {"sprite"} give just the description's own sprite row, while {"states", "sprite"}
// also give each state's header and its sprite.
std::vector<TPropertyRow> BuildPropertyRows(THidingObjectDesc& desc, const std::set<std::string>& tags)
{
    std::vector<TPropertyRow> rows;
    for (const auto& d : kDescFirst)
        if (IsTagShown(tags, d.key))
            AddMember(rows, desc, d, 0);
    if (IsTagShown(tags, "states"))
    {
        Add(rows, 0, "states", K::Header);
        for (size_t i = 0; i < desc.states.size(); ++i)
        {
            // Numbered from 0 in vector order, and added even when the tags hide every member of
            // the state, so the count of states stays visible.
            Add(rows, 1, "state", K::StateHeader, nullptr, nullptr, "<-----STATE_" + std::to_string(i) + "----->");
            for (const auto& d : kState)
            {
                if (!IsTagShown(tags, d.key))
                    continue;
                AddMember(rows, desc.states[i], d, 2);
                AddStateSpecial(rows, desc.states[i], d.key);
            }
        }
    }
    for (const auto& d : kDescAfter)
        if (IsTagShown(tags, d.key))
            AddMember(rows, desc, d, 0);
    return rows;
}

// The kind decides how the pointer is read, and the default branch takes it for a std::string. A
// kind that stores something else needs a case of its own here, as ObjectList has for its vector.
std::string PropertyValueText(const TPropertyRow& row)
{
    if (!row.value)
        return std::string();
    // Large enough for a float of any size: the greatest has 39 digits before the point, which
    // with sign, point, six decimals and the final zero makes 48 characters.
    char buffer[64];
    switch (row.kind)
    {
    case K::Float:
        std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(*static_cast<float*>(row.value)));
        return buffer;
    case K::Int:
        return std::to_string(*static_cast<int*>(row.value));
    case K::Bool:
        return *static_cast<bool*>(row.value) ? "True" : "False";
    case K::ObjectList:
        return "!!!------------------ Click ------------------!!!";
    case K::Header:
    case K::StateHeader:
        return std::string();
    default:
        return *static_cast<std::string*>(row.value);
    }
}

// Returns true when something was stored, even if the text equals the old value. Headers leave at
// the null check, while an ObjectList row has a value and is turned away by the default branch.
bool CommitPropertyEdit(const TPropertyRow& row, const std::string& text, const SpriteLookup& sprites)
{
    if (!row.value)
        return false;
    switch (row.kind)
    {
    case K::Float:
        *static_cast<float*>(row.value) = engLeadingFloat(text);
        return true;
    case K::Int:
        *static_cast<int*>(row.value) = engLeadingInt(text);
        return true;
    // The compare is exact, matching what PropertyValueText prints; "true" or "1" would store
    // false.
    case K::Bool:
        *static_cast<bool*>(row.value) = text == "True";
        return true;
    case K::Text:
    case K::TextOrFile:
    case K::Cursor:
    case K::ActionMode:
    case K::Event:
    case K::Sound:
        *static_cast<std::string*>(row.value) = text;
        return true;
    case K::Sprite:
        *static_cast<std::string*>(row.value) = text;
        // Some sprite rows, such as spritelight, have no run-time member and change only their
        // text. Without a lookup function the run-time pointer becomes null.
        if (row.resource)
            *static_cast<CSprite**>(row.resource) = sprites ? sprites(text) : nullptr;
        return true;
    case K::Particle:
        *static_cast<std::string*>(row.value) = text;
        // Only the running emitter is let go here; no new one is started for the new name.
        if (row.resource)
            g_ParticleManager.DestroyEmitter(static_cast<int*>(row.resource));
        return true;
    case K::Movie:
    {
        *static_cast<std::string*>(row.value) = text;
        if (!row.resource)
            return true;
        auto** movie = static_cast<CLayeredMovie**>(row.resource);
        // The new movie is fetched before the old one is released, so choosing the same movie
        // again cannot drop its last reference in between. An empty text gives null, which clears
        // the member after the release.
        CLayeredMovie* made = text.empty() ? nullptr : g_MovieManager.CreateMovie(text.c_str());
        // A movie that was live already (here or elsewhere) starts again from its beginning.
        const bool wasLive = made && made->references > 1;
        // The old reference goes; the same movie chosen again keeps only the one it had.
        if (*movie && *movie == made)
            --made->references;
        else if (*movie)
            g_MovieManager.ReleaseMovie(*movie);
        *movie = made;
        if (wasLive)
            CLayeredMovie::LoadLayers(made, false);
        return true;
    }
    default:
        return false;
    }
}

// Adds to both containers without clearing them, and leaves them untouched when it returns false.
// If every tag is unknown, an empty set stays empty, and IsTagShown then shows everything.
bool ReadEditorTags(const std::string& xml, std::set<std::string>& tags, std::vector<std::string>& unknown)
{
    TiXmlDocument doc;
    if (!ParseXmlText(&doc, xml.c_str(), xml.size()) || doc.Error())
        return false;
    const TiXmlElement* root = doc.RootElement();
    if (!root || std::string(root->Value()) != "tags")
        return false;
    const std::set<std::string>& keys = EditorPropertyKeys();
    for (const TiXmlElement* tag = root->FirstChildElement("tag"); tag; tag = tag->NextSiblingElement("tag"))
    {
        // Null when the element does not begin with text, for example <tag/>, so it is tested
        // before being dereferenced.
        const char* text = tag->GetText();
        if (!text || !*text)
            continue;
        // Compared letter for letter, without trimming or folding case. A repeated known tag is
        // stored once, a repeated unknown one is listed each time.
        if (keys.count(text))
            tags.insert(text);
        else
            unknown.push_back(text);
    }
    return true;
}
