/*
 * Exercises the HTTP client's blocking Get, its GetAsync and CancelAll against sockets on the
 * local machine, so the tests need no outside network. An answer becomes an HttpResponse whatever
 * its status; an exchange that breaks off ends in an HttpError, which GetAsync keeps in its task
 * until someone rethrows it. A request with an unsuitable address or timeout is refused with
 * std::invalid_argument instead.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/task_awaiter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "support/frames_until.h"
#include "support/one_shot_server.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using namespace std::chrono_literals;

const char* const kDate = "Tue, 15 Nov 1994 08:12:31 GMT";

// The note is sent twice in different case so that a lookup can show that the first one wins.
// Content-Length must keep matching the two bytes of "ok".
std::string Answer(const std::string& status) {
    return "HTTP/1.1 " + status + "\r\nDate: " + kDate +
           "\r\nX-Note: first\r\nx-note: second\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
}

class HttpClientTest : public ::testing::Test {
protected:
    // The loopback server must be reached directly even where a proxy is configured.
    void SetUp() override { ::setenv("no_proxy", "127.0.0.1", 1); }
};

TEST_F(HttpClientTest, AGetGivesTheStatusAndTheHeadersByAnyCase) {
    // An interim "100 Continue" comes first: only the final answer's headers count.
    nettest::OneShotServer server("HTTP/1.1 100 Continue\r\nX-Interim: yes\r\n\r\n" +
                                  Answer("503 Service Unavailable"));
    const HttpResponse response = HttpClient::Get({server.Url("/time?probe=1"), 2s});

    EXPECT_EQ(response.status, 503);  // any answer is a response, an error status too
    EXPECT_EQ(response.headers.Get("date"), kDate);
    EXPECT_EQ(response.headers.Get("DATE"), kDate);
    EXPECT_EQ(response.headers.Get("X-NOTE"), "first");
    EXPECT_EQ(response.headers.Get("X-Interim"), std::nullopt);
    EXPECT_EQ(response.headers.Get("Missing"), std::nullopt);
    // The query must reach the server as part of the request line.
    EXPECT_TRUE(server.request().starts_with("GET /time?probe=1 HTTP/1.1\r\n")) << server.request();
}

struct Host : engine::Component {};

TEST_F(HttpClientTest, ARoutineAwaitsTheRequestRunOnThePool) {
    engine::Engine engine;
    nettest::OneShotServer server(Answer("200 OK"));
    auto* host = engine::GameObject::Create()->AddComponent<Host>();
    std::vector<std::string> seen;
    // The routine reaches seen and server through the lambda's captures, so fetch must outlive it;
    // calling a temporary lambda here would leave the suspended routine with a dangling closure.
    auto fetch = [&]() -> engine::Routine {
        // Made inside the co_await expression, as routines make their requests.
        const HttpResponse response = co_await engine::AwaitTask(HttpClient::GetAsync({server.Url("/"), 2s}));
        seen.push_back(std::to_string(response.status) + " " + response.headers.Get("date").value_or("?"));
    };
    host->StartRoutine(fetch());
    // Runs frames until the routine has resumed and stored its result; without that there is
    // nothing to compare, so the test stops.
    ASSERT_TRUE(enginetest::FramesUntil(engine, [&] { return !seen.empty(); }));
    EXPECT_EQ(seen, std::vector<std::string>{"200 " + std::string(kDate)});
}

TEST_F(HttpClientTest, AFailedExchangeNamesTheAddressAndCurlsReason) {
    nettest::LoopbackSocket closed;  // bound but not listening: connections are refused
    nettest::OneShotServer silent("");
    struct Case {
        std::string url;
        std::chrono::milliseconds timeout;
        std::string reason;
    };
    // The refused connection should fail well within its 2 s, while the silent server has to use
    // up its 300 ms.
    const std::vector<Case> cases = {
        {closed.Url("/refused"), 2000ms, "Couldn't connect to server"},
        {silent.Url("/silent"), 300ms, "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto task = HttpClient::GetAsync({c.url, c.timeout});
        task.Wait();
        // rethrow_exception needs a non-null exception, so a task that did not fail must end the
        // test here.
        ASSERT_TRUE(task.IsFaulted());
        try {
            std::rethrow_exception(task.Exception());
        } catch (const engine::HttpError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("HTTP GET " + c.url + " failed: ")) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST_F(HttpClientTest, CancellingEndsARequestInFlightAtOnce) {
    nettest::OneShotServer silent("");
    const auto task = HttpClient::GetAsync({silent.Url("/slow"), 20s});
    std::this_thread::sleep_for(100ms);  // the request is waiting for its answer
    const auto cancelled_at = std::chrono::steady_clock::now();
    HttpClient::CancelAll();
    task.Wait();
    // Some 19.9 s of the timeout remain when CancelAll is called, so 5 s leaves room for a slow
    // machine and still tells cancelling from timing out.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled_at, 5s) << "not the 20 s timeout";
    ASSERT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const engine::HttpError& error) {
        EXPECT_NE(std::string(error.what()).find("failed: cancelled"), std::string::npos) << error.what();
    }
}

TEST_F(HttpClientTest, OnlyHttpAddressesAndPositiveTimeoutsAreAccepted) {
    // "httpx" shows that starting with "http" is not enough. The last address is fine and is
    // refused for its zero timeout alone.
    const std::vector<HttpRequest> refused = {
        {"ftp://127.0.0.1/file", 1s}, {"file:///etc/passwd", 1s}, {"127.0.0.1/time", 1s},
        {"", 1s},                     {"httpx://host/", 1s},      {"http://127.0.0.1/", 0ms},
    };
    for (const HttpRequest& request : refused) {
        SCOPED_TRACE(request.url);
        EXPECT_THROW(HttpClient::Get(request), std::invalid_argument);
    }
    // Upper-case schemes are still http.
    nettest::OneShotServer server(Answer("200 OK"));
    std::string url = server.Url("/");
    url.replace(0, 4, "HTTP");
    EXPECT_EQ(HttpClient::Get({url, 2s}).status, 200);
}

}  // namespace
