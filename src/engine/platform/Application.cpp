/*
 * Stores each new state before raising its signal, so listeners already read the new value and a
 * repeated report stays silent.
 */
#include "engine/platform/Application.h"

#include "engine/input/Input.h"
#include "engine/platform/Settings.h"

namespace kerbside {

void Application::SetFocus(bool value) {
    if (std::exchange(focused, value) == value) return;
    if (!value) Input::CancelTouches();
    focusChanged(value);
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) pauseChanged(value);
}

void Application::Quit() {
    if (std::exchange(hasQuit, true)) return;
    SetFocus(false);
    quitting();
    // Comes after `quitting`, so settings changed by its listeners are saved too.
    if (Settings* settings = FindGlobal<Settings>()) settings->Save();
}

}  // namespace kerbside
