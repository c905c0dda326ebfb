#pragma once

#include <string>
#include <string_view>

/// For tools that work on the project's own files, by full path. Failures throw std::system_error.
namespace IOExtensions {

/// Copies a folder with all that is in it over `copyTo`. With `generateNewGUIDS`, each copied ".meta" file of the top
/// folder gets an identifier of its own.
void Copy(const std::string& source, const std::string& copyTo, bool generateNewGUIDS);

/// Makes the file's folder if need be.
void WriteAllText(const std::string& path, std::string_view text);

}  // namespace IOExtensions
