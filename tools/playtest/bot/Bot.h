#pragma once

#include <iosfwd>
#include <string>

#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {

/// The `bot` command: plays levels by touch from the order screen to the next order screen and writes a JSON line
/// for each.
class Bot {
public:
    struct Options {
        int levels = 1;
        BotSkill skill = BotSkill::Perfect;
        /// Empty for no pictures.
        std::string shots;
        /// Stage type names to play; the others are skipped with the next button. Empty plays every stage.
        std::vector<std::string> only;
    };

    /// Reads `levels=N [skill=perfect|sloppy|skip] [shots=DIR] [only=TYPE,TYPE]` from the command's words after the
    /// first.
    static bool Parse(const std::vector<std::string>& words, Options& options, std::string& problem);

    Bot(Driver& driver, Options options) : _driver(driver), _options(std::move(options)) {}

    bool Play(std::ostream& out, std::string& problem);

private:
    bool PlayLevel(int index, std::ostream& out, std::string& problem);
    /// Steps until `done` holds; false after `seconds` of game time.
    /// Whether `only` lets the bot play a stage of this type.
    bool Plays(const std::string& stageType) const;
    bool WaitFor(const std::function<bool()>& done, float seconds);
    void Shot(const std::string& name);

    Driver& _driver;
    Options _options;
    int _shotNumber = 0;
};

}  // namespace julienne::playtest
