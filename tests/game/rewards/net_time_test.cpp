// The network time against a local server: the correction taken from its "date" header,
// a new request on every return to the foreground, and the device's clock kept when there
// is no server, no answer or no usable header.

#include "rewards/net_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/platform/application.h"
#include "support/captured_log.h"
#include "support/frames_until.h"
#include "support/meta_fixture.h"
#include "support/one_shot_server.h"

namespace game::meta_test {
namespace {

using config_test::CapturedLog;
using namespace std::chrono_literals;

// The headers are inserted as they stand, so each line passed in must bring its own "\r\n". The
// zero length and the close tell the client that no body follows.
std::string AnswerWith(const std::string& headers) {
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

const DateTime kServerTime(2001, 1, 15, 8, 12, 31, DateTimeKind::Utc);
// The same instant as kServerTime, so the two must change together, and the weekday must fit the
// date: 15 January 2001 was a Monday.
const std::string kServerDate = "Date: Mon, 15 Jan 2001 08:12:31 GMT\r\n";

// Tests set Settings::NET_TIME_URL before the first NetTime::Instance(), because making the
// singleton sends the request. The answer is then handed over while engine frames run.
class NetTimeTest : public MetaTest {
protected:
    // The loopback server must be reached directly even where a proxy is configured.
    void SetUp() override { ::setenv("no_proxy", "127.0.0.1", 1); }
    void TearDown() override {
        // Focus is application-wide state. A test that ends in the background would otherwise pass
        // that on to the next one.
        engine::Application::Reset();
        MetaTest::TearDown();
    }

    // Runs frames for a while, long enough for an answer that is not coming.
    void RunFramesFor(std::chrono::milliseconds span) {
        // Measured in real time, not in frame time, because the server answers on its own schedule
        // however many 0.01 s frames have run.
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) engine.Frame(0.01);
    }

    static bool NearServerTime(const NetTime& time) {
        // The corrected clock keeps running after the answer, so it may be up to a minute ahead of
        // the header's time but not behind it.
        const TimeSpan off = time.Time().ToUniversalTime() - kServerTime;
        return off >= TimeSpan::zero() && off < std::chrono::minutes(1);
    }
};

TEST_F(NetTimeTest, TheServersDateCorrectsTheDeviceClock) {
    nettest::OneShotServer server(AnswerWith(kServerDate));
    Settings::NET_TIME_URL = server.Url("/");
    NetTime* time = NetTime::Instance();
    EXPECT_FALSE(time->IsAvailable()) << "the answer reaches the game at a later frame";

    ASSERT_TRUE(enginetest::FramesUntil(engine, [time] { return time->IsAvailable(); }));
    EXPECT_TRUE(NearServerTime(*time));
    // The delta is server time minus device time, hence negative. Twenty years of 365 days after
    // January 2001 end in January 2021, so any later device clock satisfies this.
    EXPECT_LT(time->TimeDelta(), -std::chrono::hours(24 * 365 * 20));
    EXPECT_TRUE(server.request().starts_with("GET / HTTP/1.1\r\n")) << server.request();
    EXPECT_EQ(time->gameObject()->name(), "NetTime (singleton)");
}

TEST_F(NetTimeTest, EveryReturnToTheForegroundAsksAgain) {
    auto first = std::make_unique<nettest::OneShotServer>(AnswerWith(kServerDate));
    Settings::NET_TIME_URL = first->Url("/");
    NetTime* time = NetTime::Instance();
    ASSERT_TRUE(enginetest::FramesUntil(engine, [time] { return time->IsAvailable(); }));

    engine::Application::NotifyFocus(false);
    // Losing focus withdraws availability but not the correction, so Time() still follows the
    // server.
    EXPECT_FALSE(time->IsAvailable());
    EXPECT_TRUE(NearServerTime(*time)) << "the last correction stays";

    // The new path and the new date show that the second request reads the current address and
    // that its answer replaces the first correction.
    nettest::OneShotServer second(AnswerWith("Date: Sat, 01 Jan 2000 00:00:00 GMT\r\n"));
    Settings::NET_TIME_URL = second.Url("/again");
    engine::Application::NotifyFocus(true);
    ASSERT_TRUE(enginetest::FramesUntil(engine, [time] { return time->IsAvailable(); }));
    EXPECT_TRUE(second.request().starts_with("GET /again HTTP/1.1\r\n"));
    const TimeSpan off = time->Time().ToUniversalTime() - DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // Had the old correction stayed, the difference would be about 380 days.
    EXPECT_LT(off, std::chrono::minutes(1));
}

TEST_F(NetTimeTest, AnAnswerThatArrivesInTheBackgroundIsDropped) {
    nettest::OneShotServer server(AnswerWith(kServerDate));
    Settings::NET_TIME_URL = server.Url("/");
    NetTime* time = NetTime::Instance();
    // Focus goes before any frame has run, so the answer cannot have been handed over yet.
    engine::Application::NotifyFocus(false);
    RunFramesFor(300ms);
    EXPECT_FALSE(time->IsAvailable());
    EXPECT_EQ(time->TimeDelta(), TimeSpan::zero());
}

TEST_F(NetTimeTest, WithoutAUsableAnswerTheDeviceClockStays) {
    struct Case {
        const char* name;
        std::string answer;  // empty: nothing listens on the port
        const char* logged;
    };
    // The last two dates carry their correct weekdays, so they pass as well-formed and are refused
    // for the year alone.
    const Case cases[] = {
        {"no server", "", "NetTime: the time server was not reachable: HTTP GET"},
        {"no date header", AnswerWith("X-Note: hello\r\n"), "has no \"date\" header"},
        {"a date in another form", AnswerWith("Date: 1994-11-15T08:12:31Z\r\n"), "is not a time of the form"},
        {"the year 1", AnswerWith("Date: Mon, 01 Jan 0001 00:00:00 GMT\r\n"), "gives the year 1, outside 2000..2200"},
        {"the year 9999", AnswerWith("Date: Fri, 31 Dec 9999 12:00:00 GMT\r\n"), "gives the year 9999, outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh log for each case, or an earlier error would end the wait below at once.
        CapturedLog log;
        std::unique_ptr<nettest::OneShotServer> server;
        nettest::LoopbackSocket closed;  // bound, never listening: connections are refused
        if (c.answer.empty()) {
            Settings::NET_TIME_URL = closed.Url("/");
        } else {
            server = std::make_unique<nettest::OneShotServer>(c.answer);
            Settings::NET_TIME_URL = server->Url("/");
        }
        NetTime* time = NetTime::Instance();
        // Availability does not come in these cases, so the logged error is the sign that the
        // request is over.
        ASSERT_TRUE(enginetest::FramesUntil(engine, [&log] { return !log.errors.empty(); }));
        EXPECT_FALSE(time->IsAvailable());
        EXPECT_EQ(time->TimeDelta(), TimeSpan::zero());
        EXPECT_NE(log.errors.front().find(c.logged), std::string::npos) << log.errors.front();
        // The singleton has to go before the next case, so that Instance() makes a new one and
        // asks the new address.
        engine::GameObject::Destroy(time->gameObject());
        engine.Frame(0.01);
    }
}

TEST_F(NetTimeTest, WithoutAnAddressNoRequestIsMadeAndTheDeviceClockIsUsed) {
    CapturedLog log;
    NetTime* time = NetTime::Instance();
    RunFramesFor(100ms);
    EXPECT_FALSE(time->IsAvailable());
    EXPECT_EQ(time->TimeDelta(), TimeSpan::zero());
    const TimeSpan off = time->Time() - DateTime::Now();
    // Two separate clock readings are compared, so the size of the difference is checked with a
    // few seconds of slack.
    EXPECT_LT(off < TimeSpan::zero() ? -off : off, std::chrono::seconds(5));
    // The message comes once, not with each frame, and as information instead of a warning.
    ASSERT_EQ(log.infos.size(), 1u);
    EXPECT_NE(log.infos.front().find("no time server is set"), std::string::npos);
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace game::meta_test
