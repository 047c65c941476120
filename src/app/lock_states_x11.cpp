/*
 * Asks the X server for the keyboard's named indicators through Qt's own display connection.
 * Without an X11 display, as under Wayland, the result is empty rather than three locks that are
 * off.
 */
#include <QGuiApplication>

#include "app/lock_states.h"

// Xlib comes last: its macros clash with Qt's names.
#include <X11/XKBlib.h>

namespace {

bool IndicatorOn(Display* display, const char* name) {
  // True means the atom is looked up but not created: an unknown name gives None, and the
  // indicator counts as off.
  const Atom atom = XInternAtom(display, name, True);
  Bool on = False;
  return atom != None && XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
}

}  // namespace

std::optional<LockStates> ReadLockStates() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (display == nullptr) {
    return std::nullopt;
  }
  return LockStates{IndicatorOn(display, "Caps Lock"), IndicatorOn(display, "Num Lock"),
                    IndicatorOn(display, "Scroll Lock")};
}
