/*
 * Holds a texture's texels in one vector, row after row, and samples, edits, loads and saves them.
 * The constructors, setPixels and reinitialize keep the vector at exactly width x height, which
 * the index arithmetic elsewhere depends on. Loading runs from text to JSON to a constructed
 * texture, with the members checked first so that a bad file gives a message instead of the
 * constructor's exception. Saving writes the same members back.
 */
#include "engine/Sprites/Texture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Crypto/Base64.h"
#include "engine/Json/ReadResult.h"
#include "engine/Json/Value.h"
#include "engine/Text/ArgumentException.h"

namespace eng {

namespace {

// The upper limit also keeps later products within int: 4096 x 4096 is 16,777,216 texels.
bool sizeInRange(int width, int height) {
    return width >= 1 && height >= 1 && width <= Texture::MaxSize && height <= Texture::MaxSize;
}

void requireSize(int width, int height) {
    if (!sizeInRange(width, height))
        throw ArgumentException("Texture size " + std::to_string(width) + " x " + std::to_string(height) +
                                " is out of range.");
}

// Clamping comes first because converting a float outside the byte's range is undefined. In the
// default rounding mode halves go to the even neighbour, so 126.5 gives 126 and 127.5 gives 128.
std::uint8_t toByte(float value) {
    const float clamped = std::clamp(value, 0.0f, 255.0f);
    return static_cast<std::uint8_t>(std::nearbyint(clamped));
}

// A whole number in 0..limit held by the member, or nothing.
std::optional<std::int64_t> wholeNumber(const json::Value* value, std::int64_t limit) {
    // An absent member and an unsuitable one both give nothing, so callers report them with one
    // message.
    if (!value) return std::nullopt;
    auto number = value->asInt64();
    if (!number) {
        // A number that asInt64 does not give may still be whole as a double: 64.0 passes the
        // floor test and 64.5 fails it. The 1e12 bound keeps the cast to an integer defined.
        const auto d = value->asDouble();
        if (!d || !std::isfinite(*d) || *d != std::floor(*d) || std::fabs(*d) > 1e12) return std::nullopt;
        number = static_cast<std::int64_t>(*d);
    }
    if (*number < 0 || *number > limit) return std::nullopt;
    return number;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, bool mipmaps)
    : Asset(std::move(name)), width_(width), height_(height), mipmaps_(mipmaps) {
    // Has to run before the texels are allocated, since a negative size cast to size_t would
    // become enormous. Throwing here ends construction, so no texture with such a size exists.
    requireSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
}

Texture::Texture(std::string name, int width, int height, std::vector<Color32> pixels, bool mipmaps)
    : Asset(std::move(name)), width_(width), height_(height), mipmaps_(mipmaps) {
    requireSize(width, height);
    // Checks the count against width_ and height_, which the initialiser list has already set.
    setPixels(std::move(pixels));
}

int Texture::mipmapCount() const {
    if (!mipmaps_) return 1;
    int levels = 1;
    // Halves the larger side, rounding down, until it reaches 1: 64 x 32 goes through 64, 32, 16,
    // 8, 4, 2 and 1, which makes 7 levels.
    for (int size = std::max(width_, height_); size > 1; size /= 2) ++levels;
    return levels;
}

Color32 Texture::getPixel(int x, int y) const {
    // Bilinear sampling relies on this clamp, as its neighbours can lie at column -1 or at column
    // width_, and likewise for rows.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture::setPixel(int x, int y, Color32 colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        colour;
}

void Texture::setPixels(std::vector<Color32> pixels) {
    // Tested before the move, so a refused vector leaves the old texels in place.
    if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        throw ArgumentException("Texture '" + name() + "' needs " + std::to_string(width_ * height_) +
                                " pixels, not " + std::to_string(pixels.size()) + ".");
    pixels_ = std::move(pixels);
}

Color32 Texture::sample(float u, float v, FilterMode mode) const {
    // The clamp below would let NaN through, and converting NaN to int is undefined, so non-finite
    // coordinates become 0 first. Infinity therefore samples at 0, not at the far edge.
    if (!std::isfinite(u)) u = 0.0f;
    if (!std::isfinite(v)) v = 0.0f;
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    if (mode == FilterMode::Point) {
        // The min matters only at the far edge: with width 4, u = 0.5 gives column 2, but u = 1
        // gives 4 and is brought back to 3.
        const int x = std::min(static_cast<int>(u * static_cast<float>(width_)), width_ - 1);
        const int y = std::min(static_cast<int>(v * static_cast<float>(height_)), height_ - 1);
        return getPixel(x, y);
    }
    // Texel centres sit at half-texel offsets: blend the four around the point, clamped at the edges.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    // Floor rather than a cast, because fx can be negative. With width 4, u = 0.5 gives fx 1.5, so
    // columns 1 and 2 mix equally; u = 0 gives -0.5, so columns -1 and 0 both clamp to column 0
    // and the edge colour comes out unchanged.
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    const Color32 c00 = getPixel(x0, y0);
    const Color32 c10 = getPixel(x0 + 1, y0);
    const Color32 c01 = getPixel(x0, y0 + 1);
    const Color32 c11 = getPixel(x0 + 1, y0 + 1);
    // Mixes along x in the lower and upper rows, then along y between the two results, rounding
    // once at the end. With 0, 100, 200, 100 and both fractions 0.5, the rows give 50 and 150 and
    // the result is 100. Each channel is mixed alone; alpha does not weight the colours.
    auto blend = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        const float bottom = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * tx;
        const float top = static_cast<float>(c) + (static_cast<float>(d) - static_cast<float>(c)) * tx;
        return toByte(bottom + (top - bottom) * ty);
    };
    return {blend(c00.r, c10.r, c01.r, c11.r), blend(c00.g, c10.g, c01.g, c11.g),
            blend(c00.b, c10.b, c01.b, c11.b), blend(c00.a, c10.a, c01.a, c11.a)};
}

bool Texture::reinitialize(int width, int height) {
    // Refused before anything is written. On success the filter mode, the mipmap setting and both
    // counters carry over.
    if (!sizeInRange(width, height)) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
    return true;
}

void Texture::apply(bool updateMipmaps) {
    ++uploadCount_;
    // A texture without mipmaps counts the upload but no rebuild, even when one is asked for.
    if (updateMipmaps && mipmaps_) ++mipmapRebuildCount_;
}

std::shared_ptr<Texture> Texture::fromJson(std::string name, const json::Value& value,
                                           std::string& outError) {
    if (!value.isObject()) {
        outError = "a texture is an object";
        return nullptr;
    }
    const auto width = wholeNumber(value.find("width"), MaxSize);
    const auto height = wholeNumber(value.find("height"), MaxSize);
    // wholeNumber lets 0 through, so the lower bound is tested here.
    if (!width || !height || *width < 1 || *height < 1) {
        outError = "the texture's \"width\" and \"height\" must be whole numbers from 1 to " +
                   std::to_string(MaxSize);
        return nullptr;
    }
    bool mipmaps = true;
    if (const auto* m = value.find("mipmaps")) {
        if (!m->isBool()) {
            outError = "the texture's \"mipmaps\" must be true or false";
            return nullptr;
        }
        mipmaps = *m->asBool();
    }
    FilterMode mode = FilterMode::Bilinear;
    if (const auto* f = value.find("filterMode")) {
        // The pointer is null for a member that is not text, which then falls through to the same
        // error as an unknown mode name.
        const std::string* text = f->asString();
        if (text && *text == "Point") {
            mode = FilterMode::Point;
        } else if (text && *text == "Bilinear") {
            mode = FilterMode::Bilinear;
        } else if (text && *text == "Trilinear") {
            mode = FilterMode::Trilinear;
        } else {
            outError = "the texture's \"filterMode\" must be \"Point\", \"Bilinear\" or \"Trilinear\"";
            return nullptr;
        }
    }
    const int w = static_cast<int>(*width);
    const int h = static_cast<int>(*height);
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<Color32> pixels;
    const auto* data = value.find("pixels");
    const auto* fill = value.find("fill");
    if (data && fill) {
        outError = "a texture has \"pixels\" or \"fill\", not both";
        return nullptr;
    }
    if (data) {
        const std::string* text = data->asString();
        // Comparing lengths first avoids decoding text that cannot fit. For one texel, 4 bytes,
        // padded Base64 takes 8 characters.
        if (!text || text->size() != Base64::encodedSize(count * 4)) {
            outError = "the texture's \"pixels\" must be the Base64 of width x height x 4 bytes";
            return nullptr;
        }
        const auto bytes = Base64::decode(*text);
        // The length alone does not settle the byte count, since 4, 5 and 6 bytes all take 8
        // characters when padded; a shorter result would make the loop below read past its end.
        if (!bytes || bytes->size() != count * 4) {
            outError = "the texture's \"pixels\" must be the Base64 of width x height x 4 bytes";
            return nullptr;
        }
        pixels.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            pixels[i] = {(*bytes)[i * 4], (*bytes)[i * 4 + 1], (*bytes)[i * 4 + 2], (*bytes)[i * 4 + 3]};
    } else if (fill) {
        const auto* channels = fill->asArray();
        if (!channels || channels->size() != 4) {
            outError = "the texture's \"fill\" must be [r, g, b, a] from 0 to 255";
            return nullptr;
        }
        std::uint8_t c[4];
        for (std::size_t i = 0; i < 4; ++i) {
            // The limit of 255 makes the narrowing to a byte lossless.
            const auto channel = wholeNumber(&(*channels)[i], 255);
            if (!channel) {
                outError = "the texture's \"fill\" must be [r, g, b, a] from 0 to 255";
                return nullptr;
            }
            c[i] = static_cast<std::uint8_t>(*channel);
        }
        pixels.assign(count, Color32{c[0], c[1], c[2], c[3]});
    } else {
        outError = "a texture needs \"pixels\" or \"fill\"";
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(name), w, h, std::move(pixels), mipmaps);
    texture->setFilterMode(mode);
    return texture;
}

json::Value Texture::toJson() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    // The channel order must match the one fromJson unpacks, or colours would change on a round
    // trip.
    for (const auto& c : pixels_) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    const char* mode = filterMode_ == FilterMode::Point       ? "Point"
                       : filterMode_ == FilterMode::Trilinear ? "Trilinear"
                                                              : "Bilinear";
    json::Value out = json::Value::object();
    out.set("width", width_);
    out.set("height", height_);
    out.set("filterMode", mode);
    out.set("mipmaps", mipmaps_);
    out.set("pixels", Base64::encode(bytes));
    return out;
}

std::shared_ptr<Texture> Texture::fromText(std::string name, std::string_view text, std::string& outError) {
    json::ReadResult result;
    const auto value = json::Value::parse(text, &result);
    if (!value) {
        outError = result.message();
        return nullptr;
    }
    return fromJson(std::move(name), *value, outError);
}

}  // namespace eng
