// The window as assistive technology meets it: every control's name,
// description and role; the progress labels named by their captions; the
// record's text through the text interface; the board as a grid of 64 cells
// that say what stands on them, where they are, and that click when pressed;
// the events that announce each record line, label change and cell change as
// it happens, inside the move chain; and "Play against the computer" changed
// through its actions.
//
// Without a screen reader Qt sends no accessibility events; the platform's
// accessibility is switched on here through Qt's platform interface, as Qt's
// own tests do, and the events are caught with an update handler.

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformwindow.h>

#include <QAccessible>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QtTest>
#include <string>
#include <vector>

#include "WindowHarness.h"
#include "game/Texts.h"
#include "ui/access/Descriptions.h"
#include "ui/access/Spoken.h"
#include "ui/window/BoardCells.h"
#include "ui/window/BoardPicture.h"
#include "ui/window/Captions.h"
#include "ui/window/HandlerGate.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

// One event as it was heard, with what the game and the target showed then.
struct Heard {
  QAccessible::Event type = QAccessible::InvalidEvent;
  QString object;  // object name of the widget it concerns
  int child = -1;
  QString name;           // the target's accessible name at that moment
  QString inserted;       // for text insertions, paragraph breaks as '\n'
  bool selected = false;  // the target's state at that moment
  bool focused = false;
  QAccessible::Role role = QAccessible::NoRole;
  QAccessible::Id id = 0;  // of the target, to read it again later
  int whiteMoves = 0, blackMoves = 0;
};

std::vector<Heard> heard;
const GameState* game = nullptr;

void Hear(QAccessibleEvent* event) {
  Heard h;
  h.type = event->type();
  h.child = event->child();
  if (event->object() != nullptr) h.object = event->object()->objectName();
  if (QAccessibleInterface* target = event->accessibleInterface()) {
    h.name = target->text(QAccessible::Name);
    h.selected = target->state().selected;
    h.focused = target->state().focused;
    h.role = target->role();
    h.id = QAccessible::uniqueId(target);
  }
  if (event->type() == QAccessible::TextInserted) {
    h.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    h.inserted.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  }
  if (game != nullptr) {
    h.whiteMoves = game->WhitesMoves;
    h.blackMoves = game->BlacksMoves;
  }
  heard.push_back(h);
}

// The events of some types only, in order.
std::vector<Heard> Only(std::initializer_list<QAccessible::Event> types) {
  std::vector<Heard> kept;
  for (const Heard& h : heard)
    if (std::find(types.begin(), types.end(), h.type) != types.end()) kept.push_back(h);
  return kept;
}

// What the news said, in order: the notifications shown.
QStringList Notes() {
  QStringList notes;
  for (const Heard& h : heard)
    if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) notes << h.name;
  return notes;
}

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QPlatformAccessibility* Platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }

void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }

QString Latin1(const char* text) { return QString::fromLatin1(text); }

QString Where(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct Window : WindowUnderTest {
  Window() {
    game = &st();
    heard.clear();
  }
  ~Window() { game = nullptr; }

  QAccessibleInterface* Board() { return Of(Find(QStringLiteral("imgBrd"))); }
  QAccessibleInterface* CellOf(std::string_view cell) {
    auto [x, y] = CellAt(cell);
    return Board()->child(cells::IndexOf(x, y));
  }
  QString Name(const char* control) { return Of(Find(Latin1(control)))->text(QAccessible::Name); }

  // The window active and the board focused, as a player's Tab leaves them;
  // null where that does not come about.
  BoardPicture* FocusedBoard() {
    w().activateWindow();
    if (!QTest::qWaitForWindowActive(&w())) return nullptr;
    auto* board = Find<BoardPicture>(QStringLiteral("imgBrd"));
    board->setFocus();
    // Under Wayland the activation comes late.
    return QTest::qWaitFor([board] { return board->hasFocus(); }) ? board : nullptr;
  }
};

bool WindowsTakeTheFocus() {
  return QGuiApplicationPrivate::platformIntegration()->hasCapability(QPlatformIntegration::WindowActivation);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform != nullptr);
    QAccessible::installUpdateHandler(Hear);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
  }
  void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

  void everyControlHasANameAndADescription_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");
    auto row = [](const char* control, const QString& name, const char* description, QAccessible::Role role) {
      QTest::newRow(control) << Latin1(control) << name << Latin1(description) << static_cast<int>(role);
    };
    row("frmMain", Latin1(texts::kWindowCaption), descriptions::kWindow, QAccessible::Window);
    // The coordinate strips are labels named by what they show.
    row("lbl1(0)", "Files a to h", descriptions::kFrame, QAccessible::StaticText);
    // A canvas, not a table: Orca reads a table's whole row on every Up and Down.
    row("imgBrd", "Board", descriptions::kBoard, QAccessible::Canvas);
    row("lbl1(1)", "Ranks 8 to 1", descriptions::kRanksLeft, QAccessible::StaticText);
    row("lbl1(2)", "Ranks 8 to 1", descriptions::kRanksRight, QAccessible::StaticText);
    row("lbl1(3)", "Files a to h", descriptions::kFilesBelow, QAccessible::StaticText);
    // A progress label's name is what it shows.
    row("lblW", Latin1(texts::kWhiteLabelStart), descriptions::kWhiteProgress, QAccessible::StaticText);
    row("lblB", Latin1(texts::kBlackLabelStart), descriptions::kBlackProgress, QAccessible::StaticText);
    row("chkOpp", Latin1(captions::kOpponent), descriptions::kOpponent, QAccessible::CheckBox);
    row("txtMove", "Move record", descriptions::kRecord, QAccessible::EditableText);
    row("comNewGame", Latin1(captions::kNewGame), descriptions::kNewGame, QAccessible::Button);
    row("comAuto", Latin1(captions::kAuto), descriptions::kAuto, QAccessible::Button);
    row("chkDeb", Latin1(captions::kDebug), descriptions::kDebug, QAccessible::CheckBox);
    row("comHint", Latin1(captions::kHint), descriptions::kHint, QAccessible::Button);
  }
  void everyControlHasANameAndADescription() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    Window t;
    QWidget* w = control == QLatin1String("frmMain") ? &t.w() : t.Find(control);
    QAccessibleInterface* iface = Of(w);
    QVERIFY(iface != nullptr && iface->isValid());
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(static_cast<int>(iface->role()), role);
  }

  // Every child of the window has a name and is where it is drawn: the
  // controls, without the piece images (the cells say what stands on them),
  // and last the status bar of the news, named by the state of the game.
  void oneObjectPerThingAndNoneInvisible() {
    Window t;
    QAccessibleInterface* window = Of(&t.w());
    QList<QWidget*> controls;
    for (QWidget* w : t.w().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!qobject_cast<QLabel*>(w) || !w->objectName().startsWith(QLatin1String("imgD(")))
        controls.append(w);
    QCOMPARE(window->childCount(), static_cast<int>(controls.size()) + 1);
    for (int i = 0; i < window->childCount(); ++i) {
      QAccessibleInterface* child = window->child(i);
      const QString what =
          child->object() != nullptr ? child->object()->objectName() : child->text(QAccessible::Name);
      QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(what));
      QVERIFY2(!child->state().invisible && !child->rect().isEmpty(), qPrintable(what));
      QCOMPARE(window->indexOfChild(child), i);
      QCOMPARE(child->parent(), window);
      if (i < controls.size()) QCOMPARE(child->object(), controls[i]);
    }
    QAccessibleInterface* news = window->child(window->childCount() - 1);
    QCOMPARE(news->role(), QAccessible::StatusBar);
    QCOMPARE(news->text(QAccessible::Name), Latin1(texts::kWhiteLabelStart) + ". " +
                                                Latin1(texts::kBlackLabelStart) +
                                                ". White to move. In the goals: White 0, Black 0");
    // What lies under a point of a piece image is the cell.
    const QRect c3 = t.CellOf("c3")->rect();
    QCOMPARE(window->childAt(c3.center().x(), c3.center().y()), t.Board());
  }

  void progressLabelsAreNamedByWhatTheyShow() {
    Window t;
    t.Move("c3", "c4");  // and Black answers
    QVERIFY(t.LabelText("lblW") != Latin1(texts::kWhiteLabelStart));
    QVERIFY(t.LabelText("lblB") != Latin1(texts::kBlackLabelStart));
    QCOMPARE(t.Name("lblW"), t.LabelText("lblW"));
    QCOMPARE(t.Name("lblB"), t.LabelText("lblB"));
    QCOMPARE(Of(t.Find(QStringLiteral("lblW")))->text(QAccessible::Description),
             Latin1(descriptions::kWhiteProgress));
  }

  void theRecordIsReadThroughTheTextInterface() {
    Window t;
    QAccessibleTextInterface* text = Of(t.Find(QStringLiteral("txtMove")))->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 0);
    t.Move("c3", "c4");
    t.Move("b3", "b4");
    QCOMPARE(static_cast<int>(RecordLines(t.Record()).size()), 4);
    QString expected = QString::fromStdString(t.Record());
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(text->text(0, text->characterCount()), expected);
    // Line by line, as a screen reader steps through it.
    int start = 0, end = 0;
    const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(first.trimmed(), QString::fromStdString(RecordLines(t.Record())[0]).trimmed());
    QCOMPARE(text->cursorPosition(),
             t.Find<QPlainTextEdit>(QStringLiteral("txtMove"))->textCursor().position());
  }

  void theBoardIsATableOfCells() {
    Window t;
    QAccessibleInterface* board = t.Board();
    QCOMPARE(board->childCount(), 64);
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(table->columnCount(), 8);
    QCOMPARE(table->columnDescription(2), QStringLiteral("c"));
    // In the board's own terms: row 2 is rank 3, "row 3" to a screen reader.
    QCOMPARE(table->rowDescription(2), QStringLiteral("3"));
    QCOMPARE(table->cellAt(2, 2), t.CellOf("c3"));
    QCOMPARE(t.CellOf("c3")->tableCellInterface()->rowIndex(), 2);
    QCOMPARE(t.CellOf("c3")->tableCellInterface()->columnIndex(), 2);
    QCOMPARE(board->child(0), t.CellOf("a8"));
    QCOMPARE(board->child(63), t.CellOf("h1"));

    for (int i = 0; i < 64; ++i) {
      QAccessibleInterface* cell = board->child(i);
      QCOMPARE(cell->parent(), board);
      QCOMPARE(board->indexOfChild(cell), i);
      QCOMPARE(cell->role(), QAccessible::Cell);
      QAccessibleTableCellInterface* place = cell->tableCellInterface();
      QCOMPARE(cells::IndexOf(place->columnIndex() + 1, place->rowIndex() + 1), i);
      QCOMPARE(place->table(), board);
    }
  }

  void cellsSayWhatStandsOnThem_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("a1") << "a1"
                        << "a1, White piece";
    QTest::newRow("c3") << "c3"
                        << "c3, White piece";
    QTest::newRow("d4") << "d4"
                        << "d4, empty";
    QTest::newRow("e5") << "e5"
                        << "e5, empty";
    QTest::newRow("e6") << "e6"
                        << "e6, Black piece";
    QTest::newRow("h8") << "h8"
                        << "h8, Black piece";
  }
  void cellsSayWhatStandsOnThem() {
    QFETCH(QString, cell);
    QFETCH(QString, name);
    Window t;
    QCOMPARE(t.CellOf(cell.toStdString())->text(QAccessible::Name), name);
  }

  void aCellTellsItsSelectionAndWhereItIs() {
    Window t;
    QAccessibleInterface* d2 = t.CellOf("d2");
    QVERIFY(!d2->state().selected);
    t.Click("d2");
    QCOMPARE(d2->text(QAccessible::Name), QStringLiteral("d2, White piece, selected"));
    QVERIFY(d2->state().selected);
    QVERIFY(d2->tableCellInterface()->isSelected());
    QCOMPARE(t.Board()->tableInterface()->selectedCellCount(), 1);
    QCOMPARE(t.Board()->tableInterface()->selectedCells().first(), d2);

    // On the screen where it is drawn, in the window system's pixels at any
    // scale (the test runs at 1 and at 2); what lies under a screen point is
    // that cell.
    QWidget* board = t.Find(QStringLiteral("imgBrd"));
    const qreal scale = t.w().windowHandle()->devicePixelRatio();
    const QPoint window = t.w().windowHandle()->handle()->geometry().topLeft();  // the platform's own
    auto drawn = [&](QPoint topLeft, int side) {
      return QRectF(QPointF(window) + QPointF(board->mapTo(&t.w(), topLeft)) * scale,
                    QSizeF(side, side) * scale)
          .toAlignedRect();
    };
    const QRect c3 = drawn(QPoint(80, 200), 40);
    QCOMPARE(t.CellOf("c3")->rect(), c3);
    QCOMPARE(t.Board()->rect(), drawn(QPoint(0, 0), 320));
    QCOMPARE(t.Board()->childAt(c3.center().x(), c3.center().y()), t.CellOf("c3"));
    QCOMPARE(t.Board()->childAt(c3.right() + 1, c3.top() + 1), t.CellOf("d3"));
    QCOMPARE(t.Board()->childAt(c3.left() - 2 * c3.width() - 1, c3.top() + 1), nullptr);
  }

  // Every control, the window and the record's scroll bar included, is
  // reported where it is drawn, in the window system's pixels at any scale
  // (the test runs at 1, 1.5 and 2), and what lies under its centre is it.
  void everyControlIsWhereItIsDrawn() {
    Window t;
    QWindow* handle = t.w().windowHandle();
    const qreal scale = handle->devicePixelRatio();
    const QPoint window = handle->handle()->geometry().topLeft();  // the platform's own
    // A check box is where its box and caption are drawn, which a click ticks.
    auto drawnPart = [](QWidget* w) {
      auto* box = qobject_cast<QCheckBox*>(w);
      if (box == nullptr) return w->rect();
      QStyleOptionButton option;
      option.initFrom(box);
      option.text = box->text();
      return box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    };
    auto drawn = [&](QWidget* w) {
      const QRect part = drawnPart(w);
      return QRectF(QPointF(window) + QPointF(w->mapTo(&t.w(), part.topLeft())) * scale,
                    QSizeF(part.size()) * scale)
          .toAlignedRect();
    };
    QCOMPARE(Of(&t.w())->rect(), handle->handle()->geometry());
    QStringList table{QStringLiteral("scale %1: control, drawn, reported").arg(scale),
                      QStringLiteral("frmMain ") + Where(handle->handle()->geometry()) + QLatin1Char(' ') +
                          Where(Of(&t.w())->rect())};
    QList<QWidget*> controls = t.w().findChildren<QWidget*>();
    controls.removeIf([&](QWidget* w) { return !w->isVisibleTo(&t.w()) || t.w().IsPieceImage(w); });
    QVERIFY(controls.size() > 14);
    for (QWidget* w : controls) {
      QAccessibleInterface* iface = Of(w);
      QVERIFY(iface != nullptr);
      const QString name =
          w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
      table << name + QLatin1Char(' ') + Where(drawn(w)) + QLatin1Char(' ') + Where(iface->rect());
      QVERIFY2(iface->rect() == drawn(w),
               qPrintable(name + QLatin1String(" reported at ") + Where(iface->rect())));
      if (w->parentWidget() != &t.w()) continue;
      const QPoint centre = drawn(w).center();
      QAccessibleInterface* under = Of(&t.w())->childAt(centre.x(), centre.y());
      QVERIFY2(under == iface ||
                   (under != nullptr && under->object() != nullptr && under->object()->isWidgetType() &&
                    !qobject_cast<QWidget*>(under->object())->isAncestorOf(w)),
               qPrintable(name));
    }
    // Inside a control of Qt's, the point comes in the screen's pixels too: what
    // lies under the scroll bar's centre is found, and lies there.
    QWidget* record = t.Find(QStringLiteral("txtMove"));
    QWidget* bar = record->findChild<QScrollBar*>();
    const QPoint onBar = drawn(bar).center();
    QAccessibleInterface* underBar = Of(record)->childAt(onBar.x(), onBar.y());
    QVERIFY(underBar != nullptr && underBar->rect().contains(onBar));
    QAccessibleInterface* news = Of(&t.w())->child(Of(&t.w())->childCount() - 1);
    QCOMPARE(news->rect(), drawn(record));
    qInfo().noquote() << table.join(QLatin1Char('\n'));
  }

  // A screen reader's "press" on a cell is a click there: a person can play.
  void pressingCellsPlaysAMove() {
    Window t;
    QAccessibleActionInterface* press = t.CellOf("c3")->actionInterface();
    QVERIFY(press != nullptr);
    QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    press->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(t.st().PieceTaken);
    QVERIFY(t.ShowsSelected(t.st().Board(3, 3)));
    t.CellOf("c4")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(static_cast<int>(RecordLines(t.Record()).size()), 2);  // the move and Black's answer
    QCOMPARE(t.CellOf("c4")->text(QAccessible::Name), QStringLiteral("c4, White piece"));
    QCOMPARE(t.CellOf("c3")->text(QAccessible::Name), QStringLiteral("c3, empty"));
    QVERIFY(t.Broken().empty());
  }

  // One White move and the computer's answer run in one handler, with no event
  // loop in between: each line, label and cell is announced when it changes,
  // not afterwards.
  void everyChangeIsAnnouncedAsItHappens() {
    Window t;
    t.Click("c3");
    const std::vector<Heard> selection = Only({QAccessible::StateChanged});
    QVERIFY(!selection.empty());
    QCOMPARE(selection.back().object, QStringLiteral("imgBrd"));
    QCOMPARE(selection.back().child, t.Board()->indexOfChild(t.CellOf("c3")));
    QVERIFY(selection.back().selected);

    heard.clear();
    t.Click("c4");
    const std::vector<std::string> lines = RecordLines(t.Record());
    QCOMPARE(static_cast<int>(lines.size()), 2);
    const std::vector<Heard> told = Only({QAccessible::TextInserted, QAccessible::NameChanged});

    struct Expected {
      QAccessible::Event type;
      QString object;
      QString text;  // inserted text or the name then
      int whiteMoves, blackMoves;
    };
    auto line = [&](int i) { return QString::fromStdString(lines[i]) + QLatin1Char('\n'); };
    auto cell = [&](const char* c) { return t.CellOf(c)->text(QAccessible::Name); };
    std::vector<Expected> expected;
    // White's move: its line, the cells it reached and left (in reading
    // order, rank 8 first), its label.
    expected.push_back({QAccessible::TextInserted, "txtMove", line(0), 0, 0});
    expected.push_back({QAccessible::NameChanged, "imgBrd", "c4, White piece", 0, 0});
    expected.push_back({QAccessible::NameChanged, "imgBrd", "c3, empty", 0, 0});
    expected.push_back({QAccessible::NameChanged, "lblW", t.LabelText("lblW"), 1, 0});
    std::vector<Heard> black;
    for (const Heard& h : told)
      if (h.whiteMoves == 1 && h.object == QLatin1String("imgBrd")) black.push_back(h);
    QCOMPARE(static_cast<int>(black.size()), 2);  // Black's piece leaves one cell and reaches another
    expected.push_back({QAccessible::TextInserted, "txtMove", line(1), 1, 0});
    for (const Heard& h : black) expected.push_back({h.type, "imgBrd", h.name, 1, 0});
    expected.push_back({QAccessible::NameChanged, "lblB", t.LabelText("lblB"), 1, 1});

    QCOMPARE(static_cast<int>(told.size()), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < told.size(); ++i) {
      const Heard& h = told[i];
      const Expected& e = expected[i];
      const QString where = QStringLiteral("event %1: %2 %3 '%4'").arg(i).arg(h.type).arg(h.object, h.name);
      QVERIFY2(h.type == e.type && h.object == e.object, qPrintable(where));
      QCOMPARE(h.type == QAccessible::TextInserted ? h.inserted : h.name, e.text);
      QVERIFY2(h.whiteMoves == e.whiteMoves && h.blackMoves == e.blackMoves, qPrintable(where));
    }
    // Black's cells now read as the names they were announced with.
    for (const Heard& h : black) QCOMPARE(t.Board()->child(h.child)->text(QAccessible::Name), h.name);
    QCOMPARE(cell("c4"), QStringLiteral("c4, White piece"));
  }

  // A whole game by "Auto", a restart inside it and the game played on: what
  // a screen reader last heard of every cell and label is what it reads now,
  // and every record line was heard in order.
  void nothingChangesUnheardInAWholeGame() {
    Window t;
    MessageBoxAnswerer answerer;  // Yes to the restart
    std::vector<QString> cellNames;
    for (int i = 0; i < 64; ++i) cellNames.push_back(t.Board()->child(i)->text(QAccessible::Name));
    QString whiteName = t.Name("lblW"), blackName = t.Name("lblB");
    bool restarted = false;
    QTimer restart;
    restart.setSingleShot(true);
    connect(&restart, &QTimer::timeout, this, [&] {
      t.Press("comNewGame");
      restarted = true;
    });
    restart.start(0);  // runs inside the first pass's events
    t.Press("comAuto");
    QVERIFY(restarted);
    QVERIFY(t.st().GameOver);

    QString record;
    for (const Heard& h : heard) {
      if (h.type == QAccessible::NameChanged && h.object == QLatin1String("imgBrd"))
        cellNames[h.child] = h.name;
      if (h.type == QAccessible::NameChanged && h.object == QLatin1String("lblW")) whiteName = h.name;
      if (h.type == QAccessible::NameChanged && h.object == QLatin1String("lblB")) blackName = h.name;
      if (h.object != QLatin1String("txtMove")) continue;
      if (h.type == QAccessible::TextInserted) record += h.inserted;
      if (h.type == QAccessible::TextRemoved || h.type == QAccessible::TextUpdated) record.clear();
    }
    for (int i = 0; i < 64; ++i) QCOMPARE(cellNames[i], t.Board()->child(i)->text(QAccessible::Name));
    QCOMPARE(whiteName, t.LabelText("lblW"));
    QCOMPARE(blackName, t.LabelText("lblB"));
    QCOMPARE(record, t.Find<QPlainTextEdit>(QStringLiteral("txtMove"))->toPlainText());
    QVERIFY(t.Broken().empty());
  }

  // Restarting is announced too: the record emptied, the labels back at 0.
  void aRestartIsAnnounced() {
    Window t;
    t.Move("c3", "c4");
    heard.clear();
    MessageBoxAnswerer answerer;  // says Yes to the question
    t.Press("comNewGame");
    QTRY_VERIFY(t.Record().empty());
    QVERIFY(!Only({QAccessible::TextRemoved}).empty() || !Only({QAccessible::TextUpdated}).empty());
    bool white = false, black = false;
    for (const Heard& h : Only({QAccessible::NameChanged})) {
      white = white || (h.object == QLatin1String("lblW") && h.name == Latin1(texts::kWhiteLabelStart));
      black = black || (h.object == QLatin1String("lblB") && h.name == Latin1(texts::kBlackLabelStart));
    }
    QVERIFY(white && black);
    QCOMPARE(t.CellOf("c4")->text(QAccessible::Name), QStringLiteral("c4, empty"));
    QCOMPARE(t.CellOf("c3")->text(QAccessible::Name), QStringLiteral("c3, White piece"));
  }

  // Changed through assistive technology, "Play against the computer" is read
  // afresh by the game like a click's change.
  void theOpponentBoxThroughItsActions() {
    Window t;
    QAccessibleInterface* box = Of(t.Opponent());
    QAccessibleActionInterface* actions = box->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    QVERIFY(box->state().checked);

    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!t.Opponent()->isChecked());
    QVERIFY(!box->state().checked);
    bool told = false;
    for (const Heard& h : Only({QAccessible::StateChanged}))
      told = told || h.object == QLatin1String("chkOpp");
    QVERIFY(told);
    t.Move("c3", "c4");
    QCOMPARE(static_cast<int>(RecordLines(t.Record()).size()), 1);  // no answer: Black is the person's
    QVERIFY(!t.st().WhitesTurn);

    // Pressed, as a screen reader's default action does, it ticks again.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(t.Opponent()->isChecked());
    QVERIFY(box->state().checked);
    MessageBoxAnswerer answerer;
    t.Click("e6");  // Black is the computer's again
    QTRY_COMPARE(static_cast<int>(answerer.seen.size()), 1);
    QCOMPARE(answerer.seen[0].text, Latin1(texts::kOnlyComputerMovesBlack));
  }

  // The board takes the focus while assistive technology is active, and
  // only then: first in the Tab chain, one Shift+Tab from the opponent box.
  void theBoardTakesTheFocusOnlyWithAssistiveTechnology() {
    Window t;
    t.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w()));
    QWidget* board = t.Find(QStringLiteral("imgBrd"));
    auto order = [&] { return TabOrder(t.Opponent()); };
    const QStringList controls{"chkOpp", "comNewGame", "comHint", "txtMove", "comAuto", "chkDeb"};
    QCOMPARE(order(), controls + QStringList{"imgBrd"});
    t.Opponent()->setFocus();
    QTest::keyClick(t.Opponent(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(t.w().focusWidget(), board);

    Platform()->setActive(false);
    const auto reactivate = qScopeGuard([] { Platform()->setActive(true); });
    QVERIFY(t.w().focusWidget() != board);
    QCOMPARE(order(), controls);
    QTest::keyClick(board, Qt::Key_Space);  // no key reaches the game
    QVERIFY(!t.st().PieceTaken);
    Platform()->setActive(true);
    QCOMPARE(order(), controls + QStringList{"imgBrd"});
  }

  // Arrows move the cursor (to the edges, no further), the cell under it is
  // the focused one and drawn with a ring, Space and Return click it.
  void theCursorPlaysByKeys() {
    if (!WindowsTakeTheFocus()) QSKIP("no window takes the keyboard focus on this platform");
    Window t;
    BoardPicture* board = t.FocusedBoard();
    QVERIFY(board != nullptr);
    QVERIFY(t.CellOf("a1")->state().focused);
    heard.clear();
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}) Key(board, k);
    std::vector<int> focusedCells;
    for (const Heard& h : Only({QAccessible::Focus}))
      if (h.object == QLatin1String("imgBrd") && h.child >= 0 && h.focused) focusedCells.push_back(h.child);
    QCOMPARE(focusedCells, (std::vector<int>{cells::IndexOf(2, 1), cells::IndexOf(3, 1), cells::IndexOf(4, 1),
                                             cells::IndexOf(4, 2)}));
    QVERIFY(t.CellOf("d2")->state().focused && t.CellOf("d2")->state().focusable);
    QVERIFY(!t.CellOf("a1")->state().focused);
    QCOMPARE(t.Board()->focusChild(), t.CellOf("d2"));

    // The ring: yellow on the cell's edge while the board has the focus.
    auto ringAt = [&](std::string_view cell) {
      const QImage shot = board->grab().toImage();
      const QRect r = cells::RectOf(t.Board()->indexOfChild(t.CellOf(cell)));
      const QColor c = shot.pixelColor(QPoint(r.left() + 2, r.center().y()) * shot.devicePixelRatio());
      return c.red() > 200 && c.green() > 180 && c.blue() < 80;
    };
    QVERIFY(ringAt("d2"));
    QVERIFY(!ringAt("c2"));

    Key(board, Qt::Key_Space);
    QVERIFY(t.st().PieceTaken);
    QCOMPARE(t.st().PieceNo, t.st().Board(4, 2));
    QVERIFY(t.ShowsSelected(t.st().PieceNo));
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Up}) Key(board, k);
    Key(board, Qt::Key_Return);
    QCOMPARE(static_cast<int>(RecordLines(t.Record()).size()), 2);  // d2-d4 and Black's answer
    QCOMPARE(QString::fromStdString(RecordLines(t.Record())[0]).trimmed(), QStringLiteral("Whites 1: d2-d4"));

    // Against the edge the cursor stays; a refusal by keys is a click's.
    for (int i = 0; i < 10; ++i) Key(board, Qt::Key_Left);
    QVERIFY(t.CellOf("a4")->state().focused);
    Key(board, Qt::Key_Down);
    Key(board, Qt::Key_Space);  // a3
    const int beeps = t.Beeps();
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) Key(board, k);
    Key(board, Qt::Key_Space);  // d5: out of reach
    QCOMPARE(t.Beeps(), beeps + 1);
    QCOMPARE(Notes().back(), QStringLiteral("a3 cannot reach d5"));
    QVERIFY(t.st().PieceTaken);

    t.Opponent()->setFocus();
    QVERIFY(!ringAt("d5"));
    QVERIFY(t.Board()->focusChild() == nullptr);
  }

  // Entering the board tells the board, then the cursor's cell; Home and End
  // go to the rank's ends, Ctrl+Home and Ctrl+End to a1 and h8; N visits the
  // cells the pick can reach and returns to the piece; R tells the rank.
  void theCursorKeysOfABlindPlayer() {
    if (!WindowsTakeTheFocus()) QSKIP("no window takes the keyboard focus on this platform");
    Window t;
    heard.clear();
    BoardPicture* board = t.FocusedBoard();
    QVERIFY(board != nullptr);
    auto told = [&] {
      QStringList names;  // the board as "board", a cell by its name
      for (const Heard& h : Only({QAccessible::Focus}))
        if (h.object == QLatin1String("imgBrd")) names << (h.child < 0 ? QStringLiteral("board") : h.name);
      return names;
    };
    auto focused = [&] {
      const QStringList names = told();
      heard.clear();
      return names;
    };
    QTRY_COMPARE(told().size(), 2);
    QCOMPARE(focused(), (QStringList{"board", "a1, White piece"}));

    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* cell;  // where the cursor is told after it
    };
    const Step steps[] = {
        {Qt::Key_Up, Qt::NoModifier, "a2"},        {Qt::Key_End, Qt::NoModifier, "h2"},
        {Qt::Key_Home, Qt::NoModifier, "a2"},      {Qt::Key_End, Qt::ControlModifier, "h8"},
        {Qt::Key_Home, Qt::ControlModifier, "a1"},
    };
    for (const Step& step : steps) {
      QTest::keyClick(board, step.key, step.modifiers);
      const QStringList names = focused();
      QCOMPARE(names.size(), 1);
      QVERIFY2(names[0].startsWith(Latin1(step.cell) + QLatin1Char(',')), qPrintable(names[0]));
    }
    QTest::keyClick(board, Qt::Key_Home, Qt::ControlModifier);  // already there: nothing to tell
    QVERIFY(focused().isEmpty());

    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) Key(board, k);  // d2
    Key(board, Qt::Key_N);  // nothing picked: the key does nothing
    heard.clear();
    Key(board, Qt::Key_Space);
    QCOMPARE(Notes(), QStringList{"d2 picked; reaches e2, d4"});
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
      Key(board, Qt::Key_N);
      visited << focused();
    }
    QCOMPARE(visited, (QStringList{"e2, empty", "d4, empty", "d2, White piece, selected", "e2, empty"}));
    QVERIFY(t.st().PieceTaken);  // looking changes nothing of the game
    QCOMPARE(t.Record(), std::string());

    heard.clear();
    Key(board, Qt::Key_R);
    QCOMPARE(Notes(), QStringList{"Rank 2: a2, White piece; b2, White piece; c2, White piece; "
                                  "d2, White piece, selected; e2, empty; f2, empty; g2, empty; h2, empty"});
  }

  // Every arrow at every edge and corner, and Home and End at the ends of a
  // rank: the cursor stays on the board, and a key that cannot move it
  // tells nothing.
  void theBoardKeysAtEveryEdgeAndCorner() {
    if (!WindowsTakeTheFocus()) QSKIP("no window takes the keyboard focus on this platform");
    Window t;
    BoardPicture* board = t.FocusedBoard();
    QVERIFY(board != nullptr);
    struct Row {
      const char* from;
      Qt::Key key;
      const char* to;
    };
    const Row rows[] = {
        {"a1", Qt::Key_Left, "a1"},  {"a1", Qt::Key_Down, "a1"},  {"a1", Qt::Key_Up, "a2"},
        {"a1", Qt::Key_Right, "b1"}, {"h1", Qt::Key_Right, "h1"}, {"h1", Qt::Key_Down, "h1"},
        {"h1", Qt::Key_Left, "g1"},  {"h1", Qt::Key_Up, "h2"},    {"a8", Qt::Key_Left, "a8"},
        {"a8", Qt::Key_Up, "a8"},    {"a8", Qt::Key_Down, "a7"},  {"a8", Qt::Key_Right, "b8"},
        {"h8", Qt::Key_Right, "h8"}, {"h8", Qt::Key_Up, "h8"},    {"h8", Qt::Key_Left, "g8"},
        {"h8", Qt::Key_Down, "h7"},  {"h4", Qt::Key_Right, "h4"}, {"a5", Qt::Key_Left, "a5"},
        {"d8", Qt::Key_Up, "d8"},    {"e1", Qt::Key_Down, "e1"},  {"a3", Qt::Key_Home, "a3"},
        {"h6", Qt::Key_End, "h6"},   {"c3", Qt::Key_Home, "a3"},  {"c3", Qt::Key_End, "h3"},
    };
    auto cursorTo = [&](std::string_view cell) {
      auto [x, y] = CellAt(cell);
      QTest::keyClick(board, Qt::Key_Home, Qt::ControlModifier);  // a1
      for (int i = 1; i < x; ++i) Key(board, Qt::Key_Right);
      for (int i = 1; i < y; ++i) Key(board, Qt::Key_Up);
      QCOMPARE(board->Cursor(), cells::IndexOf(x, y));
    };
    for (const Row& row : rows) {
      const QByteArray what =
          QByteArray(row.from) + " " + QKeySequence(row.key).toString().toLatin1() + " -> " + row.to;
      cursorTo(row.from);
      heard.clear();
      Key(board, row.key);
      auto [x, y] = CellAt(row.to);
      QVERIFY2(board->Cursor() == cells::IndexOf(x, y), what.constData());
      const auto told = Only({QAccessible::Focus});
      if (std::string_view(row.from) == row.to) {
        QVERIFY2(told.empty(), what.constData());
      } else {
        QVERIFY2(told.size() == 1, what.constData());
        QVERIFY2(told[0].name.startsWith(Latin1(row.to) + QLatin1Char(',')), what.constData());
      }
    }
  }

  // A key held down repeats: the arrows move on, but Space and Return click
  // once (a second click would pick the piece again), and R reads the rank once.
  void heldKeysRepeatOnlyWhereThatHelps() {
    if (!WindowsTakeTheFocus()) QSKIP("no window takes the keyboard focus on this platform");
    Window t;
    BoardPicture* board = t.FocusedBoard();
    QVERIFY(board != nullptr);
    auto hold = [&](Qt::Key key, const QString& text, int repeats) {
      for (int i = 0; i <= repeats; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, i > 0);
        QApplication::sendEvent(board, &press);
      }
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
      QApplication::sendEvent(board, &release);
    };
    QTest::keyClick(board, Qt::Key_Home, Qt::ControlModifier);
    hold(Qt::Key_Right, QString(), 3);
    QCOMPARE(board->Cursor(), cells::IndexOf(5, 1));  // e1
    Key(board, Qt::Key_Left);                         // d1
    Key(board, Qt::Key_Up);                           // d2
    for (const auto& [key, text] :
         {std::pair{Qt::Key_Space, QStringLiteral(" ")}, std::pair{Qt::Key_Return, QStringLiteral("\r")}}) {
      heard.clear();
      hold(key, text, 4);
      QCOMPARE(Notes(), QStringList{"d2 picked; reaches e2, d4"});
      QVERIFY(t.st().PieceTaken);
    }
    heard.clear();
    hold(Qt::Key_R, QStringLiteral("r"), 3);
    QCOMPARE(Notes().size(), 1);
    QVERIFY(Notes().front().startsWith(QLatin1String("Rank 2: ")));
  }

  // While "Auto" plays, the record, its scroll bar, the labels and the cells
  // say nothing; when it ends, each tells once what changed.
  void autoHoldsWhatNoOneIsTold() {
    FakeClock clock;
    WindowUnderTest t(&clock);
    QPlainTextEdit* record = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    std::size_t duringAuto = 0;
    clock.onNap = [&] { duringAuto = heard.size(); };
    heard.clear();
    t.Press("comAuto");
    QVERIFY(t.st().GameOver);
    QVERIFY(duringAuto > 0);
    auto about = [&](const Heard& h) {
      if (h.object == QLatin1String("imgBrd") && h.child >= 0) return QStringLiteral("cell");
      if (h.object.isEmpty() || h.object.startsWith(QLatin1String("qt_scrollarea")))
        return QStringLiteral("bar");
      return h.object;
    };
    QStringList during, after;
    for (std::size_t i = 0; i < heard.size(); ++i) {
      const Heard& h = heard[i];
      if (h.type == QAccessible::ObjectShow || h.type == QAccessible::Focus) continue;  // the news, the focus
      (i < duringAuto ? during : after) << about(h) + QLatin1Char(' ') + QString::number(h.type, 16);
    }
    QVERIFY2(during.isEmpty(), qPrintable(during.join(QLatin1String(", "))));
    const auto count = [&](const QString& object, QAccessible::Event type) {
      return after.count(object + QLatin1Char(' ') + QString::number(type, 16));
    };
    QCOMPARE(count(QStringLiteral("txtMove"), QAccessible::TextInserted), 1);
    QCOMPARE(count(QStringLiteral("txtMove"), QAccessible::TextCaretMoved), 1);
    QCOMPARE(count(QStringLiteral("lblW"), QAccessible::NameChanged), 1);
    QCOMPARE(count(QStringLiteral("lblB"), QAccessible::NameChanged), 1);
    QVERIFY(count(QStringLiteral("cell"), QAccessible::NameChanged) > 0);
    QVERIFY(count(QStringLiteral("bar"), QAccessible::ValueChanged) <= 1);
    // The one insertion holds the whole game, as the box shows it.
    QString inserted;
    for (const Heard& h : Only({QAccessible::TextInserted})) inserted += h.inserted;
    QCOMPARE(inserted, record->toPlainText());
  }

  // What a player hears without moving the focus: picks and put-downs, every
  // line as it is written, the quiet refusals, a new game, and of "Auto" its
  // start and its result only; the status bar tells the state on request.
  void theNewsTellWhatHappens() {
    Window t;
    MessageBoxAnswerer answerer;  // Yes to the restart
    auto line = [&](int i) { return QString::fromStdString(RecordLines(t.Record()).at(i)).trimmed(); };
    QAccessibleInterface* news = Of(&t.w())->child(Of(&t.w())->childCount() - 1);
    t.Click("d2");
    t.Click("c2");
    QCOMPARE(news->text(QAccessible::Name), Latin1(texts::kWhiteLabelStart) + ". " +
                                                Latin1(texts::kBlackLabelStart) +
                                                ". White to move. In the goals: White 0, Black 0. c2 picked");
    t.Click("h5");
    t.Click("c4");  // over c3
    t.Click("a1");  // not the piece Hint moves
    t.Press("comHint");
    t.Opponent()->setChecked(false);
    t.Press("comHint");
    t.Press("comHint");  // Black is to move
    // A pick tells where the piece can go: steps first, then by jumps.
    QStringList expected{"d2 picked; reaches e2, d4",
                         "c2 picked; reaches e2, c4",
                         "c2 cannot reach h5",
                         line(0),
                         line(1),
                         "a1 picked; it cannot move",
                         "a1 put down",
                         "Hint: " + line(2),
                         line(3),
                         "Hint: " + line(4),
                         Latin1(spoken::kHintNotNow)};
    QCOMPARE(Notes(), expected);
    // a1 was put down by Hint: the state no longer tells a pick.
    QVERIFY2(!news->text(QAccessible::Name).contains(QLatin1String("picked")),
             qPrintable(news->text(QAccessible::Name)));
    // A screen reader reads a notification after the next ones were shown:
    // each one kept still says its own words.
    {
      QStringList later;
      for (const Heard& h : heard)
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
          if (QAccessibleInterface* note = QAccessible::accessibleInterface(h.id))
            later << note->text(QAccessible::Name);
      QCOMPARE(later, expected);
    }
    // The latest lies in the status bar, which does not read it with the state.
    QAccessibleInterface* latest = t.w().Announcements().Latest();
    QCOMPARE(latest->text(QAccessible::Name), expected.back());
    QCOMPARE(latest->role(), QAccessible::Notification);
    QCOMPARE(latest->parent(), news);
    QCOMPARE(news->childCount(), 0);

    heard.clear();
    t.Press("comNewGame");
    QCOMPARE(Notes(), QStringList{Latin1(spoken::kNewGame)});
    heard.clear();
    t.Opponent()->setChecked(true);
    t.Press("comAuto");
    QVERIFY(t.st().GameOver);
    const QString result = QString::fromStdString(RecordLines(t.Record()).back()).trimmed();
    QVERIFY(result.contains(QLatin1String("won by")) || result.contains(QLatin1String("Draw")));
    QCOMPARE(Notes(), QStringList{Latin1(spoken::kAutoPlays)});
    QTRY_COMPARE_WITH_TIMEOUT(Notes(), (QStringList{Latin1(spoken::kAutoPlays), result}), 10000);
    QVERIFY(news->text(QAccessible::Name).contains(result + QLatin1String(". In the goals: White ")));
    QVERIFY(news->text(QAccessible::Name).startsWith(t.LabelText("lblW") + ". " + t.LabelText("lblB")));
    t.Press("comHint");  // after the end: only a beep, told as such
    QCOMPARE(Notes().back(), Latin1(spoken::kGameOver));
  }

  // While a chain naps the window answers (a posted call, as a screen
  // reader's call arrives, runs at once), but what a screen reader does
  // meanwhile waits: a press on a cell and a toggle of the opponent box take
  // effect where "Auto" lets events run.
  void aScreenReaderIsAnsweredMidChainAndItsActionsWait() {
    FakeClock clock;
    WindowUnderTest t(&clock);
    heard.clear();
    bool asked = false, answeredMidChain = false, heldMidChain = true, pressHeld = true;
    std::size_t linesAtNap = 0;
    int naps = 0;
    clock.onNap = [&] {
      ++naps;
      if (!asked) {
        asked = true;
        linesAtNap = RecordLines(t.Record()).size();
        QMetaObject::invokeMethod(
            qApp,
            [&] { answeredMidChain = RecordLines(t.Record()).size() == linesAtNap && t.st().AutoDepth == 1; },
            Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            qApp,
            [&] {
              QAccessibleInterface* a8 = Of(t.Find(QStringLiteral("imgBrd")))->child(0);
              a8->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
              Of(t.Opponent())->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            },
            Qt::QueuedConnection);
        return;
      }
      if (RecordLines(t.Record()).size() == linesAtNap) {  // still the same chain
        heldMidChain = heldMidChain && t.Opponent()->isChecked();
        pressHeld = pressHeld && t.st().CellX != 1;
      }
    };
    t.Press("comAuto");
    QVERIFY(asked && naps > 1);
    QVERIFY(answeredMidChain);
    QVERIFY(heldMidChain);
    QVERIFY(pressHeld);
    QVERIFY(!t.Opponent()->isChecked());  // the toggle took effect afterwards
    QVERIFY(t.st().GameOver);
    QVERIFY(t.Broken().empty());
  }

  // The window's gate: handlers asked for while it serves wait, in order,
  // until the outermost handler returns or the "Auto" point runs them.
  void theGateKeepsHandlersInTurn() {
    HandlerGate gate;
    QStringList ran;
    gate.Run([&] {
      ran << "chain";
      gate.Serve([&] {
        gate.Run([&] { ran << "press"; });
        gate.Run([&] { ran << "toggle"; });
        gate.RunWaiting();  // not while serving
        ran << "served";
      });
      ran << "chain end";
    });
    QCOMPARE(ran, (QStringList{"chain", "served", "chain end", "press", "toggle"}));
    QVERIFY(!gate.Waiting());

    ran.clear();
    gate.Run([&] {  // "Auto": serves in a chain, then lets events run
      gate.Serve([&] { gate.Run([&] { ran << "click"; }); });
      ran << "pass";
      gate.RunWaiting();
      ran << "next pass";
    });
    QCOMPARE(ran, (QStringList{"pass", "click", "next pass"}));
  }

  // An open box holds both check boxes against assistive technology, which
  // toggles them past the box's modality; once it is closed they toggle.
  void anOpenBoxHoldsBothCheckBoxes() {
    Window t;
    MessageBoxAnswerer answerer;
    QCheckBox* debug = t.Find<QCheckBox>(QStringLiteral("chkDeb"));
    bool heldOpponent = false, heldDebug = false;
    answerer.onOpen = [&](QMessageBox&) {
      for (QCheckBox* box : {t.Opponent(), debug})
        Of(box)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      heldOpponent = t.Opponent()->isChecked();
      heldDebug = !debug->isChecked();
      return false;  // then answered as usual
    };
    t.Click("e6");  // the computer's piece: a message
    QTRY_COMPARE(static_cast<int>(answerer.seen.size()), 1);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(heldOpponent);
    QVERIFY(heldDebug);
    Of(debug)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(debug->isChecked());
  }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
