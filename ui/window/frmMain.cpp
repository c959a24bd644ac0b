#include "ui/window/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <future>
#include <utility>

#include "game/Texts.h"
#include "ui/access/AccessibleFactory.h"
#include "ui/access/Descriptions.h"
#include "ui/access/PickWords.h"
#include "ui/access/ScreenPixels.h"
#include "ui/access/Spoken.h"
#include "ui/desktop/AfterFirstPaint.h"
#include "ui/desktop/Bell.h"
#include "ui/desktop/CompositorFlush.h"
#include "ui/desktop/EndsWithItsWindow.h"
#include "ui/desktop/KeepsUnmaximised.h"
#include "ui/window/BandedScrollBarStyle.h"
#include "ui/window/BoardCells.h"
#include "ui/window/BoardPicture.h"
#include "ui/window/Captions.h"
#include "ui/window/CheckBoxStyle.h"
#include "ui/window/CoordinateStrip.h"
#include "ui/window/Fonts.h"
#include "ui/window/Layout.h"
#include "ui/window/RecordLayout.h"
#include "ui/window/RecordScrollBar.h"
#include "ui/window/RecordText.h"

namespace kelvora {

namespace {

using layout::Control;
using layout::PixelRect;

void Colour(QWidget* w, const QColor& ground, const QColor& text) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, ground);
  palette.setColor(QPalette::WindowText, text);
  w->setPalette(palette);
  w->setAutoFillBackground(true);
}

// A null accessible name leaves the name to what the control shows (a
// label's caption), so that a screen reader hears the figures as they change.
template <typename W>
W* Place(W* w, Control c, const char* accessibleName, const char* description = nullptr) {
  w->setObjectName(QString::fromLatin1(layout::PlaceOf(c).name));
  w->setGeometry(PixelRect(c));
  if (accessibleName != nullptr) w->setAccessibleName(QString::fromLatin1(accessibleName));
  if (description != nullptr) w->setAccessibleDescription(QString::fromLatin1(description));
  return w;
}

QString FromGame(const std::string& text) { return QString::fromStdString(text); }

// Orca took 1.7 s to work off its queue after a game of "Auto" here.
constexpr int kAutoResultDelayMs = 2500;

QString CellName(int index) { return spoken::CellName(cells::FileOf(index), cells::RankOf(index)); }

}  // namespace

frmMain::frmMain(QWidget* parent) : frmMain(nullptr, nullptr, parent) {}

frmMain::frmMain(Clock& clock, RandomSource& random, QWidget* parent) : frmMain(&clock, &random, parent) {}

frmMain::frmMain(Clock* clock, RandomSource* random, QWidget* parent)
    : QWidget(parent),
      servingClock_(clock != nullptr ? *clock : systemClock_, [this] { ServeDuringNap(); }),
      game_(state_, *this, servingClock_, random != nullptr ? *random : twister_),
      news_(
          this, [this] { return SpokenState(); },
          [this] {
            return txtMove_ != nullptr ? QRect(txtMove_->mapToGlobal(QPoint(0, 0)), txtMove_->size())
                                       : QRect();
          }),
      held_([this](const QObject* o) {
        if (state_.AutoDepth == 0) return false;
        if (o == lblW_ || o == lblB_) return true;
        for (; o != nullptr; o = o->parent())  // the record, its scroll bar among them
          if (o == txtMove_) return true;
        return false;
      }) {
  // Before anything makes Qt look up an accessible interface, which it keeps.
  InstallAccessibleFactory();
  // Qt's screen-reader bridge connects to the session bus when first asked,
  // and where none is set libdbus forks to autolaunch one. A thread of ours
  // running then may hold a lock that the child needs before its exec, and
  // the start waits on that child for ever (caught once under the sanitizers:
  // the main thread in QDBusConnection::sessionBus, the bus thread reading the
  // child's pipe). The bridge is made here, before the decoding thread starts.
  QAccessible::isActive();
  // The pictures decode on a thread of their own while Qt reads its font
  // database: at scale 2 the first paint comes 2.5 ms sooner.
  std::future<DecodedPictures> decoding = std::async(std::launch::async, DecodePictures, devicePixelRatioF());
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromLatin1(texts::kWindowCaption));
  // A fixed single border: a close button but no maximise or minimise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(layout::ToPixels(layout::kClientArea).size());
  setAccessibleDescription(QString::fromLatin1(descriptions::kWindow));
  setFont(fonts::DialogFont());
  QFontMetrics(font()).height();  // the database and the dialog font's engine, which every caption needs
  pictures_ = ToPixmaps(decoding.get());
  // Eight sizes to decode and hand to the window system, and the record's
  // font engine: not before the window is seen (3 ms of the first paint).
  AfterFirstPaint::Schedule(*this, [this] {
    GiveRecordItsFont();
    setWindowIcon(WindowIcon());
  });

  BuildControls();
  ConnectEvents();
  autoResult_ = new QTimer(this);
  autoResult_->setSingleShot(true);
  autoResult_->setInterval(kAutoResultDelayMs);
  connect(autoResult_, &QTimer::timeout, this, [this] { Say(resultWords_); });
  game_.Form_Load();
  imgBrd_->AnnounceChangedCells();
}

frmMain::~frmMain() {
  // The controls go first, while the window is whole: as they go, assistive
  // technology may still ask the window for its children, the news among them.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void frmMain::BuildControls() {
  const QRectF frameRect = PixelRect(Control::FrameLabel);
  const QRectF boardRect = PixelRect(Control::Board);
  auto strip = [&](Control c, const char* name) {
    auto* s = Place(new CoordinateStrip(frameRect, boardRect, this), c, name);
    Colour(s, Qt::black, Qt::white);
    return s;
  };

  // Created bottom first: later siblings lie in front.
  lbl1_[0] = strip(Control::FrameLabel, "Files a to h");
  lbl1_[0]->setAccessibleDescription(QString::fromLatin1(descriptions::kFrame));
  lbl1_[0]->setFrameStyle(QFrame::Box | QFrame::Plain);
  lbl1_[0]->setLineWidth(1);

  imgBrd_ = Place(new BoardPicture(this), Control::Board, "Board", descriptions::kBoard);
  imgBrd_->setPixmap(pictures_.board);
  // The picture covers it whole: nothing beneath (the frame's black) need be painted.
  imgBrd_->setAttribute(Qt::WA_OpaquePaintEvent);
  imgBrd_->SetCellReader([this](int file, int rank) {
    const int piece = state_.Board(file, rank);
    cells::Content c;
    if (IsWhitePiece(piece)) c.piece = cells::Content::Piece::White;
    if (IsBlackPiece(piece)) c.piece = cells::Content::Piece::Black;
    c.selected = HoldsPiece(piece) && state_.PieceTaken && state_.PieceNo == piece;
    return c;
  });
  imgBrd_->HoldAnnouncementsWhile([this] { return state_.AutoDepth > 0; });
  imgBrd_->SetReachReader(
      [this] { return state_.PieceTaken ? ReachOf(state_.Board, state_.PieceNo) : std::vector<int>{}; });
  connect(imgBrd_, &BoardPicture::told, this, [this](const QString& words) { Say(words); });

  lbl1_[1] = strip(Control::RanksLeft, "Ranks 8 to 1");
  lbl1_[1]->setAccessibleDescription(QString::fromLatin1(descriptions::kRanksLeft));
  lbl1_[2] = strip(Control::RanksRight, "Ranks 8 to 1");
  lbl1_[2]->setAccessibleDescription(QString::fromLatin1(descriptions::kRanksRight));
  lbl1_[3] = strip(Control::FilesBelow, "Files a to h");
  lbl1_[3]->setAccessibleDescription(QString::fromLatin1(descriptions::kFilesBelow));

  for (int n = 0; n < static_cast<int>(imgD_.size()); ++n) {
    auto* img = new QLabel(this);
    img->setObjectName(QStringLiteral("imgD(%1)").arg(n));
    img->setAttribute(Qt::WA_TransparentForMouseEvents);
    img->resize(layout::PixelsFromTwips(twips::kPieceSize), layout::PixelsFromTwips(twips::kPieceSize));
    const bool white = n <= kLastWhitePiece;
    img->setAccessibleName(white ? QStringLiteral("White draught") : QStringLiteral("Black draught"));
    imgD_[n] = img;
  }
  imgD_[kWhiteSelectedImage]->setPixmap(pictures_.whiteSelected);
  imgD_[kBlackSelectedImage]->setPixmap(pictures_.blackSelected);
  for (int n = 1; n <= kLastPiece; ++n)
    imgD_[n]->setPixmap(n <= kLastWhitePiece ? pictures_.white : pictures_.black);
  imgD_[kWhiteSelectedImage]->setGeometry(layout::ToPixels(layout::kWhiteSelectedHolder));
  imgD_[kBlackSelectedImage]->setGeometry(layout::ToPixels(layout::kBlackSelectedHolder));
  imgD_[kWhiteSelectedImage]->hide();
  imgD_[kBlackSelectedImage]->hide();

  auto progress = [&](Control c, const char* description, const char* start, const QColor& ground,
                      const QColor& text) {
    auto* label = Place(new QLabel(QString::fromLatin1(start), this), c, nullptr, description);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Colour(label, ground, text);
    return label;
  };
  lblW_ = progress(Control::WhiteProgress, descriptions::kWhiteProgress, texts::kWhiteLabelStart, Qt::white,
                   Qt::black);
  lblB_ = progress(Control::BlackProgress, descriptions::kBlackProgress, texts::kBlackLabelStart, Qt::black,
                   Qt::white);

  auto* checkStyle = new CheckBoxStyle(PixelRect(Control::Opponent).height());
  checkStyle->setParent(this);

  chkOpp_ = Place(new QCheckBox(QString::fromLatin1(captions::kOpponent), this), Control::Opponent,
                  captions::kOpponent, descriptions::kOpponent);
  chkOpp_->setStyle(checkStyle);
  chkOpp_->setChecked(true);

  txtMove_ = [this] {
    // The box and its document with its own layout (ui/window/RecordLayout.h)
    // all under the dialog font: a document made outside would lay out its
    // empty line in the application's font first, which fontconfig must
    // look up (11 M instructions before the first paint).
    const fonts::ApplicationFontStandIn dialogFont(font());
    auto* box = Place(new QPlainTextEdit(this), Control::Record, "Move record", descriptions::kRecord);
    auto* record = new QTextDocument(box);
    record->setDefaultFont(box->font());
    auto* layout = new RecordLayout(record);
    layout->setPaintDevice(box->viewport());
    record->setDocumentLayout(layout);
    box->setDocument(record);
    return box;
  }();
  txtMove_->setVerticalScrollBar(new RecordScrollBar);
  txtMove_->setReadOnly(true);
  txtMove_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  txtMove_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  firstPaintScrollBar_ = new BandedScrollBarStyle;
  firstPaintScrollBar_->setParent(this);
  txtMove_->verticalScrollBar()->setStyle(firstPaintScrollBar_);
  txtMove_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtMove_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtMove_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  txtMove_->setTabChangesFocus(true);
  txtMove_->setUndoRedoEnabled(false);

  comNewGame_ = Place(new QPushButton(QString::fromLatin1(captions::kNewGame), this), Control::NewGame,
                      captions::kNewGame, descriptions::kNewGame);
  comAuto_ = Place(new QPushButton(QString::fromLatin1(captions::kAuto), this), Control::Auto,
                   captions::kAuto, descriptions::kAuto);
  chkDeb_ = Place(new QCheckBox(QString::fromLatin1(captions::kDebug), this), Control::Debug,
                  captions::kDebug, descriptions::kDebug);
  chkDeb_->setStyle(checkStyle);
  comHint_ = Place(new QPushButton(QString::fromLatin1(captions::kHint), this), Control::Hint,
                   captions::kHint, descriptions::kHint);

  // The board comes first, as it lies first in reading order, one Shift+Tab
  // from where the focus starts; it takes the focus only while assistive
  // technology is active. The three below the client area are out of sight;
  // the keyboard still reaches them.
  setTabOrder(imgBrd_, chkOpp_);
  setTabOrder(chkOpp_, comNewGame_);
  setTabOrder(comNewGame_, comHint_);
  setTabOrder(comHint_, txtMove_);
  setTabOrder(txtMove_, comAuto_);
  setTabOrder(comAuto_, chkDeb_);
  chkOpp_->setFocus();
}

void frmMain::ConnectEvents() {
  // After every handler the board's cells tell assistive technology what changed
  // (a selection, say, which changes nothing else a screen reader would hear).
  auto handler = [this](auto call) {
    gate_.Run([this, call] {
      call();
      held_.Release();
      imgBrd_->AnnounceChangedCells();
    });
  };
  connect(imgBrd_, &BoardPicture::pressed, this, [this, handler](int button, int shift, double x, double y) {
    handler([=, this] { game_.imgBrd_MouseDown(button, shift, x, y); });
  });
  connect(imgBrd_, &BoardPicture::released, this, [this, handler](int button, int shift, double x, double y) {
    handler([=, this] { game_.imgBrd_MouseUp(button, shift, x, y); });
  });
  connect(comNewGame_, &QPushButton::clicked, this,
          [this, handler] { handler([this] { game_.comNewGame_Click(); }); });
  connect(comHint_, &QPushButton::clicked, this,
          [this, handler] { handler([this] { game_.comHint_Click(); }); });
  connect(comAuto_, &QPushButton::clicked, this,
          [this, handler] { handler([this] { game_.comAuto_Click(); }); });
  connect(chkOpp_, &QCheckBox::toggled, this, [this](bool ticked) { HoldWhileBusy(chkOpp_, ticked); });
  connect(chkDeb_, &QCheckBox::toggled, this, [this](bool ticked) { HoldWhileBusy(chkDeb_, ticked); });
}

// Assistive technology toggles a check box directly, past a box's modality
// and in the middle of a chain. An open box holds the tick as it holds the
// game's handlers; a chain gets it afterwards, in line with other actions.
void frmMain::HoldWhileBusy(QCheckBox* box, bool ticked) {
  if (openBox_ == nullptr && !gate_.Serving()) return;
  {
    const QSignalBlocker unheard(box);
    box->setChecked(!ticked);
  }
  if (openBox_ == nullptr) gate_.Run([box, ticked] { box->setChecked(ticked); });
}

// A person's input waits for the chain's end, except in "Auto", which lets
// events run between its moves anyway: there a key reaches the screen reader
// (Qt hands it over as the window takes it) within a nap, not a move later;
// Orca's "where am I" took 0.53 s (median), at most 1.72 s, and takes 0.09 s,
// at most 0.11 s (tools/atspi-latency/orca-auto). Whatever it asks of the
// game waits in the gate all the same.
void frmMain::ServeDuringNap() {
  const QEventLoop::ProcessEventsFlags flags =
      state_.AutoDepth > 0 ? QEventLoop::X11ExcludeTimers
                           : QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
  gate_.Serve([flags] { QCoreApplication::processEvents(flags); });
}

void frmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!watchingScreen_ && windowHandle() != nullptr) {
    connect(windowHandle(), &QWindow::screenChanged, this, &frmMain::FitPicturesToScreen);
    KeepsUnmaximised::Install(*this);  // Qt's own title bar may offer to maximise it
    EndsWithItsWindow::Install(*this);
    watchingScreen_ = true;
  }
  FitPicturesToScreen();
}

void frmMain::FitPicturesToScreen() {
  const qreal ratio = devicePixelRatioF();
  if (ratio == pictures_.devicePixelRatio) return;
  const Pictures before = std::exchange(pictures_, LoadPictures(ratio));
  // Every image keeps the picture it had, in the new size: a selected piece stays selected.
  const std::pair<const QPixmap&, const QPixmap&> renewals[] = {
      {before.white, pictures_.white},
      {before.black, pictures_.black},
      {before.whiteSelected, pictures_.whiteSelected},
      {before.blackSelected, pictures_.blackSelected},
  };
  imgBrd_->setPixmap(pictures_.board);
  for (QLabel* img : imgD_) {
    const qint64 shown = img->pixmap().cacheKey();
    for (const auto& [was, now] : renewals)
      if (shown == was.cacheKey()) img->setPixmap(now);
  }
}

void frmMain::SetCaption(ProgressLabel label, const std::string& text) {
  (label == ProgressLabel::White ? lblW_ : lblB_)->setText(FromGame(text));
}

const std::string& frmMain::RecordText() { return record_; }

// An empty record looks the same in any font, so the first paint does not
// wait for the record font's engine; the box has it before it shows a line.
void frmMain::GiveRecordItsFont() {
  if (recordHasItsFont_) return;
  recordHasItsFont_ = true;
  // Past the first paint the bar is Qt's own again (ui/window/BandedScrollBarStyle.h).
  txtMove_->verticalScrollBar()->setStyle(nullptr);
  delete std::exchange(firstPaintScrollBar_, nullptr);
  txtMove_->setFont(fonts::RecordFont());
}

void frmMain::SetRecordText(const std::string& text) {
  if (!text.empty()) GiveRecordItsFont();
  if (ExtendsRecord(record_, text)) {
    AppendRecord(text.substr(record_.size()));
    return;
  }
  const std::string shown = DisplayedRecord(text);
  txtMove_->setPlainText(FromGame(shown));
  record_ = text;
  shownLength_ = shown.size();
  // A record line follows every move, once the piece stands on its new cell.
  imgBrd_->AnnounceChangedCells();
}

void frmMain::AppendRecord(const std::string& text) {
  if (!text.empty()) GiveRecordItsFont();
  // A CR LF pair split across the join shows as one break: rebuild the box.
  if (!record_.empty() && record_.back() == '\r') {
    SetRecordText(record_ + text);
    return;
  }
  // Add the new part instead of rebuilding the box: a move costs the same
  // however long the record has grown. Either way Qt tells assistive
  // technology at once what the box gained, also in the middle of a move
  // chain, when no event loop runs.
  const std::string shown = DisplayedRecord(text);
  QTextCursor end(txtMove_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(FromGame(shown));
  record_ += text;
  shownLength_ += shown.size();
  imgBrd_->AnnounceChangedCells();
}

void frmMain::SetRecordCaret(std::size_t position) {
  // The end, where the game puts the caret after every move, without counting
  // the whole record's line ends again.
  const std::size_t shownPosition =
      position >= record_.size() ? shownLength_ : DisplayedPosition(record_, position);
  QTextCursor caret = txtMove_->textCursor();
  // A caret at the end moved on with each line added: setting it again would
  // only lay out and repaint the line it stands on.
  if (caret.hasSelection() || caret.position() != static_cast<int>(shownPosition)) {
    caret.setPosition(static_cast<int>(shownPosition));
    txtMove_->setTextCursor(caret);
  }
  txtMove_->ensureCursorVisible();
}

void frmMain::MoveImage(int n, int leftTwips, int topTwips) {
  if (n < 0 || n >= static_cast<int>(imgD_.size())) return;
  QLabel* img = imgD_[n];
  const QRect before = img->geometry();
  img->move(layout::PixelsFromTwips(leftTwips), layout::PixelsFromTwips(topTwips));
  // Draw the hop now and hand it to the compositor: the game may pause next
  // without returning to the event loop, and the player must see every
  // landing cell of a chain.
  repaint(QRegion(before) + QRegion(img->geometry()));
  FlushToCompositor();
}

void frmMain::CopyPicture(int n, int fromImage) {
  const int count = static_cast<int>(imgD_.size());
  if (n < 0 || n >= count || fromImage < 0 || fromImage >= count) return;
  imgD_[n]->setPixmap(imgD_[fromImage]->pixmap());
}

bool frmMain::IsPieceImage(const QWidget* w) const {
  return std::find(imgD_.begin(), imgD_.end(), w) != imgD_.end();
}

void frmMain::Say(const QString& words) {
  if (isVisible()) news_.Say(words);
}

// The labels as they read, whose turn it is or the result, the pieces home
// (a label may read 100% with one piece still outside), and the pick.
QString frmMain::SpokenState() const {
  QStringList parts{lblW_ != nullptr ? lblW_->text() : QString(),
                    lblB_ != nullptr ? lblB_->text() : QString()};
  if (!resultWords_.isEmpty())
    parts << resultWords_;
  else
    parts << QString::fromLatin1(state_.WhitesTurn ? spoken::kWhiteToMove : spoken::kBlackToMove);
  parts << QString::fromLatin1(spoken::kInGoals)
               .arg(PiecesInGoal(state_.Board, true))
               .arg(PiecesInGoal(state_.Board, false));
  if (pickedCell_ >= 0) parts << QString::fromLatin1(spoken::kPicked).arg(CellName(pickedCell_));
  return parts.join(QStringLiteral(". "));
}

// What the game says happened, in words (ui/access/Spoken.h), and what the
// status bar keeps of it. "Auto" writes about ten lines a second, faster
// than speech: of its moves only its start and its result are told.
void frmMain::Happened(const News& news) {
  const QString words = spoken::WordsFor(news, state_.Board);
  switch (news.kind) {
    case NewsKind::Picked:
      pickedCell_ = cells::IndexOf(news.fromX, news.fromY);
      break;
    case NewsKind::PutDown:
      pickedCell_ = -1;
      break;
    case NewsKind::Moved:
      if (pickedCell_ == cells::IndexOf(news.fromX, news.fromY)) pickedCell_ = -1;
      break;
    case NewsKind::NewGame:
      pickedCell_ = -1;
      resultWords_.clear();
      autoResult_->stop();
      break;
    case NewsKind::AutoStarted:
      autoPlays_ = true;
      break;
    case NewsKind::AutoEnded:
      autoPlays_ = false;
      // Orca drops a notification that arrives while more than a hundred
      // events wait in its queue, as they do after a game of "Auto": the
      // result is told once the game has been still for a moment.
      if (!resultWords_.isEmpty()) autoResult_->start();
      break;
    case NewsKind::GameEnded:
      resultWords_ = words;
      if (autoPlays_) return;
      break;
    default:
      break;
  }
  Say(words);
}

void frmMain::Beep() {
  RingBell();
  emit beeped();
}

int frmMain::RunModal(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);  // "<Restart Game>" is text, not a tag
  // A window of its own gets the desktop's font, not the game window's.
  box.setFont(font());
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());  // words only, no pictures
  QMessageBox* outer = std::exchange(openBox_, &box);
  const int answer = box.exec();
  openBox_ = outer;
  return answer;
}

void frmMain::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(texts::kMessageCaption), FromGame(text),
                  QMessageBox::Ok, this);
  RunModal(box);
}

bool frmMain::AskYesNo(const std::string& question) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(texts::kMessageCaption), FromGame(question),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  const int answer = RunModal(box);
  // A window closed meanwhile takes back the question.
  return answer == QMessageBox::Yes && !state_.WindowClosed;
}

bool frmMain::OpponentTicked() { return chkOpp_->isChecked(); }

void frmMain::DoEvents() {
  gate_.RunWaiting();  // what waited during the last chain, first
  QCoreApplication::processEvents();
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (gate_.Serving()) {  // not in the middle of a chain: once it has returned
    event->ignore();
    gate_.Run([this] { close(); });
    return;
  }
  // Tell the game first: the "Auto" loop ends after its current pass and no
  // handler starts another move.
  game_.WindowClosing();
  if (openBox_ != nullptr) openBox_->done(QDialog::Rejected);
  event->accept();
}

}  // namespace kelvora
