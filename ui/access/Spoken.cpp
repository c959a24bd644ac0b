/*
 * Turns one piece of news into the sentence to be spoken: its kind picks the text, and cell names
 * or a record line fill the gaps. An empty string means that nothing is said. The board is
 * consulted for a pick alone; the other kinds are worded from the news itself.
 */
#include "ui/access/Spoken.h"

#include "game/MoveRecord.h"
#include "ui/access/PickWords.h"
#include "ui/window/BoardCells.h"

namespace kelvora::spoken {

// Files count from 1: file 4, rank 2 gives 'a' + 3, so "d2". The range is not checked.
QString CellName(int file, int rank) { return QChar(u'a' + (file - 1)) + QString::number(rank); }

QString WordsFor(const News& news, const Position& board) {
  const auto words = [](const char* text) { return QString::fromLatin1(text); };
  switch (news.kind) {
    case NewsKind::Picked:
      return PickWords(board, news.piece, cells::IndexOf(news.fromX, news.fromY));
    case NewsKind::PutDown:
      return words(kPutDown).arg(CellName(news.fromX, news.fromY));
    case NewsKind::Moved: {
      if (news.mover == Mover::Auto) return {};
      const QString line = QString::fromStdString(
                               MoveLine(news.piece, news.number, news.fromX, news.fromY, news.toX, news.toY))
                               .trimmed();
      return news.mover == Mover::Hint ? words(kHintMoved).arg(line) : line;
    }
    case NewsKind::Refused:
      switch (news.refusal) {
        case Refusal::Unreachable:
          return words(kCannotReach).arg(CellName(news.fromX, news.fromY), CellName(news.toX, news.toY));
        case Refusal::HintNotWhitesTurn:
          return words(kHintNotNow);
        case Refusal::HintAfterTheEnd:
          return words(kGameOver);
        default:
          return {};  // its message box is read out
      }
    case NewsKind::NewGame:
      return words(kNewGame);
    case NewsKind::AutoStarted:
      return words(kAutoPlays);
    case NewsKind::AutoEnded:
      return {};
    case NewsKind::Halted:
      // Any halt other than a repetition is told as having no move.
      return words(news.halt == Standstill::Repetition ? kStopsRepeating : kStopsWithoutMove);
    case NewsKind::GameEnded:
      return QString::fromStdString(ResultLineOf(news.whitesMoves, news.blacksMoves)).trimmed();
  }
  // The outer switch has no default, so a compiler can warn of a kind left out; a value outside
  // the list is silent.
  return {};
}

}  // namespace kelvora::spoken
