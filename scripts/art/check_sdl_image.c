/* Loads every SVG given on the command line through SDL2_image, the loader the game uses
 * (nanosvg inside), and reports any that fail to load or come out empty, so a picture that
 * only librsvg draws correctly is caught. With -o DIR it also saves what it drew as PNGs. */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <string.h>

static double Coverage(SDL_Surface* c) {
    long covered = 0;
    const Uint8* px = (const Uint8*)c->pixels;
    for (int y = 0; y < c->h; ++y)
        for (int x = 0; x < c->w; ++x)
            if (px[y * c->pitch + x * 4 + 3] > 16) ++covered;
    return (double)covered / ((double)c->w * c->h);
}

int main(int argc, char** argv) {
    const char* outDir = NULL;
    int first = 1, bad = 0;
    if (argc > 2 && strcmp(argv[1], "-o") == 0) { outDir = argv[2]; first = 3; }
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    for (int i = first; i < argc; ++i) {
        SDL_Surface* s = IMG_Load(argv[i]);
        if (!s) { printf("cannot load %s: %s\n", argv[i], IMG_GetError()); ++bad; continue; }
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        double cov = Coverage(c);
        if (cov < 0.005) { printf("empty %s (%dx%d)\n", argv[i], c->w, c->h); ++bad; }
        if (outDir) {
            char name[1024];
            const char* base = strrchr(argv[i], '/');
            snprintf(name, sizeof name, "%s/%s.png", outDir, base ? base + 1 : argv[i]);
            IMG_SavePNG(c, name);
        }
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
    }
    printf("%d of %d pictures load and draw through SDL2_image\n", argc - first - bad, argc - first);
    IMG_Quit();
    SDL_Quit();
    return bad ? 1 : 0;
}
