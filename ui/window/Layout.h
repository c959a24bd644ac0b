#pragma once
// Where every control of the main window sits, in twips from the top left of
// the client area, and the one conversion to logical pixels (15 twips each).
//
// The table lists the controls in stacking order, bottom first: the frame
// label, the board picture, the coordinate strips, the 26 piece images (given
// by the rule in game/Twips.h, not here), then the rest. Every value is a
// multiple of 15, so the pixel layout is exact.

#include <QRect>
#include <array>
#include <string_view>

#include "game/Twips.h"

namespace kelvora::layout {

struct TwipsRect {
  int left, top, width, height;
};

constexpr int PixelsFromTwips(int twips) { return twips / twips::kPerPixel; }
constexpr double TwipsFromPixels(double pixels) { return pixels * twips::kPerPixel; }

constexpr QRect ToPixels(TwipsRect r) {
  return {PixelsFromTwips(r.left), PixelsFromTwips(r.top), PixelsFromTwips(r.width),
          PixelsFromTwips(r.height)};
}

enum class Control {
  FrameLabel,     // lbl1(0): the black frame; file letters above the board
  Board,          // imgBrd
  RanksLeft,      // lbl1(1)
  RanksRight,     // lbl1(2)
  FilesBelow,     // lbl1(3)
  WhiteProgress,  // lblW
  BlackProgress,  // lblB
  Opponent,       // chkOpp
  Record,         // txtMove
  NewGame,        // comNewGame
  Auto,           // comAuto, below the visible client area
  Debug,          // chkDeb, below the visible client area
  Hint,           // comHint, its top edge on the bottom of the client area
};

struct ControlPlace {
  Control control;
  std::string_view name;  // the object name, as the game's texts call it
  TwipsRect twips;
};

inline constexpr TwipsRect kClientArea{0, 0, 8115, 5700};

inline constexpr std::array<ControlPlace, 13> kControls{{
    {Control::FrameLabel, "lbl1(0)", {210, 210, 5310, 5310}},
    {Control::Board, "imgBrd", {twips::kBoardLeft, twips::kBoardTop, twips::kBoardSize, twips::kBoardSize}},
    {Control::RanksLeft, "lbl1(1)", {300, 690, 105, 4275}},
    {Control::RanksRight, "lbl1(2)", {5325, 720, 105, 4290}},
    {Control::FilesBelow, "lbl1(3)", {660, 5265, 4335, 195}},
    {Control::WhiteProgress, "lblW", {5655, 210, 2310, 300}},
    {Control::BlackProgress, "lblB", {5655, 675, 2310, 300}},
    {Control::Opponent, "chkOpp", {5655, 1155, 2220, 195}},
    {Control::Record, "txtMove", {5655, 1500, 2310, 3495}},
    {Control::NewGame, "comNewGame", {6210, 5160, 1230, 360}},
    {Control::Auto, "comAuto", {210, 5730, 915, 360}},
    {Control::Debug, "chkDeb", {1485, 5805, 810, 195}},
    {Control::Hint, "comHint", {7050, 5700, 915, 360}},
}};

// The two hidden holders of the selected pictures.
inline constexpr TwipsRect kWhiteSelectedHolder{4725, 4725, twips::kPieceSize, twips::kPieceSize};  // imgD(0)
inline constexpr TwipsRect kBlackSelectedHolder{525, 510, twips::kPieceSize, twips::kPieceSize};  // imgD(25)

constexpr const ControlPlace& PlaceOf(Control c) {
  for (const ControlPlace& p : kControls)
    if (p.control == c) return p;
  return kControls[0];  // unreachable: every control is in the table
}

constexpr QRect PixelRect(Control c) { return ToPixels(PlaceOf(c).twips); }

constexpr bool WholePixels(TwipsRect r) {
  return r.left % twips::kPerPixel == 0 && r.top % twips::kPerPixel == 0 && r.width % twips::kPerPixel == 0 &&
         r.height % twips::kPerPixel == 0;
}
constexpr bool AllWholePixels() {
  for (const ControlPlace& p : kControls)
    if (!WholePixels(p.twips)) return false;
  return WholePixels(kClientArea) && WholePixels(kWhiteSelectedHolder) && WholePixels(kBlackSelectedHolder);
}
static_assert(AllWholePixels(), "every twips value of the layout must fall on a whole pixel");

}  // namespace kelvora::layout
