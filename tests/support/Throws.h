#pragma once

#include <exception>
#include <string>

namespace support {

/// The message of what the code throws, or "nothing thrown".
template <class Code>
std::string MessageThrownBy(Code&& code) {
    try {
        code();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "nothing thrown";
}

}  // namespace support
