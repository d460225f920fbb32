#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Affine2D.h"

namespace Platform {

// One corner of a drawn quad. `fill` is (where this corner lies along the fill direction, 0..1; how far
// the fill reaches): the shader drops the pixels beyond the reach, which is how the "Fill" material and
// filled images draw part of a sprite. Colours are straight alpha; the shader premultiplies them.
struct SpriteVertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
    float fillCoord, fillAmount;
};

// Collects quads that share a texture and state and draws them with one call. Two small shaders: the
// plain one draws premultiplied texture times vertex colour; the clipping one adds the fill test and an
// alpha cut-off that sprite masks use to write only their shape into the stencil buffer. Quads pick the
// clipping one only when they need it.
class SpriteBatch {
public:
    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Needs a current OpenGL ES 2 context.
    bool Init(std::string& error);

    void SetProjection(const Affine2D& toClip);
    void SetTexture(GLuint texture);
    void SetAlphaCutoff(float cutoff);
    void Add(const SpriteVertex (&quad)[4]);
    void Flush();

    int DrawCalls() const { return drawCalls_; }
    int Quads() const { return quads_; }
    void ResetStats() { drawCalls_ = quads_ = 0; }

private:
    static constexpr int MaxQuads = 8192;

    struct Program {
        GLuint id = 0;
        GLint row0 = -1, row1 = -1, cutoff = -1;
        bool Build(const char* fragmentSource, std::string& error);
    };

    Program plain_;
    Program clipping_;
    bool clippingNow_ = false;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint texture_ = 0;
    float alphaCutoff_ = 0;
    std::vector<SpriteVertex> vertices_;
    int drawCalls_ = 0;
    int quads_ = 0;
};

}  // namespace Platform
