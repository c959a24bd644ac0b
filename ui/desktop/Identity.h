#pragma once
// Who the program is to the desktop: the application name (also the X11
// window class, matching the desktop entry's StartupWMClass), the version
// (ui/desktop/Version.h, which CMake makes from project()), and the desktop file
// name, which is the installed desktop entry's id, so that docks and task
// bars find the entry and its icon for the window.

namespace kelvora::identity {

inline constexpr const char* kApplicationName = "kelvora";
inline constexpr const char* kDesktopFileName = "org.kelvora.Kelvora";

// Call once, right after the QApplication is made.
void SetApplicationIdentity();

}  // namespace kelvora::identity
