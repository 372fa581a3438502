// The least that a program does to show a picture like the game's, with SDL alone: the game's sky over the
// whole window and 140 of its tiles, ten by fourteen, in every frame. The game's own frames are measured
// against this one. SDL cannot read a PNG file, so libpng decodes the two sheets, as it does for the game.
//
//     bare_window WIDTHxHEIGHT SKY.png TILES.png FRAMES
//
// Says "First picture shown" once the first frame is presented, then the median time to draw and present one,
// and the most memory that it has held.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <png.h>

namespace {

constexpr int COLUMNS = 10;
constexpr int ROWS = 14;
/// Of the baked sheets: a sky picture in a border of two pixels, and tiles of 128 pixels every 132.
constexpr SDL_Rect SKY{2, 2, 880, 1232};
constexpr int TILE = 128;
constexpr int TILE_PITCH = 132;

[[noreturn]] void fail(const std::string& pWhat) {
    std::fprintf(stderr, "Error: cannot %s: %s\n", pWhat.c_str(), SDL_GetError());
    std::exit(EXIT_FAILURE);
}

SDL_Texture* load(SDL_Renderer* pRenderer, const char* pFile, SDL_BlendMode pBlending) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, pFile) == 0) fail(std::string("read ") + pFile);
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0)
        fail(std::string("decode ") + pFile);

    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    SDL_Texture* texture =
        SDL_CreateTexture(pRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4) != 0)
        fail("make a texture");
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, pBlending);
    return texture;
}

long peakKilobytes() {
    long kilobytes = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) std::sscanf(line, "VmHWM: %ld", &kilobytes);
        std::fclose(status);
    }
    return kilobytes;
}

void draw(SDL_Renderer* pRenderer, SDL_Texture* pSky, SDL_Texture* pTiles, int pWidth, int pHeight) {
    SDL_SetRenderDrawColor(pRenderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(pRenderer);
    SDL_RenderCopy(pRenderer, pSky, &SKY, nullptr);
    int sheetColumns = 0;
    SDL_QueryTexture(pTiles, nullptr, nullptr, &sheetColumns, nullptr);
    sheetColumns /= TILE_PITCH;
    for (int cell = 0; cell < COLUMNS * ROWS; ++cell) {
        const SDL_Rect from{2 + cell % sheetColumns * TILE_PITCH, 2 + cell / sheetColumns * TILE_PITCH, TILE,
                            TILE};
        const int column = cell % COLUMNS;
        const int row = cell / COLUMNS;
        const SDL_Rect to{column * pWidth / COLUMNS, row * pHeight / ROWS,
                          (column + 1) * pWidth / COLUMNS - column * pWidth / COLUMNS,
                          (row + 1) * pHeight / ROWS - row * pHeight / ROWS};
        SDL_RenderCopy(pRenderer, pTiles, &from, &to);
    }
    SDL_RenderPresent(pRenderer);
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc != 5 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2)
        return std::fprintf(stderr, "usage: bare_window WIDTHxHEIGHT SKY.png TILES.png FRAMES\n"),
               EXIT_FAILURE;
    const int frames = std::atoi(argv[4]);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("start SDL");
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (window == nullptr) fail("open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) fail("draw in the window");
    SDL_Texture* sky = load(renderer, argv[2], SDL_BLENDMODE_NONE);
    SDL_Texture* tiles = load(renderer, argv[3], SDL_BLENDMODE_BLEND);

    draw(renderer, sky, tiles, width, height);
    std::printf("First picture shown\n");
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    std::vector<double> micros;
    for (int frame = 0; frame < frames; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) continue;
        const Clock::time_point start = Clock::now();
        draw(renderer, sky, tiles, width, height);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::nth_element(micros, micros.begin() + frames / 2);
    std::printf("Median frame: %.1f us\n", micros.empty() ? 0 : micros[frames / 2]);
    std::printf("Peak memory: %ld kB\n", peakKilobytes());

    SDL_DestroyTexture(tiles);
    SDL_DestroyTexture(sky);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
