#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Driver.h"
#include "playtest/bot/Bot.h"

namespace julienne::playtest {
namespace {

using testing::HasSubstr;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

TEST(BotCommandTest, ReadsItsSettingsAndRefusesWhatItCannotRead) {
    Bot::Options options;
    std::string problem;
    ASSERT_TRUE(Bot::Parse(Words("bot levels=3 skill=sloppy shots=/tmp/x"), options, problem)) << problem;
    EXPECT_EQ(options.levels, 3);
    EXPECT_EQ(options.skill, BotSkill::Sloppy);
    EXPECT_EQ(options.shots, "/tmp/x");

    ASSERT_TRUE(Bot::Parse(Words("bot levels=1"), options = {}, problem));
    EXPECT_EQ(options.skill, BotSkill::Perfect);
    EXPECT_TRUE(options.shots.empty());
    EXPECT_TRUE(options.only.empty());

    ASSERT_TRUE(Bot::Parse(Words("bot levels=1 only=PieDecoration,,WaffleDecoration"), options = {}, problem));
    EXPECT_EQ(options.only, (std::vector<std::string>{"PieDecoration", "WaffleDecoration"}));

    ASSERT_TRUE(Bot::Parse(Words("bot levels=2 shop=yes hub=yes"), options = {}, problem)) << problem;
    EXPECT_TRUE(options.shop);
    EXPECT_TRUE(options.hub);

    for (const char* line :
         {"bot", "bot skill=skip", "bot levels=", "bot levels=-1", "bot levels=2x", "bot levels=1 skill=clumsy",
          "bot levels=1 colour=red", "bot levels=1 shots=", "bot levels=1 only=", "bot levels=1 hub=maybe"}) {
        problem.clear();
        options = {};
        EXPECT_FALSE(Bot::Parse(Words(line), options, problem)) << line;
        EXPECT_THAT(problem, HasSubstr("bot")) << line;
    }
}

TEST(BotCommandTest, TheDriverRefusesABadBotLineWithoutPlaying) {
    Driver driver({});
    std::ostringstream out;
    std::string problem;
    EXPECT_FALSE(driver.Execute("bot levels=1 skill=clumsy", out, problem));
    EXPECT_THAT(problem, HasSubstr("skill=clumsy"));
    EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace julienne::playtest
