#pragma once

#include <utility>
#include <vector>

#include "services/outside/ServiceSink.h"

namespace kerbside {

/// Collects the calls to the outside services for as long as it lives.
class ServiceCalls {
public:
    ServiceCalls() {
        ServiceSink::Get().listener = [this](const std::string& line) { lines.push_back(line); };
    }
    ~ServiceCalls() { ServiceSink::Get().listener = nullptr; }

    /// Those since the last time.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
};

}  // namespace kerbside
