/*
 * Reads PNG and JPEG files into images and writes images as PNG, through SDL_image. Decoding first
 * takes the size from the file's own header and holds it against the pixel limit; only then does
 * the decoder run, and its result must have that same size. Rows are turned over both ways,
 * because SDL stores the top row first and Image the bottom row. Failures are logged and come back
 * as an empty optional, an empty string or false.
 */
#include "platform/render/image_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <limits>

#include "common/files.h"
#include "common/log.h"

namespace felumora::render {
namespace {

// The caller makes sure that the bytes are there, and asks for at most 4. The bytes 01 68 give 1 *
// 256 + 104 = 360.
std::uint32_t bigEndian(std::span<const std::byte> data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int step = 0; step < bytes; ++step) value = value << 8 | std::to_integer<std::uint32_t>(data[at + step]);
    return value;
}

std::optional<DeclaredSize> pngSize(std::span<const std::byte> data) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk name,
    // then 4 each for width and height.
    if (data.size() < 24 || std::memcmp(data.data(), signature.data(), signature.size()) != 0) return std::nullopt;
    if (std::memcmp(data.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return DeclaredSize{bigEndian(data, 16, 4), bigEndian(data, 20, 4), "PNG"};
}

// The frame header (SOF0 to SOF15, less the three markers that share the range) holds the size.
bool isFrameHeader(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<DeclaredSize> jpegSize(std::span<const std::byte> data) {
    if (data.size() < 4 || bigEndian(data, 0, 2) != 0xFFD8) return std::nullopt;
    std::size_t at = 2;
    // At the start of each round, at stands on the 0xFF that opens a marker. A length that leads
    // past the end just ends the loop.
    while (at + 1 < data.size()) {
        if (bigEndian(data, at, 1) != 0xFF) return std::nullopt;
        while (at + 1 < data.size() && bigEndian(data, at + 1, 1) == 0xFF) ++at;  // fill bytes
        if (at + 1 >= data.size()) return std::nullopt;
        const auto marker = bigEndian(data, at + 1, 1);
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // markers with no segment
        // The image ends or its pixel data begins here without a frame header before it, so there
        // is no size to find.
        if (marker == 0xD9 || marker == 0xDA || at + 2 > data.size()) return std::nullopt;
        const auto length = bigEndian(data, at, 2);
        // The length counts its own two bytes. A smaller one is damage, and a length of 0 would
        // leave at pointing at the length field itself.
        if (length < 2) return std::nullopt;
        // The size comes first in the frame header, so a buffer cut after it still tells it.
        if (isFrameHeader(marker)) {
            if (length < 7 || at + 7 > data.size()) return std::nullopt;
            // After the length come one byte of sample precision, then the height, then the width,
            // so the height is at offset 3 and the width at 5.
            return DeclaredSize{bigEndian(data, at + 5, 2), bigEndian(data, at + 3, 2), "JPG"};
        }
        at += length;
    }
    return std::nullopt;
}

void startDecoders() {
    // A static local is set up once, however often this is called. A decoder that is missing shows
    // later, as a failed load or save.
    static const bool started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    (void)started;
}

// SDL's rows go from the top down; Image's from the bottom up.
Image fromSurface(SDL_Surface* surface) {
    Image picture(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // In a picture of 3 rows, y = 0 reads SDL's row 2. Rows are copied one by one because the
        // pitch may be more than the width in bytes.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        std::memcpy(&picture.at(0, y), row, surface->w * sizeof(Pixel));
    }
    return picture;
}

SDL_Surface* toSurface(const Image& picture) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + (picture.height() - 1 - y) * surface->pitch;
        std::memcpy(row, &picture.at(0, y), picture.width() * sizeof(Pixel));
    }
    return surface;
}

// A stream that SDL writes into a string.
SDL_RWops* writeInto(std::string& bytes) {
    // The stream keeps only a pointer to the string, which must outlive it and stay where it is.
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // The stream can only append, so a seek just answers where the end is: an offset of 0 from
        // the current place or the end gives the size, and a real move fails.
        return offset == 0 && whence != RW_SEEK_SET ? size : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* from, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(from), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::optional<DeclaredSize> declaredSize(std::span<const std::byte> data) {
    if (auto png = pngSize(data)) return png;
    return jpegSize(data);
}

std::optional<Image> decodeImage(std::span<const std::byte> data, std::int64_t pixelLimit) {
    // Judged by the header alone, a small file that declares a huge picture is turned away before
    // memory is taken for its pixels.
    const auto declared = declaredSize(data);
    if (!declared) {
        log::warning("a picture of {} bytes is neither PNG nor JPEG, or its header is damaged", data.size());
        return std::nullopt;
    }
    // Divided, not multiplied: two 32-bit sides multiply past what a 64-bit number holds.
    if (declared->width == 0 || declared->height == 0 || declared->width > pixelLimit / declared->height) {
        // With a limit of 1000 pixels and a height of 300, 1000 / 300 is 3: a width of 3 passes
        // with 900 pixels, a width of 4 would make 1200. The check for 0 also keeps the division
        // valid.
        log::warning("a {} picture of {}x{} pixels is refused: at most {} pixels are allowed", declared->format,
                     declared->width, declared->height, pixelLimit);
        return std::nullopt;
    }
    // SDL takes the length as an int, so a longer file would be cut or turn negative in the cast
    // below.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        log::warning("a picture file of {} bytes is too long to read", data.size());
        return std::nullopt;
    }
    startDecoders();
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 hands the stream over to the loader, which closes it on failure too. The format found
    // in the header chooses the decoder.
    SDL_Surface* decoded = stream ? IMG_LoadTyped_RW(stream, 1, declared->format) : nullptr;
    SDL_Surface* pixels = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(decoded);
    // A null from any of the three steps above ends up here; SDL_FreeSurface() accepts null as
    // well.
    if (!pixels) {
        log::warning("a {} picture is damaged: {}", declared->format, IMG_GetError());
        return std::nullopt;
    }
    std::optional<Image> picture;
    // The decoder must agree with the header that was checked against the limit.
    if (pixels->w == declared->width && pixels->h == declared->height)
        picture = fromSurface(pixels);
    else
        log::warning("a {} picture decodes to another size than its header says", declared->format);
    SDL_FreeSurface(pixels);
    return picture;
}

std::optional<Image> loadImage(const std::filesystem::path& file, std::int64_t pixelLimit) {
    const auto bytes = readFile(file);
    if (!bytes) {
        log::warning("the picture {} cannot be read", file.string());
        return std::nullopt;
    }
    auto picture = decodeImage(std::as_bytes(std::span(*bytes)), pixelLimit);
    // decodeImage() has logged the reason but does not know the file, so its name is added here.
    if (!picture) log::warning("the picture {} is not loaded", file.string());
    return picture;
}

std::string encodePng(const Image& image) {
    std::string bytes;
    if (image.empty()) return bytes;
    startDecoders();
    SDL_Surface* surface = toSurface(image);
    SDL_RWops* stream = surface ? writeInto(bytes) : nullptr;
    // The save closes the stream whether or not it succeeds. Without a stream it is skipped and
    // counts as a failure.
    if (!stream || IMG_SavePNG_RW(surface, stream, 1) != 0) {
        log::error("a {}x{} picture cannot be encoded as PNG: {}", image.width(), image.height(), IMG_GetError());
        // A failed save may have written part of the file already; callers take an empty string to
        // mean that there is no PNG.
        bytes.clear();
    }
    SDL_FreeSurface(surface);
    return bytes;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    const auto bytes = encodePng(image);
    // An empty image encodes to nothing, so it gives false and leaves the file untouched.
    return !bytes.empty() && writeFileSafely(file, bytes);
}

}  // namespace felumora::render
