/*
 * Checks how resource names are turned into files, which files may be read, and how JSON text is
 * parsed, limited and changed. The resource tests work on real files in a temporary folder, while
 * most JSON tests parse strings directly. Refusals come in different forms: the file readers
 * return nothing, Parse throws JsonError, and Json::Load gives null and logs the reason.
 */
#include "engine/resources/Resources.h"
#include "engine/resources/Json.h"
#include "shell/TempFolder.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>

namespace Lumo
{
namespace
{

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, TheLatestMountWinsAndNoNameLeavesItsFolder)
{
    const TempFolder folder;
    folder.Write("shipped/a.json", "shipped a");
    folder.Write("shipped/b.json", "shipped b");
    folder.Write("extra/a.json", "extra a");
    // Write returns the full path, which is used below to try an absolute name as well as one with
    // "..".
    const std::string secret = folder.Write("secret.json", "secret");
    Resources::Mount("Test/", folder.Path() + "/shipped");
    Resources::Mount("Test/", folder.Path() + "/extra");

    EXPECT_EQ(Resources::ReadText("Test/a"), "extra a");
    // The later folder has no such file, so the search falls back to the earlier mount.
    EXPECT_EQ(Resources::ReadText("Test/b"), "shipped b");
    EXPECT_FALSE(Resources::ReadText("Test/../secret"));
    EXPECT_FALSE(Resources::ReadText("Test/" + secret, ""));

    // The file is found, but its text is not JSON.
    EXPECT_TRUE(Json::Load("Test/b").IsNull());
    EXPECT_EQ(LogCount("\"Test/b\" is broken"), 1);
}

// What is not a regular file is never opened for reading, so a pipe keeps no one waiting, and a file is measured before
// it is read, so a huge one costs nothing.
TEST_F(ResourcesTest, OnlyARegularFileWithinItsLimitIsRead)
{
    const TempFolder folder;
    const std::string small = folder.Write("small.json", "12345");
    const std::string sparse = folder.Write("sparse.json", "");
    // Sets the length without writing any data, so the file claims 2 GiB and takes almost no disk
    // space. The cast comes before the shift because the result does not fit in an int.
    std::filesystem::resize_file(sparse, std::uintmax_t(2) << 30);
    const std::string pipe = folder.Path() + "/pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // The limit is inclusive: five bytes pass a limit of 5 and fail one of 4.
    EXPECT_EQ(Resources::ReadFile(small, 5), "12345");
    EXPECT_FALSE(Resources::ReadFile(small, 4));
    EXPECT_FALSE(Resources::ReadFile(sparse, 1024 * 1024));
    EXPECT_EQ(LogCount("is 2147483648 bytes, more than 1048576"), 1);
    EXPECT_FALSE(Resources::ReadFile(pipe));
    EXPECT_FALSE(Resources::ReadFile(folder.Path()));
    // Once for the pipe and once for the folder.
    EXPECT_EQ(LogCount("is not a regular file"), 2);
    EXPECT_FALSE(Resources::ReadFile(folder.Path() + "/missing.json"));
}

TEST(Json, ReadsAnythingAsAnInteger)
{
    // Fractions are cut off towards zero, numbers too large stop at INT_MAX, and a string counts
    // if the whole of it, apart from spaces around it, is a finite number. The rest gives 0.
    const std::pair<const char*, int> cases[] = {
        {"-2.9", -2},    {R"(" 12.7 ")", 12}, {R"("1e3")", 1000}, {"1e300", INT_MAX}, {R"("12 coins")", 0},
        {R"("nan")", 0}, {R"("")", 0},        {"null", 0},        {"[1]", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Json::Parse(text).Int(), expected) << text;
    // Looking up a missing name or index yields an empty value that can be searched further, so
    // the default is reached without checks on the way.
    EXPECT_EQ(Json::Parse("{}")["a"][3]["b"].Int(5), 5);
}

TEST(Json, RefusesBrokenAndBottomlessTexts)
{
    // Deep enough to exhaust the stack of a parser that recurses without a bound, although its
    // brackets match.
    const std::string bottomless = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\": "), std::string("1e999"), bottomless})
        EXPECT_THROW(Json::Parse(text), JsonError);
    // The brackets are inside a string, after an escaped quote, so they must not count as nesting.
    EXPECT_TRUE(Json::TryParse("\"\\\"" + std::string(100, '[') + "\""));
}

TEST(Json, RefusesWhatHoldsMoreThanItsLimits)
{
    constexpr JsonLimits limits{.bytes = 100, .entries = 3};
    const std::pair<std::string, const char*> cases[] = {
        {std::string(100, ' ') + "1", "101 bytes, more than 100"},
        {"[1, 2, 3, 4]", "an array has more than 3 entries"},
        {R"({"a": {"b": 1, "c": 2, "d": 3, "e": 4}})", "an object has more than 3 members"},
    };
    for (const auto& [text, reason] : cases)
    {
        try
        {
            Json::Parse(text, limits);
            // Reached only if Parse accepted a text that it should refuse.
            ADD_FAILURE() << text;
        }
        catch (const JsonError& error)
        {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
    // The limit applies to each array or object by itself: the text holds eight entries in all,
    // but no container has more than three. A repeated name keeps its last value.
    EXPECT_EQ(Json::Parse(R"({"a": [1, 2, 3], "b": {"c": 1, "c": 2, "d": 3}})", limits).Dump(),
              R"({"a":[1,2,3],"b":{"c":2,"d":3}})");

    // With no limits named, those of the documents hold, which no file of the game comes near.
    std::string many = "[0";
    // Together with the first zero this makes 10,001 entries.
    for (int i = 1; i <= 10'000; ++i)
        many += ",0";
    EXPECT_THROW(Json::Parse(many + "]"), JsonError);
    EXPECT_THROW(Json::Parse(std::string(1024 * 1024 + 1, ' ') + "1"), JsonError);
}

// Large objects index their names: a repeated one must still keep its first place and its last value.
TEST(Json, AManyMemberedObjectKeepsItsOrderAndItsLastValues)
{
    std::string text = "{";
    // The names repeat after 600, so "0" to "399" are written twice. The second value of "5" is
    // 605, while "599" keeps its first; with "end" there are 601 members.
    for (int i = 0; i < 1000; ++i)
        text += fmt::format(R"("{}": {}, )", i % 600, i);
    text += R"("end": [{"end": 1}]})";
    const Json object = Json::Parse(text);
    ASSERT_EQ(object.Size(), 601);
    EXPECT_EQ(object.Members()[5].first, "5");
    EXPECT_EQ(object["5"].Int(), 605);
    EXPECT_EQ(object["599"].Int(), 599);
    // The inner object has a member of the same name, which must not be mixed up with the outer
    // one.
    EXPECT_EQ(object["end"][0]["end"].Int(), 1);
}

TEST(Json, ChangingACopyLeavesWhatWasReadAlone)
{
    Json document = Json::Parse(R"({"z": [1]})");
    const Json list = document["z"];
    // Each round extends a copy of the list and puts it back under the same name, while the new
    // numbered members make the document itself grow. Twenty additions to one entry make 21, and
    // "z" stays in first place.
    for (int i = 0; i < 20; ++i)
        document.Set("z", Json(document["z"]).Add(i)).Set(std::to_string(i), i);
    EXPECT_EQ(list.Dump(), "[1]");
    EXPECT_EQ(document["z"].Size(), 21);
    EXPECT_EQ(document.Members().front().first, "z");
}

} // namespace
} // namespace Lumo
