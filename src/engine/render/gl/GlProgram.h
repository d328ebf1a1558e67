#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Shader.h"

namespace julienne {

/// One shader compiled for one pass, with the locations of its uniforms.
class GlProgram {
public:
    enum class Pass { Colour, Shadow };

    /// A property of the material, as the program reads it.
    struct Property {
        PropertyId id;
        GLint location;
        GLenum type;
        /// For samplers.
        int unit = -1;
        /// The value when neither the material nor the renderer sets one: texture transforms are (1, 1, 0, 0).
        Vector4 fallback;
    };

    /// Null, with the compiler's words in `problem`, when it does not build.
    static std::unique_ptr<GlProgram> Build(const Shader& shader, Pass pass, std::string& problem);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    /// The uniforms that the renderer sets itself; -1 for those that the program leaves out.
    struct Builtins {
        GLint model = -1, normalMatrix = -1, viewProjection = -1, cameraPosition = -1, viewForward = -1,
              orthographic = -1;
        GLint toKey = -1, key = -1, toFill = -1, fill = -1, ambient = -1;
        GLint shadowMatrix = -1, shadowsOn = -1, shadowTexel = -1;
        /// Whether `_MainTex` holds premultiplied colour, as the pictures of cameras do.
        GLint premultiplied = -1;
        /// The way back faces are shaded: 1 for a lid.
        GLint capping = -1;
    };

    GLuint Id() const { return _id; }
    const Builtins& Uniforms() const { return _builtins; }
    const std::vector<Property>& Properties() const { return _properties; }
    /// -1 when the program has no such uniform.
    GLint Location(const char* name) const;

    /// The texture units of the shadow map; material samplers take the ones above them.
    static constexpr int kShadowUnit = 0;
    /// The same map again, read without filtering.
    static constexpr int kShadowPointUnit = 1;

private:
    GlProgram() = default;

    GLuint _id = 0;
    std::vector<Property> _properties;
    Builtins _builtins;
    mutable std::map<std::string, GLint, std::less<>> _locations;
};

}  // namespace julienne
