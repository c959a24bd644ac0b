#pragma once
// What assistive technology sees of the board picture: a table of 8 rows
// (ranks 8 down to 1) and 8 columns (files a to h), named and described by
// the widget's accessible name and description, whose 64 children are its
// cells in reading order (ui/window/BoardCells.h). A cell's name says what stands on
// it, its state says whether that piece is selected, its rectangle is on the
// screen where the cell is drawn, and its "press" action clicks it, a moment
// later from the event loop as a button's press does, so that a move and its
// message boxes never run inside the screen reader's call. While the board
// has the focus, the cell under its cursor is the focused one.
//
// InstallBoardAccessibility registers the interface with Qt once; the cells'
// interfaces belong to the board's and go with it.

namespace kelvora {

void InstallBoardAccessibility();

}  // namespace kelvora
