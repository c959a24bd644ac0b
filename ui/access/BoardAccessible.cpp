/*
 * Shows the board widget as one canvas whose cells are accessible objects without a QObject. The
 * board's interface makes a cell when it is first asked for and remembers its id, so an index
 * keeps the same interface for as long as the board's own lives. Cells store just a guarded board
 * pointer and an index, and read contents, selection and focus from the board at each question.
 * Children count in reading order from the top left, while table rows count ranks from the bottom,
 * so cellAt() converts between the two.
 */
#include "ui/access/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "ui/access/ScreenPixels.h"
#include "ui/window/BoardCells.h"
#include "ui/window/BoardPicture.h"

namespace kelvora {

namespace {

// mapToGlobal moves the corner but does not scale, so the size stays logical until ToScreenPixels
// scales both together.
QRect OnScreen(const BoardPicture& board, const QRect& local) {
  return ToScreenPixels(board, {board.mapToGlobal(local.topLeft()), local.size()});
}

class CellAccessible final : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
 public:
  CellAccessible(BoardPicture* board, int index) : board_(board), index_(index) {}

  // The guarded pointer turns null when the board widget is destroyed, while a client may still
  // hold the cell. Methods that read the board check this first.
  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* table = parent();
    return table != nullptr ? table->window() : nullptr;
  }

  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return cells::AccessibleName(index_, board_->ContentOf(index_));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return isValid() ? OnScreen(*board_, cells::RectOf(index_)) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.invisible = !board_->isVisible();
    s.selected = board_->ContentOf(index_).selected;
    s.selectable = true;
    s.focusable = board_->focusPolicy() != Qt::NoFocus;
    // Both conditions are needed: the cursor keeps its place when the focus leaves the board, and
    // then no cell may claim the focus.
    s.focused = board_->hasFocus() && board_->Cursor() == index_;
    return s;
  }

  // The caller gets a bare void pointer, so the cast must pick the right base class here; with
  // several bases, plain "this" would point at the wrong one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // QAccessibleTableCellInterface.
  bool isSelected() const override { return isValid() && board_->ContentOf(index_).selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return cells::FileOf(index_) - 1; }
  int rowIndex() const override { return cells::RankOf(index_) - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // QAccessibleActionInterface.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override {
    if (actionName != pressAction() || !isValid()) return;
    // The queued call takes copies of the pointer and the index, not the cell itself, which may be
    // gone by then. With the board as context object, Qt drops the call if the board is destroyed
    // first.
    BoardPicture* board = board_;
    const int index = index_;
    QMetaObject::invokeMethod(
        board, [board, index] { board->ClickCell(index); }, Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<BoardPicture> board_;
  int index_;
};

class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardPicture* board) : QAccessibleWidget(board, QAccessible::Canvas) {}
  // Qt's cache owns the cells, and no QObject's end would remove them, so they are deleted here.
  // An id of 0 marks a cell that was never asked for.
  ~BoardAccessible() override {
    for (QAccessible::Id id : cellIds_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  QRect rect() const override { return OnScreen(*board(), board()->rect()); }
  int childCount() const override { return cells::kCount; }
  // A cursor outside the grid gives null, through the range check in child().
  QAccessibleInterface* focusChild() const override {
    return board()->hasFocus() ? child(board()->Cursor()) : nullptr;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= cells::kCount) return nullptr;
    // A reference into the array, so that the id assigned below is remembered. Registering a
    // second interface for the same index would give the client two objects for one cell and leave
    // the first undeleted.
    QAccessible::Id& id = cellIds_[index];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new CellAccessible(board(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    // Cells are compared by id, as they are not widgets that the base class could look up. Cells
    // not yet made are skipped, and a stranger gives -1.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (int i = 0; i < cells::kCount; ++i)
      if (cellIds_[i] != 0 && cellIds_[i] == id) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The way back from OnScreen(): screen pixels to logical desktop pixels, then to the widget's
    // own.
    const QPoint local = board()->mapFromGlobal(FromScreenPixels(*board(), QPoint(x, y)));
    // This must come before the division, which rounds toward zero: an x of -1 would otherwise
    // land in column 0.
    if (!board()->rect().contains(local)) return nullptr;
    const int column = local.x() / cells::kCellPixels, row = local.y() / cells::kCellPixels;
    // Covers a widget larger than its grid, where a point can lie inside the widget but beyond the
    // last cell.
    if (column >= cells::kSide || row >= cells::kSide) return nullptr;
    return child(row * cells::kSide + column);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The table is offered although the role is a canvas; other kinds of interface are left to the
    // base class.
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // QAccessibleTableInterface: row r is rank r + 1, column c file c + 1.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // Row and column are checked apart, since child() sees just the combined index.
    if (row < 0 || row >= cells::kSide || column < 0 || column >= cells::kSide) return nullptr;
    // For c2 the client asks row 1, column 2; that is file 3, rank 2, the seventh row from the
    // top, so child 6 * 8 + 2 = 50.
    return child(cells::IndexOf(column + 1, row + 1));
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  // Read from the board at each call, so the selection here agrees with the state each cell
  // reports.
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> selected;
    for (int i = 0; i < cells::kCount; ++i)
      if (board()->ContentOf(i).selected) selected.append(child(i));
    return selected;
  }
  QString columnDescription(int column) const override { return cells::FileName(column + 1); }
  QString rowDescription(int row) const override { return cells::RankName(row + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return cells::kSide; }
  int rowCount() const override { return cells::kSide; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Rows and columns cannot be selected as a whole; false tells the client that the request was
  // refused.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The grid keeps its shape, so the remembered ids stay right and there is nothing to drop.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // The cast holds because the constructor accepts nothing but a BoardPicture.
  BoardPicture* board() const { return static_cast<BoardPicture*>(widget()); }

  mutable std::array<QAccessible::Id, cells::kCount> cellIds_{};
};

}  // namespace

QAccessibleInterface* NewBoardAccessible(BoardPicture* board) { return new BoardAccessible(board); }

}  // namespace kelvora
