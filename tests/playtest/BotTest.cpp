/*
 * Checks the bot command at two levels: Bot::Parse turning a split line into Options, and the
 * driver's Execute taking the whole line as text. The parse test resets one shared Options between
 * lines and reads back either the settings or the problem text. The stats test runs a Driver to
 * the order screen and checks that the list of slowest steps agrees with the report's own maximum
 * and with the driver's clock.
 */
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

    // The assignment yields options itself, so the reset is done before Parse fills it. Without it
    // the sloppy skill and the shots folder of the line above would still be there when the
    // defaults are checked.
    ASSERT_TRUE(Bot::Parse(Words("bot levels=1"), options = {}, problem));
    EXPECT_EQ(options.skill, BotSkill::Perfect);
    EXPECT_TRUE(options.shots.empty());
    EXPECT_TRUE(options.only.empty());

    // The empty item between the two commas is dropped: three fields give two names.
    ASSERT_TRUE(Bot::Parse(Words("bot levels=1 only=PieDecoration,,WaffleDecoration"), options = {}, problem));
    EXPECT_EQ(options.only, (std::vector<std::string>{"PieDecoration", "WaffleDecoration"}));

    ASSERT_TRUE(Bot::Parse(Words("bot levels=2 shop=yes hub=yes trace=yes"), options = {}, problem)) << problem;
    EXPECT_TRUE(options.shop);
    EXPECT_TRUE(options.hub);
    EXPECT_TRUE(options.trace);

    // A bare bot is refused, so the number of levels has to be given; 2x is refused too, so
    // leading digits are not enough to make a number.
    for (const char* line : {"bot", "bot skill=skip", "bot levels=", "bot levels=-1", "bot levels=2x",
                             "bot levels=1 skill=clumsy", "bot levels=1 colour=red", "bot levels=1 shots=",
                             "bot levels=1 only=", "bot levels=1 hub=maybe", "bot levels=1 trace="}) {
        // Cleared for each line, so that the text found below can only come from this parse and
        // not from the refusal before it.
        problem.clear();
        options = {};
        EXPECT_FALSE(Bot::Parse(Words(line), options, problem)) << line;
        EXPECT_THAT(problem, HasSubstr("bot")) << line;
    }
}

TEST(DriverStatsTest, NamesTheSlowestFramesAndWhereTheyWere) {
    Driver driver({});
    std::ostringstream out;
    std::string problem;
    ASSERT_TRUE(driver.Execute("until screen=CustomerScreen 10", out, problem)) << problem;
    driver.Wait(1);
    const nlohmann::json stats = driver.Stats();
    const nlohmann::json& slowest = stats["slowestCpuSteps"];
    ASSERT_EQ(slowest.size(), 8u);
    EXPECT_EQ(slowest[0]["cpuMs"].get<float>(), stats["stepCpuMsMax"].get<float>());
    for (std::size_t i = 1; i < slowest.size(); ++i) {
        EXPECT_GE(slowest[i - 1]["cpuMs"].get<float>(), slowest[i]["cpuMs"].get<float>()) << i;
        EXPECT_GE(slowest[i]["clock"].get<double>(), 0) << i;
    }
    // The launch is the slow part of this run; the order screen is where it ends.
    const double end = driver.State()["time"].get<double>();
    for (const nlohmann::json& step : slowest) EXPECT_LE(step["at"].get<double>(), end);
    EXPECT_TRUE(stats["trianglesMaxPlace"].is_null()) << "nothing was drawn";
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
