/*
 * Runs HTTP requests side by side on one curl multi handle, without a thread of its own. `Send`
 * prepares a transfer and returns its response object at once, still empty; the bytes move only
 * while `Poll` is called, which must therefore happen regularly. When a transfer ends, `Finish`
 * fills in the status and the error, marks the response done and drops the transfer, while the
 * caller keeps the response.
 */
#include "platform/curl/CurlNetwork.h"

#include <algorithm>
#include <list>

#include <curl/curl.h>

#include "engine/math/Math.h"

namespace platform {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;

constexpr std::size_t MAX_RESPONSE_BYTES = 64 << 20;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// Curl takes a return value smaller than `count` as a write error, so a body that would pass the
// limit ends the transfer with an error.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* response) {
    std::string& body = static_cast<HttpResponse*>(response)->body;
    if (body.size() + count > MAX_RESPONSE_BYTES) return 0;
    body.append(bytes, count);
    return count;
}

/// A line break would let a value write headers of its own.
bool BreaksLine(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

class CurlNetwork final : public engine::Network {
public:
    ~CurlNetwork() override {
        // Each easy handle has to leave the multi handle before either is cleaned up.
        for (const Transfer& transfer : m_Transfers) curl_multi_remove_handle(m_Multi.get(), transfer.easy.get());
    }

    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) override {
        const auto isUnsafe = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
        if (BreaksLine(request.method) || std::ranges::any_of(request.headers, isUnsafe)) {
            return std::make_shared<HttpResponse>(HttpResponse{.isDone = true, .error = "A header holds a line break"});
        }

        if (!m_Multi) m_Multi.reset(curl_multi_init());
        Transfer& transfer = m_Transfers.emplace_back();
        for (const auto& [name, value] : request.headers) {
            // Appending may return a new head, so the list is released first and the result owned
            // again.
            transfer.headers.reset(curl_slist_append(transfer.headers.release(), (name + ": " + value).c_str()));
        }

        CURL* easy = transfer.easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Seconds become milliseconds: 2.5 gives 2500. To curl, 0 means no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(engine::ToInt(request.timeout * 1000)));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.response.get());
        if (request.method != "GET") {
            // The size must be set before the body is copied, or curl would measure it as a C
            // string and cut it at the first zero byte. The copy lets the request go away before
            // the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
            if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        curl_multi_add_handle(m_Multi.get(), easy);
        return transfer.response;
    }

    void Poll() override {
        if (m_Transfers.empty()) return;
        int count = 0;
        curl_multi_perform(m_Multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &count)) {
            // Removing the handle invalidates the message, so `Finish` gets its values and not the
            // message itself.
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
    }

private:
    struct Transfer {
        std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
        Owned<curl_slist, curl_slist_free_all> headers;
        // Declared after the headers, so it is destroyed before the list it points to.
        Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    };

    void Finish(CURL* easy, CURLcode result) {
        const auto transfer =
            std::ranges::find_if(m_Transfers, [&](const Transfer& t) { return t.easy.get() == easy; });
        long status = 0;
        // Stays 0 if no answer came. An answer such as 404 is no curl error: it leaves `error`
        // empty and shows only in the status.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        transfer->response->status = static_cast<int>(status);
        transfer->response->error = result == CURLE_OK ? "" : curl_easy_strerror(result);
        transfer->response->isDone = true;
        curl_multi_remove_handle(m_Multi.get(), easy);
        m_Transfers.erase(transfer);
    }

    Owned<CURLM, curl_multi_cleanup> m_Multi;
    std::list<Transfer> m_Transfers;
};

}  // namespace

std::shared_ptr<engine::Network> MakeCurlNetwork() {
    return std::make_shared<CurlNetwork>();
}

}  // namespace platform
