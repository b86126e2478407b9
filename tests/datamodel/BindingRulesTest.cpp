// Reading and writing rules of the binding on small documents.
#include "data/AllXmlRecords.h"
#include "data/XmlBinding.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <locale>
#include <string>

namespace binding_rules_test {

namespace
{
// A parse error is reported together with its text. The document is returned by value so that the
// caller owns the tree its elements belong to.
TiXmlDocument Parse(const char* text)
{
    TiXmlDocument doc;
    doc.Parse(text);
    EXPECT_FALSE(doc.Error()) << text;
    return doc;
}

// Loads the XML over a copy of start and returns that copy. The load's own result is not looked
// at, so a member that was absent or refused shows up as the value it had in start. Tests
// therefore choose start values that differ from both the default and the expected result.
template <class T>
T Read(const char* text, T start = T{})
{
    // The document has to stay alive during the load, because the root element belongs to it.
    TiXmlDocument doc = Parse(text);
    LoadValueFromElement(doc.RootElement(), &start);
    return start;
}

// Writes the value into a fresh element named root. Indent and line break are set to empty strings
// so the result is one line that can be compared with a literal.
template <class T>
std::string Write(const T& value, const char* root = "r")
{
    TiXmlElement element(root);
    SaveValueToElement(&element, value);
    TiXmlPrinter printer;
    printer.SetIndent("");
    printer.SetLineBreak("");
    element.Accept(&printer);
    return printer.Str();
}
} // namespace

TEST(XmlBindingRules, NestedRecordsAreReplacedWholeAndChildElementsWinOverAttributes)
{
    StaticText start;
    // Neither coordinate is 0, so a kept vector (3, 4) can be told from a newly made one, whose
    // missing coordinate reads 0. That is how <x>5</x> alone gives (5, 0) and not (5, 4).
    start.pos = engVector(3.0f, 4.0f);
    struct Case
    {
        const char* xml;
        engVector pos;
    } cases[] = {
        {"<r><pos><x>5</x></pos></r>", {5, 0}},                 // fresh vector: y from its own default
        {"<r><pos x='1' y='2'/></r>", {1, 2}},                  // attribute form
        {"<r><pos x='1'><x>7</x></pos></r>", {7, 0}},           // the child is read last and wins
        {"<r><pos x='' y='2'/></r>", {0, 2}},                   // empty attribute counts as absent
        {"<r><pos><x>1</x></pos><pos><y>9</y></pos></r>", {0, 9}}, // repeated tag: the last one wins
        {"<r><POS><x>1</x></POS></r>", {3, 4}},                 // tags are case-sensitive
        {"<r/>", {3, 4}},                                       // missing: kept
    };
    for (const Case& c : cases)
    {
        const StaticText read = Read<StaticText>(c.xml, start);
        EXPECT_EQ(read.pos.x, c.pos.x) << c.xml;
        EXPECT_EQ(read.pos.y, c.pos.y) << c.xml;
    }
}

TEST(XmlBindingRules, NumbersBoolsAndStringsReadFromTheirTexts)
{
    // Leading blanks and a plus sign are accepted and reading stops at the first character that
    // does not fit, so " 12ab" gives 12. Text without digits or beyond int gives 0. That differs
    // from an element whose first child is not text, which leaves the starting 5 in place.
    struct IntCase
    {
        const char* text;
        int value;
    } ints[] = {
        {"<r><current_state>12</current_state></r>", 12},
        {"<r><current_state> 12ab</current_state></r>", 12},
        {"<r><current_state>+8</current_state></r>", 8},
        {"<r><current_state>-8</current_state></r>", -8},
        {"<r><current_state>abc</current_state></r>", 0},
        {"<r><current_state>99999999999</current_state></r>", 0}, // out of range
        {"<r><current_state>2147483647</current_state></r>", 2147483647},
        {"<r><current_state/></r>", 5},                            // no text: kept
        {"<r><current_state><!--c-->3</current_state></r>", 5},     // first child not text: kept
    };
    for (const IntCase& c : ints)
    {
        THOObject start;
        start.current_state = 5;
        EXPECT_EQ(Read<THOObject>(c.text, start).current_state, c.value) << c.text;
    }

    // The same prefix rule holds for floats: " -2.5e1x" is read up to the x as -25, and "1,5"
    // stops at the comma and gives 1. Overflow such as 1e40 and the words nan and inf become 0, so
    // no non-finite value enters a record this way.
    struct FloatCase
    {
        const char* text;
        float value;
    } floats[] = {
        {"<r><rotation>1.5</rotation></r>", 1.5f},   {"<r><rotation> -2.5e1x</rotation></r>", -25.0f},
        {"<r><rotation>.5</rotation></r>", 0.5f},     {"<r><rotation>1e40</rotation></r>", 0.0f},
        {"<r><rotation>nan</rotation></r>", 0.0f},    {"<r><rotation>inf</rotation></r>", 0.0f},
        {"<r><rotation>1,5</rotation></r>", 1.0f},
    };
    for (const FloatCase& c : floats)
        EXPECT_EQ(Read<THOObject>(c.text).rotation, c.value) << c.text;

    // The match is exact and case-sensitive: "1", "true" and "yes" are true, and the other texts
    // here are false, including "2", which is not treated as a non-zero number.
    struct BoolCase
    {
        const char* text;
        bool value;
    } bools[] = {
        {"1", true}, {"true", true}, {"yes", true}, {"TRUE", false}, {"on", false}, {"2", false}, {"True", false},
    };
    for (const BoolCase& c : bools)
    {
        const std::string xml = std::string("<r><hide>") + c.text + "</hide></r>";
        EXPECT_EQ(Read<THOObject>(xml.c_str()).hide, c.value) << c.text;
    }

    StaticText start;
    start.font = "default";
    // For strings, too, only a text node in first place counts. A leading comment hides "arial",
    // and an empty element does not clear the font, so both keep "default".
    EXPECT_EQ(Read<StaticText>("<r><font><!--x-->arial</font></r>", start).font, "default");
    EXPECT_EQ(Read<StaticText>("<r><font/></r>", start).font, "default");
    EXPECT_EQ(Read<StaticText>("<r><font>arial</font></r>", start).font, "arial");
}

TEST(XmlBindingRules, NumbersIgnoreTheProcessLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied into a string at once, because the buffer setlocale returns may be overwritten by the
    // later call that changes the locale.
    const std::string saved = old ? old : "C";
    struct CommaPoint : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet passed with new and deletes it with its last copy.
    // Streams created from here on would use the comma, so a writer relying on the global locale
    // would produce "1,25".
    const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // Also the C locale where one with a decimal comma is installed.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    THOObject object;
    object.rotation = 1.25f;
    const std::string text = Write(object);
    EXPECT_NE(text.find("<rotation>1.25</rotation>"), std::string::npos) << text;
    // The reading half: a reader that expected a comma would stop at the dot and return 2. The
    // value is read before both locales are put back, since later tests share the process.
    EXPECT_EQ(Read<THOObject>("<r><rotation>2.5</rotation></r>").rotation, 2.5f);
    std::setlocale(LC_ALL, saved.c_str());
    std::locale::global(savedGlobal);
}

TEST(XmlBindingRules, FloatsAreWrittenInTheGeneralSixDigitForm)
{
    // Six significant digits, so precision is lost on writing: 1234567 becomes 1.23457e+06 and a
    // third becomes 0.333333. The exponent form starts below 0.0001, which is why 0.0001 stays
    // plain and 0.00001 turns into 1e-05.
    struct Case
    {
        float value;
        const char* text;
    } cases[] = {{0.0f, "0"}, {1.5f, "1.5"}, {100.0f, "100"}, {1234567.0f, "1.23457e+06"}, {0.0001f, "0.0001"},
                 {0.00001f, "1e-05"}, {-2.25f, "-2.25"}, {1.0f / 3.0f, "0.333333"}};
    for (const Case& c : cases)
    {
        THOObject object;
        object.rotation = c.value;
        EXPECT_NE(Write(object).find(std::string("<rotation>") + c.text + "</rotation>"), std::string::npos)
            << c.text;
    }
}

TEST(XmlBindingRules, VectorsReadEveryChildAsAnItemAndFailWhole)
{
    TWorldAnimBind start;
    // The old entry shows which inputs replace the list and which leave it alone. An element
    // without children still replaces it, with an empty list, whatever its size attribute says.
    // One failing item discards the items read before it and keeps {"old"}.
    start.states = {"old"};
    struct Case
    {
        const char* xml;
        std::vector<std::string> states;
    } cases[] = {
        {"<r><states size='5'><a>a</a><zz>b</zz></states></r>", {"a", "b"}},  // names and size not trusted
        {"<r><states><action>a</action><action/></states></r>", {"a", ""}},    // empty item stays in the list
        {"<r><states><action>a</action><action><!--c--></action></states></r>", {"old"}}, // failed item
        {"<r><states><action>a</action></states><states><action>b</action></states></r>", {"b"}},
        {"<r><states size='3'/></r>", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read<TWorldAnimBind>(c.xml, start).states, c.states) << c.xml;

    // A list holding an empty string comes back as that list.
    TWorldAnimBind bind;
    // Empty strings at both ends check that writing drops neither of them and that reading does
    // not skip the elements without text.
    bind.states = {"", "x", ""};
    const std::string text = Write(bind);
    EXPECT_EQ(Read<TWorldAnimBind>(text.c_str()).states, bind.states) << text;

    // Number items without text fail the whole list.
    TSerializeIntArray ints;
    // The first param is a good 1, yet the result is still {9}: items are not stored one by one.
    // For strings an item without text is a valid empty string, but for numbers it is a failure.
    ints.int_array = {9};
    EXPECT_EQ(Read<TSerializeIntArray>("<r><int_array><param>1</param><param/></int_array></r>", ints).int_array,
              std::vector<int>{9});
}

TEST(XmlBindingRules, WritingPutsAttributesFirstAndTagsInByteOrder)
{
    StaticText text;
    // Each coordinate is written twice, as an attribute and as a child element, matching the two
    // forms the reader accepts. Empty strings still produce their tags, and flag values are
    // written as names joined by " | ".
    EXPECT_EQ(Write(text), "<r><align>TS_ALIGNLEFT | TS_ALIGNTOP</align><angle>0</angle><font />"
                           "<pos x=\"0\" y=\"0\"><x>0</x><y>0</y></pos>"
                           "<size x=\"400\" y=\"16\"><x>400</x><y>16</y></size><text /></r>");

    TStateHidingObjDesc state;
    state.static_text_list.resize(2);
    const std::string stateText = Write(state);
    EXPECT_NE(stateText.find("<static_text_list size=\"2\"><static_text>"), std::string::npos);

    Msg msg;
    msg.name = "door";
    msg.int1 = 3;
    const std::string msgText = Write(msg);
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix. The name is written as an attribute on the root, and the numbers follow as elements.
    EXPECT_EQ(msgText.rfind("<r name=\"door\"><float1>0</float1><float2>0</float2><int1>3</int1>", 0), 0u)
        << msgText;

    THidingObjectDesc desc;
    desc.states.resize(1);
    const std::string descText = Write(desc);
    // "States"-like upper-case tags sort before lower-case ones; "period" before "period_max".
    EXPECT_LT(descText.find("<accept_no_effect>"), descText.find("<accept_particle>"));
    // The closing bracket is part of the first pattern, so it finds the tag drag itself and not a
    // longer tag that begins the same way. The shorter name sorts first.
    EXPECT_LT(descText.find("<drag>"), descText.find("<drag_spt"));
}

TEST(XmlBindingRules, ActionsAndGameParamsKeepUndeclaredContent)
{
    // Only event and type are declared here. The other attributes and the elements holding plain
    // text go to xmlExtras, where they can be read by name. An element with children, such as
    // nested, is not stored. A missing name reads as 0 from the number getters and as null from
    // the text getters.
    TAction action = Read<TAction>("<actions event='Click' game_n='4' skin_id='2'>"
                                   "<type>StartGame</type><movie_name>intro</movie_name>"
                                   "<nested><a>1</a></nested></actions>");
    EXPECT_EQ(action.event, "Click");
    EXPECT_EQ(action.type, "StartGame");
    EXPECT_EQ(action.xmlExtras.GetAttributeInt("game_n"), 4);
    EXPECT_STREQ(action.xmlExtras.GetElementText("movie_name"), "intro");
    EXPECT_EQ(action.xmlExtras.GetElementText("nested"), nullptr);
    EXPECT_EQ(action.xmlExtras.GetElementInt("absent"), 0);
    EXPECT_EQ(action.xmlExtras.GetAttributeText("absent"), nullptr);
    EXPECT_EQ(action.xmlExtras.GetElementFloat("absent"), 0.0f);
    // Extras are written after the declared members: movie_name follows type although it would
    // come first in byte order. The nested element is gone after this round trip.
    EXPECT_EQ(Write(action, "actions"), "<actions event=\"Click\" game_n=\"4\" skin_id=\"2\">"
                                        "<type>StartGame</type><movie_name>intro</movie_name></actions>");

    // Another record's binding does not pick up the store.
    const THOObject object = Read<THOObject>("<r><unknown>1</unknown></r>");
    EXPECT_EQ(Write(object).find("unknown"), std::string::npos);

    // Black_Alpha differs from the declared black_alpha only in case, so it is kept as an extra
    // and cannot overwrite the 64. debug_info holds an element instead of text and yields null.
    TGameParams params = Read<TGameParams>("<Game_Params version='2'><black_alpha>64</black_alpha>"
                                           "<debug_info><x>1</x></debug_info><note>kept</note>"
                                           "<Black_Alpha>5</Black_Alpha></Game_Params>");
    EXPECT_EQ(params.black_alpha, 64.0f);
    EXPECT_STREQ(params.xmlExtras.GetElementText("note"), "kept");
    EXPECT_STREQ(params.xmlExtras.GetElementText("Black_Alpha"), "5");
    EXPECT_EQ(params.xmlExtras.GetElementText("debug_info"), nullptr);
    EXPECT_EQ(params.xmlExtras.GetAttributeInt("version"), 2);

    // A list of actions keeps each action's own parameters.
    TStateHidingObjDesc state = Read<TStateHidingObjDesc>(
        "<r><actions><actions event='A'><p>1</p></actions><actions event='B'><q>2</q></actions></actions></r>");
    // ASSERT rather than EXPECT, because the next lines index both entries and must not run on a
    // shorter list.
    ASSERT_EQ(state.actions.size(), 2u);
    EXPECT_STREQ(state.actions[0].xmlExtras.GetElementText("p"), "1");
    EXPECT_EQ(state.actions[0].xmlExtras.GetElementText("q"), nullptr);
    EXPECT_STREQ(state.actions[1].xmlExtras.GetElementText("q"), "2");
}

TEST(XmlBindingRules, RegistrationUnderAnExistingTagReplacesTheHolder)
{
    MemberTiXmlBinding<engVector> binding;
    // Both calls use the tag "x", and the later one takes over. One holder remains, so <x>4</x>
    // ends up in y while x stays 0. Binding two members to one tag by mistake silently loses the
    // first.
    binding.Element("x", &engVector::x);
    binding.Element("x", &engVector::y);
    EXPECT_EQ(binding.ElementMembers().size(), 1u);
    TiXmlDocument doc = Parse("<r><x>4</x></r>");
    engVector v;
    binding.LoadFromElement(doc.RootElement(), &v);
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 4.0f);
    // Direct use of a holder accepts a name that differs only in case.
    IMemberHolder<engVector>* holder = binding.ElementMembers().begin()->second;
    TiXmlDocument upper = Parse("<X>6</X>");
    EXPECT_TRUE(holder->LoadFromElement(upper.RootElement(), &v));
    EXPECT_EQ(v.y, 6.0f);
    // These totals count the bound members of each record. Adding or removing a registration
    // changes them, so they have to be updated together with the binding.
    EXPECT_EQ(GetRecordBinding<TStateHidingObjDesc>().ElementMembers().size(), 121u);
    EXPECT_EQ(GetRecordBinding<THidingObjectDesc>().ElementMembers().size(), 84u);
    EXPECT_EQ(GetRecordBinding<engVector>().AttributeMembers().size(), 2u);
}

} // namespace binding_rules_test

namespace binding_rules_test {

// The reader answers whether a text is a number the type holds; one that is not leaves the value
// as it was. The binding reads such a text as 0 in a description and, for a float, as NaN in a
// saved state, whose reader then refuses that value alone.
TEST(XmlBindingRules, TheNumberReaderRefusesTextsThatAreNoNumberOfTheType)
{
    struct FloatCase
    {
        const char* text;
        bool reads;
        float value; // when it reads
    } floats[] = {
        {"nan", false, 0},
        {"-nan", false, 0},
        {"inf", false, 0},
        {"-inf", false, 0},
        {"infinity", false, 0},
        {"1e39", false, 0},
        {"-1e39", false, 0},
        {"1e-50", false, 0}, // below the smallest float
        {"0x1p3", false, 0},
        {"-0X10", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.5", true, 1.5f},
        {" -2.5e1x", true, -25.0f},
        {"+.5", true, 0.5f},
        {"3.4028235e38", true, 3.4028235e38f},
        {"1e-45", true, 1e-45f}, // the smallest, denormal
        {"0", true, 0},
        {"0.25x1", true, 0.25f},
    };
    for (const FloatCase& c : floats)
    {
        SCOPED_TRACE(c.text);
        // 7 is not the value of any row, so a refused text can be seen to leave the variable
        // untouched instead of setting it to 0.
        float value = 7.0f;
        EXPECT_EQ(TextToValue(c.text, &value), c.reads);
        EXPECT_EQ(value, c.reads ? c.value : 7.0f);
        double wide = 7.0;
        // The same texts are read again as double. Syntax is judged alike for both types, and only
        // the range differs: 1e39 is too large for a float but fits a double.
        const bool wideReads = TextToValue(c.text, &wide);
        // A double holds what lies beyond a float.
        if (std::string(c.text) == "1e39" || std::string(c.text) == "-1e39" || std::string(c.text) == "1e-50")
            EXPECT_TRUE(wideReads);
        else
            EXPECT_EQ(wideReads, c.reads);
    }
    double wide = 7.0;
    // Doubles have their own limit: 1e309 lies above the largest finite double, about 1.8e308, and
    // is refused without touching the variable. A null text is refused in the same way.
    EXPECT_FALSE(TextToValue("1e309", &wide));
    EXPECT_EQ(wide, 7.0);
    float untouched = 7.0f;
    EXPECT_FALSE(TextToValue(nullptr, &untouched));
    EXPECT_EQ(untouched, 7.0f);

    // The limit is exact: 2147483647 is read, and one more is refused instead of wrapping round. A
    // trailing letter is allowed after digits, but a lone minus sign is not a number.
    struct IntCase
    {
        const char* text;
        bool reads;
        int value;
    } ints[] = {
        {"12", true, 12},  {" -8x", true, -8}, {"2147483647", true, 2147483647}, {"2147483648", false, 0},
        {"abc", false, 0}, {"", false, 0},     {"-", false, 0},
    };
    for (const IntCase& c : ints)
    {
        SCOPED_TRACE(c.text);
        int value = 5;
        EXPECT_EQ(TextToValue(c.text, &value), c.reads);
        EXPECT_EQ(value, c.reads ? c.value : 5);
    }
    unsigned short small = 5;
    // 65536 is one past the largest 16-bit value. It is refused, not cut down to 0, so the 5
    // remains.
    EXPECT_FALSE(TextToValue("65536", &small));
    EXPECT_EQ(small, 5);

    // Through the binding: 0 in a description; while a saved state is read a float is NaN and an
    // integer past its range the nearer limit.
    for (const char* bad : {"nan", "-inf", "1e39", "0x1p3"})
    {
        SCOPED_TRACE(bad);
        const std::string xml = std::string("<r><rotation>") + bad + "</rotation><current_state>99999999999</current_state></r>";
        THOObject start;
        // Starting from 3 shows that the refused text is not simply skipped in a description: the
        // member is overwritten with 0.
        start.rotation = 3.0f;
        start.current_state = 5;
        EXPECT_EQ(Read<THOObject>(xml.c_str(), start).rotation, 0.0f);
        // The saved-state rule applies while this object exists, so the description read has to
        // come before it and both following reads after it. It ends with each pass of the loop,
        // and the next pass starts under the description rule again.
        const TSavedStateNumbers marked;
        const THOObject saved = Read<THOObject>(xml.c_str(), start);
        EXPECT_TRUE(std::isnan(saved.rotation));
        EXPECT_EQ(saved.current_state, INT_MAX);
        const std::string attribute = std::string("<r x='") + bad + "' y='2'/>";
        // Attributes follow the same rule, and the damage stays local: x becomes NaN while y still
        // reads its 2.
        const engVector point = Read<engVector>(attribute.c_str(), engVector(4.0f, 4.0f));
        EXPECT_TRUE(std::isnan(point.x));
        EXPECT_EQ(point.y, 2.0f);
    }
    {
        // The block limits the lifetime of this object, so the rule is off again before the checks
        // that follow it.
        const TSavedStateNumbers marked;
        THOObject start;
        start.current_state = 5;
        EXPECT_EQ(Read<THOObject>("<r><current_state>-99999999999</current_state></r>", start).current_state, INT_MIN);
        // The nearer limit is used only for a number that is out of range. Text without digits has
        // no direction to clamp towards and gives 0, as in a description.
        EXPECT_EQ(Read<THOObject>("<r><current_state>abc</current_state></r>", start).current_state, 0) << "no digits";
    }
    // After all the objects above are gone the state must be inactive, and "nan" must read as 0
    // again.
    EXPECT_FALSE(TSavedStateNumbers::Active());
    EXPECT_EQ(Read<THOObject>("<r><rotation>nan</rotation></r>").rotation, 0.0f);
}

} // namespace binding_rules_test
