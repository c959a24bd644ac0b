/*
 * Fixed strings for captions, messages, opening labels and line layout, held as constants so that
 * including files share one definition.
 */
#pragma once
// The program's own texts, blanks included.

namespace kelvora::texts {

inline constexpr const char* kWindowCaption = "Kelvora 0.9 beta";
inline constexpr const char* kMessageCaption = "Kelvora";

inline constexpr const char* kNewGameQuestion = "Are you sure you want to begin a new game ?";
inline constexpr const char* kOnlyComputerMovesBlack = "Only your computer can move black draughts !";
inline constexpr const char* kNotYourTurn = "It is not your turn or it is not your draught !";
inline constexpr const char* kGameOverClickRestart = "Game over. Click <Restart Game>.";

// Equal to what ProgressCaption gives for "White:", 0 and 0, sign blanks included, so a change to
// that layout must be repeated here.
inline constexpr const char* kWhiteLabelStart = "White: 0%      ( 0 moves )";
inline constexpr const char* kBlackLabelStart = "Black: 0%      ( 0 moves )";

inline constexpr const char* kLineEnd = "\r\n";
inline constexpr const char* kResultSeparator = " -----------------";

}  // namespace kelvora::texts
