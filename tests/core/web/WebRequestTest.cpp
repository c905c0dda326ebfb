/*
 * Sends real HTTP requests to a small server on the local machine and checks what comes back, what
 * is logged and how often the callback runs. The fixture runs the server on a thread of its own,
 * while requests advance on the test's thread through Update(). Complete() drives one request to
 * its end, and noteAnswer collects the body seen at each callback.
 */
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "core/RegisterCore.h"
#include "core/web/ExtendedWebRequest.h"
#include "support/TestApp.h"

namespace Tarnwell::ExtendedWebRequests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WebRequestTest : public testing::Test {
protected:
    WebRequestTest() {
        m_Server.Get("/greeting", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("Hello " + request.get_header_value("X-Name"), "text/plain");
        });
        m_Server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        // Any free port will do, so test runs do not compete for one. It is bound before the
        // thread starts, which makes the address known at once.
        address = fmt::format("http://127.0.0.1:{}", m_Server.bind_to_any_port("127.0.0.1"));
        // With one request per connection, no idle connection keeps a server worker busy when the
        // server is stopped.
        m_Server.set_keep_alive_max_count(1);
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    ~WebRequestTest() override { StopServer(); }

    // Runs twice when a test stops the server itself, hence the joinable() check. The join must
    // happen before the members go, because the thread uses m_Server and destroying a joinable
    // std::thread ends the process.
    void StopServer() {
        m_Server.stop();
        if (m_Thread.joinable()) m_Thread.join();
    }

    /// The transfer takes real time, which stepping frames does not let pass.
    void Complete(ExtendedWebRequest& request) {
        request.SendWebRequest();
        for (int tries = 0; !request.Update(); ++tries) {
            // Allows at least 20 seconds, as each try sleeps a millisecond. A failure leaves
            // Complete() but not the test that called it.
            ASSERT_LT(tries, 20'000) << "the request never ended";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            app.Step();
        }
    }

    support::TestApp app{RegisterCore};
    std::string address;
    std::vector<std::string> answers;
    const ExtendedWebRequest::Callback noteAnswer = [this](ExtendedWebRequest& request) {
        answers.emplace_back(request.DownloadHandler());
    };

private:
    httplib::Server m_Server;
    std::thread m_Thread;
};

TEST_F(WebRequestTest, AGetCarriesItsHeadersAndItsNotes) {
    ExtendedGetWebRequest request(address + "/greeting", noteAnswer);
    request.SetRequestHeader("x-name", "nobody");
    // Header names ignore case, so this replaces "nobody" instead of adding a second header.
    request.SetRequestHeader("X-Name", "Ada");
    request.SetBlackboard("attempt", 2);
    EXPECT_THROW(request.SetBlackboard("attempt", 3), std::invalid_argument);
    EXPECT_FALSE(request.Update());

    Complete(request);
    EXPECT_THAT(answers, ElementsAre("Hello Ada"));
    EXPECT_EQ(request.GetBlackboard("attempt"), "2");
    EXPECT_THROW(request.SendWebRequest(), std::logic_error);
}

TEST_F(WebRequestTest, APostIsEscapedAsAWhole) {
    // The text is not taken as form fields: "=" and "&" are escaped as well, and é becomes its two
    // UTF-8 bytes.
    ExtendedPostWebRequest request(address + "/echo", "a=é&b", noteAnswer);
    Complete(request);
    EXPECT_THAT(answers, ElementsAre("application/x-www-form-urlencoded a%3D%C3%A9%26b"));
}

TEST_F(WebRequestTest, AnErrorStatusIsLoggedAndCalledBackAtEveryUpdate) {
    ExtendedGetWebRequest request(address + "/missing", noteAnswer);
    Complete(request);
    // Complete() already made the first finishing Update(), so this second one accounts for the
    // doubled log line and answer.
    EXPECT_TRUE(request.Update());

    const std::string line = "[WebRequest] Error while processing web request for " + address + "/missing: HTTP 404";
    EXPECT_THAT(app.TakeErrors(), ElementsAre(line, line));
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(WebRequestTest, ARefusedConnectionIsAFailure) {
    // The address still names the port, but nobody listens there any more.
    StopServer();
    ExtendedGetWebRequest request(address + "/greeting", noteAnswer);
    Complete(request);
    EXPECT_NE(request.Error(), "");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(request.Error())));
    EXPECT_THAT(answers, ElementsAre(""));
}

}  // namespace
}  // namespace Tarnwell::ExtendedWebRequests
