#include "engine/render/RenderSystem.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugGui.h"
#include "engine/render/Shader.h"
#include "engine/render/Shot.h"
#include "engine/render/gl/GlMeshes.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlSurface.h"
#include "engine/render/gl/GlTextures.h"

namespace julienne {
namespace {

/// Texels along each side of the shadow map.
constexpr int kShadowSize = 1024;
/// How far the shadow map reaches beyond the picture at the focus distance, as a share of its half diagonal.
constexpr float kShadowReach = 1.15f;
/// Units above the focus from which the key light looks down, so that tall casters outside the view still count.
constexpr float kShadowHeadroom = 200;
/// Meshes up to this many vertices with equal materials are merged into one draw.
constexpr int kMergedVertexLimit = 256;
/// World size under which a drawn thing counts as shrunk to a point.
constexpr float kPointSize = 1e-5f;
/// Prune the GPU's copies of dead meshes and textures after this many frames, or sooner after this much time on the
/// wall's clock or the game's: where frames are few and far between, the buffers of a render target that has gone would
/// otherwise stay for minutes. A prune walks every copy, about a tenth of a millisecond.
constexpr int kFramesBetweenPrunes = 120;
constexpr std::chrono::milliseconds kTimeBetweenPrunes{2000};
constexpr double kGameSecondsBetweenPrunes = 2;
/// A prune that lets go of this much hands freed memory back to the system.
constexpr std::int64_t kReturnFreedBytes = 4 << 20;

using Pass = GlProgram::Pass;

const TexturePtr& WhiteTexture() {
    static const TexturePtr white = std::make_shared<Texture>(Bitmap(2, 2, Color::White()));
    return white;
}

const PropertyId& MainTextureId() {
    static const PropertyId id("_MainTex");
    return id;
}

bool SameMaterial(const Material& a, const Material& b) {
    return &a == &b || (a.GetShader() == b.GetShader() && a.state == b.state &&
                        static_cast<const PropertyBlock&>(a) == static_cast<const PropertyBlock&>(b));
}

Matrix4 NormalMatrixOf(const Matrix4& toWorld) {
    // The inverse transpose keeps normals upright under uneven scale.
    const Matrix4 inverse = toWorld.Inverse();
    Matrix4 normal;
    const float* cells = inverse.Data();
    for (int column = 0; column < 3; ++column) {
        normal.columns[column] = {cells[column], cells[4 + column], cells[8 + column], 0};
    }
    return normal;
}

void UploadMatrix3(GLint location, const Matrix4& m) {
    if (location < 0) return;
    const float cells[9] = {m.columns[0].x, m.columns[0].y, m.columns[0].z, m.columns[1].x, m.columns[1].y,
                            m.columns[1].z, m.columns[2].x, m.columns[2].y, m.columns[2].z};
    glUniformMatrix3fv(location, 1, GL_FALSE, cells);
}

void UploadMatrix4(GLint location, const Matrix4& m) {
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, m.Data());
}

void UploadVector3(GLint location, Vector3 v) {
    if (location >= 0) glUniform3f(location, v.x, v.y, v.z);
}

void UploadColor(GLint location, Color c) {
    if (location >= 0) glUniform3f(location, c.r, c.g, c.b);
}

void UploadFloat(GLint location, float value) {
    if (location >= 0) glUniform1f(location, value);
}

/// Appends a mesh, moved into world space, to a merged one.
void AppendInWorld(Mesh& merged, const Mesh& part, const Matrix4& toWorld) {
    const int first = merged.VertexCount();
    const std::size_t count = part.vertices.size();
    const Matrix4 normalMatrix = NormalMatrixOf(toWorld);
    for (std::size_t i = 0; i < count; ++i) {
        merged.vertices.push_back(toWorld.MultiplyPoint(part.vertices[i]));
        merged.normals.push_back(
            normalMatrix.MultiplyVector(part.normals.size() == count ? part.normals[i] : Vector3::Up()).Normalized());
        merged.colors.push_back(part.colors.size() == count ? part.colors[i] : Color32{});
        merged.uv.push_back(part.uv.size() == count ? part.uv[i] : Vector2{});
        const Vector4 tangent = part.tangents.size() == count ? part.tangents[i] : Vector4{};
        merged.tangents.push_back({toWorld.MultiplyVector(tangent.XYZ()).Normalized(), tangent.w});
    }
    for (const int index : part.triangles) merged.triangles.push_back(first + index);
}

/// The view of the key light, and how a world point finds its texel.
struct ShadowSetup {
    bool on = false;
    View light;
    Matrix4 lightViewProjection;
    Matrix4 toTexture;
    /// World units a texel.
    float texel = 0;
};

ShadowSetup PlanShadows(const Shot& shot) {
    ShadowSetup setup;
    const Vector3 toKey = shot.lighting.toKey.Normalized();
    if (toKey == Vector3::Zero()) return setup;
    const Vector3 focus = shot.view.position + shot.view.Forward() * shot.focusDistance;
    const float radius = std::max(shot.view.HalfSizeAt(shot.focusDistance).Magnitude() * kShadowReach, 1.0f);

    View light;
    light.orthographic = true;
    light.rotation = Quaternion::LookRotation(-toKey, std::abs(toKey.y) > 0.99f ? Vector3::Forward() : Vector3::Up());
    light.halfHeight = radius;
    light.aspect = 1;
    setup.texel = 2 * radius / kShadowSize;
    // Moving the map in whole texels keeps the edges of shadows from crawling as the camera moves.
    Vector3 local = light.rotation.Inverse() * focus;
    local.x = std::round(local.x / setup.texel) * setup.texel;
    local.y = std::round(local.y / setup.texel) * setup.texel;
    const float distance = radius + kShadowHeadroom;
    light.position = light.rotation * local - light.rotation * Vector3::Forward() * distance;
    light.nearClip = 1;
    light.farClip = distance + radius * 2 + kShadowHeadroom;

    setup.on = true;
    setup.light = light;
    setup.lightViewProjection = light.ViewProjection();
    Matrix4 bias;
    bias.columns[0] = {0.5f, 0, 0, 0};
    bias.columns[1] = {0, 0.5f, 0, 0};
    bias.columns[2] = {0, 0, 0.5f, 0};
    bias.columns[3] = {0.5f, 0.5f, 0.5f, 1};
    setup.toTexture = bias * setup.lightViewProjection;
    return setup;
}

}  // namespace

struct RenderSystem::State {
    GlMeshes meshes;
    GlTextures textures;
    std::map<std::pair<const Shader*, Pass>, std::unique_ptr<GlProgram>> programs;
    std::unique_ptr<GlSurface> frame;
    GLuint shadowTexture = 0, shadowFramebuffer = 0;
    /// Reads the shadow map without filtering, for the quick test of whether a pixel lies on a shadow's edge.
    GLuint pointSampler = 0;
    FrameStatistics statistics;
    /// Render targets being painted, so that one that shows itself does not loop.
    std::set<const Texture*> painting;
    std::int64_t frames = 0;
    std::int64_t prunedAtFrame = 0;
    std::chrono::steady_clock::time_point prunedAt = std::chrono::steady_clock::now();
    /// The game's unscaled clock at the start of the frame being drawn, and at the last prune.
    double now = 0, prunedAtGameTime = 0;
    bool hasReportedGlError = false;

    // What the current shot draws with.
    const Shot* shot = nullptr;
    ShadowSetup shadow;

    State();
    ~State();

    const GlProgram* ProgramFor(const Shader* shader, Pass pass);
    /// The program that smooths the edges of pictures drawn with one sample a pixel; null when they are multisampled.
    const GlProgram* Smoothing();
    void PaintTargetsOf(const Shot& shot);
    void PaintTargetsOf(const DrawItem& item);
    void PaintTarget(const std::shared_ptr<const RenderTarget>& target);
    void DrawShot(const Shot& shot, GlSurface& surface);
    void DrawShadows(const std::vector<const DrawItem*>& casters);
    /// Merges small opaque items of equal looks; `storage` holds the merged ones.
    std::vector<const DrawItem*> Merge(const std::vector<const DrawItem*>& items, std::vector<DrawItem>& storage);
    void DrawOpaque(std::vector<const DrawItem*> items, bool depthTest);
    void DrawBlended(std::vector<const DrawItem*> items, bool depthTest);
    void Draw(const DrawItem& item, Pass pass, bool depthTest, bool depthWrite);
    void SetProperties(const GlProgram& program, const DrawItem& item);
    float DistanceOf(const DrawItem& item) const;
};

RenderSystem::State::State() {
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenSamplers(1, &pointSampler);
    glSamplerParameteri(pointSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(pointSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(pointSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(pointSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(pointSampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(pointSampler, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindSampler(GlProgram::kShadowPointUnit, pointSampler);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A triangle faces along Cross(second - first, third - first); in a left-handed world that runs clockwise on
    // screen.
    glFrontFace(GL_CW);
}

RenderSystem::State::~State() {
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteTextures(1, &shadowTexture);
    glDeleteSamplers(1, &pointSampler);
}

const GlProgram* RenderSystem::State::ProgramFor(const Shader* shader, Pass pass) {
    if (!shader) return nullptr;
    auto [found, isNew] = programs.try_emplace({shader, pass});
    if (isNew) {
        std::string problem;
        found->second = GlProgram::Build(*shader, pass, problem);
        if (!found->second) Log::Error("The shader {} does not build: {}", shader->Name(), problem);
    }
    return found->second.get();
}

const GlProgram* RenderSystem::State::Smoothing() {
    if (GlSurface::Samples() > 1) return nullptr;
    static const Shader* const shader = Shader::Find("edge_smoothing");
    return ProgramFor(shader, Pass::Colour);
}

void RenderSystem::State::PaintTargetsOf(const DrawItem& item) {
    const auto paint = [this](const PropertyBlock& block) {
        for (const PropertyBlock::Entry& entry : block.Entries()) {
            if (const auto target = std::dynamic_pointer_cast<const RenderTarget>(entry.texture)) PaintTarget(target);
        }
    };
    if (item.material) paint(*item.material);
    paint(item.overrides);
}

void RenderSystem::State::PaintTargetsOf(const Shot& picture) {
    for (const DrawItem& item : picture.items) PaintTargetsOf(item);
    for (const DrawSequence& sequence : picture.sequences) {
        for (const DrawSequence::Step& step : sequence.Steps()) {
            for (const DrawItem& item : step.items) PaintTargetsOf(item);
        }
    }
}

void RenderSystem::State::PaintTarget(const std::shared_ptr<const RenderTarget>& target) {
    GlSurface& surface = textures.SurfaceOf(target);
    const RenderTarget::ShotPtr& picture = target->GetShot();
    if (surface.paintedShot == target->ShotNumber() || painting.contains(target.get())) return;
    painting.insert(target.get());
    if (picture) PaintTargetsOf(*picture);
    surface.BindForDrawing(now);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (picture) DrawShot(*picture, surface);
    surface.Resolve(Smoothing());
    surface.paintedShot = target->ShotNumber();
    painting.erase(target.get());
}

float RenderSystem::State::DistanceOf(const DrawItem& item) const {
    return Dot(item.bounds.center - shot->view.position, shot->view.Forward());
}

void RenderSystem::State::DrawShot(const Shot& picture, GlSurface& surface) {
    const Shot* outer = std::exchange(shot, &picture);
    std::vector<const DrawItem*> solid, blended;
    std::vector<DrawItem> merged;
    const Frustum frustum(picture.view);
    // Culled before merging: a merge of small meshes from the whole world would touch every view.
    const ShadowSetup planned = picture.lighting.shadows ? PlanShadows(picture) : ShadowSetup{};
    const std::optional<Frustum> mapped = planned.on ? std::optional<Frustum>(Frustum(planned.light)) : std::nullopt;
    for (const DrawItem& item : picture.items) {
        if (!item.mesh || !item.material || item.mesh->triangles.empty()) continue;
        // Scaled down to a point, as things that grow in or shrink away are while hidden: it covers no pixel and
        // throws no shadow.
        if (item.bounds.size.x <= kPointSize && item.bounds.size.y <= kPointSize && item.bounds.size.z <= kPointSize)
            continue;
        if (item.material->state.blend == BlendMode::Opaque) {
            // Shadow casters outside the view are kept for the shadow map, if the map covers them.
            const bool throwsIntoView = item.castShadows && mapped && mapped->Touches(item.bounds);
            if (throwsIntoView || frustum.Touches(item.bounds)) solid.push_back(&item);
        } else if (frustum.Touches(item.bounds)) {
            blended.push_back(&item);
        }
    }
    std::vector<const DrawItem*> opaque, casters;
    for (const DrawItem* item : Merge(solid, merged)) {
        if (item->castShadows) casters.push_back(item);
        if (frustum.Touches(item->bounds)) opaque.push_back(item);
    }

    shadow = {};
    const bool wantsShadows =
        picture.lighting.shadows && !casters.empty() &&
        std::ranges::any_of(picture.items, [](const DrawItem& item) { return item.receiveShadows; });
    if (wantsShadows) {
        shadow = planned;
        // Only what the map covers can throw a shadow into the picture.
        const Frustum lightFrustum(shadow.light);
        std::erase_if(casters, [&](const DrawItem* item) { return !lightFrustum.Touches(item->bounds); });
        if (shadow.on) DrawShadows(casters);
    }

    surface.BindForDrawing(now);
    glDepthMask(GL_TRUE);
    if (picture.background) {
        const Color background = *picture.background;
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    for (const int unit : {GlProgram::kShadowUnit, GlProgram::kShadowPointUnit}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
    }

    DrawOpaque(opaque, true);
    DrawBlended(blended, true);

    for (const DrawSequence& sequence : picture.sequences) {
        for (const DrawSequence::Step& step : sequence.Steps()) {
            std::vector<const DrawItem*> items;
            for (const DrawItem& item : step.items) {
                if (item.mesh && item.material && !item.mesh->triangles.empty()) items.push_back(&item);
            }
            if (step.flat) {
                for (const DrawItem* item : items) Draw(*item, Pass::Colour, sequence.depthTest, false);
                continue;
            }
            // Models among the interface hide each other, but nothing that was drawn before them.
            if (!sequence.depthTest) {
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            std::vector<const DrawItem*> solid, faded;
            for (const DrawItem* item : items) {
                (item->material->state.blend == BlendMode::Opaque ? solid : faded).push_back(item);
            }
            DrawOpaque(Merge(solid, merged), true);
            DrawBlended(faded, true);
        }
    }
    shot = outer;
}

std::vector<const DrawItem*> RenderSystem::State::Merge(const std::vector<const DrawItem*>& items,
                                                        std::vector<DrawItem>& storage) {
    std::vector<const DrawItem*> result;
    std::vector<std::vector<const DrawItem*>> groups;
    for (const DrawItem* item : items) {
        const Material& material = *item->material;
        const bool mergeable = item->mesh->VertexCount() <= kMergedVertexLimit &&
                               !material.GetShader()->NeedsObjectSpace() && !material.state.capped;
        if (!mergeable) {
            result.push_back(item);
            continue;
        }
        const auto group = std::ranges::find_if(groups, [&](const std::vector<const DrawItem*>& members) {
            const DrawItem& first = *members.front();
            return first.receiveShadows == item->receiveShadows && first.castShadows == item->castShadows &&
                   first.overrides == item->overrides && SameMaterial(*first.material, material);
        });
        if (group != groups.end()) {
            group->push_back(item);
        } else {
            groups.push_back({item});
        }
    }
    // The storage must not move while pointers into it are handed out.
    storage.reserve(storage.size() + groups.size());
    for (const std::vector<const DrawItem*>& members : groups) {
        if (members.size() == 1) {
            result.push_back(members.front());
            continue;
        }
        auto mesh = std::make_shared<Mesh>();
        DrawItem& combined = storage.emplace_back(*members.front());
        combined.toWorld = {};
        combined.transient = true;
        for (const DrawItem* member : members) {
            AppendInWorld(*mesh, *member->mesh, member->toWorld);
            combined.bounds.Encapsulate(member->bounds);
        }
        combined.mesh = std::move(mesh);
        result.push_back(&combined);
    }
    return result;
}

void RenderSystem::State::DrawShadows(const std::vector<const DrawItem*>& casters) {
    // The map must not be bound for reading while it is drawn.
    for (const int unit : {GlProgram::kShadowUnit, GlProgram::kShadowPointUnit}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    for (const DrawItem* item : casters) Draw(*item, Pass::Shadow, true, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void RenderSystem::State::DrawOpaque(std::vector<const DrawItem*> items, bool depthTest) {
    // Near things first, so that the depth test spares the shading of what they hide.
    std::ranges::stable_sort(items, {}, [this](const DrawItem* item) { return DistanceOf(*item); });
    for (const DrawItem* item : items) Draw(*item, Pass::Colour, depthTest, true);
}

void RenderSystem::State::DrawBlended(std::vector<const DrawItem*> items, bool depthTest) {
    std::ranges::stable_sort(items, [this](const DrawItem* a, const DrawItem* b) {
        if (a->material->state.queue != b->material->state.queue)
            return a->material->state.queue < b->material->state.queue;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return DistanceOf(*a) > DistanceOf(*b);
    });
    for (const DrawItem* item : items) Draw(*item, Pass::Colour, depthTest, true);
}

void RenderSystem::State::SetProperties(const GlProgram& program, const DrawItem& item) {
    bool premultiplied = false;
    for (const GlProgram::Property& property : program.Properties()) {
        const PropertyBlock::Entry* entry = item.overrides.Find(property.id);
        if (!entry || (property.unit >= 0 && !entry->texture)) entry = item.material->Find(property.id);
        if (property.unit >= 0) {
            const TexturePtr& texture = entry && entry->texture ? entry->texture : WhiteTexture();
            const bool isTarget = dynamic_cast<const RenderTarget*>(texture.get()) != nullptr;
            if (isTarget && property.id == MainTextureId()) premultiplied = true;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(property.unit));
            glBindTexture(GL_TEXTURE_2D, textures.Get(texture));
            continue;
        }
        const Vector4 value = entry ? entry->value : property.fallback;
        switch (property.type) {
            case GL_FLOAT: glUniform1f(property.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2f(property.location, value.x, value.y); break;
            case GL_FLOAT_VEC3: glUniform3f(property.location, value.x, value.y, value.z); break;
            case GL_FLOAT_VEC4: glUniform4f(property.location, value.x, value.y, value.z, value.w); break;
            case GL_INT:
            case GL_BOOL: glUniform1i(property.location, static_cast<GLint>(value.x)); break;
            default: break;
        }
    }
    UploadFloat(program.Uniforms().premultiplied, premultiplied ? 1 : 0);
}

void RenderSystem::State::Draw(const DrawItem& item, Pass pass, bool depthTest, bool depthWrite) {
    const Material& material = *item.material;
    const GlProgram* program = ProgramFor(material.GetShader(), pass);
    if (!program) return;
    const GlMeshes::Buffers buffers = item.transient ? meshes.Stream(*item.mesh) : meshes.Get(item.mesh);
    if (buffers.indexCount == 0) return;

    const RenderState& state = material.state;
    glUseProgram(program->Id());
    const GlProgram::Builtins& uniforms = program->Uniforms();
    const View& view = pass == Pass::Shadow ? View{} : shot->view;
    UploadMatrix4(uniforms.model, item.toWorld);
    UploadMatrix3(uniforms.normalMatrix, NormalMatrixOf(item.toWorld));
    UploadMatrix4(uniforms.viewProjection,
                  pass == Pass::Shadow ? shadow.lightViewProjection : shot->view.ViewProjection());
    UploadVector3(uniforms.cameraPosition, view.position);
    UploadVector3(uniforms.viewForward, view.Forward());
    UploadFloat(uniforms.orthographic, view.orthographic ? 1 : 0);
    const Lighting& lighting = shot->lighting;
    UploadVector3(uniforms.toKey, lighting.toKey.Normalized());
    UploadColor(uniforms.key, lighting.key);
    UploadVector3(uniforms.toFill, lighting.toFill.Normalized());
    UploadColor(uniforms.fill, lighting.fill);
    UploadColor(uniforms.ambient, lighting.ambient);
    UploadMatrix4(uniforms.shadowMatrix, shadow.toTexture);
    UploadFloat(uniforms.shadowsOn, shadow.on && item.receiveShadows ? 1 : 0);
    UploadFloat(uniforms.shadowTexel, shadow.texel);
    SetProperties(*program, item);

    if (depthTest && state.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // A clipped, closed liquid writes depth, so that the far side of the glass around it stays hidden behind it.
    glDepthMask(depthWrite && (state.blend == BlendMode::Opaque || state.capped) ? GL_TRUE : GL_FALSE);
    if (pass == Pass::Shadow || state.blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        if (state.blend == BlendMode::Alpha) {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        }
    }
    // The shadow map takes the faces that the light sees, as the picture does: half the triangles of closed meshes.
    const bool bothSides = state.doubleSided || state.capped;
    if (bothSides) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    UploadFloat(uniforms.capping, state.capped ? 1 : 0);

    glBindVertexArray(buffers.vertexArray);
    if (state.capped && pass == Pass::Colour && state.blend != BlendMode::Opaque) {
        // Behind a clear front, the inside and the lid must come first.
        // Culling the front faces, not flipping the winding, so that gl_FrontFacing keeps telling the lid apart.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
        glCullFace(GL_BACK);
        ++statistics.drawCalls;
        statistics.triangles += buffers.indexCount / 3;
    }
    glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++statistics.drawCalls;
    statistics.triangles += buffers.indexCount / 3;
}

RenderSystem::RenderSystem() : _state(std::make_unique<State>()) {}

RenderSystem::~RenderSystem() = default;

FrameStatistics RenderSystem::Draw(int width, int height) {
    std::vector<Shot> shots;
    for (const Camera* camera : Camera::Active()) {
        if (camera->target) {
            camera->RenderToTarget();
        } else {
            shots.push_back(camera->TakeShot());
        }
    }
    if (std::optional<Shot> overlay = DebugGui::TakeShot()) shots.push_back(std::move(*overlay));
    return Draw(shots, width, height);
}

FrameStatistics RenderSystem::Draw(std::span<const Shot> shots, int width, int height) {
    State& state = *_state;
    state.statistics = {};
    const auto now = std::chrono::steady_clock::now();
    state.now = Time::UnscaledNow();
    state.meshes.SetTime(state.now);
    state.textures.SetTime(state.now);
    for (const Shot& shot : shots) state.PaintTargetsOf(shot);
    if (!state.frame || state.frame->Width() != width || state.frame->Height() != height) {
        state.frame = std::make_unique<GlSurface>(width, height);
    }
    state.frame->BindForDrawing(state.now);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Shot& shot : shots) state.DrawShot(shot, *state.frame);
    state.frame->Resolve(state.Smoothing());

    if (++state.frames - state.prunedAtFrame >= kFramesBetweenPrunes || now - state.prunedAt >= kTimeBetweenPrunes ||
        state.now - state.prunedAtGameTime >= kGameSecondsBetweenPrunes) {
        Prune();
        state.prunedAtFrame = state.frames;
        state.prunedAt = now;
        state.prunedAtGameTime = state.now;
    }
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !state.hasReportedGlError) {
        state.hasReportedGlError = true;
        Log::Error("OpenGL reported error 0x{:x} while drawing a frame", error);
    }
    return state.statistics;
}

void RenderSystem::Prune(double unusedForSeconds) {
    const double unusedSince = Time::UnscaledNow() - unusedForSeconds;
    const std::int64_t released = _state->meshes.Prune(unusedSince) + _state->textures.Prune(unusedSince);
    // The allocator keeps what a driver frees in its heap for later, where it stays once most of a screen's copies
    // have gone. Giving it back costs about 3 ms and seldom over 7: left, like a level's change, to a light frame.
    if (released >= kReturnFreedBytes) Memory::ReturnFreedAtFrameEnd();
}

GpuCopies RenderSystem::Copies() const {
    GpuCopies copies;
    _state->meshes.Count(copies);
    _state->textures.Count(copies);
    return copies;
}

void RenderSystem::Present(const WindowViewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // The side bars.
    glClearColor(0.16f, 0.12f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!_state->frame) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _state->frame->ResolvedFramebuffer());
    glBlitFramebuffer(0, 0, _state->frame->Width(), _state->frame->Height(), viewport.x, viewport.y,
                      viewport.x + viewport.width, viewport.y + viewport.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {

Bitmap ReadFramebuffer(GLuint framebuffer, int width, int height) {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL's first row is the bottom one, as the bitmap's is.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return bitmap;
}

}  // namespace

Bitmap RenderSystem::ReadPixels() {
    if (!_state->frame) return {};
    return ReadFramebuffer(_state->frame->ResolvedFramebuffer(), _state->frame->Width(), _state->frame->Height());
}

Bitmap RenderSystem::Read(const TexturePtr& texture) {
    const auto target = std::dynamic_pointer_cast<const RenderTarget>(texture);
    if (!target) return texture ? texture->Pixels() : Bitmap();
    _state->PaintTarget(target);
    const GlSurface& surface = _state->textures.SurfaceOf(target);
    Bitmap bitmap = ReadFramebuffer(surface.ResolvedFramebuffer(), surface.Width(), surface.Height());
    // The picture holds colour multiplied by coverage; a bitmap has straight alpha.
    for (Color32& pixel : bitmap.pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto straight = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>(std::min(255, channel * 255 / pixel.a));
        };
        pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
    return bitmap;
}

}  // namespace julienne
