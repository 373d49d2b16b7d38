#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// Reads PNG or JPEG. Anything else, and anything damaged or unreasonably large, gives nothing.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Draws plain SVG at its own size. A failure gives an empty picture.
    static Bitmap FromSvg(std::string_view svg);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;
    /// The part of the picture inside the given pixel rectangle, counted from the top left.
    Bitmap Cropped(int left, int top, int cropWidth, int cropHeight) const;
    Bitmap Scaled(int newWidth, int newHeight) const;
};
