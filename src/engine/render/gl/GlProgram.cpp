/*
 * Compiles one shader source twice, as vertex and as fragment stage, links the two and reads back
 * which uniforms the program uses. Uniforms whose names begin with an underscore become material
 * properties; the others are reached through the fixed slots or the cached look-up. Sampler units
 * are set once, while building, and stay in the program's own state. A failed build returns null
 * with the reason in `problem` and leaves no GL object behind. A GL context must be current, for
 * the destructor too.
 */
#include "engine/render/gl/GlProgram.h"

namespace julienne {
namespace {

// Returns 0, which is never a shader's id, on failure; `problem` is written only then.
GLuint Compile(GLenum stage, const std::string& source, std::string& problem) {
    const GLuint id = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    GLint compiled = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &compiled);
    if (compiled) return id;
    GLint length = 0;
    glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(id, length, nullptr, log.data());
    problem = fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(id);
    return 0;
}

// Only these types get a texture unit in `Build`; a sampler of another type would be listed as a
// plain property with unit -1.
bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_CUBE; }

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const Shader& shader, Pass pass, std::string& problem) {
    // GLSL ES wants `#version` before everything else, so the prelude leads and the shader's
    // source must not hold a version line of its own.
    const std::string prelude = fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}",
                                            pass == Pass::Shadow ? "#define SHADOW_PASS\n" : "");
    const GLuint vertex = Compile(GL_VERTEX_SHADER, prelude + "#define VERTEX\n" + shader.Source(), problem);
    if (!vertex) return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, prelude + "#define FRAGMENT\n" + shader.Source(), problem);
    if (!fragment) {
        glDeleteShader(vertex);
        return nullptr;
    }
    // From here the destructor deletes the GL program, so the failed link below can simply return.
    std::unique_ptr<GlProgram> program(new GlProgram());
    program->_id = glCreateProgram();
    glAttachShader(program->_id, vertex);
    glAttachShader(program->_id, fragment);
    glLinkProgram(program->_id);
    // An attached shader is only marked by this and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program->_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        GLint length = 0;
        glGetProgramiv(program->_id, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program->_id, length, nullptr, log.data());
        problem = "link: " + log;
        return nullptr;
    }

    // `glUniform1i` writes to the program in use, so this must precede the unit assignments. The
    // program is still in use on return.
    glUseProgram(program->_id);
    GLint count = 0;
    glGetProgramiv(program->_id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = kShadowPointUnit + 1;
    for (GLint index = 0; index < count; ++index) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program->_id, static_cast<GLuint>(index), sizeof(name), nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(program->_id, name);
        // Members of uniform blocks have no location and are skipped as well.
        if (name[0] != '_' || location < 0) continue;
        Property property{PropertyId(name), location, type};
        if (std::string_view(name).ends_with("_ST")) property.fallback = {1, 1, 0, 0};
        if (IsSampler(type)) {
            // The first sampler gets unit 2, the next unit 3, in the order in which GL lists them.
            property.unit = nextUnit++;
            glUniform1i(location, property.unit);
        }
        program->_properties.push_back(property);
    }
    // Samplers start out at unit 0, so `uShadowPoints` would share the unit of `uShadowMap` if it
    // were not moved.
    const GLint shadowMap = glGetUniformLocation(program->_id, "uShadowMap");
    if (shadowMap >= 0) glUniform1i(shadowMap, kShadowUnit);
    const GLint shadowPoints = glGetUniformLocation(program->_id, "uShadowPoints");
    if (shadowPoints >= 0) glUniform1i(shadowPoints, kShadowPointUnit);
    Builtins& builtins = program->_builtins;
    const auto find = [&](const char* uniform) { return glGetUniformLocation(program->_id, uniform); };
    builtins.model = find("uModel");
    builtins.normalMatrix = find("uNormalMatrix");
    builtins.viewProjection = find("uViewProjection");
    builtins.cameraPosition = find("uCameraPosition");
    builtins.viewForward = find("uViewForward");
    builtins.orthographic = find("uOrthographic");
    builtins.toKey = find("uToKey");
    builtins.key = find("uKey");
    builtins.toFill = find("uToFill");
    builtins.fill = find("uFill");
    builtins.ambient = find("uAmbient");
    builtins.shadowMatrix = find("uShadowMatrix");
    builtins.shadowsOn = find("uShadowsOn");
    builtins.shadowTexel = find("uShadowTexel");
    builtins.premultiplied = find("uPremultiplied");
    builtins.capping = find("uCapping");
    return program;
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

GLint GlProgram::Location(const char* name) const {
    const auto known = _locations.find(name);
    if (known != _locations.end()) return known->second;
    const GLint location = glGetUniformLocation(_id, name);
    // A missing uniform's -1 is cached too, so GL is asked only once for each name.
    _locations.emplace(name, location);
    return location;
}

}  // namespace julienne
