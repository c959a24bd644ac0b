/*
 * Gives Qt accessible objects that have no QObject behind them: one status bar, named by the state
 * callback at each reading, and one notification for each sentence said, whose words stay fixed.
 * Qt's accessibility cache owns them; the Announcer keeps their ids and deletes them by id. Say()
 * registers the new notification, drops the oldest one beyond the limit and then sends the show
 * event.
 */
#include "ui/access/Announcer.h"

#include <QWidget>
#include <QWindow>

#include "ui/access/ScreenPixels.h"

namespace kelvora {

namespace {

class NewsPart : public QAccessibleInterface {
 public:
  // Holds a reference, not a copy, so no part may outlive its Announcer; the destructor there
  // deletes them all.
  explicit NewsPart(const Announcer& news) : news_(news) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return news_.Window()->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return ToScreenPixels(*news_.Window(), news_.Place()); }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !news_.Window()->isVisible();
    return s;
  }

 protected:
  const Announcer& news_;
};

class StatusBarAccessible final : public NewsPart {
 public:
  using NewsPart::NewsPart;
  // The window's interface lists the status bar as its last child, so the link holds in both
  // directions.
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(news_.Window());
  }
  // No children: Orca reads a status bar's children with its name, and a
  // notification, once said, soon stops being true ("Auto plays to the end").
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? news_.State() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
};

class NotificationAccessible final : public NewsPart {
 public:
  NotificationAccessible(const Announcer& news, QString words) : NewsPart(news), words_(std::move(words)) {}
  QAccessibleInterface* parent() const override { return news_.StatusBar(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }

 private:
  QString words_;
};

}  // namespace

Announcer::Announcer(QWidget* window, std::function<QString()> state, std::function<QRect()> place)
    : window_(window), state_(std::move(state)), place_(std::move(place)) {
  // Registering hands ownership to Qt. The callbacks are already in place by now, so a question
  // that comes at once can be answered.
  bar_ = QAccessible::registerAccessibleInterface(new StatusBarAccessible(*this));
}

Announcer::~Announcer() {
  // Notifications go before the status bar, because their parent() looks it up by its id.
  for (QAccessible::Id id : notes_) QAccessible::deleteAccessibleInterface(id);
  QAccessible::deleteAccessibleInterface(bar_);
}

QAccessibleInterface* Announcer::StatusBar() const { return QAccessible::accessibleInterface(bar_); }

QAccessibleInterface* Announcer::Latest() const {
  return notes_.empty() ? nullptr : QAccessible::accessibleInterface(notes_.back());
}

void Announcer::Say(const QString& words) {
  // Without an active screen reader, or without words, nothing is created and the kept
  // notifications stay as they are.
  if (!QAccessible::isActive() || words.isEmpty()) return;
  notes_.push_back(QAccessible::registerAccessibleInterface(new NotificationAccessible(*this, words)));
  // The 17th sentence makes the size 17, and the oldest goes. The new one is at the back, so the
  // trimming cannot take it.
  if (notes_.size() > kKept) {
    QAccessible::deleteAccessibleInterface(notes_.front());
    notes_.pop_front();
  }
  // The event is built from the interface, as a notification has no QObject to name.
  QAccessibleEvent shown(Latest(), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace kelvora
