// Checks the committed pictures in assets/ as the window loads them: file
// formats (4-bit ICO with a mask, baseline 24-bit JFIF, PNG with alpha),
// sizes, transparency outside the discs, the selection brackets, the board's
// colours and the icon's four quarters.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The build must define the macro as a string literal naming the assets directory.
const std::string kAssets = KELVORA_ASSETS_DIR;

std::string pathOf(const std::string& name) { return kAssets + "/" + name; }

// A file that cannot be opened gives an empty array; the layout readers turn that into default
// values, so the test fails on its expectations.
QByteArray readBytes(const std::string& name) {
  QFile file(QString::fromStdString(pathOf(name)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One pixel format for every picture, so that the pixel checks read colour and alpha alike from
// ICO, JPEG and PNG. A picture that fails to load stays null.
QImage loadImage(const std::string& name) {
  return QImage(QString::fromStdString(pathOf(name))).convertToFormat(QImage::Format_ARGB32);
}

// The cast keeps a byte such as 0xFF at 255 where char is signed. The caller must have checked
// that the offset lies inside the array.
unsigned byteAt(const QByteArray& bytes, int at) { return static_cast<std::uint8_t>(bytes[at]); }
// Low byte first, as ICO files store their numbers: 0x20 0x00 reads as 32. JPEG lengths run the
// other way and are put together in readJpegLayout.
unsigned u16At(const QByteArray& bytes, int at) { return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8; }
unsigned u32At(const QByteArray& bytes, int at) { return u16At(bytes, at) | u16At(bytes, at + 2) << 16; }

double luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

bool isBracketRed(QRgb c) { return qAlpha(c) == 255 && qRed(c) >= 170 && qGreen(c) <= 80 && qBlue(c) <= 80; }

// Distance of a pixel's centre from the picture's centre, in pixels.
double distanceFromCentre(int x, int y, int side) {
  // Adding 0.5 moves from a pixel's corner to its centre. At side 32 the corner pixel (0, 0) is
  // about 21.9 away, well outside a disc of radius 16.
  const double half = side / 2.0;
  return std::hypot(x + 0.5 - half, y + 0.5 - half);
}

// Qt's image plugins and QPixmap need an application object; listing the
// tests doesn't.
class GuiEnvironment : public ::testing::Environment {
 public:
  // QGuiApplication keeps references to argc and argv for as long as it lives, so they are static
  // and outlast this call.
  void SetUp() override {
    static int argc = 1;
    static char name[] = "assets_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};

// ---- board

struct JpegLayout {
  bool jfif = false;
  std::vector<unsigned> frameMarkers;  // every SOFn marker, in order
  unsigned precision = 0;              // of the first frame
  unsigned components = 0;
};

// Walks the marker segments up to the first scan.
JpegLayout readJpegLayout(const QByteArray& bytes) {
  JpegLayout layout;
  // A JPEG opens with the bytes FF D8; without them the default layout goes back, with no frame in
  // it.
  if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8) return layout;
  int at = 2;
  while (at + 4 <= bytes.size() && byteAt(bytes, at) == 0xFF) {
    const unsigned marker = byteAt(bytes, at + 1);
    // The length is stored high byte first and counts its own two bytes but not the two marker
    // bytes. A segment at 2 with length 16 therefore ends at 20, which is where the step at the
    // loop's end lands.
    const int length = static_cast<int>(byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3));
    const int body = at + 4;
    // The explicit length 5 takes in the zero byte that ends the JFIF tag.
    if (marker == 0xE0 && bytes.mid(body, 5) == QByteArray("JFIF\0", 5)) layout.jfif = true;
    // C4, C8 and CC lie inside the SOF range but do not start a frame: they are Huffman tables, a
    // reserved marker and arithmetic coding settings.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (layout.frameMarkers.empty()) {
        // A frame body holds one byte of precision, two of height and two of width, then the
        // component count at offset 5.
        layout.precision = byteAt(bytes, body);
        layout.components = byteAt(bytes, body + 5);
      }
      layout.frameMarkers.push_back(marker);
    }
    if (marker == 0xDA) break;  // start of scan: the headers are over
    at += 2 + length;
  }
  return layout;
}

struct BoardFile {
  const char* name;
  int side;
};

constexpr BoardFile kBoards[] = {{"board.jpg", 320}, {"board@2x.jpg", 640}};

TEST(BoardPicture, IsABaselineJfifJpegIn24BitColour) {
  for (const BoardFile& board : kBoards) {
    SCOPED_TRACE(board.name);
    const JpegLayout layout = readJpegLayout(readBytes(board.name));
    EXPECT_TRUE(layout.jfif);
    // Comparing the whole list checks both that there is a single frame and that it is baseline; a
    // progressive file would give C2.
    ASSERT_EQ(layout.frameMarkers, std::vector<unsigned>{0xC0}) << "one baseline frame, nothing progressive";
    EXPECT_EQ(layout.precision, 8u);
    EXPECT_EQ(layout.components, 3u);
    // Loaded directly, because loadImage converts to a format with an alpha channel and would hide
    // what the file itself has.
    const QImage image(QString::fromStdString(pathOf(board.name)));
    EXPECT_EQ(image.size(), QSize(board.side, board.side));
    EXPECT_FALSE(image.isGrayscale());
    EXPECT_FALSE(image.hasAlphaChannel());
  }
}

// Mean colour of the middle half of a square, file and rank 1..8.
QRgb squareCentreAverage(const QImage& board, int file, int rank) {
  // On the 320 pixel board a cell is 40 wide, and the 20 x 20 block that starts 10 pixels in is
  // averaged, clear of the borders. Picture rows run downwards, so rank 8 is at the top.
  const int cell = board.width() / 8;
  const int left = (file - 1) * cell + cell / 4;
  const int top = (8 - rank) * cell + cell / 4;
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = top; y < top + cell / 2; ++y) {
    for (int x = left; x < left + cell / 2; ++x) {
      const QRgb c = board.pixel(x, y);
      r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
    }
  }
  return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

TEST(BoardPicture, CornerSquaresShowTheirColours) {
  struct Anchor {
    const char* square;
    int file, rank;
    QRgb colour;
  };
  const Anchor anchors[] = {
      {"a8", 1, 8, qRgb(0xFE, 0xFE, 0xF0)},
      {"h1", 8, 1, qRgb(0x94, 0x80, 0x59)},
      {"b8", 2, 8, qRgb(0xBC, 0x86, 0x40)},
      {"g1", 7, 1, qRgb(0x57, 0x37, 0x06)},
  };
  // JPEG coding is lossy, so each channel's average may differ by up to 8.
  constexpr int kTolerance = 8;
  for (const BoardFile& board : kBoards) {
    const QImage image = loadImage(board.name);
    ASSERT_FALSE(image.isNull()) << board.name;
    for (const Anchor& anchor : anchors) {
      SCOPED_TRACE(std::string(board.name) + " " + anchor.square);
      const QRgb seen = squareCentreAverage(image, anchor.file, anchor.rank);
      EXPECT_NEAR(qRed(seen), qRed(anchor.colour), kTolerance);
      EXPECT_NEAR(qGreen(seen), qGreen(anchor.colour), kTolerance);
      EXPECT_NEAR(qBlue(seen), qBlue(anchor.colour), kTolerance);
    }
  }
}

TEST(BoardPicture, SquaresAlternateWithA1Dark) {
  for (const BoardFile& board : kBoards) {
    SCOPED_TRACE(board.name);
    const QImage image = loadImage(board.name);
    ASSERT_FALSE(image.isNull());
    for (int rank = 1; rank <= 8; ++rank) {
      // Stops at file 7, as each square is compared with its right neighbour.
      for (int file = 1; file < 8; ++file) {
        const double here = luminance(squareCentreAverage(image, file, rank));
        const double right = luminance(squareCentreAverage(image, file + 1, rank));
        // a1 gives 1 + 1 = 2, which is even and so dark. A dark square must be darker than the one
        // to its right, and a light square must not be.
        const bool hereDark = (file + rank) % 2 == 0;
        EXPECT_EQ(here < right, hereDark) << "file " << file << " rank " << rank;
      }
    }
  }
}

// ---- pieces and the window icon

struct IcoLayout {
  // Values from the icon's directory entry and, for the last group on this line, from the bitmap
  // header that the entry points to. The two bit counts are kept apart so that both can be
  // checked.
  unsigned type, count, width, height, colourCount, bitCount, headerBitCount, headerHeight, paletteSize;
  unsigned imageOffset, imageBytes;
};

IcoLayout readIcoLayout(const QByteArray& bytes) {
  // 62 bytes are the 6-byte file header, one 16-byte directory entry and the 40-byte bitmap
  // header. Anything shorter gives all zeros, which fail the expectations.
  if (bytes.size() < 62) return {};
  // The directory entry starts at 6 and holds the image's offset 12 bytes in, and its size 8 bytes
  // in, at 14.
  const unsigned offset = u32At(bytes, 18);
  const int h = static_cast<int>(offset);
  return {u16At(bytes, 2),      u16At(bytes, 4),  byteAt(bytes, 6),     byteAt(bytes, 7),
          byteAt(bytes, 8),     u16At(bytes, 12), u16At(bytes, h + 14), u32At(bytes, h + 8),
          u32At(bytes, h + 32), offset,           u32At(bytes, 14)};
}

constexpr const char* kIcoFiles[] = {"white.ico", "black.ico", "white-selected.ico", "black-selected.ico",
                                     "kelvora.ico"};

TEST(IconPictures, AreSixteenColourIconsWithAMask) {
  // 40-byte header, 16 palette entries, 4-bit colour rows of 16 bytes, mask rows of 4 bytes.
  constexpr unsigned kImageBytes = 40 + 16 * 4 + 32 * 16 + 32 * 4;
  for (const char* name : kIcoFiles) {
    SCOPED_TRACE(name);
    const QByteArray bytes = readBytes(name);
    const IcoLayout ico = readIcoLayout(bytes);
    EXPECT_EQ(ico.type, 1u);
    EXPECT_EQ(ico.count, 1u);
    EXPECT_EQ(ico.width, 32u);
    EXPECT_EQ(ico.height, 32u);
    EXPECT_EQ(ico.colourCount, 16u);
    EXPECT_EQ(ico.bitCount, 4u);
    EXPECT_EQ(ico.headerBitCount, 4u);
    EXPECT_EQ(ico.headerHeight, 64u) << "colour bitmap and mask";
    EXPECT_EQ(ico.imageBytes, kImageBytes);
    // The single image must end exactly where the file does. The image takes 744 bytes, so one at
    // offset 22 makes a file of 766.
    EXPECT_EQ(static_cast<unsigned>(bytes.size()), ico.imageOffset + kImageBytes);

    const QImage image = loadImage(name);
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Fully transparent pixels are left out, since their colour is not seen and should not count
    // towards the sixteen.
    std::set<QRgb> opaqueColours;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (qAlpha(image.pixel(x, y)) != 0) opaqueColours.insert(image.pixel(x, y));
    EXPECT_LE(opaqueColours.size(), 16u);
    // Loaded again as a pixmap, to check that the mask comes through as transparency there too.
    const QPixmap pixmap(QString::fromStdString(pathOf(name)));
    EXPECT_EQ(pixmap.size(), QSize(32, 32));
    EXPECT_TRUE(pixmap.hasAlpha());
  }
}

struct PieceFile {
  const char* name;
  int side;
  bool white;
  bool selected;
};

constexpr PieceFile kPieces[] = {
    {"white.ico", 32, true, false},
    {"black.ico", 32, false, false},
    {"white-selected.ico", 32, true, true},
    {"black-selected.ico", 32, false, true},
    {"white@2x.png", 64, true, false},
    {"black@2x.png", 64, false, false},
    {"white-selected@2x.png", 64, true, true},
    {"black-selected@2x.png", 64, false, true},
};

// The arms are 6 x 2 pixels at 32 x 32 and scale with the picture.
bool inBracket(int x, int y, int side) {
  // 1 for the 32 pixel pictures and 2 for the 64 pixel ones, whose arms are then 12 x 4.
  const int scale = side / 32;
  const int arm = 6 * scale;
  const int thickness = 2 * scale;
  // Distances to the nearer edge fold the four corners into one: at side 32, x = 31 becomes 0. The
  // last test then needs just one L shape, made of a flat arm and an upright one.
  const int cx = std::min(x, side - 1 - x);
  const int cy = std::min(y, side - 1 - y);
  return (cx < arm && cy < thickness) || (cx < thickness && cy < arm);
}

TEST(PiecePictures, DiscFillsTheSquareWithBracketsExactlyAtTheCornersWhenSelected) {
  for (const PieceFile& piece : kPieces) {
    SCOPED_TRACE(piece.name);
    const QImage image = loadImage(piece.name);
    ASSERT_EQ(image.size(), QSize(piece.side, piece.side));
    ASSERT_TRUE(image.hasAlphaChannel());
    // With radius 16, pixels nearer than 15.25 must be opaque and those beyond 16.75 clear; the
    // ring between them is left to the edge check further down.
    const double radius = piece.side / 2.0;
    for (int y = 0; y < piece.side; ++y) {
      for (int x = 0; x < piece.side; ++x) {
        const QRgb c = image.pixel(x, y);
        const double d = distanceFromCentre(x, y, piece.side);
        // Brackets come first and skip the disc checks, because their corner pixels lie outside
        // the disc and would otherwise have to be transparent.
        if (piece.selected && inBracket(x, y, piece.side)) {
          EXPECT_TRUE(isBracketRed(c)) << "bracket pixel " << x << "," << y;
          continue;
        }
        // Reached by every pixel of an unselected piece as well, so those pictures must hold no
        // bracket red at all.
        EXPECT_FALSE(isBracketRed(c)) << "red outside the brackets at " << x << "," << y;
        // Half a pixel either side of the edge may be partly covered.
        if (d > radius + 0.75) {
          EXPECT_EQ(qAlpha(c), 0) << "outside the disc at " << x << "," << y;
        } else if (d < radius - 0.75) {
          EXPECT_EQ(qAlpha(c), 255) << "inside the disc at " << x << "," << y;
        }
      }
    }
    // The disc reaches the middle of every edge.
    const int mid = piece.side / 2;
    // At side 32 the pixel (16, 0) is about 15.5 from the centre, inside the ring the loop leaves
    // unchecked. Without this a disc slightly too small would pass.
    for (auto [x, y] : {std::pair{mid, 0}, std::pair{mid, piece.side - 1}, std::pair{0, mid},
                        std::pair{piece.side - 1, mid}}) {
      EXPECT_GE(qAlpha(image.pixel(x, y)), 128) << "edge pixel " << x << "," << y;
    }
  }
}

struct Brightness {
  double whole = 0, topLeft = 0, bottomRight = 0;
};

// Mean luminance of the opaque pixels of a square region, and of its
// top-left and bottom-right quarters.
Brightness brightness(const QImage& image, QRect region) {
  double sum[3] = {};
  int count[3] = {};
  // QRect's centre is rounded down to a whole pixel: 15 for 0 to 31. That row and column count
  // towards the whole but towards neither quarter.
  const QPoint centre = region.center();
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      const QRgb c = image.pixel(x, y);
      // Partly covered edge pixels are skipped, so that the background does not enter the means.
      if (qAlpha(c) < 255) continue;
      sum[0] += luminance(c), ++count[0];
      if (x < centre.x() && y < centre.y()) sum[1] += luminance(c), ++count[1];
      if (x > centre.x() && y > centre.y()) sum[2] += luminance(c), ++count[2];
    }
  }
  // A region without opaque pixels gives -1, which no real luminance can be; it also avoids
  // dividing by zero.
  const auto mean = [&](int i) { return count[i] ? sum[i] / count[i] : -1.0; };
  return {mean(0), mean(1), mean(2)};
}

TEST(PiecePictures, WhiteIsLightBlackIsDarkBothLitFromTheTopLeft) {
  for (const PieceFile& piece : kPieces) {
    SCOPED_TRACE(piece.name);
    const QImage image = loadImage(piece.name);
    // The means for a selected piece include its red brackets, so the limits below have to hold
    // with them.
    const Brightness b = brightness(image, image.rect());
    if (piece.white) {
      EXPECT_GT(b.whole, 150);
    } else {
      EXPECT_LT(b.whole, 90);
    }
    EXPECT_GT(b.topLeft, b.bottomRight);
  }
}

TEST(WindowIcon, ShowsWhiteTopLeftAndBottomRightBlackElsewhereOnATransparentGround) {
  // The window icon and the themed PNG sizes go through the same checks; every size is even, so
  // halving it loses no pixel.
  std::vector<std::string> files{"kelvora.ico"};
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    files.push_back("icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                    "/apps/org.kelvora.Kelvora.png");
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    const QImage image = loadImage(name);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), image.height());
    ASSERT_TRUE(image.hasAlphaChannel());
    const int s = image.width();
    // The middle of an even-sided picture lies between pixels h - 1 and h, so the pixel on either
    // side of it is tested. With the corners this shows the ground through the gap between the
    // four discs.
    const int h = s / 2;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{s - 1, 0}, std::pair{0, s - 1}, std::pair{s - 1, s - 1},
                        std::pair{h, h}, std::pair{h - 1, h - 1}}) {
      EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << "ground at " << x << "," << y;
    }
    // Each quarter is measured as a picture of its own, and just its whole mean is used.
    const double topLeft = brightness(image, QRect(0, 0, h, h)).whole;
    const double topRight = brightness(image, QRect(h, 0, h, h)).whole;
    const double bottomLeft = brightness(image, QRect(0, h, h, h)).whole;
    const double bottomRight = brightness(image, QRect(h, h, h, h)).whole;
    EXPECT_GT(topLeft, 140);
    EXPECT_GT(bottomRight, 140);
    EXPECT_LT(topRight, 100);
    EXPECT_LT(bottomLeft, 100);
    // The dark limits above would also accept the -1 of an empty quarter, so these lower bounds
    // are what prove that a black piece is there. The light quarters need none, as -1 fails their
    // limit.
    EXPECT_GE(topRight, 0) << "a piece in every quarter";
    EXPECT_GE(bottomLeft, 0);
  }
  // Read as text and not drawn, so this shows that the file exists and holds an svg element, not
  // how it looks.
  const QByteArray svg = readBytes("icons/hicolor/scalable/apps/org.kelvora.Kelvora.svg");
  EXPECT_TRUE(svg.startsWith("<?xml")) << "the scalable icon is there";
  EXPECT_TRUE(svg.contains("<svg"));
}

}  // namespace

// GoogleTest takes ownership of the environment, so it must not be deleted here. It has to be
// registered before RUN_ALL_TESTS, which sets it up ahead of the first test and tears it down
// after the last.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new GuiEnvironment);
  return RUN_ALL_TESTS();
}
