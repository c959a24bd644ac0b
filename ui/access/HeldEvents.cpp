/*
 * Installs one update handler for the application, which either folds an event into a record for
 * its object or passes it on. Hold() notes which kinds of change occurred and rebuilds the text as
 * it was before the first of them. Release() compares that with the present text and sends at most
 * one event of each kind, straight through Forward(), so its own events are not held again.
 */
#include "ui/access/HeldEvents.h"

namespace kelvora {

namespace {

HeldEvents* current = nullptr;  // the window's, while it lives
QAccessible::UpdateHandler before = nullptr;

void Forward(QAccessibleEvent* event) {
  if (before != nullptr) {
    before(event);
    return;
  }
  // Qt's own way to the platform, with this handler out of the way meanwhile.
  QAccessible::UpdateHandler mine = QAccessible::installUpdateHandler(nullptr);
  // With Handle still installed, this call would come back here without end.
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(mine);
}

void Handle(QAccessibleEvent* event) {
  if (current != nullptr && current->Hold(event)) return;
  Forward(event);
}

// One character replaces one, so positions and lengths in the events still fit. Both sides of the
// later comparison need the same line breaks.
QString Plain(QString text) { return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')); }

QString TextOf(QAccessibleInterface* iface) {
  QAccessibleTextInterface* text = iface != nullptr ? iface->textInterface() : nullptr;
  return text != nullptr ? Plain(text->text(0, text->characterCount())) : QString();
}

}  // namespace

HeldEvents::HeldEvents(std::function<bool(const QObject*)> holding) : holding_(std::move(holding)) {
  // Installing again would return Handle as the earlier handler, and Forward would then call it in
  // a circle.
  static bool installed = false;
  if (!installed) {
    before = QAccessible::installUpdateHandler(Handle);
    installed = true;
  }
  current = this;
}

HeldEvents::~HeldEvents() {
  // A newer HeldEvents may have taken over, and it must stay in charge.
  if (current == this) current = nullptr;
}

bool HeldEvents::Hold(QAccessibleEvent* event) {
  // Objects without a QObject, such as the Announcer's notifications, pass at once.
  QObject* object = event->object();
  if (object == nullptr || !holding_(object)) return false;
  const QAccessible::Event type = event->type();
  const bool text = type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
                    type == QAccessible::TextUpdated;
  const bool caret = type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
  // A child index of 0 or more means the new name belongs to a child, not to the object; such an
  // event passes.
  const bool name = type == QAccessible::NameChanged && event->child() < 0;
  const bool value = type == QAccessible::ValueChanged;
  if (!text && !caret && !name && !value) return false;

  Held& held = held_[object];
  held.object = object;
  held.name = held.name || name;
  held.value = held.value || value;
  held.caret = held.caret || caret;
  if (text && !held.text) {
    // The text before this first change: what the screen reader knows.
    QString now = TextOf(event->accessibleInterface());
    // The event comes after the change, so the change is undone on a copy: if "cd" was inserted at
    // 2 and the text is now "abcd", removing 2 characters there gives "ab".
    if (type == QAccessible::TextInserted) {
      auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      now.remove(e->changePosition(), e->textInserted().size());
    } else if (type == QAccessible::TextRemoved) {
      auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      now.insert(e->changePosition(), Plain(e->textRemoved()));
    } else {
      auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
      now.replace(e->changePosition(), e->textInserted().size(), Plain(e->textRemoved()));
    }
    held.text = true;
    held.textBefore = now;
  }
  return true;
}

void HeldEvents::Release() {
  for (auto it = held_.begin(); it != held_.end();) {
    QObject* object = it->object;
    // A record still held keeps its first text, so a later release covers everything since.
    if (object != nullptr && holding_(object)) {
      ++it;
      continue;
    }
    // Copied first, because erasing destroys the record.
    const Held held = *it;
    it = held_.erase(it);
    // Changes of destroyed objects, or with no screen reader active, are dropped for good.
    if (object == nullptr || !QAccessible::isActive()) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) continue;
    if (held.text) {
      const QString now = TextOf(iface);
      // From "ab" to "abcd", just "cd" is told, inserted at 2. Equal texts send nothing; a text
      // that was cleared or rewritten is told whole.
      if (now.startsWith(held.textBefore)) {
        if (now.size() > held.textBefore.size()) {
          QAccessibleTextInsertEvent gained(object, static_cast<int>(held.textBefore.size()),
                                            now.mid(held.textBefore.size()));
          Forward(&gained);
        }
      } else {
        QAccessibleTextUpdateEvent anew(object, 0, held.textBefore, now);
        Forward(&anew);
      }
    }
    // Sent after the text, so that the position lies within text already told. Selection changes
    // end up here too, as a caret move.
    if (held.caret && iface->textInterface() != nullptr) {
      QAccessibleTextCursorEvent caret(object, iface->textInterface()->cursorPosition());
      Forward(&caret);
    }
    if (held.value && iface->valueInterface() != nullptr) {
      QAccessibleValueChangeEvent value(object, iface->valueInterface()->currentValue());
      Forward(&value);
    }
    if (held.name) {
      QAccessibleEvent name(object, QAccessible::NameChanged);
      Forward(&name);
    }
  }
}

}  // namespace kelvora
