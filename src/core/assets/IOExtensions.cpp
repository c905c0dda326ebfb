#include "core/assets/IOExtensions.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/math/Random.h"

namespace IOExtensions {
namespace {

namespace fs = std::filesystem;

std::string ReadAllText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw fs::filesystem_error("Cannot read", path, std::make_error_code(std::errc::io_error));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string WithNewGuid(std::string text) {
    constexpr std::string_view LABEL = "guid: ";
    const std::uint64_t high = engine::Random().Next();
    const std::uint64_t low = engine::Random().Next();
    const std::string guid = fmt::format("{:016x}{:016x}", high, low);
    for (std::size_t at = text.find(LABEL); at != std::string::npos; at = text.find(LABEL, at)) {
        at += LABEL.size();
        const std::size_t end = std::min(text.find_first_not_of("0123456789abcdef", at), text.size());
        if (end > at) text.replace(at, end - at, guid);
    }
    return text;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = fs::relative(path, folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void Copy(const std::string& source, const std::string& copyTo, bool generateNewGUIDS) {
    if (IsInside(copyTo, source)) {
        throw fs::filesystem_error("Cannot copy a folder into itself", source, copyTo,
                                   std::make_error_code(std::errc::invalid_argument));
    }
    fs::create_directories(copyTo);
    fs::copy(source, copyTo, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (!generateNewGUIDS) return;

    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".meta") continue;
        WriteAllText(copyTo / entry.path().filename(), WithNewGuid(ReadAllText(entry)));
    }
}

void WriteAllText(const std::string& path, std::string_view text) {
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) throw fs::filesystem_error("Cannot write", path, std::make_error_code(std::errc::io_error));
}

}  // namespace IOExtensions
