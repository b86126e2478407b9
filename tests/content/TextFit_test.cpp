// Every text of the demo's screens fits its control: each layout under Data/Gui is read
// with the game's own loader, each text box and button text is laid out with its font as
// the control lays it out, and a text that runs past its frame, loses words to a single
// line, or shows a key of the string tables instead of a text is named with its layout and
// control. Texts the game puts into controls while it runs (notices, the achievements list,
// the find list, the map's title) are laid out in the controls that show them.
// The demo ships one language: the tables of Data/Scripts/System and of the locations.
#include "ContentCheck.h"

#include "data/TGameParams.h"
#include "engine/engUtf8.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CRichText.h"
#include "gui/CText.h"
#include "gui/CTextBox.h"
#include "shell/CBitmapFont.h"
#include "shell/CFontRegistry.h"
#include "shell/CFontText.h"
#include "shell/CLocalizationTable.h"
#include "platform/PathResolver.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <regex>
#include <set>

#include <tinyxml.h>

namespace text_fit_test {

namespace fs = std::filesystem;

namespace {

const char* const kSystemTable = "Data/Scripts/System/Localization.xml";

std::string Utf8(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        AppendUtf8(static_cast<char32_t>(c), out);
    return out;
}

std::wstring Wide(const std::string& utf8)
{
    std::wstring out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(static_cast<wchar_t>(cp));
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Tokens of a localisation file with their first texts.
std::map<std::string, std::string> TableTexts(const std::string& path)
{
    std::map<std::string, std::string> texts;
    TiXmlDocument doc;
    if (!doc.LoadFile(ResolvePath(path).c_str()) || !doc.RootElement())
        return texts;
    for (const TiXmlElement* e = doc.RootElement()->FirstChildElement("Element"); e; e = e->NextSiblingElement("Element")) {
        const TiXmlElement* token = e->FirstChildElement("Token");
        const TiXmlElement* text = e->FirstChildElement("Text");
        if (token && token->GetText())
            texts[token->GetText()] = text && text->GetText() ? text->GetText() : "";
    }
    return texts;
}

std::vector<std::string> LocationTables()
{
    std::vector<std::string> out;
    for (const std::string& f : ListFiles(".", {"Data/Maps"}))
        if (fs::path(f).filename() == "Localization.xml")
            out.push_back(f);
    return out;
}

// Letters and digits of a text, colour codes ("#AARRGGBB*...*") and breaks left out: what a
// laid-out text must still hold all of.
size_t VisibleCharacters(const std::wstring& text)
{
    static const std::wregex colour(L"#[0-9A-Fa-f]{8}\\*");
    const std::wstring plain = std::regex_replace(text, colour, L"");
    size_t n = 0;
    for (wchar_t c : plain)
        if (c != L' ' && c != L'@' && c != L'*')
            ++n;
    return n;
}

bool LooksLikeKey(const std::string& text)
{
    static const std::regex key("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    return std::regex_match(text, key);
}

// What the game fills in at run time and must never be shown as it stands.
bool HasPlaceholder(const std::string& text)
{
    static const std::regex placeholder("%[0-9]*[dsu]|%[A-Z_]+%|\\$[0-9]|__[A-Z_]+__");
    return std::regex_search(text, placeholder);
}

class TextFitTest : public ContentEngineTest
{
protected:
    void SetUp() override
    {
        ContentEngineTest::SetUp();
        vfs = std::make_unique<ScopedVfs>();
        CreateFontRegistry();
        g_LocalizationTable.Load(kSystemTable);
        systemTokens = TableTexts(kSystemTable);
        for (const std::string& table : LocationTables())
            for (const auto& [token, text] : TableTexts(table))
                allTokens.insert(token);
        for (const auto& [token, text] : systemTokens)
            allTokens.insert(token);
    }
    void TearDown() override
    {
        g_LocalizationTable.Load(kSystemTable);
        DestroyFontRegistry();
        vfs.reset();
        ContentEngineTest::TearDown();
    }

    // Checks a shown text: not a key, no placeholder once filled in (a layout's text may be
    // a format the game fills), and laid out by `box` within width x height, the last line
    // to its base line (descenders may hang below); failures are recorded under `where`.
    // The text is a copy: it may be the box's own, which laying out clears first. False when
    // the text could not be laid out (no font).
    bool CheckLaidOut(const std::string& where, CTextBox& box, const std::wstring text, float width, float height,
                      bool filled = true)
    {
        const std::string shown = Utf8(text);
        const std::string quoted = where + " \"" + shown + "\"";
        if (allTokens.count(shown) || LooksLikeKey(shown))
            failures.insert(quoted + ": a key of the string tables, not its text");
        if (filled && HasPlaceholder(shown))
            failures.insert(quoted + ": a placeholder is left in the text");
        CBitmapFont* font = box.GetBitmapFont();
        if (!font) {
            failures.insert(quoted + ": no font \"" + box.GetFontName() + "\"");
            return false;
        }
        box.ClearText();
        box.SetText(text);
        size_t kept = 0;
        float widest = 0.0f;
        for (const TTextBoxLine& line : box.GetLines()) {
            kept += VisibleCharacters(line.text->Text());
            widest = std::max(widest, line.text->width / font->GetScale());
        }
        const size_t lines = box.GetLines().size();
        const float tall = lines == 0 ? 0.0f
                                      : box.GetLineHeight() * static_cast<float>(lines - 1) + font->GetHeight(1.0f, true);
        char size[160];
        std::snprintf(size, sizeof size, " (%zu lines, %.0f x %.0f in %.0f x %.0f)", lines, widest, tall, width, height);
        if (kept < VisibleCharacters(text))
            failures.insert(quoted + ": cut short, only part of it is laid out" + size);
        else if (widest > width + 0.5f)
            failures.insert(quoted + ": wider than its control" + size);
        else if (tall > height + 0.5f)
            failures.insert(quoted + ": taller than its control" + size);
        return true;
    }

    // A label draws one line of its text in its font; a rich text wraps it. A label drawn with
    // an engine font (a resource of the main script, not a bitmap font) is only checked for
    // keys and placeholders (and false is returned).
    bool CheckLabel(const std::string& where, CText& label, const std::wstring& text)
    {
        CTextBox box;
        std::string font = label.GetParam("font_name");
        if (font.empty())
            font = label.GetFontName();
        if (!FindFont(font)) {
            const std::string shown = Utf8(text);
            if (allTokens.count(shown) || LooksLikeKey(shown))
                failures.insert(where + " \"" + shown + "\": a key of the string tables, not its text");
            return false;
        }
        box.SetFont(font);
        if (dynamic_cast<CRichText*>(&label))
            box.ParseStyleFlags("TS_MULTILINE");
        box.SetSize(label.width, label.height);
        return CheckLaidOut(where, box, text, static_cast<float>(label.width), static_cast<float>(label.height));
    }

    void CheckControl(const std::string& where, CBaseGui* control)
    {
        if (auto* button = dynamic_cast<CButton*>(control)) {
            if (CTextBox* box = button->GetTextBox(); box && !box->GetText().empty())
                CheckLaidOut(where, *box, box->GetText(), static_cast<float>(button->width),
                             static_cast<float>(button->height), false);
        } else if (auto* box = dynamic_cast<CTextBox*>(control)) {
            if (!box->GetText().empty())
                CheckLaidOut(where, *box, box->GetText(), static_cast<float>(box->width),
                             static_cast<float>(box->height), false);
        } else if (auto* label = dynamic_cast<CText*>(control)) {
            if (!label->GetText().empty())
                CheckLabel(where, *label, label->GetText());
        }
    }

    // A text control or button of a dialog's child screen lies inside the dialog.
    void CheckInsideParent(const std::string& where, CBaseGui* control)
    {
        const CBaseGui* parent = control->parent;
        const bool showsText = dynamic_cast<CTextBox*>(control) || dynamic_cast<CText*>(control) ||
                               (dynamic_cast<CButton*>(control) && static_cast<CButton*>(control)->GetTextBox());
        if (!parent || !showsText || parent->width <= 0 || parent->height <= 0)
            return;
        const float x = control->pos.x, y = control->pos.y;
        if (x < -0.5f || y < -0.5f || x + static_cast<float>(control->width) > static_cast<float>(parent->width) + 0.5f ||
            y + static_cast<float>(control->height) > static_cast<float>(parent->height) + 0.5f) {
            char frame[160];
            std::snprintf(frame, sizeof frame, " (%.0f, %.0f, %d x %d in %d x %d)", x, y, control->width, control->height,
                          parent->width, parent->height);
            failures.insert(where + ": lies outside its dialog \"" + parent->name + "\"" + frame);
        }
    }

    static bool ShowsText(CBaseGui* control)
    {
        return dynamic_cast<CTextBox*>(control) || dynamic_cast<CText*>(control) ||
               (dynamic_cast<CButton*>(control) && static_cast<CButton*>(control)->GetTextBox());
    }

    // A picture (a background control, filled by the layout or by the game) drawn after a text
    // of the same screen and reaching into it covers its letters; one drawn before lies behind
    // it, and a back panel holds the text whole.
    void CheckPicturesBesideTexts(const std::string& where, CInterface* screen)
    {
        const std::vector<CBaseGui*>& controls = screen->controls;
        for (size_t t = 0; t < controls.size(); ++t) {
            CBaseGui* text = controls[t];
            if (!ShowsText(text) || text->width <= 0 || text->height <= 0)
                continue;
            const float tl = text->pos.x, tt = text->pos.y;
            const float tr = tl + static_cast<float>(text->width), tb = tt + static_cast<float>(text->height);
            for (size_t p = t + 1; p < controls.size(); ++p) {
                CBaseGui* picture = controls[p];
                // A hidden picture is shown instead of the text (the help's picture page).
                if (picture->type != 0 || !picture->IsVisible() || picture->width <= 0 || picture->height <= 0)
                    continue;
                const float pl = picture->pos.x, pt = picture->pos.y;
                const float pr = pl + static_cast<float>(picture->width), pb = pt + static_cast<float>(picture->height);
                const bool overlaps = pl < tr - 0.5f && tl < pr - 0.5f && pt < tb - 0.5f && tt < pb - 0.5f;
                const bool holds = pl <= tl + 0.5f && pt <= tt + 0.5f && pr >= tr - 0.5f && pb >= tb - 0.5f;
                if (overlaps && !holds) {
                    char frame[160];
                    std::snprintf(frame, sizeof frame, " (%.0f..%.0f over %.0f..%.0f)", pl, pr, tl, tr);
                    failures.insert(where + "/" + text->name + ": the picture \"" + picture->name + "\" reaches into it" +
                                    frame);
                }
            }
        }
    }

    void Walk(const std::string& where, CInterface* screen, int depth = 0)
    {
        if (!screen || depth > 8)
            return;
        CheckPicturesBesideTexts(where, screen);
        for (CBaseGui* control : screen->controls) {
            const std::string name = where + "/" + control->name;
            CheckControl(name, control);
            CheckInsideParent(name, control);
            if (control->childInterfaceId != -1)
                Walk(name, control->GetChildInterface(), depth + 1);
        }
    }

    // Every control of that name on the screen or below it, with its path.
    void Named(const std::string& where, CInterface* screen, const std::string& name,
               std::vector<std::pair<std::string, CBaseGui*>>& out, int depth = 0)
    {
        if (!screen || depth > 8)
            return;
        for (CBaseGui* control : screen->controls) {
            const std::string path = where + "/" + control->name;
            if (control->name == name)
                out.emplace_back(path, control);
            if (control->childInterfaceId != -1)
                Named(path, control->GetChildInterface(), name, out, depth + 1);
        }
    }

    // Runs `check` on the loaded layout at path (a file that is not a layout is skipped).
    bool WithLayout(const std::string& path, const std::function<void(CGuiManager&, CInterface*)>& check)
    {
        TiXmlDocument doc;
        if (!doc.LoadFile(path.c_str()) || !doc.RootElement() || doc.RootElement()->ValueStr() != "gui")
            return false;
        CGuiManager manager;
        EXPECT_TRUE(manager.LoadInterfaceFile(1, path.c_str())) << path;
        check(manager, manager.screens[1]);
        manager.currentScreen = 1;
        manager.ReleaseCurrentScreen();
        return true;
    }

    std::string Report() const
    {
        std::string out;
        for (const std::string& f : failures)
            out += "\n  " + f;
        return out;
    }

    std::unique_ptr<ScopedVfs> vfs;
    std::map<std::string, std::string> systemTokens;
    std::set<std::string> allTokens;
    std::set<std::string> failures;
};

TEST_F(TextFitTest, EveryLayoutTextFitsItsControl)
{
    size_t layouts = 0;
    for (const std::string& path : ListFiles(".", {"Data/Gui"})) {
        if (fs::path(path).extension() != ".xml")
            continue;
        layouts += WithLayout(path, [&](CGuiManager&, CInterface* screen) { Walk(path, screen); });
    }
    EXPECT_GT(layouts, 40u);
    EXPECT_TRUE(failures.empty()) << failures.size() << " texts do not fit or are not texts:" << Report();
}

// Texts of every element of that name in a data file, in file order.
std::vector<std::string> ElementTexts(const std::string& path, const std::string& element)
{
    std::vector<std::string> out;
    TiXmlDocument doc;
    if (!doc.LoadFile(ResolvePath(path).c_str()) || !doc.RootElement())
        return out;
    std::function<void(const TiXmlElement*)> walk = [&](const TiXmlElement* e) {
        if (e->ValueStr() == element && e->GetText())
            out.push_back(e->GetText());
        for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
            walk(c);
    };
    walk(doc.RootElement());
    return out;
}

// The texts a control shows while the game runs, made from the data the game takes them
// from, with the numbers it fills in ("%d", "%CURRENT_NUM%") as two digits.
using TextSource = std::function<std::vector<std::wstring>()>;

std::wstring Filled(std::string text)
{
    char line[512];
    if (text.find("%d") != std::string::npos) {
        std::snprintf(line, sizeof line, text.c_str(), 12);
        text = line;
    }
    for (size_t at; (at = text.find("%CURRENT_NUM%")) != std::string::npos;)
        text.replace(at, std::strlen("%CURRENT_NUM%"), "12");
    return Wide(text);
}

// Tokens named by the data file's elements, localised by the system table: the texts of
// screens that are shown outside the locations too (the menu's achievements).
TextSource SystemTexts(const char* path, const char* element)
{
    return [=] {
        std::vector<std::wstring> out;
        for (const std::string& token : ElementTexts(path, element))
            out.push_back(Filled(Utf8(g_LocalizationTable.GetText(token.c_str()))));
        return out;
    };
}

// The system table's texts of the tokens the game names in its code.
TextSource SystemTokens(std::vector<std::string> tokens)
{
    return [=] {
        std::vector<std::wstring> out;
        for (const std::string& token : tokens)
            out.push_back(Filled(Utf8(g_LocalizationTable.GetText(token.c_str()))));
        return out;
    };
}

// Tokens named by the data file's elements, localised by the tables of the locations (where
// they are shown) and the system table; an unknown token stays itself.
TextSource PlayTexts(const char* path, const char* element)
{
    return [=] {
        std::map<std::string, std::string> texts = TableTexts(kSystemTable);
        for (const std::string& table : LocationTables())
            for (const auto& [token, text] : TableTexts(table))
                texts[token] = text;
        std::vector<std::wstring> out;
        for (const std::string& token : ElementTexts(path, element))
            out.push_back(Filled(texts.count(token) ? texts[token] : token));
        return out;
    };
}

// The location texts whose tokens end with the suffix.
TextSource LocationTexts(const std::string& suffix)
{
    return [=] {
        std::vector<std::wstring> out;
        for (const std::string& table : LocationTables())
            for (const auto& [token, text] : TableTexts(table))
                if (token.size() > suffix.size() && token.compare(token.size() - suffix.size(), suffix.size(), suffix) == 0)
                    out.push_back(Wide(text));
        return out;
    };
}

// Texts of a data file shown as they stand (the map's captions).
TextSource PlainTexts(const char* path, const char* element)
{
    return [=] {
        std::vector<std::wstring> out;
        for (const std::string& text : ElementTexts(path, element))
            out.push_back(Wide(text));
        return out;
    };
}

// Profile names of the most characters the name field takes ("char_count"), each of the
// allowed character that is widest in one of the fonts that show names, with the caret that
// a field being edited draws after them.
TextSource LongestNames()
{
    return [] {
        const char* layout = "Data/Gui/Authorize/NewProfileDialog.xml";
        const std::vector<std::string> allowed = ElementTexts(layout, "available_chars");
        const std::vector<std::string> counts = ElementTexts(layout, "char_count");
        std::vector<std::wstring> out;
        if (allowed.empty() || counts.empty())
            return out;
        const std::wstring chars = Wide(allowed[0]);
        const size_t count = static_cast<size_t>(std::stoi(counts[0]));
        for (const char* name : {"main", "small"}) {
            const CBitmapFont* font = FindFont(name);
            if (!font)
                continue;
            wchar_t widest = L'W';
            float width = 0.0f;
            for (wchar_t c : chars)
                if (const float w = font->GetTextWidth(std::wstring(1, c), 1.0f); w > width) {
                    width = w;
                    widest = c;
                }
            out.push_back(std::wstring(count, widest) + L"|");
        }
        return out;
    };
}

struct RuntimeCase {
    const char* layout;
    const char* control;
    TextSource texts;
};

TEST_F(TextFitTest, TextsTheGameShowsFitTheControlsThatShowThem)
{
    const char* achievements = "Data/Scripts/Game/Achievements/main.xml";
    const char* notices = "Data/Gui/Dialogs/Universal_Dialog/dialog_params.xml";
    const std::vector<RuntimeCase> cases = {
        {"Data/Gui/Hiding/AchievementNotice.xml", "rich_text_name", SystemTexts(achievements, "desc_name")},
        {"Data/Gui/Hiding/AchievementNotice.xml", "rich_text_desc", SystemTexts(achievements, "desc")},
        {"Data/Gui/Hiding/AchievementNotice.xml", "rich_text_extra", SystemTexts(achievements, "text_parts")},
        {"Data/Gui/Authorize/AchievementsDialog.xml", "desc_name_text", SystemTexts(achievements, "desc_name")},
        {"Data/Gui/Authorize/AchievementsDialog.xml", "desc_text", SystemTexts(achievements, "desc")},
        {"Data/Gui/Hiding/UniversalNotice.xml", "text_desc", PlayTexts(notices, "localized_text")},
        {"Data/Gui/Hiding/FindList.xml", "row", LocationTexts("_name")},
        {"Data/Gui/Hiding/GlobalMap.xml", "desc_name", LocationTexts("_caption")},
        // The map is titled by its room.
        {"Data/Gui/Hiding/GlobalMap.xml", "level_name", PlainTexts("Data/Maps/Harbour/rooms.xml", "map_desc")},
        {"Data/Gui/Hiding/GlobalMap.xml", "level_name", PlainTexts("Data/Maps/Cove/rooms.xml", "map_desc")},
        {"Data/Gui/Hiding/GlobalMap.xml", "level_name", PlainTexts("Data/Maps/Gallery/rooms.xml", "map_desc")},
        // The prompt box: the games' prompts, the map's words on its places, a refused game.
        {"Data/Gui/Hiding/PromtDialog.xml", "caption_text", PlainTexts("Data/Maps/Harbour/Promts.xml", "caption")},
        {"Data/Gui/Hiding/PromtDialog.xml", "desc_text", PlainTexts("Data/Maps/Harbour/Promts.xml", "text")},
        {"Data/Gui/Hiding/PromtDialog.xml", "caption_text", PlainTexts("Data/Maps/Harbour/rooms.xml", "finish_caption")},
        {"Data/Gui/Hiding/PromtDialog.xml", "desc_text", PlainTexts("Data/Maps/Harbour/rooms.xml", "finish_text")},
        {"Data/Gui/Hiding/PromtDialog.xml", "desc_text", PlainTexts("Data/Maps/Harbour/rooms.xml", "disable_text")},
        {"Data/Gui/Hiding/PromtDialog.xml", "caption_text", SystemTokens({"game_refused_caption"})},
        {"Data/Gui/Hiding/PromtDialog.xml", "desc_text", SystemTokens({"game_refused_text"})},
        // The prompts of the cove and the object prompt of its beach, shown as they stand.
        {"Data/Gui/Hiding/PromtDialog.xml", "caption_text", PlainTexts("Data/Maps/Cove/Promts.xml", "caption")},
        {"Data/Gui/Hiding/PromtDialog.xml", "desc_text", PlainTexts("Data/Maps/Cove/Promts.xml", "text")},
        {"Data/Gui/Hiding/ObjectPromtDialog.xml", "text", PlainTexts("Data/Maps/Cove/main.xml", "empty_click_text")},
        {"Data/Gui/Hiding/ObjectPromtDialog.xml", "text", PlainTexts("Data/Maps/Cove/main.xml", "open_click_text")},
        // A name of the longest length, in the fields that take it, in the profile list and in
        // the records beside its rank; the new profile's refusals and its length limit.
        {"Data/Gui/Authorize/NewProfileDialog.xml", "edit_profile", LongestNames()},
        {"Data/Gui/Authorize/EditProfileDialog.xml", "edit_profile", LongestNames()},
        {"Data/Gui/Authorize/ProfileList.xml", "row", LongestNames()},
        {"Data/Gui/Authorize/ProfileList.xml", "row_edit", LongestNames()},
        {"Data/Gui/Authorize/RecordsDialog.xml", "name", LongestNames()},
        {"Data/Gui/Authorize/NewProfileDialog.xml", "text_error",
         SystemTokens({"profile_name_limit", "profile_name_taken", "profile_name_refused", "profile_name_empty"})},
    };
    for (const RuntimeCase& c : cases) {
        const std::vector<std::wstring> texts = c.texts();
        EXPECT_FALSE(texts.empty()) << c.layout << "/" << c.control << ": no texts to lay out";
        const bool loaded = WithLayout(c.layout, [&](CGuiManager&, CInterface* screen) {
            std::vector<std::pair<std::string, CBaseGui*>> controls;
            Named(c.layout, screen, c.control, controls);
            ASSERT_FALSE(controls.empty()) << c.layout << ": no control " << c.control;
            for (const auto& [where, control] : controls) {
                for (const std::wstring& text : texts) {
                    // An empty text would pass unmeasured; every text here is laid out in its font.
                    bool measured = false;
                    if (text.empty())
                        failures.insert(where + ": an empty text");
                    else if (auto* box = dynamic_cast<CTextBox*>(control))
                        measured = CheckLaidOut(where, *box, text, static_cast<float>(box->width),
                                                static_cast<float>(box->height));
                    else if (auto* label = dynamic_cast<CText*>(control))
                        measured = CheckLabel(where, *label, text);
                    else
                        ADD_FAILURE() << where << ": not a text control";
                    if (!text.empty() && !measured)
                        failures.insert(where + " \"" + Utf8(text) + "\": not laid out in a bitmap font");
                }
            }
        });
        EXPECT_TRUE(loaded) << c.layout;
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " texts do not fit or are not texts:" << Report();
}

// A text the check must refuse: a text box of 200 x 24.
TEST_F(TextFitTest, RefusesTextsThatDoNotFit)
{
    struct Case {
        const char* label;
        const char* style;
        std::wstring text;
        const char* finding; // empty: the text fits
    };
    const std::vector<Case> cases = {
        {"a short word", "TS_MULTILINE", L"Play", ""},
        {"two lines in a box of one", "TS_MULTILINE", L"Open the harbour door now please", "taller than its control"},
        {"one line keeps only its start", "TS_ALIGNLEFT", L"Back in the harbour at last", "cut short"},
        {"a word wider than the box", "TS_MULTILINE", L"Harbourmasterswarehouse", "wider than its control"},
        {"a raw key", "TS_MULTILINE", L"menu_play", "a key of the string tables"},
        {"a placeholder", "TS_MULTILINE", L"Coin $3", "a placeholder"},
    };
    for (const Case& c : cases) {
        // Each text is checked as given and as the box's own (a layout's text box).
        for (const bool own : {false, true}) {
            failures.clear();
            CTextBox box;
            box.SetFont("main");
            box.SetSize(200, 24);
            box.ParseStyleFlags(c.style);
            if (own)
                box.SetText(c.text);
            CheckLaidOut("box", box, own ? box.GetText() : c.text, 200.0f, 24.0f);
            const char* as = own ? " (the box's own text)" : "";
            if (*c.finding == 0)
                EXPECT_TRUE(failures.empty()) << c.label << as << Report();
            else
                EXPECT_TRUE(failures.size() == 1 && failures.begin()->find(c.finding) != std::string::npos)
                    << c.label << as << Report();
        }
    }
}

// A notice's picture drawn after its text: left of it, into its first letters, or a panel as
// large as the notice.
TEST_F(TextFitTest, RefusesAPictureThatReachesIntoAText)
{
    struct Case {
        const char* label;
        float x;
        int width;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"a picture left of the text", 8.0f, 96, false},
        {"a picture over the first letters", 20.0f, 96, true},
        {"a back panel that holds the text", 0.0f, 320, false},
    };
    for (const Case& c : cases) {
        failures.clear();
        CBaseGui picture;
        picture.name = "picture";
        picture.type = 0;
        picture.pos = engVector(c.x, 0.0f);
        picture.SetSize(c.width, 96);
        CTextBox text;
        text.name = "text";
        text.pos = engVector(112.0f, 8.0f);
        text.SetSize(200, 32);
        CInterface screen;
        screen.controls = {&text, &picture};
        CheckPicturesBesideTexts("notice", &screen);
        screen.controls.clear();
        EXPECT_EQ(!failures.empty(), c.refused) << c.label << Report();
    }
}

} // namespace

} // namespace text_fit_test
