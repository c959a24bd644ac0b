#include "ui/access/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/access/Announcer.h"
#include "ui/access/BoardAccessible.h"
#include "ui/access/ScreenPixels.h"
#include "ui/access/ScreenPlacedAccessible.h"
#include "ui/window/BoardPicture.h"
#include "ui/window/CoordinateStrip.h"
#include "ui/window/frmMain.h"

namespace kelvora {

namespace {

// A widget's interface of Qt's plain kind, of the given role, where it is drawn.
class PlacedWidget : public QAccessibleWidget {
 public:
  PlacedWidget(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
  QRect rect() const override { return ToScreenPixels(*widget(), QAccessibleWidget::rect()); }
};

// The window's children: its controls without the piece images (the cells
// say what stands on them), then the status bar of the news.
class WindowAccessible final : public PlacedWidget {
 public:
  explicit WindowAccessible(frmMain* window) : PlacedWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Controls().size()) + 1; }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> controls = Controls();
    if (index == controls.size()) return News();
    if (index < 0 || index > controls.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(controls[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child == News()) return static_cast<int>(Controls().size());
    return static_cast<int>(Controls().indexOf(qobject_cast<QWidget*>(child->object())));
  }
  // Every child reports itself in the screen's pixels, as the point comes.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i) {  // the front-most first
      QAccessibleInterface* c = child(i);
      if (c != nullptr && c->rect().contains(x, y) && c != News()) return c;
    }
    return nullptr;
  }

 private:
  frmMain* Main() const { return static_cast<frmMain*>(widget()); }
  QAccessibleInterface* News() const { return Main()->Announcements().StatusBar(); }
  QList<QWidget*> Controls() const {
    QList<QWidget*> controls;
    for (QWidget* w : Main()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isWindow() && !Main()->IsPieceImage(w)) controls.append(w);
    return controls;
  }
};

QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
  if (auto* window = qobject_cast<frmMain*>(object)) return new WindowAccessible(window);
  if (auto* strip = qobject_cast<CoordinateStrip*>(object))
    return new PlacedWidget(strip, QAccessible::StaticText);
  if (auto* board = qobject_cast<BoardPicture*>(object)) return NewBoardAccessible(board);
  return PlaceOnScreen(object);
}

}  // namespace

void InstallAccessibleFactory() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(WindowFactory);
  installed = true;
}

}  // namespace kelvora
