/*
 * Draws each text as one white picture with SDL_ttf and keeps it as a GL texture under a key made
 * from the request. Get looks the key up and on a miss has Render open the font, break the text
 * into lines, cut them to the largest texture and copy them into one pixel buffer. EndFrame counts
 * frames and deletes pictures that were not asked for lately, so a pointer from Get may be dead
 * after it. Opened fonts stay until the destructor.
 */
#include "platform/render/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/TextureAtlas.h"

namespace Platform {
namespace {

constexpr std::uint64_t KeepFrames = 120;

int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    // Text that cannot be measured also counts as 0 wide, so it passes every width check.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Breaks at "\n" and, when wrapping, between words so that each line fits the width (a single word
// wider than the width keeps a line of its own).
std::vector<std::string> Lines(TTF_Font* font, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    std::stringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph, '\n')) {
        if (wrapWidth <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        // Reading word by word drops the original spacing: runs of spaces become one. A paragraph
        // without words still adds an empty line, which keeps its height.
        std::stringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && Width(font, candidate) > wrapWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines.push_back(line);
    }
    // getline reports nothing after a final "\n", so "a\n" would give one line; this adds the
    // empty second one.
    if (!text.empty() && text.back() == '\n') lines.emplace_back();
    return lines;
}

// The first `bytes` of a UTF-8 text, shortened so as not to end inside a character.
std::string StartOf(const std::string& text, std::size_t bytes) {
    // Bytes of the form 10xxxxxx continue a character. Cutting a two-byte character after its
    // first byte steps back to before it.
    while (bytes > 0 && bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

// The longest start of `line` no wider than `width`.
std::string FittingStart(TTF_Font* font, const std::string& line, int width) {
    // Binary search between a length that fits and one taken as too wide. The upper end starts one
    // past the line so that the whole line can be the answer: for 5 bytes the range is 0 to 6 and
    // the first try is 3.
    std::size_t fits = 0, tooWide = line.size() + 1;
    while (tooWide - fits > 1) {
        std::size_t mid = fits + (tooWide - fits) / 2;
        if (Width(font, StartOf(line, mid)) <= width) {
            fits = mid;
        } else {
            tooWide = mid;
        }
    }
    return StartOf(line, fits);
}

// Keeps a text's picture within the largest texture: lines below it are dropped and lines wider than it
// are cut. True when something was left out.
bool CutToFit(TTF_Font* font, std::vector<std::string>& lines, int fontHeight, int lineSkip, int maxSide) {
    bool cut = false;
    if (lineSkip > 0 && fontHeight + lineSkip * static_cast<int>(lines.size() - 1) > maxSide) {
        // With maxSide 100, font height 20 and line skip 25, five lines would need 120 pixels;
        // (100 - 20) / 25 + 1 = 4 lines take 95. The first line is kept even if it alone is too
        // tall.
        std::size_t fitting = static_cast<std::size_t>(std::max(0, (maxSide - fontHeight) / lineSkip)) + 1;
        lines.resize(std::min(lines.size(), fitting));
        cut = true;
    }
    for (auto& line : lines) {
        if (Width(font, line) <= maxSide) continue;
        line = FittingStart(font, line, maxSide);
        cut = true;
    }
    return cut;
}

// The separators keep neighbouring numbers from running together, as 1 and 23 would with 12 and 3.
// The text comes last, so nothing in it can shift the other fields.
std::string KeyOf(const TextTextures::Request& r) {
    return r.font->File().string() + '\x1f' + std::to_string(r.pixelSize) + '\x1f' +
           std::to_string(r.wrapWidth) + '\x1f' + std::to_string(static_cast<int>(r.alignment)) + '\x1f' +
           std::to_string(r.lineSpacing) + '\x1f' + r.text;
}

}  // namespace

TextTextures::TextTextures() {
    if (TTF_WasInit() || TTF_Init() == 0) {
        initialised_ = true;
    } else {
        Log::Error(std::string("texts cannot be drawn: ") + TTF_GetError());
    }
}

TextTextures::~TextTextures() {
    for (auto& [key, t] : texts_) glDeleteTextures(1, &t.texture);
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

TTF_Font* TextTextures::Open(const Font& font, int pixelSize) {
    auto key = std::make_pair(font.File().string(), pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(key.first.c_str(), pixelSize);
    if (!opened) Log::Error("font \"" + font.ResourcePath() + "\" cannot be opened: " + TTF_GetError());
    // A failed open is stored as null, so the same font and size is neither tried nor reported
    // again.
    fonts_[key] = opened;
    return opened;
}

bool TextTextures::Render(const Request& request, Rendered& out) {
    TTF_Font* font = Open(*request.font, request.pixelSize);
    if (!font) return false;
    auto lines = Lines(font, request.text, request.wrapWidth);
    // Adding 0.5 rounds to the nearest pixel: a skip of 23 at spacing 1.5 is 34.5 and becomes 35.
    int lineSkip = static_cast<int>(static_cast<float>(TTF_FontLineSkip(font)) * request.lineSpacing + 0.5f);
    int maxSide = TextureAtlas::MaxSide();
    if (CutToFit(font, lines, TTF_FontHeight(font), lineSkip, maxSide))
        Log::ErrorOnce("a text is larger than the largest picture this device draws (" +
                       std::to_string(maxSide) + " pixels a side): what lies beyond is cut");
    // Get refuses empty texts, so there is at least one line and size() - 1 cannot wrap around.
    // The min still matters for a single line taller than the largest texture.
    int height = std::min(TTF_FontHeight(font) + lineSkip * static_cast<int>(lines.size() - 1), maxSide);
    // Starting at 1 gives a text of blank lines a texture of valid width.
    int width = 1;
    for (const auto& line : lines) width = std::max(width, Width(font, line));
    if (height <= 0) return false;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    float across = Text::HorizontalFraction(request.alignment);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        // RGBA32 fixes the byte order in memory on every platform, so alpha is the fourth byte
        // read below.
        SDL_Surface* line =
            rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rendered) SDL_FreeSurface(rendered);
        // A line that fails to render leaves its row blank and the others are still drawn.
        if (!line) continue;
        // Shares out the spare width: a line of 60 in a picture of 100 with a fraction of 0.5
        // starts at 20.
        int x0 = static_cast<int>(static_cast<float>(width - line->w) * across);
        int y0 = lineSkip * static_cast<int>(i);
        for (int y = 0; y < line->h && y0 + y < height; ++y) {
            const auto* src = static_cast<const std::uint8_t*>(line->pixels) + y * line->pitch;
            for (int x = 0; x < line->w && x0 + x < width; ++x) {
                std::uint8_t a = src[x * 4 + 3];
                std::uint8_t* p = &pixels[(static_cast<std::size_t>(y0 + y) * width + x0 + x) * 4];
                // Lines set closer than their height overlap. Taking the larger alpha keeps a
                // line's transparent pixels from erasing the one above.
                p[0] = p[1] = p[2] = p[3] = std::max(p[3], a);  // premultiplied white
            }
        }
        SDL_FreeSurface(line);
    }
    out.texture = TextureAtlas::CreateTexture(width, height, pixels.data());
    out.width = width;
    out.height = height;
    return true;
}

const TextTextures::Rendered* TextTextures::Get(const Request& request) {
    if (!initialised_ || !request.font || request.text.empty() || request.pixelSize <= 0) return nullptr;
    std::string key = KeyOf(request);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Rendered rendered;
        // A failed picture is not stored, so the next call tries again.
        if (!Render(request, rendered)) return nullptr;
        it = texts_.emplace(std::move(key), rendered).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void TextTextures::EndFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last used in frame 10 goes when the count reaches 131, as 121 is the first
        // difference above 120.
        if (frame_ - it->second.lastUsed > KeepFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform
