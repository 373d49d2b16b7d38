// Draws sprites side by side with their names, to judge them as a set.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace {

// A row breaks before a cell would pass this width, but a single cell that is wider still gets a
// row of its own and widens the sheet.
constexpr int kSheetWidth = 1600;
constexpr int kGap = 12;
constexpr int kCaptionSize = 13;
constexpr int kCaptionHeight = 18;
constexpr SDL_Color kBackground{0x7F, 0x8C, 0xA3, 0xFF};
constexpr SDL_Color kCaptionColor{0xFF, 0xFF, 0xFF, 0xFF};

// `area` stays empty until Arrange fills it, and then covers the picture and the caption below it.
struct Cell {
    std::string caption;
    Bitmap picture;
    SDL_Rect area{};
};

// Fontconfig returns the closest installed match, so another font may come back when this one is
// absent. Null means that no file was found, or that SDL_ttf could not start or open it.
TTF_Font* OpenCaptionFont() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    const bool found = match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    TTF_Font* font = found && TTF_Init() == 0 ? TTF_OpenFont(reinterpret_cast<char*>(file), kCaptionSize) : nullptr;
    // `file` points into `match`, so the pattern may be freed only once the font is open.
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return font;
}

std::vector<Cell> MakeCells(const std::vector<std::string>& paths, float scale) {
    std::vector<Cell> cells;
    for (const std::string& path : paths) {
        std::vector<Sprite> sprites = Sprite::LoadAll(path);
        // A path that yields no set of sprites is tried as a single sprite. Whatever still fails
        // to load gets no cell.
        if (sprites.empty()) sprites.push_back(Sprite::Load(path));
        for (const Sprite& sprite : sprites) {
            if (sprite) cells.push_back({sprite.Name(), sprite.Rasterize(scale)});
        }
    }
    return cells;
}

/// Places the cells in rows, and returns the size of the sheet.
SDL_Point Arrange(std::vector<Cell>& cells, TTF_Font* font) {
    SDL_Point size{kGap, kGap};
    SDL_Point next{kGap, kGap};
    for (Cell& cell : cells) {
        int captionWidth = 0;
        TTF_SizeUTF8(font, cell.caption.c_str(), &captionWidth, nullptr);
        const int width = std::max(cell.picture.width, captionWidth);
        // `size.y` already lies one gap below the lowest cell so far, so it is where a new row
        // starts. With a first picture 50 high, the cell is 68 high and the next row begins at 12
        // + 68 + 12 = 92.
        if (next.x > kGap && next.x + width > kSheetWidth) next = {kGap, size.y};
        cell.area = {next.x, next.y, width, cell.picture.height + kCaptionHeight};
        next.x += width + kGap;
        size = {std::max(size.x, next.x), std::max(size.y, next.y + cell.area.h + kGap)};
    }
    return size;
}

/// Draws `surface` centred across `area` at the height `y`, and frees it.
void Paste(SDL_Surface* surface, SDL_Surface* sheet, const SDL_Rect& area, int y) {
    if (!surface) return;
    SDL_Rect target{area.x + (area.w - surface->w) / 2, y, 0, 0};
    SDL_BlitSurface(surface, nullptr, sheet, &target);
    SDL_FreeSurface(surface);
}

bool Save(std::vector<Cell> cells, TTF_Font* font, const std::string& file) {
    const SDL_Point size = Arrange(cells, font);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, kBackground.r, kBackground.g, kBackground.b));
    for (auto& [caption, picture, area] : cells) {
        // The surface borrows the bitmap's pixels, four bytes each, so freeing it in Paste leaves
        // them with the cell.
        Paste(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                 picture.width * 4, SDL_PIXELFORMAT_RGBA32),
              sheet, area, area.y);
        Paste(TTF_RenderUTF8_Blended(font, caption.c_str(), kCaptionColor), sheet, area, area.y + picture.height);
    }
    const bool saved = IMG_SavePNG(sheet, file.c_str()) == 0;
    SDL_FreeSurface(sheet);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    float scale = 1;
    std::vector<std::string> paths;
    // The output file is argv[1], so the inputs start at 2. A `--scale` with nothing after it is
    // taken for a path.
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--scale" && i + 1 < argc) {
            scale = std::strtof(argv[++i], nullptr);
        } else {
            paths.push_back(argv[i]);
        }
    }
    // Text that is no number makes strtof return 0, which ends here; the negated test also catches
    // NaN.
    if (paths.empty() || !(scale > 0)) {
        fmt::print(stderr, "usage: sheet OUT.png [--scale S] FOLDER_OR_SPRITE...\n");
        return 2;
    }
    TTF_Font* font = OpenCaptionFont();
    if (!font || !Save(MakeCells(paths, scale), font, argv[1])) {
        fmt::print(stderr, "cannot write {}: {}\n", argv[1], SDL_GetError());
        return 1;
    }
    // The sheet is written by now, but faults logged on the way still make the run fail.
    return Log::TakeFaults().empty() ? 0 : 1;
}
