/*
 * Turns a GLSL file into a shader description without touching GL. Find looks in its cache first,
 * then has the file read with its includes pasted in, and the constructor scans the joined text
 * for declaration lines, which fill the property defaults and the render state. Because the scan
 * runs over the joined text, a declaration in an included part counts as if it stood at the
 * include line. What wins when something is declared twice therefore depends on the order of
 * lines.
 */
#include "engine/render/Shader.h"

#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/storage/FileSystem.h"

namespace julienne {
namespace {

// Begins with the GLSL comment mark, so these lines can stay in the source that goes to the GLSL
// compiler.
constexpr std::string_view kDeclaration = "//!";
constexpr std::string_view kInclude = "#include \"";

// The folder is fixed at the first call, so the platform must be in place by then.
const std::string& ShaderFolder() {
    static const std::string folder = Platform::Current().AssetFolder() + "/shaders";
    return folder;
}

/// Pastes included files in place, once each.
std::optional<std::string> ReadResolved(const std::string& file, std::vector<std::string>& included) {
    const std::string path = fmt::format("{}/{}", ShaderFolder(), file);
    const std::optional<std::string> text = Platform::Current().Files().Read(path);
    if (!text) {
        Log::Error("The shader {} cannot be read", path);
        return std::nullopt;
    }
    std::istringstream lines(*text);
    std::string resolved;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kInclude)) {
            // For #include "common.glsl" the name starts at 10 and the closing quote is at 21,
            // which gives 11 characters. Names are relative to the shader folder, not to the
            // including file.
            const std::string name = line.substr(kInclude.size(), line.find('"', kInclude.size()) - kInclude.size());
            if (std::ranges::find(included, name) != included.end()) continue;
            // Noted before descending, so two files that include each other do not recurse for
            // ever.
            included.push_back(name);
            const std::optional<std::string> part = ReadResolved(name, included);
            // One unreadable part fails the whole shader.
            if (!part) return std::nullopt;
            resolved += *part;
        } else {
            resolved += line;
        }
        resolved += '\n';
    }
    return resolved;
}

TexturePtr DefaultTexture(const std::string& name) {
    static const std::map<std::string, TexturePtr> textures = {
        {"white", std::make_shared<Texture>(Bitmap(2, 2, Color::White()))},
        {"dot", Texture::Paint(64, 64,
                               [](Vector2 uv) {
                                   // 0 in the middle, 1 at the middle of an edge and about 1.41 in
                                   // a corner.
                                   const float distance = ((uv - Vector2{0.5f, 0.5f}) * 2).Magnitude();
                                   return Color::White().WithAlpha(1 - SmoothStep(0.35f, 1, distance));
                               })},
        {"black", std::make_shared<Texture>(Bitmap(2, 2, Color::Black()))},
        {"clear", std::make_shared<Texture>(Bitmap(2, 2, Color::Clear()))},
    };
    const auto found = textures.find(name);
    return found != textures.end() ? found->second : textures.at("white");
}

}  // namespace

// A failed read is not remembered, so the next call tries the file again and logs again. Shaders
// are held by pointer and never erased, so the addresses handed out stay valid.
const Shader* Shader::Find(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Shader>> shaders;
    const auto known = shaders.find(name);
    if (known != shaders.end()) return known->second.get();
    std::vector<std::string> included;
    std::optional<std::string> source = ReadResolved(name + ".glsl", included);
    if (!source) return nullptr;
    return shaders.emplace(name, std::make_unique<Shader>(name, std::move(*source))).first->second.get();
}

Shader::Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {
    std::istringstream lines(_source);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kDeclaration)) ReadDeclaration(line.substr(kDeclaration.size()));
    }
}

void Shader::ReadDeclaration(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "property") {
        std::string property, type;
        words >> property >> type;
        // The first declaration rules, so that a file can change what the part that it includes declares.
        if (_defaults.HasProperty(property)) return;
        if (type == "texture") {
            std::string fill = "white";
            // With no word left on the line, fill keeps "white".
            words >> fill;
            _defaults.SetTexture(property, DefaultTexture(fill));
            return;
        }
        Vector4 value;
        words >> value.x >> value.y >> value.z >> value.w;
        // A color with fewer than four numbers is opaque: "1 0.5 0" fails on the fourth read, so w
        // becomes 1. Reading "1 0.5 0 0.2" to its end is no failure and keeps 0.2.
        if (type == "color" && words.fail()) value.w = 1;
        _defaults.SetVector(property, value);
    } else if (word == "blend") {
        words >> word;
        // Unlike properties, a later blend or queue line replaces an earlier one, and the flags
        // below can be set but not cleared. An unknown or absent mode gives Opaque.
        _state.blend = word == "alpha"      ? BlendMode::Alpha
                       : word == "additive" ? BlendMode::Additive
                                            : BlendMode::Opaque;
    } else if (word == "double-sided") {
        _state.doubleSided = true;
    } else if (word == "no-depth-test") {
        _state.depthTest = false;
    } else if (word == "capped") {
        _state.capped = true;
    } else if (word == "queue") {
        words >> _state.queue;
    } else if (word == "object-space") {
        _needsObjectSpace = true;
    } else {
        Log::Error("The shader {} declares \"{}\", which is unknown", _name, line);
    }
}

}  // namespace julienne
