#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector.h"

namespace julienne {
class Engine;
class HeadlessPlatform;
}  // namespace julienne

namespace julienne::playtest {

/// Plays the game without a window at a fixed 60 frames a second, as fast as the machine allows, and obeys a script of
/// one command a line. Tests use it as a library; the `playtest` program reads its script from a file or standard
/// input.
class Driver {
public:
    struct Options {
        /// Empty for a fresh temporary folder.
        std::string dataFolder;
        Vector2 screenSize{540, 960};
        int seed = 1;
        /// A remote configuration file put in the data folder before the game starts; empty for none.
        std::string remoteConfig;
        /// False builds every model when it is first used instead of ahead, while the game starts and in light
        /// frames after: a run must end alike either way.
        bool prepare = true;
    };

    static constexpr float kFrame = 1.0f / 60;

    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    ~Driver();

    /// Runs commands until the stream ends or one fails; a script that ends without `quit` or `kill` quits. JSON lines
    /// go to `out`. Says whether every command succeeded.
    bool Run(std::istream& script, std::ostream& out);
    /// One command. On failure `problem` says why.
    bool Execute(const std::string& line, std::ostream& out, std::string& problem);
    /// True after `quit` or `kill`.
    bool HasEnded() const { return _hasEnded; }
    /// Called after every frame that `Step` plays, for tools that listen to or measure the game as it goes.
    std::function<void()> afterFrame;
    /// While true after a frame, `Step` plays on without counting that frame (for at most `kMaxHeldSeconds` in a
    /// row), so that whoever waits gets frames of the game, not of what covers it.
    std::function<bool()> holdWhile;
    static constexpr float kMaxHeldSeconds = 30;

    /// Plays frames without drawing.
    void Step(int frames = 1);
    void Wait(float seconds);

    nlohmann::json State() const;
    /// Over the whole run; or, with `fromFrame`, over the frames played from that one on (the pictures drawn after it
    /// for the drawing figures), without the places of the slowest frames.
    nlohmann::json Stats(std::int64_t fromFrame = 0) const;
    /// Frames played so far.
    std::int64_t Frames() const;
    /// Draws the screen now and saves it. Logs the reason of a failure.
    bool Shot(const std::string& path);

    // Touch, in fractions of the screen from its top left.
    void Down(Vector2 fraction);
    void MoveTo(Vector2 fraction, float seconds);
    void Up();
    void Tap(Vector2 fraction);
    /// A held finger is lifted and put down again where it is, within the frame: what a player does whose touch went
    /// to something that covered the game. Nothing when no finger is down.
    void Retouch();
    /// Taps the middle of a visible button, by its node's name.
    bool Press(const std::string& name, std::string& problem);
    /// On the order screen: a new customer orders the recipe of level `levelNumber` (from 0), built at once.
    bool ChooseLevel(int levelNumber, std::string& problem);
    std::vector<std::string> VisibleButtons() const;

    /// Quits the game as a closing window would, which saves what it keeps.
    void Quit();
    /// Quits as `Quit` does and starts the game again on the same data folder, as a player reopening it.
    void Restart();

private:
    struct Statistics;

    Vector2 ToScreen(Vector2 fraction) const;
    nlohmann::json StatsSince(std::int64_t fromFrame) const;
    bool Until(const std::string& condition, float seconds, std::string& problem);
    void Monkey(int events);

    Options _options;
    std::unique_ptr<HeadlessPlatform> _platform;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Statistics> _statistics;
    std::optional<Vector2> _finger;
    bool _hasEnded = false;
};

}  // namespace julienne::playtest
