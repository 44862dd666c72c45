/*
 * Draws a FrameData with OpenGL and owns the GPU copies this takes. Draw runs the full views
 * first, then slices of the screen list with the close-up views between them. Within a view, a
 * mesh item gets its buffers from Upload, and its material and the lights that reach it become a
 * LitKey; UseLit binds the program for that key, which Lit compiles on first demand. cur_ and
 * viewSerial_ remember what is bound and already set, so that repeated work is skipped. A GL
 * context has to be current throughout, for the destructor too.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/LightReach.h"

namespace rr {

namespace {

// The lit programs are built per variant (see GlRenderer::LitKey), so that a
// draw pays only for what it uses: each light's term is written out on its
// own instead of looped over, and a surface without a picture samples none.
const char* kLitVsHead = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform float uExtrude;
uniform vec3 uAmbient;
uniform vec3 uLightDir[8];
uniform vec3 uLightColor[8];
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vLight;
void main() {
    vec3 n = normalize(uNormalMat * aNormal);
    vec3 w = (uModel * vec4(aPos, 1.0)).xyz + n * uExtrude;
    vWorld = w;
    vNormal = n;
    vUv = aUv;
    gl_Position = uViewProj * vec4(w, 1.0);
)";

// The light arrays hold the packed lights of one draw, so index i is not the light's place in the
// frame. A cone starts at uLightCos and reaches full strength a quarter of the way from there to
// 1: with 0.8 it fades in from 0.8 to 0.85. The falloff is squared, so at half the range a quarter
// of the light is left.
const char* kLitFsHead = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vLight;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform vec3 uAmbient;
uniform vec3 uLightPos[8];
uniform vec3 uLightDir[8];
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
uniform float uLightCos[8];
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCamPos;
out vec4 fragColor;
vec3 Directional(int i, vec3 n) {
    return uLightColor[i] * max(dot(n, -uLightDir[i]), 0.0);
}
vec3 Spot(int i, vec3 n) {
    vec3 d = uLightPos[i] - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 1e-4);
    float cone = smoothstep(uLightCos[i], mix(uLightCos[i], 1.0, 0.25), dot(-l, uLightDir[i]));
    float att = clamp(1.0 - dist / uLightRange[i], 0.0, 1.0);
    return uLightColor[i] * max(dot(n, l), 0.0) * cone * att * att;
}
// A point light: a spot whose cone takes in every direction.
vec3 Point(int i, vec3 n) {
    vec3 d = uLightPos[i] - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 1e-4);
    float att = clamp(1.0 - dist / uLightRange[i], 0.0, 1.0);
    return uLightColor[i] * max(dot(n, l), 0.0) * att * att;
}
)";
// The glint of each light towards the eye, for shiny surfaces only; it
// fades out at the edge of the lit side instead of cutting off.
const char* kLitFsGlint = R"(uniform float uSpecular;
uniform float uShininess;
float Glint(vec3 n, vec3 l, vec3 v) {
    float h = max(dot(n, normalize(l + v)), 0.0);
    return smoothstep(0.0, 0.1, dot(n, l)) * pow(h, uShininess);
}
vec3 DirectionalGlint(int i, vec3 n, vec3 v) {
    return uLightColor[i] * Glint(n, -uLightDir[i], v);
}
vec3 SpotGlint(int i, vec3 n, vec3 v) {
    vec3 d = uLightPos[i] - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 1e-4);
    float cone = smoothstep(uLightCos[i], mix(uLightCos[i], 1.0, 0.25), dot(-l, uLightDir[i]));
    float att = clamp(1.0 - dist / uLightRange[i], 0.0, 1.0);
    return uLightColor[i] * Glint(n, l, v) * cone * att * att;
}
vec3 PointGlint(int i, vec3 n, vec3 v) {
    vec3 d = uLightPos[i] - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 1e-4);
    float att = clamp(1.0 - dist / uLightRange[i], 0.0, 1.0);
    return uLightColor[i] * Glint(n, l, v) * att * att;
}
)";
// Fog goes by distance from the eye, not by view depth, so turning the camera does not change it.
// With a range of 10 to 30, a point 15 away takes a quarter of the fog colour. The text relies on
// the variable c that LitFragmentSource declares before it.
const char* kLitFsFog =
    R"(    float f = clamp((length(vWorld - uCamPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    c = mix(c, uFogColor, f);
)";

// Finishes the head, whose main is still open. The fragment source is built from the same key, so
// that what goes into vLight here is just what the fragment stage leaves out.
std::string LitVertexSource(const GlRenderer::LitKey& key) {
    std::string vs = kLitVsHead;
    if (key.vertexSun()) {
        // Faceted meshes: the sun is the same across each triangle.
        vs += "    vLight = uAmbient;\n";
        // Only directional lights can be summed here: their term depends on the normal alone,
        // while a point or spot term changes across the triangle.
        for (int i = 0; i < key.lights(); ++i)
            if (!key.spot(i))
                vs += "    vLight += uLightColor[" + std::to_string(i) +
                      "] * max(dot(n, -uLightDir[" + std::to_string(i) + "]), 0.0);\n";
    } else {
        // The fragment stage starts from uAmbient in this case, but an output that is never
        // written would be undefined.
        vs += "    vLight = vec3(0.0);\n";
    }
    vs += "}\n";
    return vs;
}

// Appends main piece by piece: base colour, sum of lights, glints, fog, output. Three lights with
// spots 0b110 and cones 0b100, without the vertex sun, give Directional(0), Point(1) and Spot(2).
std::string LitFragmentSource(const GlRenderer::LitKey& key) {
    std::string fs = kLitFsHead;
    if (key.specular()) fs += kLitFsGlint;
    fs += "void main() {\n";
    // Flat draws take neither picture, light nor fog, and uColor's alpha goes straight to
    // blending.
    if (key.flat()) return fs + "    fragColor = uColor;\n}\n";
    fs += key.textured() ? "    vec4 base = uColor * texture(uTex, vUv);\n"
                         : "    vec4 base = uColor;\n";
    fs += "    vec3 c = base.rgb;\n";
    if (!key.unlit()) {
        // Across a faceted triangle the normal stays whole.
        fs += key.vertexSun() ? "    vec3 n = vNormal;\n" : "    vec3 n = normalize(vNormal);\n";
        fs += key.vertexSun() ? "    vec3 light = vLight;\n" : "    vec3 light = uAmbient;\n";
        for (int i = 0; i < key.lights(); ++i) {
            // The vertex stage has already put this light into vLight; adding it again would
            // double it.
            if (key.vertexSun() && !key.spot(i)) continue;
            // The cone is tested first because a light with a cone has its spot bit set as well.
            const char* term = key.cone(i) ? "Spot(" : key.spot(i) ? "Point(" : "Directional(";
            fs += std::string("    light += ") + term + std::to_string(i) + ", n);\n";
        }
        fs += "    c *= light;\n";
        if (key.specular()) {
            // Every light glints, the sun too when it is worked out at the corners.
            fs += "    vec3 v = normalize(uCamPos - vWorld);\n    vec3 glint = vec3(0.0);\n";
            for (int i = 0; i < key.lights(); ++i) {
                const char* term = key.cone(i)   ? "SpotGlint("
                                   : key.spot(i) ? "PointGlint("
                                                 : "DirectionalGlint(";
                fs += std::string("    glint += ") + term + std::to_string(i) + ", n, v);\n";
            }
            // Added after the multiplication by the light, so a glint keeps the light's colour
            // even on a black surface.
            fs += "    c += uSpecular * glint;\n";
        }
    }
    // Fog comes last so that it covers the glints too.
    if (key.fog()) fs += kLitFsFog;
    fs += "    fragColor = vec4(c, base.a);\n}\n";
    return fs;
}

// Positions arrive in world units or pixels already, so there is no model matrix. The three
// attribute locations have to match the pointers the constructor sets up for quadVao_.
const char* kQuadVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kQuadFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTex, vUv);
}
)";

// Throws with the driver's log, cut to the buffer's size, after releasing the shader that failed.
unsigned Compile(GLenum kind, const char* src) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return s;
}

unsigned Link(const char* vs, const char* fs) {
    const GLuint v = Compile(GL_VERTEX_SHADER, vs);
    const GLuint f = Compile(GL_FRAGMENT_SHADER, fs);
    const GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // A shader deleted while attached lives on until its program goes, so from here the program is
    // the only name to keep.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
    return p;
}

void SetColor(int loc, const Color& c) {
    glUniform4f(loc, c.r, c.g, c.b, c.a);
}

}  // namespace

// Programs are cached by the key's bits. cur_ keeps pointing at the returned entry while later
// calls add more, so lit_ must be a container that leaves its elements in place when it grows.
GlRenderer::LitProgram& GlRenderer::Lit(LitKey key) {
    auto it = lit_.find(key.bits);
    if (it != lit_.end()) return it->second;
    LitProgram& p = lit_[key.bits];
    p.id = Link(LitVertexSource(key).c_str(), LitFragmentSource(key).c_str());
    // A uniform that the variant does not use gets location -1, which the glUniform calls ignore,
    // so UseLit can set values without asking which variant it has.
    auto u = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.model = u("uModel");
    p.viewProj = u("uViewProj");
    p.normalMat = u("uNormalMat");
    p.extrude = u("uExtrude");
    p.color = u("uColor");
    p.tex = u("uTex");
    p.ambient = u("uAmbient");
    p.lightPos = u("uLightPos");
    p.lightDir = u("uLightDir");
    p.lightColor = u("uLightColor");
    p.lightRange = u("uLightRange");
    p.lightCos = u("uLightCos");
    p.fogColor = u("uFogColor");
    p.fogRange = u("uFogRange");
    p.camPos = u("uCamPos");
    p.specular = u("uSpecular");
    p.shininess = u("uShininess");
    return p;
}

GlRenderer::GlRenderer() {
    // A shader that does not build shows at once, not mid-game.
    Lit(LitKey::Make({.unlit = true}));
    // Together with the unlit key, these two cover all three light terms, the glints, the fog and
    // the picture. Variants with the vertex sun and the flat one are still built at their first
    // draw.
    Lit(LitKey::Make({.lights = 1, .spots = 0b1, .cones = 0b1, .fog = true, .textured = true}));
    Lit(LitKey::Make({.lights = 3, .spots = 0b110, .cones = 0b100, .specular = true}));
    quad_.id = Link(kQuadVs, kQuadFs);
    quad_.viewProj = glGetUniformLocation(quad_.id, "uViewProj");
    quad_.tex = glGetUniformLocation(quad_.id, "uTex");

    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &quadEbo_);
    // The vertex array records the element buffer, and each attribute pointer records the array
    // buffer bound at that moment, so all three binds must come before the pointers.
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
    using V = rr::DrawList::Vertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offsetof(V, color)));
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    for (auto& [key, p] : lit_) glDeleteProgram(p.id);
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.tex);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteBuffers(1, &quadEbo_);
    glDeleteProgram(quad_.id);
}

// Returns the GPU copy of a mesh, refilled when the mesh's version has changed. The frame is
// stamped before the early return, or a mesh that never changes would be evicted while in use. The
// vertex array is left bound only after an upload, so callers bind it themselves.
const GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.id()];
    g.lastUsed = frame_;
    if (g.vao != 0 && g.version == mesh.version()) return g;
    if (g.vao == 0) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
    } else {
        // This brings back the mesh's own element buffer; without it the index upload would go
        // into whichever vertex array is bound. The array buffer is not part of that state and
        // needs its own bind.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    g.count = static_cast<int>(mesh.indices().size());
    g.version = mesh.version();
    return g;
}

// Binds to the active texture unit, so callers select unit 0 beforehand. A null texture falls back
// to the white one, which leaves the colour it is multiplied with unchanged.
unsigned GlRenderer::Bind(const std::shared_ptr<Texture>& texture) {
    const Texture& t = texture ? *texture : *Texture::White();
    GpuTexture& g = textures_[t.id()];
    g.lastUsed = frame_;
    if (g.tex == 0) glGenTextures(1, &g.tex);
    glBindTexture(GL_TEXTURE_2D, g.tex);
    if (g.version != t.version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, t.pixels().data());
        // Only level 0 is uploaded, so the minifying filter must be one without mipmaps: GL's
        // default would leave the texture incomplete. As this runs only with a pixel upload, a
        // change to smooth shows once the version changes too.
        const GLint filter = t.smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // Clamping keeps linear filtering at one edge from mixing in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        g.version = t.version();
    }
    return g.tex;
}

// Drops the parts that would not alter the shader source, so that draws which need the same source
// share one program.
GlRenderer::LitKey GlRenderer::LitKey::Make(const Parts& parts) {
    LitKey key;
    if (parts.flat) {
        key.bits = kFlat;
        return key;
    }
    if (parts.fog) key.bits |= kFog;
    if (parts.textured) key.bits |= kTextured;
    if (parts.unlit) {
        key.bits |= kUnlit;
        // Fog and picture still count for an unlit surface; lights, vertex sun and glints do not.
        return key;
    }
    const int n = std::clamp(parts.lights, 0, kMaxLights);
    // The mask keeps the lowest n bits, 0b111 for three lights, so bits without a light fall away.
    // Cones are cut to the spots because a cone bit alone has no meaning.
    const uint32_t spots = parts.spots & ((1u << n) - 1), cones = parts.cones & spots;
    // Three lights with spots 0b110 and cones 0b100 give 0x406300. The shifts leave four bits for
    // the count and eight for the spot mask, so a kMaxLights above 8 would need new shifts as well
    // as longer arrays in the shaders.
    key.bits |= static_cast<uint32_t>(n) << 8 | spots << 12 | cones << 20;
    // Worked out at the corners only when there is a sun to work out.
    if (parts.vertexSun && spots != (1u << n) - 1) key.bits |= kVertexSun;
    // A glint needs a light to come from.
    if (parts.specular && n > 0) key.bits |= kSpecular;
    return key;
}

// Makes the key's program current and sets what has changed since its last use: the view's values
// once per view, the light arrays when the set of lights differs. `lights` has one bit per frame
// light, and as many bits set as key.lights(), since the shader reads that many slots. The model,
// normal matrix and colour are left to the caller.
void GlRenderer::UseLit(const FrameData& frame, const FrameData::View& view, LitKey key,
                        uint32_t lights) {
    LitProgram& p = Lit(key);
    if (cur_ != &p) {
        glUseProgram(p.id);
        cur_ = &p;
    }
    if (p.viewSerial != viewSerial_) {
        // First use of this program in this view: the view's values.
        p.viewSerial = viewSerial_;
        // No real light set has all bits on, so the first lit draw in a view uploads its lights
        // even if the mask is the same as last time; in a new frame the lights may have moved.
        p.lights = ~uint32_t{0};
        const Mat4 vp = view.projection * view.view;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(vp));
        glUniform1i(p.tex, 0);
        glUniform3f(p.ambient, frame.ambient.r, frame.ambient.g, frame.ambient.b);
        glUniform3f(p.fogColor, frame.fogColor.r, frame.fogColor.g, frame.fogColor.b);
        glUniform2f(p.fogRange, frame.fogStart, frame.fogEnd);
        glUniform3f(p.camPos, view.position.x, view.position.y, view.position.z);
        glUniform1f(p.extrude, 0);
    }
    // The mask is compared as well as the key, since two draws can share a key and still be
    // reached by different lights.
    if (key.lights() == 0 || p.lights == lights) return;
    // The lights that reach this draw, packed in the frame's order.
    p.lights = lights;
    float pos[kMaxLights * 3], dir[kMaxLights * 3], col[kMaxLights * 3], range[kMaxLights],
        cosv[kMaxLights];
    int n = 0;
    for (size_t i = 0; i < frame.lights.size() && i < kMaxLights; ++i) {
        // Mask 0b1010 puts frame light 1 into slot 0 and light 3 into slot 1.
        if (!(lights >> i & 1)) continue;
        const auto& l = frame.lights[i];
        for (int k = 0; k < 3; ++k) {
            pos[n * 3 + k] = l.position[k];
            dir[n * 3 + k] = l.direction[k];
            col[n * 3 + k] = l.color[k];
        }
        range[n] = l.range;
        cosv[n] = l.cosHalfAngle;
        ++n;
    }
    glUniform3fv(p.lightPos, n, pos);
    glUniform3fv(p.lightDir, n, dir);
    glUniform3fv(p.lightColor, n, col);
    glUniform1fv(p.lightRange, n, range);
    glUniform1fv(p.lightCos, n, cosv);
}

// Opaque items come first and write the depth that outlines, transparent items and the world list
// are then tested against.
void GlRenderer::DrawView(const FrameData& frame, const FrameData::View& view) {
    const Vec4& r = view.pixelRect;
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.z),
               static_cast<GLsizei>(r.w));
    // glClear ignores the viewport but obeys the scissor; without it a small view would clear the
    // whole window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.z),
              static_cast<GLsizei>(r.w));
    // glClear obeys the depth mask too, so depth would not be cleared with the mask off.
    glDepthMask(GL_TRUE);
    if (view.clear == Camera::ClearMode::Color) {
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clear == Camera::ClearMode::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depth must pass, so that an outline's fill can be drawn over the surface that the same
    // mesh has already written.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The new number makes each program load this view's values again at its first use.
    ++viewSerial_;
    // Lights past kMaxLights take no part, which keeps the masks, the key and the shader arrays
    // within the same limit.
    const size_t lightCount = std::min<size_t>(frame.lights.size(), kMaxLights);
    const std::span<const FrameData::LightItem> frameLights(frame.lights.data(), lightCount);
    glActiveTexture(GL_TEXTURE0);

    // Serves opaque and transparent items alike; blending and depth writes are set by the code
    // around it.
    auto drawItem = [&](const FrameData::MeshItem& it) {
        const GpuMesh& g = Upload(*it.mesh);
        if (g.count == 0) return;
        const Material& m = *it.material;
        LitKey::Parts parts{.unlit = m.unlit,
                            .fog = frame.fog,
                            .textured = m.baseMap() && m.baseMap() != Texture::White(),
                            .vertexSun = it.mesh->faceted(),
                            .specular = m.specular > 0};
        // Only the lights whose reach touches the mesh: the rest add nothing there.
        const uint32_t lights =
            m.unlit ? 0 : LightsReaching(frameLights, it.mesh->bounds().Transformed(it.model));
        // Renumbers the frame's lights into packed slots, with parts.lights as the next free one.
        // If light 0 is a sun, light 2 a spot and the mask 0b101, spots and cones become 0b10 and
        // the count 2. UseLit must pack in this same order, or a slot's type and its data would no
        // longer match.
        for (size_t i = 0; i < lightCount; ++i) {
            if (!(lights >> i & 1)) continue;
            if (frameLights[i].type != LightType::Directional) parts.spots |= 1u << parts.lights;
            if (frameLights[i].type == LightType::Spot) parts.cones |= 1u << parts.lights;
            ++parts.lights;
        }
        UseLit(frame, view, LitKey::Make(parts), lights);
        glUniformMatrix4fv(cur_->model, 1, GL_FALSE, glm::value_ptr(it.model));
        // The inverse transpose keeps normals at right angles to a surface that is scaled
        // unevenly: a scale of (2, 1, 1) turns into (0.5, 1, 1). The shader restores the length.
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(it.model)));
        glUniformMatrix3fv(cur_->normalMat, 1, GL_FALSE, glm::value_ptr(nm));
        SetColor(cur_->color, it.material->color);
        // Programs without glints report -1 here. The others keep the last item's values, so both
        // are set for each item.
        if (cur_->specular >= 0) {
            glUniform1f(cur_->specular, m.specular);
            glUniform1f(cur_->shininess, m.shininess);
        }
        Bind(it.material->baseMap());
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        stats_.triangles += g.count / 3;
    };

    glDisable(GL_BLEND);
    for (const auto& it : view.opaque) drawItem(it);

    // Outlines: the grown back faces show as a rim round the model, then the
    // fill is blended over the model itself.
    if (!view.outlines.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // One bind serves all the outlines, as nothing in the loop changes the program. A flat key
        // has no lights, so the empty mask uploads none.
        UseLit(frame, view, LitKey::Make({.flat = true}), 0);
        for (const auto& o : view.outlines) {
            const GpuMesh& g = Upload(*o.mesh);
            glUniformMatrix4fv(cur_->model, 1, GL_FALSE, glm::value_ptr(o.model));
            const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(o.model)));
            glUniformMatrix3fv(cur_->normalMat, 1, GL_FALSE, glm::value_ptr(nm));
            glBindVertexArray(g.vao);
            if (o.outline.a > 0 && o.width > 0) {
                glCullFace(GL_FRONT);
                // The shader adds this after the model matrix, so the rim's width is in world
                // units and does not grow with the object's scale.
                glUniform1f(cur_->extrude, o.width);
                SetColor(cur_->color, o.outline);
                glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
                glCullFace(GL_BACK);
                // The fill and the next outline use the same program, and UseLit resets this only
                // once per view.
                glUniform1f(cur_->extrude, 0);
                ++stats_.drawCalls;
            }
            if (o.fill.a > 0) {
                SetColor(cur_->color, o.fill);
                glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
                ++stats_.drawCalls;
            }
        }
    }

    if (!view.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent items are still tested against depth but do not write it, so one of them
        // cannot hide another drawn after it.
        glDepthMask(GL_FALSE);
        for (const auto& it : view.transparent) drawItem(it);
        glDepthMask(GL_TRUE);
    }

    // DrawList leaves culling as it finds it. Screen quads wind counter-clockwise, which counts as
    // the back under the GL_CW setting in Draw, so they would vanish with culling left on.
    glDisable(GL_CULL_FACE);
    DrawList(view.world, view.projection * view.view, true);
    // Left on, the scissor would cut the next slice of the screen list down to this view's
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
}

// Draws the commands from `first` up to but not including `last`, which is cut to the end of the
// list. The whole vertex and index arrays are uploaded even for a slice, because firstIndex counts
// from the start of the list.
void GlRenderer::DrawList(const rr::DrawList& list, const Mat4& viewProj, bool depthTest,
                          size_t first, size_t last) {
    last = std::min(last, list.commands().size());
    if (list.empty() || first >= last) return;
    glUseProgram(quad_.id);
    // cur_ stands for lit programs only. If it were kept, the next UseLit could skip its bind and
    // set its uniforms on the quad program.
    cur_ = nullptr;
    glUniformMatrix4fv(quad_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(quad_.tex, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up: 0.5 over an opaque pixel
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // With no depth written, overlapping quads blend in list order.
    glDepthMask(GL_FALSE);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.vertices().size() * sizeof(rr::DrawList::Vertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices().size() * sizeof(uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);
    for (size_t i = first; i < last; ++i) {
        const auto& c = list.commands()[i];
        if (c.indexCount == 0) continue;
        Bind(c.texture);
        // The offset is in bytes, four to an index: a command starting at index 6 begins at byte
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * 4));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(c.indexCount / 3);
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::Draw(const FrameData& frame) {
    // The frame number is the clock for lastUsed and Evict, so it moves on before anything is
    // uploaded or bound.
    ++frame_;
    stats_ = {};
    // Our triangles wind clockwise on screen when seen from outside.
    glFrontFace(GL_CW);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, frame.width, frame.height);
    glDepthMask(GL_TRUE);
    const bool anyFullView = std::any_of(frame.views.begin(), frame.views.end(),
                                         [](const auto& v) { return !v.overUi; });
    // Full views clear for themselves according to their mode. Without one, the last frame's
    // picture would stay behind the close-ups and the UI.
    if (!anyFullView) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const auto& v : frame.views)
        if (!v.overUi) DrawView(frame, v);
    glViewport(0, 0, frame.width, frame.height);
    // Maps (0, 0) to the bottom-left corner and (width, height) to the top-right, so screen
    // positions are pixels.
    const Mat4 ortho = glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f,
                                  static_cast<float>(frame.height), -1.0f, 1.0f);
    // Close-ups go over the screens that frame them, under pop-ups above those.
    size_t drawn = 0;
    for (const auto& v : frame.views) {
        if (!v.overUi) continue;
        // The maximum keeps the position from going back: if the first close-up needs 4 commands
        // below it and the next only 2, nothing is drawn twice.
        const size_t below = std::max(drawn, frame.screen.CommandsBelow(v.underScreensFrom));
        if (below > drawn) {
            // An earlier DrawView may have left the viewport at its own rectangle.
            glViewport(0, 0, frame.width, frame.height);
            DrawList(frame.screen, ortho, false, drawn, below);
            drawn = below;
        }
        DrawView(frame, v);
    }
    glViewport(0, 0, frame.width, frame.height);
    // Draws what is left above the last close-up, or the whole list when there was none.
    DrawList(frame.screen, ortho, false, drawn);
    // With a sweep every 600 frames, a copy goes 601 to 1200 frames after its last use: one last
    // used in frame 599 goes in frame 1200, one from frame 600 stays until 1800.
    if (frame_ % 600 == 0) Evict();
}

// Evicting a copy that is needed again costs only a new upload, since Upload and Bind create
// missing entries.
void GlRenderer::Evict() {
    // Meshes and textures unused for a while have most likely been dropped.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > 600) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            // erase returns the next entry, so the iterator is advanced by hand only when nothing
            // was removed.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > 600) {
            glDeleteTextures(1, &it->second.tex);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns four bytes a pixel, top row first. It reads the back buffer, whose content is undefined
// after a swap, so call it between Draw and the swap.
std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom-up; images are stored top-down.
    std::vector<uint8_t> out(rows.size());
    const size_t stride = static_cast<size_t>(width) * 4;
    // Row y goes to height - 1 - y: of three rows, row 0 becomes row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[static_cast<size_t>(y) * stride], stride,
                    &out[static_cast<size_t>(height - 1 - y) * stride]);
    return out;
}

}  // namespace rr
