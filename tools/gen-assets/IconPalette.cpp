/*
 * Reduces a picture to opaque palette colours plus a mask. Pixels are first split by coverage,
 * then libimagequant chooses the colours and maps the pixels, and finally its palette is
 * renumbered so that index 0 stays reserved for transparency.
 */
#include "IconPalette.h"

#include <libimagequant.h>

#include <memory>

namespace kelvora::assets {

namespace {

// One overload for each handle type lets LiqPtr release any of the three with its matching destroy
// function.
struct LiqDeleter {
  void operator()(liq_attr* p) const { liq_attr_destroy(p); }
  void operator()(liq_image* p) const { liq_image_destroy(p); }
  void operator()(liq_result* p) const { liq_result_destroy(p); }
};
template <class T>
using LiqPtr = std::unique_ptr<T, LiqDeleter>;

constexpr liq_color kTransparent{0, 0, 0, 0};

}  // namespace

std::optional<IndexedPicture> toIndexedPicture(const Raster& picture, std::span<const Rgb8> fixedColours) {
  IndexedPicture out;
  out.width = picture.width;
  out.height = picture.height;
  out.indices.assign(picture.pixels.size(), 0);
  out.transparent.assign(picture.pixels.size(), true);

  // The image made below refers to this buffer instead of copying it, so the buffer must be
  // declared first and outlive it.
  std::vector<liq_color> pixels(picture.pixels.size(), kTransparent);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const Rgba& p = picture.pixels[i];
    if (p.a < 0.5f) continue;
    out.transparent[i] = false;
    pixels[i] = {toByte(p.r), toByte(p.g), toByte(p.b), 255};
  }

  const LiqPtr<liq_attr> attr(liq_attr_create());
  // The limit of 16 includes the transparent entry. Speed 1 is the slowest and most thorough
  // setting.
  if (!attr || liq_set_max_colors(attr.get(), kIconColours) != LIQ_OK ||
      liq_set_speed(attr.get(), 1) != LIQ_OK)
    return std::nullopt;
  const LiqPtr<liq_image> image(
      liq_image_create_rgba(attr.get(), pixels.data(), picture.width, picture.height, 0.0));
  if (!image) return std::nullopt;
  // The transparent entry is fixed too, so that it is there even for a picture without a transparent pixel.
  liq_image_add_fixed_color(image.get(), kTransparent);
  for (const Rgb8& c : fixedColours) liq_image_add_fixed_color(image.get(), {c.r, c.g, c.b, 255});
  liq_result* quantized = nullptr;
  if (liq_image_quantize(image.get(), attr.get(), &quantized) != LIQ_OK) return std::nullopt;
  const LiqPtr<liq_result> result(quantized);
  liq_set_dithering_level(result.get(), 0.0f);
  // Remapping comes before the palette is read, because libimagequant may still refine the palette
  // while remapping.
  std::vector<std::uint8_t> mapped(picture.pixels.size());
  if (liq_write_remapped_image(result.get(), image.get(), mapped.data(), mapped.size()) != LIQ_OK)
    return std::nullopt;

  // The transparent entry moves to index 0, the others keep their order behind it.
  const liq_palette* palette = liq_get_palette(result.get());
  std::array<std::uint8_t, 256> newIndex{};
  std::size_t next = 1;
  for (std::size_t i = 0; i < palette->count; ++i) {
    const liq_color& c = palette->entries[i];
    if (c.a == 0) continue;
    // Fifteen opaque entries fill indices 1 to 15. A sixteenth would have no place, so the
    // conversion fails instead of dropping a colour.
    if (next == kIconColours) return std::nullopt;
    newIndex[i] = static_cast<std::uint8_t>(next);
    out.palette[next++] = {c.r, c.g, c.b};
  }
  // Transparent pixels keep the index 0 assigned at the start. If the quantizer returned opaque,
  // transparent, opaque, its indices 0 and 2 become 1 and 2 here.
  for (std::size_t i = 0; i < mapped.size(); ++i)
    if (!out.transparent[i]) out.indices[i] = newIndex[mapped[i]];
  return out;
}

}  // namespace kelvora::assets
