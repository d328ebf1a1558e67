/*
 * Finds the settings records on disk and turns them into shared assets on demand. The first
 * question that needs the index reads and parses every JSON file under the settings folder, but a
 * record becomes an object only when Load asks for its key. Make chooses the class, Archive fills
 * in the fields, and the result stays in _loaded, so later loads of that key share one object. The
 * functions of Assets pass on to the one AssetStore service.
 */
#include "engine/serialization/Assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Service.h"
#include "engine/platform/Platform.h"
#include "engine/serialization/Document.h"
#include "engine/storage/FileSystem.h"

namespace julienne {

namespace {

// Gives empty text when the field is absent or is not text, so callers need only one test.
std::string TextField(const JsonValue& record, const char* name) {
    const auto field = record.find(name);
    return field != record.end() && field->is_string() ? field->get<std::string>() : "";
}

}  // namespace

void AssetStore::EnsureIndexed() {
    namespace fs = std::filesystem;
    // The flag is set before the work, so a folder that cannot be read is logged once and not
    // tried again.
    if (std::exchange(_isIndexed, true)) return;
    const fs::path folder = Assets::Path("settings");
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path().lexically_relative(folder));
    }
    if (error) Log::Error("{}: {}", folder.string(), error.message());
    // Directory order is unspecified. Sorting fixes the order of the keys and which of two records
    // with the same key is kept.
    std::ranges::sort(files);
    // The key is the bare file name: "enemies/Crab.json" gives "Crab", so equal names in different
    // folders clash.
    for (const fs::path& file : files) IndexFile("settings/" + file.string(), file.stem());
}

void AssetStore::IndexFile(const std::string& file, const std::string& stem) {
    const std::optional<std::string> text = Assets::ReadFile(file);
    // ReadFile has already logged the failure.
    if (!text) return;
    std::string problem;
    std::optional<JsonValue> value = ParseJson(*text, problem);
    if (!value) return Log::Error("{}: {}", file, problem);
    if (!value->is_array()) return AddRecord(stem, file, std::move(*value));
    for (JsonValue& record : *value) {
        // Copied out before the record is moved away on the next line.
        const std::string key = TextField(record, "$key");
        AddRecord(key, file, std::move(record));
    }
}

void AssetStore::AddRecord(const std::string& key, const std::string& file, JsonValue value) {
    if (key.empty()) return Log::Error("{}: each record of a list needs a \"$key\"", file);
    // The first record of a key is kept. Only accepted keys reach _keys, so it has no duplicates.
    const auto [record, isNew] = _records.try_emplace(key, Record{file, std::move(value)});
    if (!isNew) return Log::Error("{}: the key \"{}\" is already used in {}", file, key, record->second.file);
    _keys.push_back(key);
}

std::shared_ptr<Asset> AssetStore::Make(const JsonValue& record, Archive::AssetMaker maker,
                                        std::string& problem) const {
    const std::string type = TextField(record, "$type");
    // A class registered under "$type" wins over the caller's maker, which is how a field of a
    // base class can receive a derived one.
    if (const auto named = makers.find(type); named != makers.end()) maker = named->second;
    std::shared_ptr<Asset> asset = maker ? maker() : nullptr;
    // Without a registered maker, a "$type" must name the class that the caller's maker produced.
    // If that makes a Sword and the record says "Bow", the record is refused.
    if (asset && (type.empty() || makers.contains(type) || type == TypeName(typeid(*asset)))) return asset;
    problem = type.empty() ? "a \"$type\" is needed" : fmt::format("unknown \"$type\" \"{}\"", type);
    return nullptr;
}

std::shared_ptr<Asset> AssetStore::Load(std::string_view key, Archive::AssetMaker maker) {
    if (const auto loaded = _loaded.find(key); loaded != _loaded.end()) return loaded->second;
    if (!Exists(key)) return nullptr;
    // The key is not in _loaded, so Exists can only have found it in _records and the lookup
    // cannot fail.
    auto& [file, value] = _records.find(key)->second;
    std::string problem;
    const std::shared_ptr<Asset> asset = Make(value, maker, problem);
    if (!asset) {
        Log::Error("{}: {}: {}", file, key, problem);
        return nullptr;
    }

    // Listed before it is read, so that assets can refer to each other.
    Put(std::string(key), asset);
    // If A refers to B and B back to A, B receives A with its fields still incomplete, and B's
    // OnLoaded runs before A's. OnLoaded should therefore not rely on the assets it refers to
    // being complete.
    Archive::Document document{.rejectsUnknownFields = true};
    Archive(document, &value, std::string(key)).Transfer(*asset);
    // Faults do not stop the load: the fields concerned keep their defaults and the asset is still
    // returned.
    for (const std::string& fault : document.problems) Log::Error("{}: {}", file, fault);
    asset->OnLoaded();
    return asset;
}

// Storing the key in the asset makes Archive write it as a reference. An asset already under that
// key is replaced for later loads, while holders of the old pointer keep it.
void AssetStore::Put(std::string key, std::shared_ptr<Asset> asset) {
    if (asset) asset->_assetKey = key;
    _loaded[std::move(key)] = std::move(asset);
}

bool AssetStore::Exists(std::string_view key) {
    EnsureIndexed();
    return _records.contains(key) || _loaded.contains(key);
}

std::vector<std::string> AssetStore::KeysOf(bool (*isWanted)(const Asset&)) {
    EnsureIndexed();
    std::vector<std::string> keys;
    for (const std::string& key : _keys) {
        std::string ignored;
        // A blank object is enough to test the class; its fields are not read, so isWanted sees
        // only defaults. With no maker given, records without a registered "$type" are left out,
        // as are assets known only through Put.
        const std::shared_ptr<Asset> blank = Make(_records.at(key).value, nullptr, ignored);
        if (blank && isWanted(*blank)) keys.push_back(key);
    }
    return keys;
}

void Assets::AddMaker(std::string name, Archive::AssetMaker maker) {
    // Adding a name again replaces its earlier maker.
    Service<AssetStore>().makers[std::move(name)] = maker;
}

std::shared_ptr<Asset> Assets::LoadAny(std::string_view key, Archive::AssetMaker maker) {
    return Service<AssetStore>().Load(key, maker);
}

std::vector<std::string> Assets::KeysOf(bool (*isWanted)(const Asset&)) {
    return Service<AssetStore>().KeysOf(isWanted);
}

bool Assets::Exists(std::string_view key) { return Service<AssetStore>().Exists(key); }

void Assets::Put(std::string key, std::shared_ptr<Asset> asset) {
    Service<AssetStore>().Put(std::move(key), std::move(asset));
}

std::string Assets::Path(std::string_view relativePath) {
    return fmt::format("{}/{}", Platform::Current().AssetFolder(), relativePath);
}

std::optional<std::string> Assets::ReadFile(std::string_view relativePath) {
    std::optional<std::string> text = FileSystem().Read(Path(relativePath));
    if (!text) Log::Error("The asset {} cannot be read", Path(relativePath));
    return text;
}

}  // namespace julienne
