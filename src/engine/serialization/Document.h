#pragma once

// Private to this folder: the one place where archives meet the JSON library.

#include <nlohmann/json.hpp>

#include "engine/serialization/Assets.h"

namespace julienne {

using JsonValue = nlohmann::ordered_json;

/// What the archives of one reading or writing share.
struct Archive::Document {
    bool isReading = true;
    /// Our own files are read strictly, so that a misspelt field is noticed.
    bool rejectsUnknownFields = false;
    std::vector<std::string> problems;
};

/// Parses text from outside, refusing nesting deep enough to overflow the stack.
std::optional<JsonValue> ParseJson(std::string_view text, std::string& problem);

/// The double that prints as the float does: 0.1, not 0.10000000149.
double ShortestDouble(float value);

/// The index of the settings files, and the assets made from them so far.
class AssetStore {
public:
    std::shared_ptr<Asset> Load(std::string_view key, Archive::AssetMaker maker);
    /// An object of the record's "$type", or else from `maker`; null with a reason when there is neither.
    std::shared_ptr<Asset> Make(const JsonValue& record, Archive::AssetMaker maker, std::string& problem) const;
    void Put(std::string key, std::shared_ptr<Asset> asset);
    bool Exists(std::string_view key);
    std::vector<std::string> KeysOf(bool (*isWanted)(const Asset&));

    std::map<std::string, Archive::AssetMaker> makers;

private:
    struct Record {
        std::string file;
        JsonValue value;
    };

    void EnsureIndexed();
    void IndexFile(const std::string& file, const std::string& stem);
    void AddRecord(const std::string& key, const std::string& file, JsonValue value);

    bool _isIndexed = false;
    std::vector<std::string> _keys;
    std::map<std::string, Record, std::less<>> _records;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> _loaded;
};

}  // namespace julienne
