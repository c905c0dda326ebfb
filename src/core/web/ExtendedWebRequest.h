#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/Debug.h"
#include "engine/host/Network.h"

namespace Tarnwell::ExtendedWebRequests {

/// One HTTP request with a callback. Its owner sends it, then calls Update each frame until that gives true.
class ExtendedWebRequest {
public:
    using Callback = std::function<void(ExtendedWebRequest&)>;

    virtual ~ExtendedWebRequest() = default;

    const engine::HttpRequest& WebRequest() const { return m_WebRequest; }
    /// Empty until the request is sent.
    const std::shared_ptr<const engine::HttpResponse>& AsyncOperation() const { return m_AsyncOperation; }
    /// The body of the answer, whatever its status.
    std::string_view DownloadHandler() const;
    bool IsDone() const { return m_AsyncOperation && m_AsyncOperation->isDone; }
    /// Why it failed: there was no answer, or one with an error status. Empty otherwise.
    std::string Error() const;

    /// These two throw std::logic_error once the request is sent.
    void SetRequestHeader(std::string key, std::string value);
    void SendWebRequest();

    /// Once the request is done, logs any failure, calls back either way and gives true: at every call.
    bool Update();

    /// Notes of the owner's, kept as text. A key can be set once: again throws std::invalid_argument.
    void SetBlackboard(const std::string& dataKey, const auto& dataValue) {
        AddNote(dataKey, Debug::detail::Join(dataValue));
    }
    /// Throws std::out_of_range for a key that was not set.
    const std::string& GetBlackboard(const std::string& dataKey) const { return m_Blackboard.at(dataKey); }

protected:
    ExtendedWebRequest(engine::HttpRequest request, Callback callback)
        : m_WebRequest(std::move(request)), m_Callback(std::move(callback)) {}

private:
    void AddNote(const std::string& key, std::string text);
    void RequireUnsent() const;

    engine::HttpRequest m_WebRequest;
    std::shared_ptr<const engine::HttpResponse> m_AsyncOperation;
    std::map<std::string, std::string> m_Blackboard;
    Callback m_Callback;
};

class ExtendedGetWebRequest final : public ExtendedWebRequest {
public:
    ExtendedGetWebRequest(std::string url, Callback callback);
};

/// `postData` is URL-escaped as a whole, and sent as a form.
class ExtendedPostWebRequest final : public ExtendedWebRequest {
public:
    ExtendedPostWebRequest(std::string url, const std::string& postData, Callback callback);
};

}  // namespace Tarnwell::ExtendedWebRequests
