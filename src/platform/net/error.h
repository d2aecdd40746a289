#pragma once

#include <functional>
#include <string>

namespace felumora::net {

/// Why a request failed: a short message, and a longer report for the developer log.
struct NetError {
    std::string message;
    std::string report;
};

using Failed = std::function<void(const NetError&)>;
using Done = std::function<void()>;

}  // namespace felumora::net
