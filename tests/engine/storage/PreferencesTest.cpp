/*
 * Checks that saved preferences survive failed writes and damaged files. Each test saves through
 * one store, then constructs another on the same folder to see what a restart would load. A file
 * system that fails at a chosen step stands in for the real one, and also serves to count how many
 * steps a save takes. The main file has a backup beside it, which is used when the main file
 * cannot be read.
 */
#include "engine/storage/Preferences.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/FileSystem.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// The real files, except that one chosen step fails. A failing write leaves half its text behind, as a full disk
/// does.
class FailingFiles final : public FileSystem {
public:
    /// Counts the steps from 0; -1 never fails.
    int failAt = -1;
    // Counts failed steps as well, and goes on counting after the failure.
    int steps = 0;

    bool MakeFolder(const std::string& path) override { return Next() && FileSystem::MakeFolder(path); }
    bool WriteAndSync(const std::string& path, std::string_view contents) override {
        if (Next()) return FileSystem::WriteAndSync(path, contents);
        // Calls the base class directly, so the half write is not counted as a step of its own.
        FileSystem::WriteAndSync(path, contents.substr(0, contents.size() / 2));
        return false;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return Next() && FileSystem::Rename(from, to);
    }
    bool SyncFolder(const std::string& path) override { return Next() && FileSystem::SyncFolder(path); }

private:
    // Compares the count before raising it. With failAt at 2, calls 0 and 1 pass, the third fails
    // and later ones pass again.
    bool Next() { return steps++ != failAt; }
};

// Returns the whole file, or an empty string if it cannot be opened.
std::string Read(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class PreferencesTest : public EngineTest {
protected:
    // The base fixture is constructed first, so its platform is ready to be asked for the folder
    // here.
    std::string folder = platform.DataFolder() + "/store";
    FileSystem files;

    // Leaves a complete save with level 1 and name "old". It returns void because ASSERT_TRUE
    // needs that, and a failure there ends only this helper, not the calling test.
    void SaveOld() {
        Preferences old(files, folder);
        old.SetInt("level", 1);
        old.SetString("name", "old");
        ASSERT_TRUE(old.Flush());
    }
};

TEST_F(PreferencesTest, AFailureAtAnyStepOfASaveLeavesTheOldStateOrTheNew) {
    // A save takes six steps: the folder, then write and rename for the file and again for its backup, then a sync.
    for (int failAt = 0; failAt < 6; ++failAt) {
        // Each round starts from the old state alone, with nothing left over from the step that
        // failed before.
        std::filesystem::remove_all(folder);
        SaveOld();
        FailingFiles failing;
        failing.failAt = failAt;
        {
            Preferences store(failing, folder);
            store.SetInt("level", 2);
            store.SetString("name", "new");
            EXPECT_FALSE(store.Flush()) << "step " << failAt;
        }
        EXPECT_EQ(log.TakeErrors().size(), 1u) << "step " << failAt;
        const Preferences reloaded(files, folder);
        const int level = reloaded.GetInt("level");
        const std::string name = reloaded.GetString("name");
        // Both values must come from the same save. Level 2 with name "old" would mean that a
        // half-finished save was read.
        EXPECT_TRUE((level == 1 && name == "old") || (level == 2 && name == "new"))
            << "step " << failAt << ": " << level << " " << name;
        // The message is evaluated only if the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.warnings.empty()) << "step " << failAt << ": " << log.warnings.front();
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyLoaded) {
    // Two saves in a row: the second puts level 3 in the backup too, so recovery must give 3 and
    // not the 1 of the first.
    SaveOld();
    {
        Preferences store(files, folder);
        store.SetInt("level", 3);
        ASSERT_TRUE(store.Flush());
    }
    // Cut off in the middle of a key. Level 4 is legible in it but must not be taken over.
    std::ofstream(folder + "/preferences.json") << "{\"level\": 4, \"na";

    const Preferences reloaded(files, folder);
    EXPECT_EQ(reloaded.GetInt("level"), 3);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("damaged"), std::string::npos);
    EXPECT_EQ(Read(folder + "/preferences.json.damaged-1"), "{\"level\": 4, \"na");
    // The good copy is the file again, so the next start reads it without a word.
    log.warnings.clear();
    EXPECT_EQ(Preferences(files, folder).GetInt("level"), 3);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(PreferencesTest, WithBothCopiesDamagedItStartsAfreshAndKeepsBoth) {
    SaveOld();
    std::ofstream(folder + "/preferences.json") << "not json";
    // Valid JSON, but an array rather than an object, which counts as damaged as well.
    std::ofstream(folder + "/preferences.backup.json") << "[1, 2]";

    const Preferences reloaded(files, folder);
    EXPECT_FALSE(reloaded.HasKey("level"));
    EXPECT_EQ(Read(folder + "/preferences.json.damaged-1"), "not json");
    EXPECT_EQ(Read(folder + "/preferences.backup.json.damaged-1"), "[1, 2]");
}

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndAnEqualSetWritesNothing) {
    {
        Preferences store(files, folder);
        // The largest 32-bit int. Passing through a float on the way would turn it into
        // 2147483648.
        store.SetInt("coins", 2147483647);
        store.SetFloat("volume", 0.7f);
        // Text that looks like JSON itself: its quotes and backslash must be escaped on saving and
        // come back unchanged.
        store.SetString("text", "{\"a\": \"\\u00e9\"}");
        ASSERT_TRUE(store.Flush());
    }
    // With failAt left at -1 nothing fails, and the object is only a step counter.
    FailingFiles failing;
    Preferences store(failing, folder);
    EXPECT_EQ(store.GetInt("coins"), 2147483647);
    EXPECT_EQ(store.GetFloat("volume"), 0.7f);
    EXPECT_EQ(store.GetString("text"), "{\"a\": \"\\u00e9\"}");
    // Another type reads as the default.
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    store.SetInt("coins", 2147483647);
    EXPECT_TRUE(store.Flush());
    // Setting the value already held leaves nothing to save, so Flush succeeds without even making
    // the folder.
    EXPECT_EQ(failing.steps, 0);
}

}  // namespace
}  // namespace julienne
