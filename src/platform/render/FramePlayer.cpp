/*
 * Replays a recorded frame through OpenGL ES 2, once for each requested area. Init must succeed
 * before Play: it builds the plain program and the fixed index buffer. Play uploads the frame's
 * vertices, puts OpenGL into a known state and lets PlayArea walk the steps in order, skipping
 * those that miss the area. Apply, ApplyStencil and Draw send just the state that differs from
 * what the members remember, so during a play nothing else may change that state behind them.
 */
#include "platform/render/FramePlayer.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/SpriteBatch.h"

namespace Platform {
namespace {

// The two rows are enough for a 2D affine map, since z is 0 and w is 1. The colour is multiplied
// by its own alpha here because Play blends with GL_ONE, which expects premultiplied colour.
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

// Gives 0 on failure, with the driver's log (cut to 1023 characters) in `error` and the shader
// already deleted. Otherwise the caller has to delete the shader.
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

// Attribute locations shared by both programs, so that the pointers set in Draw suit whichever one
// is current.
enum Attribute : GLuint { Position, TexCoord, Colour, FillInfo };

// Bytes are compared, not values: a map holding NaN still equals itself, and 0 against -0 costs no
// more than one extra upload.
bool SameMap(const Affine2D& a, const Affine2D& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// The OpenGL context that made these objects must still be current here. An id of 0 was never
// created.
FramePlayer::~FramePlayer() {
    for (GLuint id : {plain_.id, clipping_.id})
        if (id) glDeleteProgram(id);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool FramePlayer::Program::Build(const char* fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, VertexShader, error);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    // `fs` is also 0 when the vertex shader failed, so this one test covers both failures.
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    // Bindings take effect at the next link, so they must come before glLinkProgram.
    glBindAttribLocation(id, Position, "a_pos");
    glBindAttribLocation(id, TexCoord, "a_uv");
    glBindAttribLocation(id, Colour, "a_color");
    glBindAttribLocation(id, FillInfo, "a_fill");
    glLinkProgram(id);
    // Attached shaders are just marked for deletion here; they go when the program does.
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
    // Uniforms are set on the current program, hence the glUseProgram. The zeros below must match
    // the initial `projection` and `givenCutoff`, or Draw could take a first value for already
    // given. `cutoff` stays -1 in the plain program, which has no such uniform.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "u_texture"), 0);
    if (cutoff >= 0) glUniform1f(cutoff, 0);
    glUniform3f(row0, 0, 0, 0);
    glUniform3f(row1, 0, 0, 0);
    return true;
}

bool FramePlayer::Init(std::string& error) {
    if (!plain_.Build(PlainFragmentShader, error)) return false;
    // The driver may let its shader compiler go until the clipping program is needed (Mesa's holds
    // several megabytes of built-in functions until then).
    glReleaseShaderCompiler();
    // Two triangles for each quad of four corners: quad 1 gets 4, 5, 6 and 4, 6, 7. The indices
    // are 16 bits wide, so MaxQuads must not exceed 16384, whose last corner is 65535.
    std::vector<GLushort> indices(SpriteBatch::MaxQuads * 6);
    for (int q = 0; q < SpriteBatch::MaxQuads; ++q) {
        GLushort base = static_cast<GLushort>(q * 4);
        GLushort* i = &indices[q * 6];
        i[0] = base, i[1] = base + 1, i[2] = base + 2, i[3] = base, i[4] = base + 2, i[5] = base + 3;
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    return true;
}

bool FramePlayer::ClippingReady() {
    if (clipping_.id || clippingFailed_) return clipping_.id != 0;
    std::string error;
    if (!clipping_.Build(ClippingFragmentShader, error)) {
        clippingFailed_ = true;
        Log::Error("the clipping sprite shader cannot be built (" + error +
                   "): fills and masks are drawn whole");
        return false;
    }
    glReleaseShaderCompiler();
    return true;
}

void FramePlayer::Play(const FrameRecord& record, const std::vector<PixelRect>& areas) {
    if (areas.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glClearStencil(0);
    // Set directly to match the calls above. ApplyStencil would return early if it already
    // remembered Off, even if other code had changed OpenGL's state since the last play.
    stencil_ = StencilMode::Off;
    // Negative sizes match no usable rectangle, so the first Apply sends both viewport and
    // scissor.
    viewport_ = scissor_ = PixelRect{-1, -1, -1, -1};
    program_ = nullptr;
    texture_ = 0;
    glActiveTexture(GL_TEXTURE0);
    // The whole frame's corners at once; each draw points at its own.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(record.vertices.size() * sizeof(SpriteVertex)),
                 record.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (GLuint a : {Position, TexCoord, Colour, FillInfo}) glEnableVertexAttribArray(a);
    for (const PixelRect& area : areas) PlayArea(record, area);
    // Leaves colour writes on and the stencil test off for whatever draws next.
    ApplyStencil(StencilMode::Off);
    glDisable(GL_SCISSOR_TEST);
}

// Mask steps and stencil clears are replayed as well, so the stencil contents within the area are
// built up again before the quads that test against them.
void FramePlayer::PlayArea(const FrameRecord& record, const PixelRect& area) {
    for (const FrameOp& op : record.ops) {
        PixelRect scissor = op.state.scissored ? op.state.scissor.Intersect(area) : area;
        // The bounds cover the whole step: a batch is either skipped or drawn with all its quads,
        // and the scissor trims the rest.
        if (scissor.Intersect(op.bounds).Empty()) continue;
        Apply(op.state, scissor);
        if (op.kind == FrameOp::Kind::Clear) {
            // A clear writes whatever the stencil mode and colour mask say: the colour mask must be on.
            ApplyStencil(StencilMode::Off);
            glClearColor(op.colour.r, op.colour.g, op.colour.b, 1);
            glClear((op.clearColour ? GL_COLOR_BUFFER_BIT : 0) |
                    (op.clearStencil ? GL_STENCIL_BUFFER_BIT : 0));
        } else {
            ApplyStencil(op.state.stencil);
            Draw(op);
        }
    }
}

void FramePlayer::Apply(const DrawState& state, const PixelRect& scissor) {
    // The viewport is never narrowed to the area, as that would rescale the picture; the scissor
    // alone does the cutting.
    if (!(state.viewport == viewport_)) {
        viewport_ = state.viewport;
        glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    }
    if (!(scissor == scissor_)) {
        scissor_ = scissor;
        glScissor(scissor_.x, scissor_.y, scissor_.width, scissor_.height);
    }
}

void FramePlayer::ApplyStencil(StencilMode mode) {
    if (mode == stencil_) return;
    stencil_ = mode;
    switch (mode) {
        case StencilMode::Off:
            glDisable(GL_STENCIL_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            return;
        case StencilMode::Write:
            glEnable(GL_STENCIL_TEST);
            // Each fragment that reaches the stencil stage writes 1 and no colour. Those the
            // clipping shader discards write nothing, which is how a mask keeps the shape of its
            // sprite.
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            return;
        case StencilMode::Inside:
        case StencilMode::Outside:
            glEnable(GL_STENCIL_TEST);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // Masks wrote 1 over a buffer cleared to 0, so "equal to 1" is inside. The KEEP above
            // leaves the mask intact for later draws.
            glStencilFunc(mode == StencilMode::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xFF);
            return;
    }
}

void FramePlayer::Draw(const FrameOp& op) {
    // Building the clipping program makes it current; the check below then only notes that.
    Program& program = op.state.clipping && ClippingReady() ? clipping_ : plain_;
    if (&program != program_) {
        program_ = &program;
        glUseProgram(program.id);
    }
    const Affine2D& m = op.state.projection;
    // Uniform values belong to a program object and survive a switch, so the last map is
    // remembered per program and not per player.
    if (!SameMap(m, program.projection)) {
        program.projection = m;
        // Each row holds the factors for one output: x' = a * x + c * y + tx, y' = b * x + d * y +
        // ty.
        glUniform3f(program.row0, m.a, m.c, m.tx);
        glUniform3f(program.row1, m.b, m.d, m.ty);
    }
    if (program.cutoff >= 0 && std::bit_cast<std::uint32_t>(op.state.alphaCutoff) !=
                                   std::bit_cast<std::uint32_t>(program.givenCutoff)) {
        program.givenCutoff = op.state.alphaCutoff;
        glUniform1f(program.cutoff, op.state.alphaCutoff);
    }
    if (op.state.texture != texture_) {
        texture_ = op.state.texture;
        glBindTexture(GL_TEXTURE_2D, texture_);
    }
    const GLsizei stride = sizeof(SpriteVertex);
    // Indices start at 0 in each draw, so the attribute pointers are moved to the first quad
    // instead: with 28 bytes a vertex, quad 3 starts at 3 * 4 * 28 = 336. A record can thus hold
    // more corners than 16-bit indices could reach.
    std::size_t base = static_cast<std::size_t>(op.firstQuad) * 4 * sizeof(SpriteVertex);
    auto at = [base](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, x)));
    glVertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, u)));
    glVertexAttribPointer(Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(SpriteVertex, r)));
    glVertexAttribPointer(FillInfo, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, fillCoord)));
    // `quadCount` must not exceed SpriteBatch::MaxQuads, the number of quads the index buffer was
    // filled for.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(op.quadCount) * 6, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace Platform
