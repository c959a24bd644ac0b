/*
 * Registers a Qt factory that picks the accessible interface by the object's type and returns null
 * for the rest, which leaves them to other factories or Qt. The window's interface stores no list
 * of children: each question reads the direct child widgets afresh, and the news status bar takes
 * the index just past the last control.
 */
#include "ui/access/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/access/Announcer.h"
#include "ui/window/CoordinateStrip.h"
#include "ui/window/frmMain.h"

namespace kelvora {

namespace {

// The window's children: its controls without the piece images (the cells
// say what stands on them), then the status bar of the news.
class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(frmMain* window) : QAccessibleWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Controls().size()) + 1; }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> controls = Controls();
    // With 5 controls, index 5 is the news. This test comes first because the range check below
    // lets that index through to the list.
    if (index == controls.size()) return News();
    if (index < 0 || index > controls.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(controls[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    // The status bar has no QObject, so the widget search below could not find it; it is matched
    // by pointer instead.
    if (child == News()) return static_cast<int>(Controls().size());
    return static_cast<int>(Controls().indexOf(qobject_cast<QWidget*>(child->object())));
  }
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
    // Nested widgets are reached through their own parents, and dialogs owned by the window are
    // windows of their own.
    for (QWidget* w : Main()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isWindow() && !Main()->IsPieceImage(w)) controls.append(w);
    return controls;
  }
};

QAccessibleInterface* WithRightRole(const QString&, QObject* object) {
  if (auto* window = qobject_cast<frmMain*>(object)) return new WindowAccessible(window);
  if (auto* strip = qobject_cast<CoordinateStrip*>(object))
    return new QAccessibleWidget(strip, QAccessible::StaticText);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(WithRightRole);
  installed = true;
}

}  // namespace kelvora
