/*
 * Turns a stream of quads and state changes into the ops of a FrameRecord. Add puts quads into the
 * record at once, while pending_ counts those that no draw covers yet; Flush closes them into one
 * Draw op with a copy of the current state. A state change therefore has to flush first, or quads
 * already added would be drawn with the new state. Begin must come before the rest, since they
 * write through record_, and End must close the frame.
 */
#include "platform/render/SpriteBatch.h"

#include "platform/render/TextureAtlas.h"

namespace Platform {

void SpriteBatch::Begin(FrameRecord& record, int framebufferWidth, int framebufferHeight) {
    record_ = &record;
    record_->Reset(framebufferWidth, framebufferHeight);
    state_ = DrawState{};
    state_.viewport = record_->Whole();
    pending_ = 0;
}

void SpriteBatch::End() {
    Flush();
    // Versions are read after the last quad, so a texture written while the frame was being
    // recorded is noted as it stands at the end.
    for (FrameOp& op : record_->ops)
        if (op.kind == FrameOp::Kind::Draw)
            op.state.textureVersion = TextureAtlas::ContentVersion(op.state.texture);
}

void SpriteBatch::SetViewport(const PixelRect& viewport) {
    if (viewport == state_.viewport) return;
    Flush();
    state_.viewport = viewport;
}

void SpriteBatch::SetScissor(std::optional<PixelRect> scissor) {
    // The rectangles are compared only when both are set; going from none to none keeps the draw
    // open.
    if (scissor.has_value() == state_.scissored && (!scissor || *scissor == state_.scissor)) return;
    Flush();
    state_.scissored = scissor.has_value();
    state_.scissor = scissor.value_or(PixelRect{});
}

void SpriteBatch::SetStencil(StencilMode mode) {
    if (mode == state_.stencil) return;
    Flush();
    state_.stencil = mode;
}

void SpriteBatch::SetProjection(const Affine2D& m) {
    // There is no comparison here, so setting an equal matrix also ends the open draw.
    Flush();
    state_.projection = m;
}

void SpriteBatch::SetTexture(GLuint texture) {
    if (texture == state_.texture) return;
    Flush();
    state_.texture = texture;
}

void SpriteBatch::SetAlphaCutoff(float cutoff) {
    if (cutoff == state_.alphaCutoff) return;
    Flush();
    state_.alphaCutoff = cutoff;
}

void SpriteBatch::Clear(bool colour, Color clearColour, bool stencil) {
    if (!colour && !stencil) return;
    Flush();
    FrameOp op;
    op.kind = FrameOp::Kind::Clear;
    op.state = state_;
    op.clearColour = colour;
    op.clearStencil = stencil;
    if (colour) op.colour = clearColour;
    op.bounds = state_.scissored ? state_.scissor.Intersect(record_->Whole()) : record_->Whole();
    record_->ops.push_back(op);
}

void SpriteBatch::Add(const SpriteVertex (&quad)[4]) {
    // Only the first corner's fillAmount is read, so all four corners must agree on whether the
    // quad needs the fill test.
    bool clips = state_.alphaCutoff > 0 || quad[0].fillAmount <= 1;
    if (clips != state_.clipping || pending_ >= MaxQuads) {
        Flush();
        state_.clipping = clips;
    }
    record_->vertices.insert(record_->vertices.end(), quad, quad + 4);
    record_->quadBounds.push_back(QuadPixelBounds(state_, quad));
    ++pending_;
}

void SpriteBatch::Flush() {
    if (pending_ == 0) return;
    FrameOp op;
    op.kind = FrameOp::Kind::Draw;
    op.state = state_;
    op.quadCount = pending_;
    // Add stores one bounds entry per quad, so the pending quads are the last ones: with 10
    // recorded and 3 pending, the draw starts at quad 7.
    op.firstQuad = static_cast<std::uint32_t>(record_->quadBounds.size()) - pending_;
    for (std::uint32_t q = op.firstQuad; q < op.firstQuad + op.quadCount; ++q)
        op.bounds = op.bounds.Union(record_->quadBounds[q]);
    record_->ops.push_back(op);
    ++drawCalls_;
    quads_ += static_cast<int>(pending_);
    pending_ = 0;
}

}  // namespace Platform
