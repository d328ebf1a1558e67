/*
 * Checks stored preferences on three levels: the static CustomPrefs calls, properties that keep a
 * value read at construction, and a property that stores a whole record as JSON text. Changes go
 * to memory first and reach preferences.json with a save or a deletion, so the tests look at both
 * the store and the file. Text that cannot be read gives the caller's default and a warning
 * instead of a failure.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/scene/Node.h"
#include "engine/serialization/Archive.h"
#include "engine/storage/Preferences.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/prefs/JsonSerializePrefsProperty.h"
#include "foundation/prefs/PrefsProperty.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CustomPrefsTest : public EngineTest {
protected:
    /// What the disk holds.
    std::string Saved() const {
        // Reads the file itself, past the store in memory. If it does not exist yet the result is
        // empty, so a check that a key is absent holds before the first save.
        std::ifstream file(platform.DataFolder() + "/preferences.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(CustomPrefsTest, BooleansReadAsTheirStoredInts) {
    // No stored value means that the key is absent, not that it holds zero.
    struct Case {
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    };
    // Only 1 reads as true. Other numbers read as false even when the default is true, as 2 and -1
    // show, except 1010, which gives the default just like a missing key.
    for (const Case& c :
         {Case{std::nullopt, true, true}, Case{std::nullopt, false, false}, Case{1, false, true}, Case{0, true, false},
          Case{2, true, false}, Case{-1, true, false}, Case{1010, true, true}, Case{1010, false, false}}) {
        // Clears the previous row's flag; without this the rows that store nothing would read an
        // old value.
        CustomPrefs::DeleteAll();
        if (c.stored) CustomPrefs::SetInt("flag", *c.stored);
        EXPECT_EQ(CustomPrefs::GetBool("flag", c.defaultValue), c.expected)
            << "stored " << c.stored.value_or(-999) << ", default " << c.defaultValue;
    }
    CustomPrefs::SetBool("flag", false);
    // The default of 7 shows that the 0 was really stored, not supplied for a missing key.
    EXPECT_EQ(CustomPrefs::GetInt("flag", 7), 0);
}

TEST_F(CustomPrefsTest, WritesReachTheDiskOnlyWhenAsked) {
    CustomPrefs::SetInt("coins_count", 5);
    EXPECT_THAT(Saved(), testing::Not(HasSubstr("coins_count")));
    // The last argument saves the whole store, so the coins set earlier reach the disk along with
    // the gems.
    CustomPrefs::SetInt("gems_count", 2, true);
    EXPECT_THAT(Saved(), HasSubstr("\"coins_count\": 5"));
    CustomPrefs::SetFloat("volume", 0.5f);
    // Deleting a key writes the file straight away, and the volume, set without a save, goes with
    // it.
    CustomPrefs::DeleteKey("gems_count");
    EXPECT_THAT(Saved(), testing::AllOf(HasSubstr("volume"), testing::Not(HasSubstr("gems_count"))));
    EXPECT_FALSE(CustomPrefs::HasKey("gems_count"));

    CustomPrefs::SetString("name", "Ada");
    CustomPrefs::Save();
    Restart();
    EXPECT_EQ(CustomPrefs::GetString("name"), "Ada");
    EXPECT_EQ(CustomPrefs::GetInt("coins_count"), 5);
    EXPECT_EQ(CustomPrefs::GetString("missing"), "");
}

TEST_F(CustomPrefsTest, DatesAreStoredAsDecimalTicksAndDamagedOnesGiveTheDefault) {
    const DateTime date{638'712'864'000'000'000, DateTime::Kind::Utc};
    CustomPrefs::SetDate("last_visit", date);
    // The ticks sit in the lower bits and the UTC kind is marked by bit 62. The shift binds
    // tighter than the OR, so the text here is 638712864000000000 + 4611686018427387904 =
    // 5250398882427387904.
    EXPECT_EQ(CustomPrefs::GetString("last_visit"), std::to_string(date.ticks | std::int64_t{1} << 62));
    EXPECT_EQ(CustomPrefs::GetDate("last_visit"), date);

    const DateTime fallback{5, DateTime::Kind::Local};
    // The whole text must be one number that fits: words, trailing letters, a value beyond 64 bits
    // and a leading space are all refused, each with one warning.
    for (const char* damaged : {"yesterday", "12abc", "99999999999999999999", " 5"}) {
        CustomPrefs::SetString("last_visit", damaged);
        EXPECT_EQ(CustomPrefs::GetDate("last_visit", fallback), fallback) << damaged;
    }
    EXPECT_EQ(log.warnings.size(), 4u);
    CustomPrefs::SetString("last_visit", "");
    EXPECT_EQ(CustomPrefs::GetDate("last_visit", fallback), fallback);
    EXPECT_EQ(log.warnings.size(), 4u);
}

TEST_F(CustomPrefsTest, APropertyWritesTheStoreBeforeItTellsAndIgnoresEqualValues) {
    CustomPrefs::SetInt("coins_count", 40);
    IntPrefsProperty coins("coins_count", 0);
    EXPECT_EQ(coins.Value(), 40);

    std::vector<int> heard, storedWhenHeard;
    Node& owner = Node::Create("owner");
    // Subscribe also calls the listener at once with the present value, which is why 40 is heard
    // before any Set. Reading the store inside the listener shows that the write comes first.
    coins.Subscribe(&owner, [&](int value) {
        heard.push_back(value);
        storedWhenHeard.push_back(CustomPrefs::GetInt("coins_count"));
    });
    // Removed behind the property's back, so a write would be visible. Set(40) equals the value
    // the property holds and leaves the key absent; Set(41) differs and writes it again.
    CustomPrefs::DeleteKey("coins_count");
    coins.Set(40);
    EXPECT_FALSE(CustomPrefs::HasKey("coins_count"));
    coins.Set(41);
    EXPECT_THAT(heard, ElementsAre(40, 41));
    EXPECT_THAT(storedWhenHeard, ElementsAre(40, 41));

    // A later change through the wrapper is not seen by an existing property.
    CustomPrefs::SetInt("coins_count", 99);
    EXPECT_EQ(coins.Value(), 41);
    EXPECT_EQ(IntPrefsProperty("coins_count", 0).Value(), 99);

    BoolPrefsProperty music("is_music_enabled", true);
    EXPECT_TRUE(music.Value());
    music.Set(false);
    // Read with the opposite default, so the answer can only come from the stored value.
    EXPECT_FALSE(CustomPrefs::GetBool("is_music_enabled", true));
}

struct Progress {
    int day = 1;
    std::string stage = "start";
    std::vector<int> scores;

    // One list of fields serves both reading and writing, and its order is the order in the JSON
    // text. Renaming a field here would leave previously stored text unread for it.
    void Fields(Archive& archive) { archive("day", day)("stage", stage)("scores", scores); }
    bool operator==(const Progress&) const = default;
};

TEST_F(CustomPrefsTest, ARecordPropertyReadsDamagedTextAsTheDefault) {
    // Day and stage differ from the record's own initial values, so the checks below can tell the
    // caller's default from a freshly made record.
    const Progress fallback{3, "fallback", {}};
    EXPECT_EQ(JsonSerializePrefsProperty<Progress>("day_progress_data", fallback).Value(), fallback);

    JsonSerializePrefsProperty<Progress> progress("day_progress_data", fallback);
    progress.Set(Progress{4, "cut", {1, 2}});
    EXPECT_EQ(CustomPrefs::GetString("day_progress_data"), R"({"day":4,"stage":"cut","scores":[1,2]})");
    EXPECT_EQ(progress.Serialize(), CustomPrefs::GetString("day_progress_data"));
    EXPECT_EQ(JsonSerializePrefsProperty<Progress>("day_progress_data", fallback).Value(),
              (Progress{4, "cut", {1, 2}}));

    // A cut-off object, text that is no JSON, and valid JSON that is not an object. Each gives the
    // whole fallback and one warning.
    for (const char* damaged : {"{\"day\": 4", "not json", "[1, 2]"}) {
        CustomPrefs::SetString("day_progress_data", damaged);
        EXPECT_EQ(JsonSerializePrefsProperty<Progress>::Deserialize("day_progress_data", fallback), fallback)
            << damaged;
    }
    EXPECT_EQ(log.warnings.size(), 3u);

    // One field of the wrong type keeps its default; the rest is read.
    CustomPrefs::SetString("day_progress_data", R"({"day": "five", "stage": "fry"})");
    // Once the text parses as an object, the fallback no longer plays a part: the unreadable day
    // is 1 from the record itself, not 3. The missing scores add no warning, so the count rises by
    // one only.
    const Progress partial = JsonSerializePrefsProperty<Progress>::Deserialize("day_progress_data", fallback);
    EXPECT_EQ(partial.day, 1);
    EXPECT_EQ(partial.stage, "fry");
    ASSERT_EQ(log.warnings.size(), 4u);
    EXPECT_THAT(log.warnings.back(), HasSubstr("day"));
}

}  // namespace
}  // namespace julienne
