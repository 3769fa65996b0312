#pragma once

/// The game's random decisions. They draw from Random, so one seed gives one run.
namespace kerbside::RandomExt {

/// From the lower bound up to but not including the higher. Equal bounds give that value, with a warning.
int GenerateValue(int a, int b);
/// The same on a grid of `precision` decimals; 0 takes as many as the bounds are written with.
float GenerateValue(float a, float b, unsigned short precision = 0);
/// True with probability r, cut down to whole percent (below 0.01, to its first digit).
bool Ratio(float r);

}  // namespace kerbside::RandomExt
