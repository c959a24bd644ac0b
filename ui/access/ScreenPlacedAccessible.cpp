#include "ui/access/ScreenPlacedAccessible.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include "ui/access/ScreenPixels.h"

namespace kelvora {

namespace {

bool askingQt = false;  // the factory's own question to Qt is under way

// Forwards every question to Qt's interface, the place excepted.
class ScreenPlaced final : public QAccessibleInterface {
 public:
  ScreenPlaced(QWidget* widget, QAccessibleInterface* qt)
      : widget_(widget), qt_(qt), qtId_(QAccessible::uniqueId(qt)) {}
  // Qt's interface went into Qt's cache under its own id: it goes with this one.
  ~ScreenPlaced() override { QAccessible::deleteAccessibleInterface(qtId_); }

  bool isValid() const override { return !widget_.isNull() && qt_->isValid(); }
  QObject* object() const override { return qt_->object(); }
  QWindow* window() const override { return qt_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qt_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
  // Qt's widgets find the child under a point by their children's rectangles,
  // which are on the screen now too: the point goes as it comes.
  QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qt_->parent(); }
  QAccessibleInterface* child(int index) const override { return qt_->child(index); }
  int childCount() const override { return qt_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override { return qt_->indexOfChild(child); }
  QString text(QAccessible::Text t) const override { return qt_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { qt_->setText(t, text); }
  QRect rect() const override {
    const QRect r = qt_->rect();
    return widget_.isNull() || r.isNull() ? r : ToScreenPixels(*widget_, r);
  }
  QAccessible::Role role() const override { return qt_->role(); }
  QAccessible::State state() const override { return qt_->state(); }
  QColor foregroundColor() const override { return qt_->foregroundColor(); }
  QColor backgroundColor() const override { return qt_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override { return qt_->interface_cast(type); }
  void virtual_hook(int id, void* data) override { qt_->virtual_hook(id, data); }

 private:
  QPointer<QWidget> widget_;
  QAccessibleInterface* qt_;
  QAccessible::Id qtId_;
};

}  // namespace

QAccessibleInterface* PlaceOnScreen(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || askingQt) return nullptr;
  // Qt's interface, from the factories after this one; Qt caches it for the
  // widget, and then keeps the one returned here in its place.
  askingQt = true;
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(widget);
  askingQt = false;
  return qt != nullptr ? new ScreenPlaced(widget, qt) : nullptr;
}

}  // namespace kelvora
