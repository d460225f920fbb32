#include "platform/render/SpriteBatch.h"

#include <cstddef>

namespace Platform {
namespace {

const char* const VertexShader = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec2 a_fill;
uniform vec3 u_row0;
uniform vec3 u_row1;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_fill;
void main() {
    vec3 p = vec3(a_pos, 1.0);
    gl_Position = vec4(dot(u_row0, p), dot(u_row1, p), 0.0, 1.0);
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_fill = a_fill;
}
)";

// Most quads draw whole: a plain program without the per-pixel tests keeps the software renderer fast.
const char* const PlainFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_fill;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// Fills drop the pixels past their reach; masks keep only the pixels of their shape.
const char* const ClippingFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_cutoff;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_fill;
void main() {
    if (v_fill.x > v_fill.y) discard;
    vec4 c = texture2D(u_texture, v_uv) * v_color;
    if (c.a <= u_cutoff) discard;
    gl_FragColor = c;
}
)";

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

enum Attribute : GLuint { Position, TexCoord, Colour, FillInfo };

}  // namespace

SpriteBatch::~SpriteBatch() {
    for (GLuint id : {plain_.id, clipping_.id})
        if (id) glDeleteProgram(id);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool SpriteBatch::Program::Build(const char* fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, VertexShader, error);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glBindAttribLocation(id, Position, "a_pos");
    glBindAttribLocation(id, TexCoord, "a_uv");
    glBindAttribLocation(id, Colour, "a_color");
    glBindAttribLocation(id, FillInfo, "a_fill");
    glLinkProgram(id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "the sprite shader does not link";
        return false;
    }
    row0 = glGetUniformLocation(id, "u_row0");
    row1 = glGetUniformLocation(id, "u_row1");
    cutoff = glGetUniformLocation(id, "u_cutoff");
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "u_texture"), 0);
    if (cutoff >= 0) glUniform1f(cutoff, 0);
    return true;
}

bool SpriteBatch::Init(std::string& error) {
    if (!plain_.Build(PlainFragmentShader, error) || !clipping_.Build(ClippingFragmentShader, error))
        return false;
    std::vector<GLushort> indices(MaxQuads * 6);
    for (int q = 0; q < MaxQuads; ++q) {
        GLushort base = static_cast<GLushort>(q * 4);
        GLushort* i = &indices[q * 6];
        i[0] = base, i[1] = base + 1, i[2] = base + 2, i[3] = base, i[4] = base + 2, i[5] = base + 3;
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    vertices_.reserve(MaxQuads * 4);
    return true;
}

void SpriteBatch::SetProjection(const Affine2D& m) {
    Flush();
    for (const Program* p : {&plain_, &clipping_}) {
        glUseProgram(p->id);
        glUniform3f(p->row0, m.a, m.c, m.tx);
        glUniform3f(p->row1, m.b, m.d, m.ty);
    }
}

void SpriteBatch::SetTexture(GLuint texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

void SpriteBatch::SetAlphaCutoff(float cutoff) {
    if (cutoff == alphaCutoff_) return;
    Flush();
    alphaCutoff_ = cutoff;
    glUseProgram(clipping_.id);
    glUniform1f(clipping_.cutoff, cutoff);
}

void SpriteBatch::Add(const SpriteVertex (&quad)[4]) {
    bool clips = alphaCutoff_ > 0 || quad[0].fillAmount <= 1;
    if (clips != clippingNow_ || vertices_.size() >= MaxQuads * 4) {
        Flush();
        clippingNow_ = clips;
    }
    vertices_.insert(vertices_.end(), quad, quad + 4);
}

void SpriteBatch::Flush() {
    if (vertices_.empty()) return;
    glUseProgram(clippingNow_ ? clipping_.id : plain_.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(SpriteVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = sizeof(SpriteVertex);
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(Position);
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, x)));
    glEnableVertexAttribArray(TexCoord);
    glVertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, u)));
    glEnableVertexAttribArray(Colour);
    glVertexAttribPointer(Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(SpriteVertex, r)));
    glEnableVertexAttribArray(FillInfo);
    glVertexAttribPointer(FillInfo, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, fillCoord)));
    int quads = static_cast<int>(vertices_.size() / 4);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    quads_ += quads;
    vertices_.clear();
}

}  // namespace Platform
