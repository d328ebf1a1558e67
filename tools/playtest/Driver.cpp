#include "playtest/Driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileSystem.h"
#include "foundation/app/LoadingScreen.h"
#include "foundation/profile/StatisticsManager.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "playtest/FrameTimes.h"
#include "playtest/Sheet.h"
#include "playtest/StateReport.h"
#include "playtest/bot/Bot.h"
#include "restaurant/loop/Restaurant.h"

namespace julienne::playtest {

namespace {

/// The finger that the driver's touches use; a second finger of the monkey's uses the next.
constexpr int kFinger = 1;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

bool ParseFloat(const std::string& text, float& value) {
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(value);
}

bool ParseFractions(const std::vector<std::string>& words, std::size_t first, Vector2& point) {
    return words.size() > first + 1 && ParseFloat(words[first], point.x) && ParseFloat(words[first + 1], point.y);
}

float Percentile(std::vector<float> values, float share) {
    if (values.empty()) return 0;
    const auto index = static_cast<std::size_t>(share * static_cast<float>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

float ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    constexpr float kPageMegabytes = 4096.0f / (1024 * 1024);
    return static_cast<float>(resident) * kPageMegabytes;
}

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Where in the game a frame was: enough to find it again in a run. `clock` is the monotonic clock at its start,
/// which `perf record -k CLOCK_MONOTONIC` stamps its samples with.
nlohmann::json FramePlace(double at, double clock) {
    Level* level = CurrentLevel();
    LevelStage* stage = level ? level->CurrentLevelStage().Value() : nullptr;
    StatisticsManager* profile = StatisticsManager::InstanceIfExist();
    return {{"at", at},
            {"clock", clock},
            {"levelNumber", profile ? nlohmann::json(profile->CurrentLevelNumber().Value()) : nlohmann::json(nullptr)},
            {"stage", stage ? nlohmann::json(EnumName(stage->StageType())) : nlohmann::json(nullptr)},
            {"screen", ScreenName()}};
}

/// How many of the slowest frames `stats` names.
constexpr std::size_t kSlowestKept = 8;
/// How many of the last frames are kept one by one: nine minutes of play, more than any stretch reported alone.
constexpr std::size_t kRecentFramesKept = 32768;

}  // namespace

struct Driver::Statistics {
    std::int64_t frames = 0;
    /// Every frame's wall time and, on a busy machine the steadier figure, its processor time in this thread,
    /// kept as histograms so that a run of any length costs the driver the same memory.
    FrameTimeHistogram steps;
    FrameTimeHistogram cpuSteps;
    /// The last frames one by one, for the figures of a stretch of play (a long chop reports every ten seconds).
    RecentFrames recent{kRecentFramesKept};
    /// Game time at the start of the slowest frame, seconds: where to look for what made it slow.
    double slowestStepAt = 0;
    float slowestStep = -1;
    int drawCallsMax = 0;
    int trianglesMax = 0;
    /// The slowest frames in processor time, slowest first, each with its place (`FramePlace`) as it was after
    /// the frame.
    std::vector<std::pair<float, nlohmann::json>> slowestCpuSteps;
    /// The place of the drawn frame with the most triangles, and the picture's path.
    nlohmann::json trianglesMaxPlace;
    /// Every drawn picture: the frames played before it, its draw calls and its triangles.
    struct Drawn {
        std::int64_t frame;
        int drawCalls;
        int triangles;
    };
    std::vector<Drawn> drawn;
    /// Returns of freed memory that pictures asked for and took on themselves, and their processor time.
    int pictureReturns = 0;
    double pictureReturnCpuMs = 0;
};

Driver::Driver(Options options)
    : _options(std::move(options)),
      _platform(std::make_unique<HeadlessPlatform>(HeadlessPlatform::Settings{
          .dataFolder = _options.dataFolder, .screenSize = _options.screenSize, .seed = _options.seed})),
      _engine(std::make_unique<Engine>(*_platform)),
      _statistics(std::make_unique<Statistics>()) {
    if (!_options.remoteConfig.empty()) {
        std::ifstream file(_options.remoteConfig, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        // The kit reads it when it starts, as it would a downloaded configuration.
        if (!file || !_platform->Files().WriteAndSync(_platform->DataFolder() + "/remote_config.json", text.str()))
            Log::Error("playtest: cannot use the remote configuration {}", _options.remoteConfig);
    }
    LoadingScreen::SetPreparing(_options.prepare);
    content::StartGame();
}

Driver::~Driver() {
    if (!_hasEnded) Quit();
}

void Driver::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    int held = 0;
    for (int i = 0; i < frames && !_hasEnded; ++i) {
        const double at = Time::Now();
        const double clock = MonotonicSeconds();
        const double cpuStart = ThreadCpuMilliseconds();
        const Clock::time_point start = Clock::now();
        _engine->Step(kFrame);
        const float milliseconds = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
        const auto cpuMilliseconds = static_cast<float>(ThreadCpuMilliseconds() - cpuStart);
        _statistics->cpuSteps.Add(cpuMilliseconds);
        _statistics->recent.Add(_statistics->frames, {milliseconds, cpuMilliseconds, static_cast<float>(at)});
        // Only a frame that joins the slowest few pays for looking up where it was.
        auto& slowest = _statistics->slowestCpuSteps;
        if (slowest.size() < kSlowestKept || cpuMilliseconds > slowest.back().first) {
            if (slowest.size() == kSlowestKept) slowest.pop_back();
            const auto place = std::find_if(slowest.begin(), slowest.end(),
                                            [&](const auto& kept) { return kept.first < cpuMilliseconds; });
            slowest.insert(place, {cpuMilliseconds, FramePlace(at, clock)});
        }
        if (milliseconds > _statistics->slowestStep) {
            _statistics->slowestStep = milliseconds;
            _statistics->slowestStepAt = at;
        }
        _statistics->steps.Add(milliseconds);
        ++_statistics->frames;
        if (afterFrame) afterFrame();
        if (holdWhile && holdWhile() && ++held * kFrame < kMaxHeldSeconds) {
            --i;
        } else {
            held = 0;
        }
    }
}

void Driver::Wait(float seconds) { Step(std::max(0, RoundToInt(seconds / kFrame))); }

Vector2 Driver::ToScreen(Vector2 fraction) const {
    return Vector2{fraction.x, 1.0f - fraction.y} * _platform->ScreenSize();
}

void Driver::Down(Vector2 fraction) {
    if (_finger) Up();
    _finger = fraction;
    Input::Press(kFinger, ToScreen(fraction));
    Step();
}

void Driver::MoveTo(Vector2 fraction, float seconds) {
    if (!_finger) return;
    const Vector2 from = *_finger;
    const int frames = std::max(1, RoundToInt(seconds / kFrame));
    for (int i = 1; i <= frames; ++i) {
        _finger = LerpUnclamped(from, fraction, static_cast<float>(i) / static_cast<float>(frames));
        Input::Move(kFinger, ToScreen(*_finger));
        Step();
    }
}

void Driver::Up() {
    if (!_finger) return;
    Input::Release(kFinger, ToScreen(*_finger));
    _finger.reset();
    Step();
}

void Driver::Retouch() {
    if (!_finger) return;
    Input::Release(kFinger, ToScreen(*_finger));
    Input::Press(kFinger, ToScreen(*_finger));
}

void Driver::Tap(Vector2 fraction) {
    Down(fraction);
    Up();
}

std::vector<std::string> Driver::VisibleButtons() const { return ButtonNames(); }

bool Driver::Press(const std::string& name, std::string& problem) {
    const std::optional<Vector2> point = ButtonPoint(name);
    if (!point) {
        problem = fmt::format("no visible button \"{}\"", name);
        return false;
    }
    const Vector2 screen = _platform->ScreenSize();
    Tap({point->x / screen.x, 1.0f - point->y / screen.y});
    return true;
}

nlohmann::json Driver::State() const { return StateReport(); }

nlohmann::json Driver::Stats(std::int64_t fromFrame) const {
    if (fromFrame > 0) return StatsSince(fromFrame);
    const FrameTimeHistogram& steps = _statistics->steps;
    const FrameTimeHistogram& cpuSteps = _statistics->cpuSteps;
    nlohmann::json slowestCpuSteps = nlohmann::json::array();
    for (const auto& [milliseconds, place] : _statistics->slowestCpuSteps) {
        nlohmann::json step = place;
        step["cpuMs"] = milliseconds;
        slowestCpuSteps.push_back(std::move(step));
    }
    return {{"frames", _statistics->frames},
            {"stepMsP50", steps.Percentile(0.5f)},
            {"stepMsP99", steps.Percentile(0.99f)},
            {"stepMsMax", steps.Max()},
            {"stepMsMaxAt", _statistics->slowestStepAt},
            {"stepCpuMsP99", cpuSteps.Percentile(0.99f)},
            {"stepCpuMsMax", cpuSteps.Max()},
            {"drawCallsMax", _statistics->drawCallsMax},
            {"trianglesMax", _statistics->trianglesMax},
            {"trianglesMaxPlace", _statistics->trianglesMaxPlace},
            {"pictureReturns", _statistics->pictureReturns},
            {"pictureReturnCpuMs", _statistics->pictureReturnCpuMs},
            {"slowestCpuSteps", slowestCpuSteps},
            {"rssMb", ResidentMegabytes()},
            {"errors", Log::ErrorCount()}};
}

nlohmann::json Driver::StatsSince(std::int64_t fromFrame) const {
    // A stretch older than the frames still kept one by one starts at the oldest kept.
    const std::int64_t first = std::clamp<std::int64_t>(fromFrame, _statistics->recent.Oldest(), _statistics->frames);
    const std::vector<RecentFrames::Frame> frames = _statistics->recent.Since(first);
    std::vector<float> steps, cpuSteps;
    for (const RecentFrames::Frame& frame : frames) {
        steps.push_back(frame.milliseconds);
        cpuSteps.push_back(frame.cpuMilliseconds);
    }
    const auto slowest = std::max_element(steps.begin(), steps.end());
    const double slowestAt =
        slowest == steps.end() ? 0.0 : frames[static_cast<std::size_t>(slowest - steps.begin())].at;
    int drawCallsMax = 0, trianglesMax = 0;
    for (const Statistics::Drawn& picture : _statistics->drawn) {
        if (picture.frame < first) continue;
        drawCallsMax = std::max(drawCallsMax, picture.drawCalls);
        trianglesMax = std::max(trianglesMax, picture.triangles);
    }
    return {{"frames", static_cast<std::int64_t>(steps.size())},
            {"stepMsP50", Percentile(steps, 0.5f)},
            {"stepMsP99", Percentile(steps, 0.99f)},
            {"stepMsMax", slowest == steps.end() ? 0.0f : *slowest},
            {"stepMsMaxAt", slowestAt},
            {"stepCpuMsP99", Percentile(cpuSteps, 0.99f)},
            {"stepCpuMsMax", cpuSteps.empty() ? 0.0f : *std::max_element(cpuSteps.begin(), cpuSteps.end())},
            {"drawCallsMax", drawCallsMax},
            {"trianglesMax", trianglesMax},
            {"rssMb", ResidentMegabytes()},
            {"errors", Log::ErrorCount()}};
}

std::int64_t Driver::Frames() const { return _statistics->frames; }

bool Driver::Shot(const std::string& path) {
    RenderSystem* renderer = OffscreenRenderer();
    if (!renderer) return false;
    const Vector2 size = _platform->ScreenSize();
    const double clock = MonotonicSeconds();
    const bool wasReturnPending = Memory::IsReturnPending();
    const FrameStatistics frame = renderer->Draw(RoundToInt(size.x), RoundToInt(size.y));
    // A prune of the picture's GPU copies may ask for freed memory to go back to the system, which costs the next
    // light frame a few milliseconds over the driver's heap. The game draws every frame, so there it is part of the
    // drawing's cost: done here, with the picture, it stays out of the figures of frames without drawing.
    if (!wasReturnPending && Memory::IsReturnPending()) {
        const double cpuStart = ThreadCpuMilliseconds();
        Memory::ReturnFreed();
        ++_statistics->pictureReturns;
        _statistics->pictureReturnCpuMs += ThreadCpuMilliseconds() - cpuStart;
    }
    _statistics->drawCallsMax = std::max(_statistics->drawCallsMax, frame.drawCalls);
    _statistics->drawn.push_back({_statistics->frames, frame.drawCalls, frame.triangles});
    if (frame.triangles > _statistics->trianglesMax) {
        _statistics->trianglesMax = frame.triangles;
        _statistics->trianglesMaxPlace = FramePlace(Time::Now(), clock);
        _statistics->trianglesMaxPlace["shot"] = path;
    }
    return renderer->ReadPixels().SavePng(path);
}

void Driver::Quit() {
    if (_hasEnded) return;
    _engine->Quit();
    _engine.reset();
    _hasEnded = true;
}

void Driver::Restart() {
    if (_hasEnded) return;
    if (_finger) Up();
    _engine->Quit();
    _engine.reset();
    _engine = std::make_unique<Engine>(*_platform);
    content::StartGame();
}

bool Driver::Until(const std::string& condition, float seconds, std::string& problem) {
    const std::size_t equals = condition.find('=');
    if (equals == std::string::npos || equals == 0) {
        problem = "until wants KEY=VALUE";
        return false;
    }
    const std::string key = condition.substr(0, equals);
    const std::string wanted = condition.substr(equals + 1);
    const bool isField = State().contains(key);
    const auto value = [&] {
        // "button=NAME" holds once a button of that name is visible.
        if (key == "button") {
            const std::vector<std::string> buttons = ButtonNames();
            const bool shown = std::find(buttons.begin(), buttons.end(), wanted) != buttons.end();
            return shown ? wanted : std::string("<not shown>");
        }
        if (!isField) return std::string("<absent>");
        const nlohmann::json field = StateField(key);
        return field.is_string() ? field.get<std::string>() : field.dump();
    };
    for (int frames = RoundToInt(seconds / kFrame); value() != wanted; --frames) {
        if (frames <= 0 || _hasEnded) {
            problem = fmt::format("{} is {}, not {}, after {} s", key, value(), wanted, seconds);
            return false;
        }
        Step();
    }
    return true;
}

void Driver::Monkey(int events) {
    // Its own stream, so that the game's draws stay as they would be without it.
    RandomStream random(_options.seed * 7919 + 17);
    const auto somewhere = [&random] { return Vector2{random.Range(0.02f, 0.98f), random.Range(0.02f, 0.98f)}; };
    for (int i = 0; i < events && !_hasEnded; ++i) {
        switch (random.Range(0, 10)) {
            case 0:
            case 1:
            case 2: Tap(somewhere()); break;
            case 3:
            case 4:
                Down(somewhere());
                MoveTo(somewhere(), random.Range(0.05f, 0.8f));
                Up();
                break;
            case 5:
                Down(somewhere());
                Wait(random.Range(0.2f, 1.5f));
                Up();
                break;
            case 6: {
                // A second finger comes and goes while the first is held.
                Down(somewhere());
                Input::Press(kFinger + 1, ToScreen(somewhere()));
                Step(random.Range(1, 10));
                Input::Release(kFinger + 1, ToScreen(somewhere()));
                Up();
                break;
            }
            case 7: {
                const std::vector<std::string> names = VisibleButtons();
                std::string ignored;
                if (!names.empty()) Press(names[static_cast<std::size_t>(random.Range(0, int(names.size())))], ignored);
                break;
            }
            case 8:
                _engine->SetPaused(true);
                _engine->Step(kFrame);
                _engine->SetPaused(false);
                break;
            default: Wait(random.Range(0.0f, 2.0f));
        }
    }
}

bool Driver::ChooseLevel(int levelNumber, std::string& problem) {
    StatisticsManager* profile = StatisticsManager::Instance();
    Restaurant* restaurant = Node::FindInScene<Restaurant>();
    if (!profile || !restaurant) {
        problem = "level: the restaurant is not open yet; wait for screen=CustomerScreen";
        return false;
    }
    Level* level = restaurant->CurrentLevelValue();
    const LevelStage* stage = level ? level->CurrentLevelStage().Value() : nullptr;
    if (stage && !stage->IsFinished()) {
        problem = "level: a level is in play; choose the next one on the order screen";
        return false;
    }
    // A new customer orders the chosen level's recipe, and the level is built for it.
    profile->CurrentLevelNumber().Set(levelNumber);
    restaurant->ShowOrderCustomer();
    restaurant->CreateLevel();
    Step();
    return true;
}

bool Driver::Execute(const std::string& line, std::ostream& out, std::string& problem) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') return true;
    const std::string& command = words[0];
    if (_hasEnded) {
        problem = "the game has ended";
        return false;
    }
    float seconds = 0;
    Vector2 point;
    if (command == "wait" && words.size() == 2 && ParseFloat(words[1], seconds)) {
        Wait(seconds);
    } else if (command == "until" && (words.size() == 2 || words.size() == 3)) {
        seconds = 60;
        if (words.size() == 3 && !ParseFloat(words[2], seconds)) {
            problem = "until: SECONDS is not a number";
            return false;
        }
        return Until(words[1], seconds, problem);
    } else if (command == "tap" && words.size() == 3 && ParseFractions(words, 1, point)) {
        Tap(point);
    } else if (command == "down" && words.size() == 3 && ParseFractions(words, 1, point)) {
        Down(point);
    } else if (command == "move" && words.size() == 4 && ParseFractions(words, 1, point) &&
               ParseFloat(words[3], seconds)) {
        if (!_finger) {
            problem = "move: no finger is down";
            return false;
        }
        MoveTo(point, seconds);
    } else if (command == "up" && words.size() == 1) {
        Up();
    } else if (command == "rightclick" && words.size() == 1) {
        // Off phones this is the testers' gesture.
        Input::RightClick();
        Step();
    } else if (command == "press" && words.size() == 2) {
        return Press(words[1], problem);
    } else if (command == "monkey" && words.size() == 2) {
        Monkey(std::max(0, std::atoi(words[1].c_str())));
    } else if (command == "shot" && words.size() == 2) {
        if (!Shot(words[1])) {
            problem = fmt::format("shot: {} could not be drawn or saved", words[1]);
            return false;
        }
    } else if (command == "state" && words.size() == 1) {
        out << State().dump() << '\n';
    } else if (command == "stats" && words.size() == 1) {
        out << Stats().dump() << '\n';
    } else if (command == "pause" && words.size() == 1) {
        _engine->SetPaused(true);
    } else if (command == "resume" && words.size() == 1) {
        _engine->SetPaused(false);
    } else if (command == "quit" && words.size() == 1) {
        Quit();
    } else if (command == "restart" && words.size() == 1) {
        Restart();
    } else if (command == "kill" && words.size() == 1) {
        // Ends as a killed process would: nothing is saved on the way out.
        out.flush();
        std::fflush(nullptr);
        std::_Exit(0);
    } else if (command == "sheet" && words.size() == 3) {
        return SaveSheet(words[1], words[2], problem);
    } else if (command == "level" && words.size() == 2 && !words[1].empty() &&
               words[1].find_first_not_of("0123456789") == std::string::npos) {
        return ChooseLevel(std::atoi(words[1].c_str()), problem);
    } else if (command == "bot") {
        Bot::Options options;
        if (!Bot::Parse(words, options, problem)) return false;
        return Bot(*this, options).Play(out, problem);
    } else {
        problem = fmt::format("cannot read \"{}\"", line);
        return false;
    }
    out.flush();
    return true;
}

bool Driver::Run(std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        std::string problem;
        if (!Execute(line, out, problem)) {
            Log::Error("playtest line {}: {}", number, problem);
            return false;
        }
        if (_hasEnded) return true;
    }
    Quit();
    return true;
}

}  // namespace julienne::playtest
