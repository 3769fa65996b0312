#pragma once

#include "contentc/language/Value.h"

namespace kerbside::content {

/// The content language's `keep_clear`: those of the `wanted` footprints, in order, that overlap nothing `taken` and
/// none kept before them. A footprint is a record with `at`, `yaw` and `size` (x, z).
List KeepClear(const List& wanted, const List& taken, Where where);

}  // namespace kerbside::content
