/*
 * Takes one HTTP request from its setup to its answer. Sending stores the response object that the
 * network hands out, and that pointer also marks the request as sent, which closes it to further
 * headers and a second sending. Update watches the response until it is done, then logs a failure
 * and runs the callback. The get and post classes differ only in the request they build.
 */
#include "core/web/ExtendedWebRequest.h"

#include <stdexcept>

#include "engine/host/Application.h"
#include "engine/text/Utf8.h"

namespace Tarnwell::ExtendedWebRequests {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

engine::HttpRequest EscapedPost(std::string url, const std::string& postData) {
    // The data is escaped like the name of a field, without the "=" that would follow one.
    engine::HttpRequest request = engine::HttpRequest::Form(std::move(url), {{postData, ""}});
    request.body.pop_back();
    return request;
}

}  // namespace

std::string_view ExtendedWebRequest::DownloadHandler() const {
    // The view does not own the text: it must not be used after the response is gone.
    return IsDone() ? m_AsyncOperation->body : std::string_view();
}

std::string ExtendedWebRequest::Error() const {
    if (!IsDone()) return {};
    const engine::HttpResponse& response = *m_AsyncOperation;
    // An error status takes precedence over the response's own error text, so 404 reads "HTTP
    // 404".
    return response.status >= FIRST_ERROR_STATUS ? fmt::format("HTTP {}", response.status) : response.error;
}

void ExtendedWebRequest::SetRequestHeader(std::string key, std::string value) {
    RequireUnsent();
    // A line break would end this header and start another, so name and value are both searched.
    if ((key + value).find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("A header cannot hold a line break");
    }
    // Header names ignore case, so setting "content-type" replaces an earlier "Content-Type"
    // instead of sending both.
    std::erase_if(m_WebRequest.headers, [&](const auto& header) {
        return engine::utf8::ToLower(header.first) == engine::utf8::ToLower(key);
    });
    m_WebRequest.headers.emplace_back(std::move(key), std::move(value));
}

void ExtendedWebRequest::SendWebRequest() {
    RequireUnsent();
    m_AsyncOperation = engine::App().GetNetwork().Send(m_WebRequest);
}

bool ExtendedWebRequest::Update() {
    // Covers a request that was never sent as well as one still under way.
    if (!IsDone()) return false;
    if (const std::string error = Error(); !error.empty()) {
        Debug::LogErrorCat("[WebRequest] Error while processing web request for ", m_WebRequest.url, ": ", error);
    }
    // A copy, because the callback may well destroy the request.
    if (const Callback callback = m_Callback) callback(*this);
    // The callback may have destroyed this object, so no member may be touched from here on.
    return true;
}

void ExtendedWebRequest::AddNote(const std::string& key, std::string text) {
    // Emplace leaves an existing note as it was, so a refused second one changes nothing.
    if (!m_Blackboard.emplace(key, std::move(text)).second) {
        throw std::invalid_argument(fmt::format("The blackboard has the key \"{}\" already", key));
    }
}

void ExtendedWebRequest::RequireUnsent() const {
    if (m_AsyncOperation) throw std::logic_error("The request has been sent already");
}

ExtendedGetWebRequest::ExtendedGetWebRequest(std::string url, Callback callback)
    : ExtendedWebRequest({.url = std::move(url)}, std::move(callback)) {}

ExtendedPostWebRequest::ExtendedPostWebRequest(std::string url, const std::string& postData, Callback callback)
    : ExtendedWebRequest(EscapedPost(std::move(url), postData), std::move(callback)) {}

}  // namespace Tarnwell::ExtendedWebRequests
