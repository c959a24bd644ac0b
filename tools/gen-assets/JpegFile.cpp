/*
 * Encodes a picture as a complete baseline JPEG in memory. encodeBaselineJpeg writes the header
 * segments in order, then cuts the picture into 8 x 8 blocks and passes each block's Y, Cb and Cr
 * samples to encodeBlock, which transforms, quantises and Huffman-codes them through one shared
 * BitWriter. The tables announced in the headers are the ones the coding uses, so both must change
 * together. Each component carries its last DC value from block to block, so blocks must be
 * encoded in scan order.
 */
#include "JpegFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kelvora::assets {

namespace {

using Block = std::array<float, 64>;  // natural order: index row * 8 + column

// Both quantisation tables are in natural order, like Block. They are put into zigzag order only
// when written to the file.
constexpr std::array<int, 64> kLuminanceQuantisation{
    16, 11,  10,  16, 24, 40, 51, 61, 12,  12,  14,  19,  26, 58, 60, 55,  14,  13,  16,  24, 40, 57,
    69, 56,  14,  17, 22, 29, 51, 87, 80,  62,  18,  22,  37, 56, 68, 109, 103, 77,  24,  35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};

constexpr std::array<int, 64> kChrominanceQuantisation{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// A Huffman table as stored in DHT: how many codes of each length 1..16, then
// the symbols in code order.
struct HuffmanTableData {
  // Entry 0 counts the codes of length 1. The sum of the counts must equal the number of symbols,
  // since buildCodes takes one symbol for each code.
  std::array<std::uint8_t, 16> counts;
  std::vector<std::uint8_t> symbols;
};

// A DC symbol is the category of a difference, that is, how many magnitude bits follow the code.
const HuffmanTableData kLuminanceDc{{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
                               {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
const HuffmanTableData kChrominanceDc{{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
                                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
// An AC symbol holds the run of preceding zeros in its high nibble and the coefficient's category
// in its low nibble. 0x00 ends a block and 0xF0 stands for sixteen zeros.
const HuffmanTableData kLuminanceAc{
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
    {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22,
     0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33,
     0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34,
     0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55,
     0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76,
     0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96,
     0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5,
     0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4,
     0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1,
     0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};
const HuffmanTableData kChrominanceAc{
    {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
    {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13,
     0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62,
     0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29,
     0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54,
     0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75,
     0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94,
     0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3,
     0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2,
     0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea,
     0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};

// The code sits in the low `length` bits. Length 0 marks a symbol the table doesn't contain.
struct Code {
  std::uint16_t bits = 0;
  int length = 0;
};

// Canonical codes: within a length codes count up, a longer length shifts left.
std::array<Code, 256> buildCodes(const HuffmanTableData& table) {
  // Indexed by symbol. For kLuminanceDc, symbol 0 gets 00; the code then counts to 1 and shifts to
  // 010, so symbols 1 to 5 get 010 to 110, and symbol 6 gets 1110.
  std::array<Code, 256> codes{};
  std::uint32_t code = 0;
  std::size_t k = 0;
  for (int length = 1; length <= 16; ++length) {
    for (int i = 0; i < table.counts[static_cast<std::size_t>(length - 1)]; ++i) {
      codes[table.symbols[k++]] = {static_cast<std::uint16_t>(code), length};
      ++code;
    }
    code <<= 1;
  }
  return codes;
}

// zigzag[i] is the natural index of the i-th coefficient in transmission order.
std::array<int, 64> zigzagOrder() {
  std::array<int, 64> order{};
  int i = 0;
  for (int diagonal = 0; diagonal < 15; ++diagonal) {
    for (int step = 0; step < 8; ++step) {
      // Row and column add up to the diagonal. Even diagonals run upwards from the lowest row, odd
      // ones downwards from the highest, so the order begins 0, 1, 8, 16, 9, 2.
      const int row = diagonal % 2 == 0 ? std::min(diagonal, 7) - step : std::max(0, diagonal - 7) + step;
      const int column = diagonal - row;
      // A diagonal has fewer than 8 cells except the middle one, so the surplus steps fall outside
      // the block and are skipped.
      if (row < 0 || row > 7 || column < 0 || column > 7) continue;
      order[static_cast<std::size_t>(i++)] = row * 8 + column;
    }
  }
  return order;
}

// The usual quality rule: 50 keeps the annex's tables, 100 makes every step 1.
std::array<int, 64> scaledTable(const std::array<int, 64>& base, int quality) {
  // The lower bound also keeps the division below away from zero.
  quality = std::clamp(quality, 1, 100);
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  std::array<int, 64> table{};
  // The + 50 rounds to nearest. At quality 92 the scale is 16, so a base of 16 becomes 306 / 100 =
  // 3. At 100 the scale is 0 and the clamp lifts each entry to 1; the upper limit of 255 keeps
  // entries within the 8 bits the file gives them.
  for (std::size_t i = 0; i < 64; ++i) table[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
  return table;
}

// The two-dimensional transform done as two one-dimensional passes, rows first and then columns,
// which needs far fewer multiplications than the direct sum. The result is in natural order with
// the vertical frequency as the row. Each pass halves its sums, so a flat block of value 100 gives
// a DC of 800 and practically zero elsewhere.
Block forwardDct(const Block& samples) {
  // Computed once, on the first call. Row u holds the cosine wave of frequency u, with the
  // sqrt(0.5) factor for u = 0 already included.
  static const auto cosines = [] {
    std::array<float, 64> c{};
    for (int u = 0; u < 8; ++u)
      for (int x = 0; x < 8; ++x)
        c[static_cast<std::size_t>(u * 8 + x)] = static_cast<float>(
            std::cos((2.0 * x + 1.0) * u * std::numbers::pi / 16.0) * (u == 0 ? std::sqrt(0.5) : 1.0));
    return c;
  }();
  Block rows{};  // the 1-D transform of each row
  for (int y = 0; y < 8; ++y)
    for (int u = 0; u < 8; ++u) {
      float sum = 0;
      for (int x = 0; x < 8; ++x)
        sum += samples[static_cast<std::size_t>(y * 8 + x)] * cosines[static_cast<std::size_t>(u * 8 + x)];
      rows[static_cast<std::size_t>(y * 8 + u)] = sum / 2.0f;
    }
  Block out{};
  for (int u = 0; u < 8; ++u)
    for (int v = 0; v < 8; ++v) {
      float sum = 0;
      for (int y = 0; y < 8; ++y)
        sum += rows[static_cast<std::size_t>(y * 8 + u)] * cosines[static_cast<std::size_t>(v * 8 + y)];
      out[static_cast<std::size_t>(v * 8 + u)] = sum / 2.0f;
    }
  return out;
}

// Packs codes of varying length into bytes, highest bit first, and appends them to a vector it
// doesn't own. Up to seven bits wait in current_, so nothing else may append to that vector
// between the first put and finish.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void put(std::uint32_t bits, int length) {
    for (int i = length - 1; i >= 0; --i) {
      current_ = static_cast<std::uint8_t>(current_ << 1 | (bits >> i & 1U));
      if (++filled_ == 8) flushByte();
    }
  }
  void put(const Code& code) { put(code.bits, code.length); }
  // The last byte is padded with one bits.
  void finish() {
    while (filled_ != 0) put(1, 1);
  }

 private:
  void flushByte() {
    out_.push_back(current_);
    // In the coded data a bare 0xFF would be taken for the start of a marker; the zero after it
    // tells the decoder that it is data.
    if (current_ == 0xFF) out_.push_back(0x00);  // a data byte 0xFF is stuffed
    current_ = 0;
    filled_ = 0;
  }

  std::vector<std::uint8_t>& out_;
  std::uint8_t current_ = 0;
  int filled_ = 0;
};

// JPEG's magnitude categories: the number of bits of |value|, and the value's
// bits (negative values as value - 1 in those bits).
int category(int value) {
  // Zero has category 0 and so needs no magnitude bits. Both 5 and -5 have category 3.
  int magnitude = std::abs(value);
  int bits = 0;
  while (magnitude > 0) {
    ++bits;
    magnitude >>= 1;
  }
  return bits;
}

// With 3 bits, 5 is written as 101 and -5 as -5 + 8 - 1 = 2, that is 010. A leading 0 bit
// therefore marks a negative value.
std::uint32_t magnitudeBits(int value, int bits) {
  return static_cast<std::uint32_t>(value < 0 ? value + (1 << bits) - 1 : value);
}

// The coding state of one colour component. The tables are only pointed to and must outlive it;
// they are locals of encodeBaselineJpeg.
struct Component {
  const std::array<int, 64>* quantisation;
  const std::array<Code, 256>* dc;
  const std::array<Code, 256>* ac;
  // The quantised DC of this component's previous block. Cb and Cr share tables but need separate
  // predictions, so each has its own Component.
  int previousDc = 0;
};

void encodeBlock(BitWriter& bits, const Block& samples, Component& component,
                 const std::array<int, 64>& zigzag) {
  const Block coefficients = forwardDct(samples);
  std::array<int, 64> quantised{};
  for (std::size_t i = 0; i < 64; ++i) {
    // The result is in zigzag order, while the coefficient and its step are both looked up by
    // natural index, so they stay paired.
    const auto natural = static_cast<std::size_t>(zigzag[i]);
    quantised[i] = static_cast<int>(
        std::lround(coefficients[natural] / static_cast<float>((*component.quantisation)[natural])));
  }
  // Only the change from the previous block is coded, as neighbouring blocks have similar means.
  // After 50, a value of 45 gives -5: the code for category 3, then 010.
  const int difference = quantised[0] - component.previousDc;
  component.previousDc = quantised[0];
  const int dcBits = category(difference);
  bits.put((*component.dc)[static_cast<std::size_t>(dcBits)]);
  bits.put(magnitudeBits(difference, dcBits), dcBits);

  int run = 0;
  for (std::size_t i = 1; i < 64; ++i) {
    if (quantised[i] == 0) {
      ++run;
      continue;
    }
    // A symbol has room for a run of at most 15. Eighteen zeros before -2 are written as 0xF0,
    // then symbol 0x22 for the remaining two zeros and category 2, then the bits 01.
    while (run > 15) {
      bits.put((*component.ac)[0xF0]);  // sixteen zeros
      run -= 16;
    }
    const int acBits = category(quantised[i]);
    bits.put((*component.ac)[static_cast<std::size_t>(run << 4 | acBits)]);
    bits.put(magnitudeBits(quantised[i], acBits), acBits);
    run = 0;
  }
  // Trailing zeros are replaced by one symbol. If the last coefficient is nonzero, run is 0 and
  // the block ends without it, as the decoder has then counted all 64.
  if (run > 0) bits.put((*component.ac)[0x00]);  // end of block
}

// Header numbers in a JPEG are big-endian.
void putU16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// The stored length includes its own two bytes but not the marker, so callers pass just the size
// of what they append afterwards.
void putMarker(std::vector<std::uint8_t>& out, unsigned marker, unsigned payloadLength) {
  out.push_back(0xFF);
  out.push_back(static_cast<std::uint8_t>(marker));
  putU16(out, payloadLength + 2);
}

void putHuffmanTable(std::vector<std::uint8_t>& out, unsigned tableClassAndId, const HuffmanTableData& table) {
  out.push_back(static_cast<std::uint8_t>(tableClassAndId));
  out.insert(out.end(), table.counts.begin(), table.counts.end());
  out.insert(out.end(), table.symbols.begin(), table.symbols.end());
}

}  // namespace

std::vector<std::uint8_t> encodeBaselineJpeg(const Raster& picture, int quality) {
  const std::array<int, 64> zigzag = zigzagOrder();
  const std::array<int, 64> luminanceTable = scaledTable(kLuminanceQuantisation, quality);
  const std::array<int, 64> chrominanceTable = scaledTable(kChrominanceQuantisation, quality);
  const std::array<Code, 256> luminanceDc = buildCodes(kLuminanceDc);
  const std::array<Code, 256> luminanceAc = buildCodes(kLuminanceAc);
  const std::array<Code, 256> chrominanceDc = buildCodes(kChrominanceDc);
  const std::array<Code, 256> chrominanceAc = buildCodes(kChrominanceAc);

  std::vector<std::uint8_t> out{0xFF, 0xD8};

  const std::uint8_t jfif[] = {'J', 'F', 'I', 'F', 0, 1, 1, 1 /* dots per inch */, 0, 96, 0, 96, 0, 0};
  putMarker(out, 0xE0, sizeof jfif);
  out.insert(out.end(), std::begin(jfif), std::end(jfif));

  // Two tables, each with one id byte and 64 entries, share this segment.
  putMarker(out, 0xDB, 2 * 65);
  for (unsigned id = 0; id < 2; ++id) {
    const std::array<int, 64>& table = id == 0 ? luminanceTable : chrominanceTable;
    out.push_back(static_cast<std::uint8_t>(id));  // 8-bit entries, table id
    for (int natural : zigzag)
      out.push_back(static_cast<std::uint8_t>(table[static_cast<std::size_t>(natural)]));
  }

  putMarker(out, 0xC0, 6 + 3 * 3);
  out.push_back(8);
  // Height comes before width in this segment.
  putU16(out, static_cast<unsigned>(picture.height));
  putU16(out, static_cast<unsigned>(picture.width));
  out.push_back(3);
  for (unsigned id = 1; id <= 3; ++id) {
    out.push_back(static_cast<std::uint8_t>(id));
    out.push_back(0x11);  // full resolution both ways
    out.push_back(id == 1 ? 0 : 1);
  }

  // The two arrays run in parallel. The high nibble of classAndId is 0 for DC and 1 for AC, the
  // low nibble is the table id that the scan header refers to.
  const HuffmanTableData* tables[] = {&kLuminanceDc, &kLuminanceAc, &kChrominanceDc, &kChrominanceAc};
  const unsigned classAndId[] = {0x00, 0x10, 0x01, 0x11};
  unsigned dhtLength = 0;
  for (const HuffmanTableData* t : tables) dhtLength += 1 + 16 + static_cast<unsigned>(t->symbols.size());
  putMarker(out, 0xC4, dhtLength);
  for (std::size_t i = 0; i < 4; ++i) putHuffmanTable(out, classAndId[i], *tables[i]);

  putMarker(out, 0xDA, 1 + 3 * 2 + 3);
  out.push_back(3);
  for (unsigned id = 1; id <= 3; ++id) {
    out.push_back(static_cast<std::uint8_t>(id));
    out.push_back(id == 1 ? 0x00 : 0x11);  // DC and AC table ids
  }
  out.push_back(0);   // spectral selection: all 64 coefficients...
  out.push_back(63);  // ...in this one scan
  out.push_back(0);   // no successive approximation

  // The order matches component ids 1 to 3 in the headers.
  Component components[] = {{&luminanceTable, &luminanceDc, &luminanceAc},
                            {&chrominanceTable, &chrominanceDc, &chrominanceAc},
                            {&chrominanceTable, &chrominanceDc, &chrominanceAc}};
  BitWriter bits(out);
  // As no component is subsampled, each step covers 8 x 8 pixels and writes one block of each. A
  // width of 20 gives blocks at 0, 8 and 16, the last one repeating column 19.
  for (int top = 0; top < picture.height; top += 8) {
    for (int left = 0; left < picture.width; left += 8) {
      Block y{}, cb{}, cr{};
      for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
          // Blocks beyond the picture's edge repeat its last row and column.
          const Rgba& p =
              picture.at(std::min(left + column, picture.width - 1), std::min(top + row, picture.height - 1));
          const float r = toByte(p.r), g = toByte(p.g), b = toByte(p.b);
          const auto i = static_cast<std::size_t>(row * 8 + column);
          // Luminance is shifted by 128 to centre it on zero. Cb and Cr are centred already, so
          // the usual + 128 and the shift cancel out: white gives 127, 0 and 0.
          y[i] = 0.299f * r + 0.587f * g + 0.114f * b - 128.0f;
          cb[i] = -0.168736f * r - 0.331264f * g + 0.5f * b;
          cr[i] = 0.5f * r - 0.418688f * g - 0.081312f * b;
        }
      }
      encodeBlock(bits, y, components[0], zigzag);
      encodeBlock(bits, cb, components[1], zigzag);
      encodeBlock(bits, cr, components[2], zigzag);
    }
  }
  // Must come before the end marker, or the last bits would be missing. The marker bypasses
  // BitWriter, which would stuff a zero after its 0xFF.
  bits.finish();
  out.push_back(0xFF);
  out.push_back(0xD9);
  return out;
}

}  // namespace kelvora::assets
