#pragma once
// The 64 cells of the board picture as a screen reader meets them: in reading
// order, row 0 (rank 8) first and column 0 (file a) first within a row, so
// child index 0 is a8 and 63 is h1; each with what stands on it and a name
// such as "c3, White piece", "e5, empty" or "d2, White piece, selected".
// Rectangles are in the board picture's own logical pixels.

#include <QRect>
#include <QString>
#include <cstdint>

#include "game/Twips.h"

namespace kelvora::cells {

inline constexpr int kSide = 8;
inline constexpr int kCount = kSide * kSide;
inline constexpr int kCellPixels = twips::kCell / twips::kPerPixel;

struct Content {
  enum class Piece : std::uint8_t { None, White, Black };
  Piece piece = Piece::None;
  bool selected = false;
  bool operator==(const Content&) const = default;
};

constexpr int IndexOf(int file, int rank) { return (kSide - rank) * kSide + (file - 1); }
constexpr int RowOf(int index) { return index / kSide; }
constexpr int ColumnOf(int index) { return index % kSide; }
constexpr int FileOf(int index) { return ColumnOf(index) + 1; }
constexpr int RankOf(int index) { return kSide - RowOf(index); }

constexpr QRect RectOf(int index) {
  return {ColumnOf(index) * kCellPixels, RowOf(index) * kCellPixels, kCellPixels, kCellPixels};
}

// "c3"; the column and row headers are its two halves.
inline QString FileName(int file) { return QString(QChar(u'a' + (file - 1))); }
inline QString RankName(int rank) { return QString::number(rank); }

inline QString AccessibleName(int index, Content c) {
  QString name = FileName(FileOf(index)) + RankName(RankOf(index));
  switch (c.piece) {
    case Content::Piece::None:
      name += QStringLiteral(", empty");
      break;
    case Content::Piece::White:
      name += QStringLiteral(", White piece");
      break;
    case Content::Piece::Black:
      name += QStringLiteral(", Black piece");
      break;
  }
  if (c.selected) name += QStringLiteral(", selected");
  return name;
}

}  // namespace kelvora::cells
