// The commands for time, raw input and the life of the process.

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "playtest/Command.h"

namespace kerbside::playtest {
namespace {

void Wait(Session& session, const Arguments& arguments) {
    session.Wait(arguments.Seconds(0));
}

void TouchPoint(Session& session, const Arguments& arguments) {
    session.TouchAt(arguments.Point(0));
}

// A point takes two words, so the end is read from word 2 and the length of time from word 4.
void Drag(Session& session, const Arguments& arguments) {
    session.Drag(arguments.Point(0), arguments.Point(2), arguments.Seconds(4));
}

void Pinch(Session& session, const Arguments& arguments) {
    session.Pinch(arguments.Number(0), arguments.Seconds(1));
}

// Both the keys and the text are sent before the one step: "Hi 5!" presses h, i and 5, and then
// the whole text goes in with its capital, blank and sign.
void Type(Session& session, const Arguments& arguments) {
    // Unsigned, because std::isalnum is undefined for the negative values a plain char may hold.
    for (unsigned char byte : arguments.Text()) {
        if (std::isalnum(byte)) Input::PressKey(Key{std::tolower(byte)});
    }
    Input::Type(arguments.Text());
    session.Step();
}

void Focus(Session& session, const Arguments& arguments) {
    // Any other word must be refused here, as the comparison below would take it for off.
    if (arguments.Word(0) != "on" && arguments.Word(0) != "off") throw Failure("focus is on or off");
    Application::Get().SetFocus(arguments.Word(0) == "on");
    session.Step();
}

void Kill(Session& session, const Arguments&) {
    session.Kill();
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"wait S", Wait},
    {"touch X Y", TouchPoint},
    {"drag X1 Y1 X2 Y2 S", Drag},
    {"pinch D S", Pinch},
    {"type TEXT...", Type},
    {"focus on|off", Focus},
    {"kill", Kill},
});

}  // namespace
}  // namespace kerbside::playtest
