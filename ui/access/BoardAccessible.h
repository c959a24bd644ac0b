#pragma once
// What assistive technology sees of the board picture: a grid of 8 rows and 8
// columns, named and described by the widget's accessible name and
// description, whose 64 children are its cells in reading order
// (ui/window/BoardCells.h). A cell's name says what stands on it, its state
// says whether that piece is selected, its rectangle is on the screen where
// the cell is drawn, and its "press" action clicks it, a moment later from the
// event loop as a button's press does, so that a move and its message boxes
// never run inside the screen reader's call. While the board has the focus,
// the cell under its cursor is the focused one.
//
// The grid's row index is the rank less one and its column index the file
// less one, so that a screen reader's "row 2, column 3" is c2; its headers are
// the rank numbers and the file letters.
//
// Its role is a canvas, not a table: Orca, as Debian 12 ships it, reads the
// whole row of a table whenever the row changes (its default "speak row"
// for tables of applications), eight cells before the player knows where the
// cursor stands. A canvas's focused cell is spoken alone, its name first.
// The cells keep Qt's table interfaces, so that a client that walks tables
// still finds rows and columns.
//
// The interface is made by the window's factory (ui/access/AccessibleFactory.h);
// the cells' interfaces belong to the board's and go with it.

class QAccessibleInterface;

namespace kelvora {

class BoardPicture;

QAccessibleInterface* NewBoardAccessible(BoardPicture* board);

}  // namespace kelvora
