#pragma once
// The words a listener hears of the game's news (game/News.h), beyond the
// program's own texts (record lines, labels, messages), which are spoken as
// they are. Short and plain: each one is heard while the player waits.
//
//   WordsFor(news, board)   "d2 picked; reaches e2, d4", "Hint: Whites 2: d1-f5",
//                           "d2 cannot reach h5"; empty for what is not spoken (a
//                           move of "Auto", a refusal whose box speaks for itself)

#include <QString>

#include "game/News.h"
#include "game/Position.h"

namespace kelvora::spoken {

inline constexpr const char* kNewsName = "Game";                  // the status bar that carries the news
inline constexpr const char* kPicked = "%1 picked";               // the cell of the piece
inline constexpr const char* kReaches = "%1 picked; reaches %2";  // the cells, ", " between them
inline constexpr const char* kCannotMove = "%1 picked; it cannot move";
inline constexpr const char* kRank = "Rank %1: %2";  // the cells' names, "; " between them
inline constexpr const char* kInGoals = "In the goals: White %1, Black %2";  // pieces home
inline constexpr const char* kPutDown = "%1 put down";  // a pick dropped by "Hint", "Auto" or a new game
inline constexpr const char* kHintMoved = "Hint: %1";   // Hint's record line
inline constexpr const char* kCannotReach = "%1 cannot reach %2";
inline constexpr const char* kHintNotNow = "Hint: Black is to move";
inline constexpr const char* kGameOver = "Game over";
inline constexpr const char* kNewGame = "New game";
inline constexpr const char* kAutoPlays = "Auto plays to the end";
inline constexpr const char* kStopsRepeating = "The computer stops: the same position a third time";
inline constexpr const char* kStopsWithoutMove = "The computer stops: no move";
inline constexpr const char* kWhiteToMove = "White to move";
inline constexpr const char* kBlackToMove = "Black to move";

QString CellName(int file, int rank);
// `board` as it stands when the news is told: a pick names where it can go.
QString WordsFor(const News& news, const Position& board);

}  // namespace kelvora::spoken
