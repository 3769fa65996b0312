#pragma once

namespace kerbside {

class WindowManager;

namespace WindowRegister {

/// Registers every window of the game with the class and the model of its name.
void Regist(WindowManager& manager);

}  // namespace WindowRegister
}  // namespace kerbside
