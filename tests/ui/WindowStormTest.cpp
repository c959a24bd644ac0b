// Seeded storms of events against the real window on the offscreen platform:
// presses and releases through the platform with any button, anywhere, the
// buttons and the check box, message boxes answered at random (or escaped,
// or closed, or the window closed behind them), clicks and closes that arrive
// during the hops of a move and wait in the queue, and events that run inside
// "Auto". After every event the game's whole-game invariants are checked
// against what the window shows, together with the record box's own text and
// the record replayed from the start.
//
//   KELVORA_WINDOW_STORM_EVENTS=100000 KELVORA_WINDOW_STORM_SEED=3 ./ui_storm_tests
//
// A longer storm raises QtTest's time limit for its test function to match
// (initMain below).

#include <QPointer>
#include <QtTest>
#include <cstdlib>
#include <deque>
#include <random>

#include "WindowHarness.h"
#include "support/RecordReplay.h"
#include "support/Storm.h"
#include "ui/window/RecordText.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

constexpr std::size_t kDefaultEvents = 4000;
constexpr std::size_t kEventsPerRun = 1000;
constexpr int kMostPausesPerAuto = 100000;
constexpr std::size_t kEventsShownOnFailure = 40;
constexpr std::size_t kMostMsPerEvent = 20;  // about 0.55 ms an event in a release build

std::size_t FromEnvironment(const char* name, std::size_t otherwise) {
  const char* v = std::getenv(name);
  return v && *v ? static_cast<std::size_t>(std::strtoull(v, nullptr, 10)) : otherwise;
}

// A clock that lets the storm act while the game waits between two hops.
struct StormClock : FakeClock {
  std::function<void()> onNap;
  void Nap(double seconds) override {
    FakeClock::Nap(seconds);
    if (onNap) onNap();
  }
};

struct Figures {
  std::size_t events = 0, moves = 0, gamesEnded = 0, boxes = 0, closes = 0, queuedDuringHops = 0, inAuto = 0;
};

class WindowStorm {
 public:
  WindowStorm(std::uint64_t seed, Figures& figures)
      : seed_(seed), rng_(seed), generator_(seed * 31 + 7), f_(figures) {
    pause_.setInterval(0);
    QObject::connect(&pause_, &QTimer::timeout, [this] { InPause(); });
    answer_.setInterval(0);
    QObject::connect(&answer_, &QTimer::timeout, [this] { AnswerBox(); });
    pause_.start();
    answer_.start();
    clock_.onNap = [this] { DuringHop(); };
  }

  // Runs `events` events; returns what went wrong, empty when nothing did.
  QString Run(std::size_t events) {
    NewSession();
    for (std::size_t n = 0; n < events && failure_.isEmpty(); ++n) {
      Deliver(generator_.Next(t_->st()), false);
      Settle();
      if (t_->st().WindowClosed) {
        EndSession();
        NewSession();
      }
    }
    if (failure_.isEmpty()) EndSession();
    return failure_;
  }

 private:
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

  void NewSession() {
    clock_.now = static_cast<double>((seed_ * 7919 + sessions_++ * 104729) % 86000);
    t_ = std::make_unique<WindowUnderTest>(&clock_);
    replay_.Reset();
    lastMoveSum_ = 0;
    lastGameOver_ = false;
    closedRecord_.reset();
    Check("after the window opened");
  }

  void EndSession() {
    if (!t_) return;
    if (!t_->st().WindowClosed) {
      t_->w().close();
      Settle();
    }
    Check("after the window closed");
    t_.reset();
  }

  // What the platform delivers: window pixels; far-off and nonsensical
  // positions become points at the window's edges.
  QPoint Pixel(double x, double y) const {
    auto one = [](double twips, int origin, int size) {
      if (!(twips == twips)) return 0;
      const double px = origin + twips / twips::kPerPixel;
      return static_cast<int>(px < 0 ? 0 : px > size - 1 ? size - 1 : std::floor(px));
    };
    return {one(x, kBoardLeftPx, t_->w().width()), one(y, kBoardTopPx, t_->w().height())};
  }
  static Qt::MouseButton Button(int code) {
    static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton,   Qt::MiddleButton,
                                                   Qt::BackButton, Qt::ForwardButton, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::RightButton};
    return kButtons[code & 7];
  }
  static Qt::KeyboardModifiers Modifiers(int code) {
    Qt::KeyboardModifiers m;
    if (code & 1) m |= Qt::ShiftModifier;
    if (code & 2) m |= Qt::ControlModifier;
    if (code & 4) m |= Qt::AltModifier;
    return m;
  }

  void Deliver(const StormEvent& e, bool insideAuto) {
    if (e.kind == EventKind::Idle || !t_) return;
    ++f_.events;
    if (insideAuto) ++f_.inAuto;
    recent_.push_back(QString::fromStdString((insideAuto ? "  inside Auto: " : "") + Describe(e)));
    if (recent_.size() > kEventsShownOnFailure) recent_.pop_front();
    QWindow* window = t_->w().windowHandle();
    switch (e.kind) {
      case EventKind::Press:
        QTest::mousePress(window, Button(e.button), Modifiers(e.shift), Pixel(e.x, e.y));
        break;
      case EventKind::Release:
        QTest::mouseRelease(window, Button(e.button), Modifiers(e.shift), Pixel(e.x, e.y));
        break;
      case EventKind::Restart:
        restartAnswer_ = e.yes ? QMessageBox::Yes : QMessageBox::No;
        Click("comNewGame");
        restartAnswer_.reset();
        break;
      case EventKind::Hint:
        Click("comHint");
        break;
      case EventKind::Auto:
        autoPauses_ = 0;
        Click("comAuto");
        break;
      case EventKind::Toggle:
        QTest::mouseClick(t_->Opponent(), Qt::LeftButton);
        break;
      case EventKind::Close:
        ++f_.closes;
        t_->w().close();
        break;
      case EventKind::Idle:
        break;
    }
    Check(QString::fromStdString("after " + Describe(e)));
  }

  void Click(const char* button) {
    // Below the client area: reached by the keyboard, so not while a box is open.
    if (QApplication::activeModalWidget() == nullptr) t_->Press(button);
  }

  // Lets posted events (queued clicks, a close, repaints) run at the top level.
  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // "Auto" lets events run after each pass; this timer fires there.
  void InPause() {
    if (!t_ || inPause_ || t_->st().AutoDepth == 0 || QApplication::activeModalWidget() != nullptr) return;
    if (++autoPauses_ > kMostPausesPerAuto) {
      Fail("hang: \"Auto\" went on for more than " + QString::number(kMostPausesPerAuto) + " passes",
           "inside Auto");
      t_->w().close();
      return;
    }
    inPause_ = true;
    Check("after a pass of \"Auto\"");
    while (failure_.isEmpty() && t_ && !t_->st().WindowClosed) {
      const StormEvent e = generator_.NextInPause(t_->st());
      if (e.kind == EventKind::Idle) break;
      Deliver(e, true);
    }
    inPause_ = false;
  }

  // Between two hops of a move no event runs; what a person does meanwhile
  // waits in the queue.
  void DuringHop() {
    if (!t_ || t_->st().WindowClosed) return;
    const double r = Uniform();
    QWindow* window = t_->w().windowHandle();
    if (r < 0.0002) {
      ++f_.queuedDuringHops;
      QCoreApplication::postEvent(window, new QCloseEvent);
    } else if (r < 0.002) {
      ++f_.queuedDuringHops;
      const QPointF at(kBoardLeftPx + Uniform() * 320, kBoardTopPx + Uniform() * 320);
      const QPointF global = window->mapToGlobal(at);
      QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
  }

  // Message boxes: mostly the expected button, sometimes Escape, Return, the
  // box's own close, or the main window closed behind it.
  void AnswerBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->property("stormAnswered").toBool()) return;
    box->setProperty("stormAnswered", true);
    ++f_.boxes;
    const bool question = box->standardButtons().testFlag(QMessageBox::Yes);
    const double r = Uniform();
    if (r < 0.01 && t_) {
      ++f_.closes;
      t_->w().close();
    } else if (r < 0.12) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else if (r < 0.2) {
      QTest::keyClick(box, Qt::Key_Return);
    } else if (r < 0.25) {
      box->close();
    } else if (question) {
      const auto answer = restartAnswer_.value_or(Uniform() < 0.5 ? QMessageBox::Yes : QMessageBox::No);
      box->button(answer)->click();
    } else {
      box->button(QMessageBox::Ok)->click();
    }
  }

  void Check(const QString& when) {
    if (!failure_.isEmpty() || !t_) return;
    const GameState& st = t_->st();
    std::vector<std::string> broken = t_->Broken();
    const std::string record = t_->Record();
    for (auto& r : replay_.Follow(record, st.Board)) broken.push_back(std::move(r));
    if (t_->Shown().toStdString() != DisplayedRecord(record))
      broken.push_back("record box: shows other text than the record");
    for (int n = 0; n < kImageCount; ++n) {
      const bool piece = n >= 1 && n <= 24;
      if (t_->Image(n)->isVisible() != (piece && t_->w().isVisible()))
        broken.push_back("images: image " + std::to_string(n) + (piece ? " hidden" : " shown"));
    }
    if (st.WindowClosed) {
      if (!closedRecord_) closedRecord_ = record;
      if (record != *closedRecord_) broken.push_back("closed: the game went on after the window was closed");
    }
    if (!broken.empty()) {
      QString text;
      for (const auto& b : broken) text += "  " + QString::fromStdString(b) + "\n";
      Fail(text, when);
      return;
    }
    const int sum = st.WhitesMoves + st.BlacksMoves;
    if (sum > lastMoveSum_) f_.moves += sum - lastMoveSum_;
    lastMoveSum_ = sum;
    if (st.GameOver && !lastGameOver_) ++f_.gamesEnded;
    lastGameOver_ = st.GameOver;
  }

  void Fail(const QString& what, const QString& when) {
    failure_ = "window storm seed " + QString::number(seed_) + " broke, " + when + ":\n" + what +
               "the last events, after the window opened:\n";
    for (const QString& e : recent_) failure_ += "  " + e + "\n";
  }

  std::uint64_t seed_;
  std::mt19937_64 rng_;
  StormGenerator generator_;
  Figures& f_;
  StormClock clock_;
  std::unique_ptr<WindowUnderTest> t_;
  RecordReplay replay_;
  QTimer pause_, answer_;
  bool inPause_ = false;
  int autoPauses_ = 0;
  std::optional<QMessageBox::StandardButton> restartAnswer_;
  std::optional<std::string> closedRecord_;
  int lastMoveSum_ = 0;
  bool lastGameOver_ = false;
  std::uint64_t sessions_ = 0;
  std::deque<QString> recent_;
  QString failure_;
};

}  // namespace

class WindowStormTest : public QObject {
  Q_OBJECT

 public:
  // Before QtTest starts: it ends a test function after 300 s unless told
  // otherwise, which a long storm outlasts. A storm of a given length gets
  // some 35 times the time it takes here (a sanitizer build is slower);
  // QTEST_FUNCTION_TIMEOUT, when set, still decides.
  static void initMain() {
    const std::size_t events = FromEnvironment("KELVORA_WINDOW_STORM_EVENTS", 0);
    if (events == 0 || qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) return;
    const std::size_t ms = std::max<std::size_t>(300'000, events * kMostMsPerEvent);
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(static_cast<qulonglong>(ms)));
  }

 private slots:
  void initTestCase() {
    // The offscreen platform says this of every message box.
    static const QtMessageHandler passOn = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
      if (!text.contains(QLatin1String("does not support propagateSizeHints"))) passOn(type, context, text);
    });
    QGuiApplication::setQuitOnLastWindowClosed(false);
  }

  void windowHoldsUnderRandomEvents() {
    const std::size_t total = FromEnvironment("KELVORA_WINDOW_STORM_EVENTS", kDefaultEvents);
    const std::size_t onlySeed = FromEnvironment("KELVORA_WINDOW_STORM_SEED", 0);
    Figures f;
    for (std::uint64_t seed = onlySeed ? onlySeed : 1; f.events < total; ++seed) {
      WindowStorm storm(seed, f);
      const QString failure = storm.Run(std::min(kEventsPerRun, total - f.events));
      QVERIFY2(failure.isEmpty(), qPrintable(failure));
      if (onlySeed) break;
    }
    qInfo(
        "window storm: %zu events (%zu inside Auto), %zu moves, %zu games ended, %zu message boxes, %zu "
        "closes, "
        "%zu clicks and closes queued during hops",
        f.events, f.inAuto, f.moves, f.gamesEnded, f.boxes, f.closes, f.queuedDuringHops);
    if (!onlySeed && total >= kEventsPerRun) {
      QVERIFY(f.moves > f.events / 20);
      QVERIFY(f.gamesEnded > 0);
      QVERIFY(f.inAuto > 0);
      QVERIFY(f.queuedDuringHops > 0);
    }
  }
};

QTEST_MAIN(WindowStormTest)
#include "WindowStormTest.moc"
