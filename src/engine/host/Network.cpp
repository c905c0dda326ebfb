/*
 * Builds form POST requests, escaping names and values byte by byte so that separators inside them
 * cannot split a field.
 */
#include "engine/host/Network.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        // A space becomes %20. Without the cast, a signed char above 0x7F would be formatted as a
        // negative number.
        encoded +=
            PLAIN.find(c) != PLAIN.npos ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields) {
    HttpRequest request{"POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}};
    for (const auto& [name, value] : fields) {
        // Even a field with an empty name adds '=', so an empty body means that this is the first
        // field.
        if (!request.body.empty()) request.body += '&';
        request.body += PercentEncoded(name) + '=' + PercentEncoded(value);
    }
    return request;
}

}  // namespace engine
