/*
 * Turns a press and release on the same cell into a pick or a move, and reports picks, moves and
 * refusals to the window. A click on a piece of the side to move stores it in the shared state; a
 * later click on an empty cell is tested by CheckMove and, if reachable, played through the move
 * chain. A refused destination leaves the piece picked.
 */
#include "game/Game.h"
#include "game/Texts.h"
#include "game/Twips.h"

namespace kelvora {
namespace {

// A piece of the same colour that is not `piece` shows the normal picture.
constexpr int NormalPictureSource(int piece) {
  // Piece 1 cannot copy from itself while highlighted, so it takes piece 2's picture; the rest of
  // White takes piece 1's.
  if (piece == 1) return 2;
  if (piece <= kLastWhitePiece) return 1;
  if (piece == kFirstBlackPiece) return 14;
  return kFirstBlackPiece;
}

}  // namespace

void Game::RestorePicture(int piece) { win.CopyPicture(piece, NormalPictureSource(piece)); }

void Game::DropSelection() {
  if (!st.PieceTaken) return;
  RestorePicture(st.PieceNo);
  st.PieceTaken = false;
  TellPick(NewsKind::PutDown);
}

void Game::TellPick(NewsKind kind) {
  News news{.kind = kind, .piece = st.PieceNo};
  news.fromX = st.FromX;
  news.fromY = st.FromY;
  win.Happened(news);
}

void Game::TellMove(Mover by) {
  win.Happened({.kind = NewsKind::Moved,
                .mover = by,
                .piece = st.PieceNo,
                .number = MoveNumber(),
                .fromX = st.FromX,
                .fromY = st.FromY,
                .toX = st.ToX,
                .toY = st.ToY});
}

void Game::Refuse(Refusal why) {
  News news{.kind = NewsKind::Refused, .refusal = why};
  // Other refusals leave piece and cells at zero, since the state may still hold an earlier move.
  if (why == Refusal::Unreachable) {
    news.piece = st.PieceNo;
    news.fromX = st.FromX;
    news.fromY = st.FromY;
    news.toX = st.ToX;
    news.toY = st.ToY;
  }
  win.Happened(news);
}

void Game::imgBrd_MouseDown(int /*button*/, int /*shift*/, double xTwips, double yTwips) {
  if (st.BoxOpen) return;
  st.CellX = twips::FileAt(xTwips);
  st.CellY = twips::RankAt(yTwips);
}

void Game::imgBrd_MouseUp(int /*button*/, int /*shift*/, double xTwips, double yTwips) {
  if (st.WindowClosed || st.BoxOpen) return;
  if (st.GameOver) {
    Refuse(Refusal::GameIsOver);
    Tell(texts::kGameOverClickRestart);
    return;
  }
  st.ToX = twips::FileAt(xTwips);
  st.ToY = twips::RankAt(yTwips);
  if (st.ToX != st.CellX || st.ToY != st.CellY || !OnBoard(st.ToX, st.ToY)) return;

  st.ClickedNo = st.Board(st.ToX, st.ToY);
  if (IsBlackPiece(st.ClickedNo) && win.OpponentTicked()) {
    Refuse(Refusal::BlackIsComputers);
    Tell(texts::kOnlyComputerMovesBlack);
    return;
  }
  if (HoldsPiece(st.ClickedNo)) {
    if ((IsBlackPiece(st.ClickedNo) && st.WhitesTurn) || (IsWhitePiece(st.ClickedNo) && !st.WhitesTurn)) {
      Refuse(Refusal::NotYourTurn);
      win.Beep();
      Tell(texts::kNotYourTurn);
      return;
    }
    // Restoring comes before PieceNo is overwritten and before the new highlight, so clicking the
    // picked piece again keeps it highlighted.
    if (st.PieceTaken) RestorePicture(st.PieceNo);
    win.CopyPicture(st.ClickedNo, IsWhitePiece(st.ClickedNo) ? kWhiteSelectedImage : kBlackSelectedImage);
    st.FromX = st.ToX;
    st.FromY = st.ToY;
    st.PieceNo = st.ClickedNo;
    st.PieceTaken = true;
    TellPick(NewsKind::Picked);
    return;
  }

  if (!st.PieceTaken) return;
  if (!CheckMove()) {
    Refuse(Refusal::Unreachable);
    win.Beep();
    return;
  }
  // Not DropSelection, which would report PutDown for a pick that ends in a move.
  RestorePicture(st.PieceNo);
  st.PieceTaken = false;
  // CheckMove left its marks on the Board; ShowMovement traces a jump chain by them, then erases
  // them.
  ShowMovement();
  WriteProtocol();
  TellMove(Mover::Player);
  WhoseMoveNow();
}

}  // namespace kelvora
