#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "platform/render/FrameRecord.h"

namespace Platform {

// Draws a FrameRecord with OpenGL ES 2 into the current framebuffer, whole or only within some areas
// (each step's scissor narrowed to the area; what lies outside is left as it was). Two small shaders:
// the plain one draws premultiplied texture times vertex colour; the clipping one adds the fill test
// and an alpha cut-off that sprite masks use to write only their shape into the stencil buffer. The
// clipping one is built when a frame first needs it (the intro and the menu never do: about a megabyte
// of the driver's that they do without).
class FramePlayer {
public:
    FramePlayer() = default;
    ~FramePlayer();
    FramePlayer(const FramePlayer&) = delete;
    FramePlayer& operator=(const FramePlayer&) = delete;

    // Needs a current OpenGL ES 2 context.
    bool Init(std::string& error);
    void Play(const FrameRecord& record, const std::vector<PixelRect>& areas);
    bool HasClippingProgram() const { return clipping_.id != 0; }

private:
    struct Program {
        GLuint id = 0;
        GLint row0 = -1, row1 = -1, cutoff = -1;
        // The values last given, to give only changes.
        Affine2D projection{0, 0, 0, 0, 0, 0};
        float givenCutoff = 0;
        bool Build(const char* fragmentSource, std::string& error);
    };

    // Builds the clipping program at its first need; false (said once) when it cannot be built.
    bool ClippingReady();
    void PlayArea(const FrameRecord& record, const PixelRect& area);
    void Apply(const DrawState& state, const PixelRect& scissor);
    void ApplyStencil(StencilMode mode);
    void Draw(const FrameOp& op);

    Program plain_;
    Program clipping_;
    bool clippingFailed_ = false;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    // The state given to OpenGL during a play.
    PixelRect viewport_;
    PixelRect scissor_;
    StencilMode stencil_ = StencilMode::Off;
    const Program* program_ = nullptr;
    GLuint texture_ = 0;
};

}  // namespace Platform
