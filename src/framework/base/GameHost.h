#pragma once

#include <memory>
#include <string>

namespace kerbside {

enum class LanguageType;
class WindowManager;

/// All that the framework needs from the game above it, reached as Global<GameHost>(). The base stands for no game.
class GameHost {
public:
    using Factory = std::unique_ptr<GameHost> (*)();

    /// The game calls this once, before main.
    static bool Install(Factory make);
    static std::unique_ptr<GameHost> MakeDefault();
    virtual ~GameHost() = default;

    virtual void RegisterWindows(WindowManager& /*manager*/) {}
    /// "EN" or "CN".
    virtual std::string Language() const { return "EN"; }
    virtual std::string Text(LanguageType /*key*/) const { return {}; }
    /// The update window's restart: clears the player's progress, pays for it and saves.
    virtual void RestartProgress() {}
};

}  // namespace kerbside
