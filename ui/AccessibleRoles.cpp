/*
 * Gives the main window and the coordinate strip their accessible roles through a factory that Qt
 * consults for an object's interface. A static flag keeps repeated installation from registering
 * the factory twice.
 */
#include "ui/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/CoordinateStrip.h"
#include "ui/frmMain.h"

namespace kelvora {

namespace {

QAccessibleInterface* WithRightRole(const QString&, QObject* object) {
  if (auto* window = qobject_cast<frmMain*>(object))
    return new QAccessibleWidget(window, QAccessible::Window);
  if (auto* strip = qobject_cast<CoordinateStrip*>(object))
    return new QAccessibleWidget(strip, QAccessible::StaticText);
  // Null leaves the object to Qt's other factories.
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
