// Draws every picture of the game and writes them into the assets folder
// given as the only argument:
//
//   board.jpg, board@2x.jpg                 the board, 320 and 640 pixels
//   white.ico, black.ico, *-selected.ico    the pieces, 32 x 32, 16 colours
//   board.ppm, white.png, ...               the 1x board and pieces again, as
//                                           Qt decodes them, in forms Qt reads
//                                           without an image plugin
//   white@2x.png, ... *-selected@2x.png     the same at 64 x 64 with alpha
//   kelvora.ico                             the window icon, 32 x 32, 16 colours
//   icons/hicolor/...                       the desktop icon at every size
//
// Nothing here is random at run time: two runs write the same bytes.

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardArt.h"
#include "IcoFile.h"
#include "IconArt.h"
#include "IconPalette.h"
#include "ImageFiles.h"
#include "PieceArt.h"

namespace fs = std::filesystem;
using namespace kelvora::assets;

namespace {

// Eight squares of 40 pixels each; 80 at the doubled size.
constexpr int kBoardSide = 320;
constexpr int kPieceSide = 32;
constexpr int kWindowIconSide = 32;
constexpr int kBracketArm = 6;
constexpr int kBracketThickness = 2;
// Scale factor of the @2x files: the board becomes 640 pixels wide and the pieces 64.
constexpr int kHighDensity = 2;
constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr const char* kDesktopIconName = "org.kelvora.Kelvora";

// One row for each piece file set; name is the stem that the .ico, .png and @2x.png names are
// built from.
struct PiecePicture {
  const char* name;
  Side side;
  bool selected;
};

constexpr PiecePicture kPiecePictures[] = {
    {"white", Side::White, false},
    {"black", Side::Black, false},
    {"white-selected", Side::White, true},
    {"black-selected", Side::Black, true},
};

// The bracket colour as bytes, in the form the palette takes. The same toByte rounding applies to
// the drawn pixels, so a fully covered bracket pixel matches this entry exactly.
const Rgb8 kBracketRgb{toByte(kBracketColour.r), toByte(kBracketColour.g), toByte(kBracketColour.b)};

// The assets folder together with the outcome of the run. Writers build full paths with operator/
// and pass each result to check, which remembers a failure but lets the run go on, so one run
// reports every file that fails. It is passed by reference because main reads the shared flag at
// the end.
class Output {
 public:
  explicit Output(fs::path root) : root_(std::move(root)) {}

  void check(bool written, const fs::path& relative) {
    if (!written) {
      std::fprintf(stderr, "gen-assets: could not write %s\n", (root_ / relative).c_str());
      // Never cleared again, so later successes cannot hide an earlier failure.
      failed_ = true;
    }
  }
  fs::path operator/(const fs::path& relative) const { return root_ / relative; }
  bool failed() const { return failed_; }

 private:
  fs::path root_;
  bool failed_ = false;
};

// Draws the piece anew at each scale instead of enlarging the small picture. The brackets scale
// along with it: at scale 2 the picture is 64 pixels wide, with arms of 12 and a thickness of 4.
// They go on after the piece, since they are drawn into the finished picture.
Raster drawPiecePicture(const PiecePicture& piece, int scale) {
  Raster picture = drawPiece(piece.side, kPieceSide * scale);
  if (piece.selected) drawCornerBrackets(picture, kBracketArm * scale, kBracketThickness * scale);
  return picture;
}

// The palette, and how close the 16 colours come to the drawing's opaque pixels.
void reportIco(const char* name, const Raster& drawn, const IndexedPicture& picture) {
  double squaredError = 0;
  int opaque = 0;
  for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
    // Masked pixels carry index 0 whatever was drawn there, so counting them would distort the
    // error.
    if (picture.transparent[i]) continue;
    const Rgba& a = drawn.pixels[i];
    const Rgb8& b = picture.palette[picture.indices[i]];
    for (auto [x, y] : {std::pair{a.r, b.r}, std::pair{a.g, b.g}, std::pair{a.b, b.b}}) {
      // The palette side is already in bytes, so only the drawn side is converted. Both operands
      // are promoted to int, so a negative difference does not wrap around.
      const double d = toByte(x) - y;
      squaredError += d * d;
    }
    ++opaque;
  }
  // Three channels for each opaque pixel. If every channel is off by 2, rms is 2 and the line
  // below prints 20 * log10(255 / 2) = 42.1 dB; a higher figure means a closer match.
  const double rms = std::sqrt(squaredError / (3.0 * opaque));
  std::printf("%-24s %.1f dB from the drawing, palette:", name, 20.0 * std::log10(255.0 / rms));
  for (const Rgb8& c : picture.palette) std::printf(" %02x%02x%02x", c.r, c.g, c.b);
  std::printf("\n");
}

// Quantizes, reports and saves one icon. Colours in fixed are kept unchanged in the palette; an
// empty span leaves the whole choice to the quantizer.
void writeIco(Output& out, const fs::path& relative, const Raster& picture, std::span<const Rgb8> fixed) {
  const std::optional<IndexedPicture> indexed = toIndexedPicture(picture, fixed);
  if (!indexed) {
    std::fprintf(stderr, "gen-assets: libimagequant found no palette for %s\n", relative.c_str());
    // A picture without a palette counts as an unwritten file, so the exit code shows it. The
    // return keeps the empty optional from being dereferenced below.
    out.check(false, relative);
    return;
  }
  reportIco(relative.c_str(), picture, *indexed);
  out.check(writeBytes(encodeIco(*indexed), out / relative), relative);
}

// Reads a board back through Qt's decoder: how close it is to the drawing,
// and what the anchor squares show.
void reportBoard(Output& out, const char* name, const Raster& drawn) {
  const Raster written = readOpaque(out / name);
  // An unreadable file comes back as 0 x 0 and is caught here too. The loop below uses one index
  // for both pictures, so their sizes must agree.
  if (written.width != drawn.width || written.height != drawn.height) {
    std::fprintf(stderr, "gen-assets: %s does not read back at its size\n", name);
    out.check(false, name);
    return;
  }
  double squaredError = 0;
  for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
    const Rgba& a = drawn.pixels[i];
    const Rgba& b = written.pixels[i];
    for (auto [x, y] : {std::pair{a.r, b.r}, std::pair{a.g, b.g}, std::pair{a.b, b.b}}) {
      // Both sides are rounded to bytes first, so the figure measures what the JPEG changed and
      // not the rounding of the drawing.
      const double d = toByte(x) - toByte(y);
      squaredError += d * d;
    }
  }
  const double rms = std::sqrt(squaredError / (3.0 * static_cast<double>(drawn.pixels.size())));
  std::printf("%-13s reads back %.1f dB from the drawing\n", name, 20.0 * std::log10(255.0 / rms));
  for (const AnchorSquare& anchor : kAnchorSquares) {
    // Measured on the decoded file, not on the drawing, so the printed averages include the
    // compression loss. They are printed for comparison only; a distance from the target does not
    // fail the run.
    const Rgb c = squareCentreAverage(written, anchor.square);
    std::printf("%-13s %s centre average %5.1f %5.1f %5.1f   target %3.0f %3.0f %3.0f\n", name, anchor.name,
                c.r, c.g, c.b, anchor.target.r, anchor.target.g, anchor.target.b);
  }
}

void writeBoards(Output& out) {
  for (auto [name, side] :
       {std::pair{"board.jpg", kBoardSide}, std::pair{"board@2x.jpg", kBoardSide * kHighDensity}}) {
    const Raster board = drawBoard(side);
    out.check(writeJpeg(board, out / name), name);
    // Must follow writeJpeg, because it opens the file just written.
    reportBoard(out, name, board);
  }
  // Decoded from the finished board.jpg, so the PPM holds the JPEG's pixels, not those of the
  // drawing.
  out.check(writeDecodedCopy(out / "board.jpg", out / "board.ppm", "ppm"), "board.ppm");
}

void writePieces(Output& out) {
  for (const PiecePicture& piece : kPiecePictures) {
    const std::string name = piece.name;
    std::vector<Rgb8> fixed;
    // Only selected pieces contain the bracket red; for the others all the free entries go to the
    // piece itself.
    if (piece.selected) fixed.push_back(kBracketRgb);
    writeIco(out, name + ".ico", drawPiecePicture(piece, 1), fixed);
    // Reads the icon written just above, so the PNG shows the 16-colour picture, whereas the @2x
    // PNG below is made straight from the drawing.
    out.check(writeDecodedCopy(out / (name + ".ico"), out / (name + ".png"), "png"), name + ".png");
    const std::string png = name + "@2x.png";
    out.check(writePng(drawPiecePicture(piece, kHighDensity), out / png), png);
  }
}

void writeIcons(Output& out) {
  writeIco(out, "kelvora.ico", drawAppIcon(kWindowIconSide), {});
  const fs::path hicolor = "icons/hicolor";
  for (int size : kDesktopIconSizes) {
    const fs::path folder = hicolor / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    // Opening a file for writing does not create its folders, so they have to exist first. Size
    // 16, for example, goes to icons/hicolor/16x16/apps.
    fs::create_directories(out / folder);
    const fs::path file = folder / (std::string(kDesktopIconName) + ".png");
    out.check(writePng(drawAppIcon(size), out / file), file);
  }
  const fs::path scalable = hicolor / "scalable/apps";
  fs::create_directories(out / scalable);
  const fs::path svg = scalable / (std::string(kDesktopIconName) + ".svg");
  out.check(writeText(appIconSvg(), out / svg), svg);
}

}  // namespace

// Exit code 2 means wrong usage, 1 that at least one file failed, and 0 that no failure was
// recorded.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // Qt's image plugins are found through it
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
    return 2;
  }
  Output out{fs::path(argv[1])};
  // Comes before the writers, which put files directly into this folder; an existing folder is
  // left as it is.
  fs::create_directories(out / "");
  // The three groups do not depend on each other: each reads back only files that it wrote itself.
  writeBoards(out);
  writePieces(out);
  writeIcons(out);
  return out.failed() ? 1 : 0;
}
