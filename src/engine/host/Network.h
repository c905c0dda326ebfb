#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Names and values, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;  ///< http or https only.
    HttpFields headers;
    std::string body;
    float timeout = 30;  ///< Seconds.

    /// A POST of percent-encoded form fields.
    static HttpRequest Form(std::string url, const HttpFields& fields);
};

/// Filled in when the transfer ends.
struct HttpResponse {
    bool isDone = false;
    std::string error;  ///< Why there was no answer. Empty when there was one, whatever its status.
    int status = 0;
    std::string body;
};

/// Reached as `App().GetNetwork()`.
class Network {
public:
    virtual ~Network() = default;

    /// Never blocks. The transfer goes on even if the response is dropped.
    virtual std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) = 0;
    /// Moves transfers along. Called once a frame.
    virtual void Poll() = 0;
};

}  // namespace engine
