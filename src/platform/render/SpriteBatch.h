#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/Affine2D.h"
#include "platform/render/FrameRecord.h"

namespace Platform {

// Writes a frame into a FrameRecord: collects quads that share a texture and state into one draw, and
// notes the clears and the state each draw needs. Nothing is drawn here (FramePlayer draws the record).
// Quads take the clipping program (fill test, alpha cut-off) only when they need it.
class SpriteBatch {
public:
    // Starts a new frame in `record` (kept by the caller until End()).
    void Begin(FrameRecord& record, int framebufferWidth, int framebufferHeight);
    // Closes the last draw and notes what every texture drawn from holds now.
    void End();

    void SetViewport(const PixelRect& viewport);
    // None: no scissor.
    void SetScissor(std::optional<PixelRect> scissor);
    void SetStencil(StencilMode mode);
    void SetProjection(const Affine2D& toClip);
    void SetTexture(GLuint texture);
    void SetAlphaCutoff(float cutoff);
    void Clear(bool colour, Color clearColour, bool stencil);
    void Add(const SpriteVertex (&quad)[4]);
    void Flush();

    int DrawCalls() const { return drawCalls_; }
    int Quads() const { return quads_; }
    void ResetStats() { drawCalls_ = quads_ = 0; }

    // The most quads one draw holds (the player's index buffer covers them).
    static constexpr int MaxQuads = 8192;

private:
    FrameRecord* record_ = nullptr;
    DrawState state_;
    std::uint32_t pending_ = 0;  // quads of the open draw
    int drawCalls_ = 0;
    int quads_ = 0;
};

}  // namespace Platform
