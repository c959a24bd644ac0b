// The words a listener hears for each piece of the game's news: one row per
// kind of news, and per mover and refusal where the words differ. That the
// game tells the right news at the right moment is held by the game's own
// tests (tests/NewsTest.cpp); that the window shows the words to a screen
// reader, by the accessibility test.

#include <QtTest>

#include "ui/access/Spoken.h"

using namespace kelvora;

namespace {

News Move(Mover by, int piece, int number, int fromX, int fromY, int toX, int toY) {
  return {.kind = NewsKind::Moved,
          .mover = by,
          .piece = piece,
          .number = number,
          .fromX = fromX,
          .fromY = fromY,
          .toX = toX,
          .toY = toY};
}

News Refused(Refusal why) { return {.kind = NewsKind::Refused, .refusal = why}; }

}  // namespace

Q_DECLARE_METATYPE(kelvora::News)

class SpokenTest : public QObject {
  Q_OBJECT

 private slots:
  void eachNewsHasItsWords_data() {
    QTest::addColumn<News>("news");
    QTest::addColumn<QString>("words");
    auto row = [](const char* name, News news, const char* words) {
      QTest::newRow(name) << news << QString::fromLatin1(words);
    };
    // On the start position: a pick names where the piece can go.
    row("a White pick", {.kind = NewsKind::Picked, .piece = 8, .fromX = 4, .fromY = 2},
        "d2 picked; reaches e2, d4");
    row("a pick that cannot move", {.kind = NewsKind::Picked, .piece = 1, .fromX = 1, .fromY = 1},
        "a1 picked; it cannot move");
    row("a Black pick", {.kind = NewsKind::Picked, .piece = 13, .fromX = 5, .fromY = 6},
        "e6 picked; reaches e5, d6");
    row("put down", {.kind = NewsKind::PutDown, .piece = 8, .fromX = 4, .fromY = 2}, "d2 put down");
    row("the player's move", Move(Mover::Player, 4, 1, 4, 2, 4, 4), "Whites 1: d2-d4");
    row("the computer's answer", Move(Mover::Computer, 13, 1, 5, 7, 5, 5), "Blacks 1: e7-e5");
    row("Hint's move", Move(Mover::Hint, 1, 2, 4, 1, 6, 5), "Hint: Whites 2: d1-f5");
    row("a move of Auto", Move(Mover::Auto, 1, 2, 4, 1, 6, 5), "");
    News unreachable = Refused(Refusal::Unreachable);
    unreachable.fromX = 4, unreachable.fromY = 2, unreachable.toX = 8, unreachable.toY = 5;
    row("out of reach", unreachable, "d2 cannot reach h5");
    row("Hint on Black's move", Refused(Refusal::HintNotWhitesTurn), "Hint: Black is to move");
    row("Hint after the end", Refused(Refusal::HintAfterTheEnd), "Game over");
    // These come with a message box, which the screen reader reads out.
    row("a click after the end", Refused(Refusal::GameIsOver), "");
    row("Black's piece", Refused(Refusal::BlackIsComputers), "");
    row("not your turn", Refused(Refusal::NotYourTurn), "");
    row("a new game", {.kind = NewsKind::NewGame}, "New game");
    row("Auto starts", {.kind = NewsKind::AutoStarted}, "Auto plays to the end");
    row("Auto ends", {.kind = NewsKind::AutoEnded}, "");
    row("a halt on a repetition", {.kind = NewsKind::Halted, .halt = Standstill::Repetition},
        "The computer stops: the same position a third time");
    row("a halt without a move", {.kind = NewsKind::Halted, .halt = Standstill::NoLegalMove},
        "The computer stops: no move");
    row("White wins", {.kind = NewsKind::GameEnded, .whitesMoves = 40, .blacksMoves = 43},
        "Whites won by 3!");
    row("Black wins", {.kind = NewsKind::GameEnded, .whitesMoves = 41, .blacksMoves = 40},
        "Blacks won by 1!");
    row("a draw", {.kind = NewsKind::GameEnded, .whitesMoves = 40, .blacksMoves = 40}, "Draw game at 40!");
  }
  void eachNewsHasItsWords() {
    QFETCH(News, news);
    QFETCH(QString, words);
    QCOMPARE(spoken::WordsFor(news, StartPosition()), words);
  }
};

QTEST_APPLESS_MAIN(SpokenTest)
#include "SpokenTest.moc"
