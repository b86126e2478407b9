// The one name check that the new-profile dialog, the profile list and renaming share.
#include "profiles/ProfileNames.h"

#include <gtest/gtest.h>

#include <string>

namespace profile_names_test {

TEST(ProfileNamesTest, NamesAreCheckedByOneRule)
{
    const struct
    {
        std::wstring name;
        bool accepted;
    } cases[] = {
        {L"Ann", true},
        {L" Ann", true},  // leading blanks count
        {L"Ann  ", true}, // trailing blanks are kept by the new-profile dialog
        {L"", false},
        {L"   ", false}, // nothing but blanks
        {L".", false},
        {L"..", false},
        {L"../Ann", false},
        {L"a\\b", false},
        {L"tab\there", false},
        {std::wstring(1, wchar_t(0xD800)), false}, // a lone surrogate
        {std::wstring(129, L'x'), false},
        {std::wstring(128, L'x'), true},
        {L"Zoë", true},
    };
    for (const auto& c : cases)
    {
        std::wstring message;
        EXPECT_EQ(CheckProfileName(c.name, &message), c.accepted) << testing::PrintToString(c.name);
        EXPECT_EQ(message.empty(), c.accepted);
        EXPECT_EQ(HasNameText(c.name), !WithoutTrailingBlanks(c.name).empty());
    }
    EXPECT_EQ(WithoutTrailingBlanks(L" Ann  "), L" Ann");
    EXPECT_EQ(WithoutTrailingBlanks(L"   "), L"");
}

} // namespace profile_names_test
