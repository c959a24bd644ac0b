#pragma once
// What assistive technology says about each control beyond its name: one
// sentence on what it is or does. The names themselves are the captions
// (ui/window/Captions.h, game/Texts.h) or, for controls without one, set where the
// window builds its controls.

namespace kelvora::descriptions {

inline constexpr const char* kWindow =
    "A race of twelve draughts a side into the opposite corner of the board";
inline constexpr const char* kFrame = "The frame around the board, with the file letters a to h above it";
inline constexpr const char* kRanksLeft = "Rank numbers left of the board, 8 at the top";
inline constexpr const char* kRanksRight = "Rank numbers right of the board, 8 at the top";
inline constexpr const char* kFilesBelow = "File letters below the board, a at the left";
inline constexpr const char* kBoard =
    "8 by 8 cells, a1 at the bottom left; the arrow keys, Home and End move between the cells, Space clicks "
    "one, R reads the rank, N goes where the picked piece can go";
inline constexpr const char* kWhiteProgress = "White's progress toward its goal and moves made";
inline constexpr const char* kBlackProgress = "Black's progress toward its goal and moves made";
inline constexpr const char* kOpponent = "When ticked, the computer plays Black and answers every White move";
inline constexpr const char* kRecord = "The moves of the game, one line each, and the result at the end";
inline constexpr const char* kNewGame = "Begins a new game; while a game is running it asks first";
inline constexpr const char* kAuto = "The computer plays both sides until the game ends";
inline constexpr const char* kHint = "The computer plays White's next move";
inline constexpr const char* kDebug = "Has no effect";

}  // namespace kelvora::descriptions
