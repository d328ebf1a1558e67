#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "level/rating/LevelStageNegativeRatingType.h"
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
        /// Before each order: open the shop, spin its roulette while the coins reach, and close it.
        bool shop = false;
        /// Before each order: open the hub, build what the gems pay for, and close it.
        bool hub = false;
        /// Stage type names to play; the others are skipped with the next button. Empty plays every stage.
        std::vector<std::string> only;
        /// Game seconds that the cutting board's player chops for before it finishes, whatever its progress, writing
        /// a line of the pieces and frame times every ten seconds; 0 chops as the skill does.
        float chop = 0;
        /// Logs the frame and the scene's hash at every point where a picture would be taken, so that two runs can
        /// be compared step by step.
        bool trace = false;
    };

    /// Reads `levels=N [skill=perfect|sloppy|skip] [shots=DIR] [shop=yes|no] [hub=yes|no] [only=TYPE,TYPE]
    /// [chop=SECONDS] [trace=yes|no]` from the command's words after the first.
    static bool Parse(const std::vector<std::string>& words, Options& options, std::string& problem);

    Bot(Driver& driver, Options options) : _driver(driver), _options(std::move(options)) {}

    bool Play(std::ostream& out, std::string& problem);

private:
    bool PlayLevel(int index, std::ostream& out, std::string& problem);
    /// Goes through the result, reward and hub screens, pressing on, until the next order can be taken.
    /// `reaction`, when given, gets the customer's reaction that a result screen shows.
    bool ReachOrder(int index, std::ostream& out, std::string& problem, CustomerReactionType* reaction = nullptr);
    /// The reward customer: the free card, then the way out. The ingredient seller: what the coins buy, then the
    /// way out. False when the screen's buttons do not come.
    bool PlayRewardScreen(const std::string& screen, std::string& problem);
    /// While the hub is open: builds and upgrades whatever the gems pay for, then closes it, with a line of what was
    /// bought. False when it would not close.
    bool PlayHub(std::ostream& out, std::string& problem);
    bool VisitShop(int index, std::string& problem);
    /// Opens the hub from the order screen and plays it; nothing when its button is not shown.
    bool VisitHub(int index, std::ostream& out, std::string& problem);
    /// Every frame: taps the close button of an advertisement card once its countdown has run, as a player would.
    void CloseAdvertisement();
    /// Notes the shown screen and the open popups, once each, for the level's line.
    void NoteScreens();
    /// Steps until `done` holds; false after `seconds` of game time.
    /// Whether `only` lets the bot play a stage of this type.
    bool Plays(const std::string& stageType) const;
    bool WaitFor(const std::function<bool()>& done, float seconds);
    void Shot(const std::string& name);

    Driver& _driver;
    Options _options;
    int _shotNumber = 0;
    /// The screens and popups shown since the last level's line, in the order they first showed.
    std::vector<std::string> _screens;
    /// Where the advertisement's close button was pressed, until the release the frame after.
    std::optional<Vector2> _advertisementTap;
    /// Frames that the advertisement card has been showing.
    int _advertisementFrames = 0;
};

}  // namespace julienne::playtest
