#pragma once
// The game's one window. It owns the game state and the game, builds its
// controls at their places from the layout table, forwards its events to the
// game's handlers (Form_Load once at construction, the buttons, presses and
// releases on the board picture in twips) and serves the game's requests
// through WindowPort.
//
// Window events run in two places only: in DoEvents, which only the "Auto"
// loop calls, and while a message box is open (its exec() runs the event loop
// until it is answered). Otherwise a move chain, with its animation and the
// computer's answer, runs to its end, and clicks made meanwhile are handled
// afterwards, in order. While the chain naps between hops, only events that
// are no person's input and no timer run, so that a screen reader is
// answered at once; what they would start of the game (a screen reader's
// press or toggle, a posted click, a close) waits in line until the chain
// has returned, or until "Auto" lets events run (ui/window/HandlerGate.h).
// Closing the window tells the game first, so that no loop of the game goes
// on and no further move starts against a window that is going away.
//
// The pictures are made for the device pixel ratio of the screen the window
// is on, and made anew when it moves to a screen with another ratio.
//
// For assistive technology every control has a name and a description (the
// progress labels are named by their captions); the board picture shows its
// cells as a grid (ui/access/BoardAccessible.h) and announces the cells that change
// after every record line and every handler. The news (ui/access/Announcer.h) tell
// a pick and its putting down, every record line but those of "Auto" (ten a
// second, faster than speech: only its result), the refusals that only
// beep, and a new game; the news' status bar tells the state on request.
// While "Auto" plays, the record's, the labels' and the cells' changes wait
// (ui/access/HeldEvents.h) and are told in one event each when it ends.

#include <QWidget>
#include <array>
#include <string>

#include "game/Clock.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/RandomSource.h"
#include "game/WindowPort.h"
#include "ui/access/Announcer.h"
#include "ui/access/HeldEvents.h"
#include "ui/window/HandlerGate.h"
#include "ui/window/Pictures.h"
#include "ui/window/ServingClock.h"

class QCheckBox;
class QLabel;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class QStyle;
class QTimer;

namespace kelvora {

class BoardPicture;
class CoordinateStrip;

class frmMain final : public QWidget, public WindowPort {
  Q_OBJECT

 public:
  // The machine's clock and a Mersenne Twister.
  explicit frmMain(QWidget* parent = nullptr);
  // Given ones, for tests that must not wait or must know the numbers drawn.
  frmMain(Clock& clock, RandomSource& random, QWidget* parent = nullptr);
  ~frmMain() override;

  const GameState& State() const { return state_; }
  // For assistive technology: the news, and the images it leaves out.
  const Announcer& Announcements() const { return news_; }
  bool IsPieceImage(const QWidget* w) const;

  // WindowPort.
  void SetCaption(ProgressLabel label, const std::string& text) override;
  const std::string& RecordText() override;
  void SetRecordText(const std::string& text) override;
  void AppendRecord(const std::string& text) override;
  void SetRecordCaret(std::size_t position) override;
  void MoveImage(int n, int leftTwips, int topTwips) override;
  void CopyPicture(int n, int fromImage) override;
  void Beep() override;
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& question) override;
  bool OpponentTicked() override;
  void DoEvents() override;
  void Happened(const News& news) override;

 signals:
  void beeped();  // after every system beep

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Null: the window's own clock or random source.
  frmMain(Clock* clock, RandomSource* random, QWidget* parent);
  void BuildControls();
  void ConnectEvents();
  void FitPicturesToScreen();
  void GiveRecordItsFont();
  int RunModal(QMessageBox& box);
  void ServeDuringNap();
  void HoldWhileBusy(QCheckBox* box, bool ticked);
  void Say(const QString& words);
  QString SpokenState() const;

  SystemClock systemClock_;
  TwisterRandom twister_;
  HandlerGate gate_;
  ServingClock servingClock_;  // the given clock, its naps spent serving events
  GameState state_;
  Game game_;
  Announcer news_;
  HeldEvents held_;  // the record's, the labels' and the cells' changes while "Auto" plays
  Pictures pictures_;

  std::array<CoordinateStrip*, 4> lbl1_{};  // lbl1(0) the frame, (1) left, (2) right, (3) below
  BoardPicture* imgBrd_ = nullptr;
  std::array<QLabel*, kImageCount> imgD_{};  // 1..24 the pieces; 0 and 25 hold the selected pictures
  QLabel* lblW_ = nullptr;
  QLabel* lblB_ = nullptr;
  QCheckBox* chkOpp_ = nullptr;
  QPlainTextEdit* txtMove_ = nullptr;
  QPushButton* comNewGame_ = nullptr;
  QPushButton* comAuto_ = nullptr;
  QCheckBox* chkDeb_ = nullptr;
  QPushButton* comHint_ = nullptr;

  std::string record_;              // txtMove's text exactly as the game set it (CR LF)
  std::size_t shownLength_ = 0;     // its length in the box, one character per CR LF
  int pickedCell_ = -1;             // the cell (ui/window/BoardCells.h) of the pick last told, if any
  QString resultWords_;             // the result line once the game has ended
  bool autoPlays_ = false;          // between "Auto"'s start and end
  QTimer* autoResult_ = nullptr;    // tells the result of "Auto" once the screen reader caught up
  QMessageBox* openBox_ = nullptr;  // the message box on screen, if any
  bool watchingScreen_ = false;     // connected to the window's screen and state changes
  bool recordHasItsFont_ = false;
  QStyle* firstPaintScrollBar_ = nullptr;  // the bands of the first paint, then Qt's own bar   // txtMove in
                                           // the record font, not yet the dialog's
};

}  // namespace kelvora
