#include "platform/CodecLibrary.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace codec_library_test {

// This program links neither FFmpeg nor libopenmpt: what works here was loaded at run time.
TEST(CodecLibrary, LoadsEveryFunctionOfBothGroups)
{
    const FfmpegApi* av = CodecLibrary::Ffmpeg();
    ASSERT_NE(av, nullptr) << CodecLibrary::FfmpegError();
    EXPECT_EQ(CodecLibrary::FfmpegError(), "");
#define GAME_EXPECT_BOUND(library, name) EXPECT_NE(av->name, nullptr) << #name;
    GAME_FFMPEG_FUNCTIONS(GAME_EXPECT_BOUND)
#undef GAME_EXPECT_BOUND

    const OpenmptApi* mpt = CodecLibrary::Openmpt();
    ASSERT_NE(mpt, nullptr) << CodecLibrary::OpenmptError();
#define GAME_EXPECT_BOUND(library, name) EXPECT_NE(mpt->name, nullptr) << #name;
    GAME_OPENMPT_FUNCTIONS(GAME_EXPECT_BOUND)
#undef GAME_EXPECT_BOUND

    // The functions are the libraries' own: a call gives a real answer.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    EXPECT_EQ(av->av_strerror(AVERROR_EOF, text, sizeof text), 0);
    EXPECT_STREQ(text, "End of file");
}

// Each group's preload and its concurrent first users share one table.
template <class Api>
void ExpectOneTable(void (*preload)(), const Api* (*get)())
{
    preload();
    preload(); // a second call starts nothing
    std::vector<const Api*> seen(8, nullptr);
    std::vector<std::thread> users;
    for (size_t i = 0; i < seen.size(); ++i)
        users.emplace_back([&seen, i, get] { seen[i] = get(); });
    for (std::thread& t : users)
        t.join();
    const std::set<const Api*> distinct(seen.begin(), seen.end());
    ASSERT_EQ(distinct.size(), 1u);
    EXPECT_NE(*distinct.begin(), nullptr);
    EXPECT_EQ(*distinct.begin(), get());
}

TEST(CodecLibrary, ConcurrentFirstUsersAndPreloadShareOneTable)
{
    {
        SCOPED_TRACE("FFmpeg");
        ExpectOneTable(&CodecLibrary::Preload, &CodecLibrary::Ffmpeg);
    }
    {
        SCOPED_TRACE("libopenmpt");
        ExpectOneTable(&CodecLibrary::PreloadModules, &CodecLibrary::Openmpt);
    }
}

} // namespace codec_library_test
