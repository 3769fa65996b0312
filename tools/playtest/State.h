#pragma once

#include <string>

namespace kerbside::playtest {

/// The line of JSON that `state` prints.
std::string DescribeState();

}  // namespace kerbside::playtest
