/*
 * Makes the game's host with the installed factory, or a plain GameHost without one.
 */
#include "framework/base/GameHost.h"

namespace kerbside {
namespace {

// Constant initialisation keeps a factory that was installed during another file's static
// initialisation.
constinit GameHost::Factory installed = nullptr;

}  // namespace

bool GameHost::Install(Factory make) {
    installed = make;
    return true;
}

std::unique_ptr<GameHost> GameHost::MakeDefault() {
    return installed ? installed() : std::make_unique<GameHost>();
}

}  // namespace kerbside
