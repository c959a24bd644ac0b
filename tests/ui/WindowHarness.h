#pragma once
// The real window under test: built with a clock that never really waits,
// shown on the offscreen platform, driven through its QWindow so that mouse
// events find their widget the way a person's clicks do, and with its message
// boxes answered by a poller that finds the open box and presses its button.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "checks/FakeClock.h"
#include "checks/Invariants.h"
#include "checks/Positions.h"
#include "checks/RecordReader.h"
#include "game/RandomSource.h"
#include "game/Twips.h"
#include "ui/window/frmMain.h"

namespace kelvora::testing {

// One message box as the test saw it.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers every message box that opens while it lives: with the next scripted
// answer, or else with OK or Yes. `onOpen` may act instead (return true when
// it did, e.g. closing the main window).
class MessageBoxAnswerer : public QObject {
 public:
  std::deque<QMessageBox::StandardButton> answers;
  std::vector<SeenBox> seen;
  std::function<bool(QMessageBox&)> onOpen;

  MessageBoxAnswerer() {
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start();
  }

  std::vector<QString> Texts() const {
    std::vector<QString> texts;
    for (const SeenBox& b : seen) texts.push_back(b.text);
    return texts;
  }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Marked on the box itself: the next box may well be built at the same
    // address (the window keeps its boxes on the stack).
    if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) return;
    box->setProperty("answered", true);
    QMessageBox::StandardButton def = QMessageBox::NoButton;
    if (box->defaultButton() != nullptr) def = box->standardButton(box->defaultButton());
    seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), def});
    if (onOpen && onOpen(*box)) return;
    QMessageBox::StandardButton answer =
        box->standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    box->button(answer)->click();
  }

  QTimer poll_;
};

// Window pixels of the board picture and of a cell's centre.
inline constexpr int kBoardLeftPx = 31, kBoardTopPx = 31, kCellPx = 40;

inline QPoint CellCentre(std::string_view cell) {
  auto [x, y] = CellAt(cell);
  return {kBoardLeftPx + kCellPx * (x - 1) + kCellPx / 2, kBoardTopPx + kCellPx * (8 - y) + kCellPx / 2};
}

struct WindowUnderTest {
  FakeClock clock;
  TwisterRandom random;
  std::unique_ptr<frmMain> window;
  std::unique_ptr<QSignalSpy> beepSpy;

  explicit WindowUnderTest(Clock* clockOverride = nullptr) {
    window = std::make_unique<frmMain>(clockOverride != nullptr ? *clockOverride : clock, random);
    beepSpy = std::make_unique<QSignalSpy>(window.get(), &frmMain::beeped);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the window was never exposed");
    whiteNormal_ = Image(1)->pixmap().cacheKey();
    blackNormal_ = Image(13)->pixmap().cacheKey();
  }

  frmMain& w() { return *window; }
  int Beeps() const { return static_cast<int>(beepSpy->count()); }
  const GameState& st() const { return window->State(); }

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    T* found = window->findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return found;
  }
  QLabel* Image(int n) const { return Find<QLabel>(QStringLiteral("imgD(%1)").arg(n)); }
  QAbstractButton* Button(const char* name) const { return Find<QAbstractButton>(QString::fromLatin1(name)); }
  QCheckBox* Opponent() const { return Find<QCheckBox>(QStringLiteral("chkOpp")); }
  QString LabelText(const char* name) const { return Find<QLabel>(QString::fromLatin1(name))->text(); }
  QString Shown() const { return Find<QPlainTextEdit>(QStringLiteral("txtMove"))->toPlainText(); }
  std::string Record() { return window->RecordText(); }

  // A press and a release at a point of the window, as the platform delivers them.
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, at);
  }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(window->windowHandle(), button, Qt::NoModifier, at);
  }
  void Click(std::string_view cell, Qt::MouseButton button = Qt::LeftButton) {
    Press(CellCentre(cell), button);
    Release(CellCentre(cell), button);
  }
  void Move(std::string_view from, std::string_view to) {
    Click(from);
    Click(to);
  }
  // The buttons below the client area cannot be reached by the pointer; they
  // get their clicks directly, as from the keyboard.
  void Press(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

  bool ShowsSelected(int n) const {
    const qint64 key = Image(n)->pixmap().cacheKey();
    return key == Image(kWhiteSelectedImage)->pixmap().cacheKey() ||
           key == Image(kBlackSelectedImage)->pixmap().cacheKey();
  }
  // The normal picture of the piece's colour, as every piece showed it at start.
  bool ShowsNormal(int n) const {
    return Image(n)->pixmap().cacheKey() == (n <= 12 ? whiteNormal_ : blackNormal_);
  }

  // What the window shows, for the game's whole-game invariants.
  ScreenView Screen() {
    ScreenView view;
    view.whiteCaption = LabelText("lblW").toStdString();
    view.blackCaption = LabelText("lblB").toStdString();
    view.record = Record();
    for (int n = 1; n <= 24; ++n) {
      const QPoint at = Image(n)->pos();
      view.images[n] = {at.x() * twips::kPerPixel, at.y() * twips::kPerPixel};
      view.showsSelected[n] = ShowsSelected(n);
    }
    return view;
  }
  std::vector<std::string> Broken() { return BrokenInvariants(st(), Screen()); }

 private:
  qint64 whiteNormal_ = 0, blackNormal_ = 0;
};

// The names of the widgets that Tab reaches, once round the chain from `start`.
inline QStringList TabOrder(QWidget* start) {
  QStringList order;
  QWidget* w = start;
  do {
    if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    w = w->nextInFocusChain();
  } while (w != start && order.size() < 20);
  return order;
}

inline QString Joined(const std::vector<std::string>& lines) {
  QString all;
  for (const std::string& l : lines) all += QString::fromStdString(l) + QLatin1Char('\n');
  return all;
}

}  // namespace kelvora::testing
