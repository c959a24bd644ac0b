#pragma once
// The words the window adds for a screen reader, beyond the program's own
// texts (record lines, labels, messages), which it speaks as they are.
// Short and plain: each one is heard while the player waits.

namespace kelvora::spoken {

inline constexpr const char* kNewsName = "Game";                  // the status bar that carries the news
inline constexpr const char* kPicked = "%1 picked";               // the cell of the piece
inline constexpr const char* kReaches = "%1 picked; reaches %2";  // the cells, ", " between them
inline constexpr const char* kCannotMove = "%1 picked; it cannot move";
inline constexpr const char* kRank = "Rank %1: %2";  // the cells' names, "; " between them
inline constexpr const char* kInGoals = "In the goals: White %1, Black %2";  // pieces home
inline constexpr const char* kPutDown = "%1 put down";  // a pick dropped when the computer moves
inline constexpr const char* kCannotReach = "%1 cannot reach %2";
inline constexpr const char* kHintNotNow = "Hint: Black is to move";
inline constexpr const char* kGameOver = "Game over";
inline constexpr const char* kNewGame = "New game";
inline constexpr const char* kAutoPlays = "Auto plays to the end";
inline constexpr const char* kWhiteToMove = "White to move";
inline constexpr const char* kBlackToMove = "Black to move";

}  // namespace kelvora::spoken
