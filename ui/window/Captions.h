#pragma once
// The captions of the window's buttons and check boxes, blanks included. The
// window caption, the message texts and the progress label texts live with
// the game (game/Texts.h).

namespace kelvora::captions {

inline constexpr const char* kOpponent = "Play against the computer";  // chkOpp
inline constexpr const char* kNewGame = "Restart game";                // comNewGame
inline constexpr const char* kAuto = "Auto";                           // comAuto
inline constexpr const char* kHint = "Hint";                           // comHint
inline constexpr const char* kDebug = "Debug";                         // chkDeb

}  // namespace kelvora::captions
