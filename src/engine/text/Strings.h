#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text that is not in the form its reader expects.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Trimming drops Unicode white space, so a no-break space goes too.
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always one more than there are separators. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// One pass from the left; what was put in is not searched again. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
