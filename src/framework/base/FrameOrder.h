#pragma once

/// When the framework's managers run within a frame. Game components are at 0.
namespace kerbside::frameOrder {

constexpr int kWindows = 100;
constexpr int kTimers = 200;
constexpr int kTweenActions = 300;

}  // namespace kerbside::frameOrder
