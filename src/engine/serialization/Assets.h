#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/serialization/Archive.h"

namespace julienne {

/// A settings record with an identity: everyone who names its key shares the one object. It may be changed in memory
/// and is never saved.
class Asset : public Object {
public:
    /// Empty for one that was made in code or written in place.
    const std::string& AssetKey() const { return _assetKey; }

    virtual void Fields(Archive& archive) = 0;
    /// After its fields have been read from the settings.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;
    std::string _assetKey;
};

/// The run's settings assets, read from `assets/settings/**.json` when they are first asked for. A file holds one
/// record, whose key is the file's name, or a list of records with a "$key" each. "$type" names a record's class; it
/// is needed when the asset is asked for through a base class or found by `LoadAll`. Unknown fields, wrong types and
/// unknown keys are logged as errors that name the file and the field.
class Assets {
public:
    /// Lets "$type" name the class.
    template <class T>
    static void AddType(std::string name = TypeName<T>()) {
        AddMaker(std::move(name), Archive::MakerOf<T>());
    }

    /// Null when there is no such asset or it is of another class.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        return std::dynamic_pointer_cast<T>(LoadAny(key, Archive::MakerOf<T>()));
    }
    /// Every asset whose "$type" is, or derives from, `T`, in the order of files and records.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll() {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& key :
             KeysOf([](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; })) {
            assets.push_back(Load<T>(key));
        }
        return assets;
    }
    static bool Exists(std::string_view key);
    /// Puts an asset made in code under a key, in place of any that the files hold.
    static void Put(std::string key, std::shared_ptr<Asset> asset);

    /// The full path of a file below `assets/`.
    static std::string Path(std::string_view relativePath);
    /// The contents of a file below `assets/`; a missing one is logged as an error.
    static std::optional<std::string> ReadFile(std::string_view relativePath);

private:
    static void AddMaker(std::string name, Archive::AssetMaker maker);
    static std::shared_ptr<Asset> LoadAny(std::string_view key, Archive::AssetMaker maker);
    static std::vector<std::string> KeysOf(bool (*isWanted)(const Asset&));
};

}  // namespace julienne
