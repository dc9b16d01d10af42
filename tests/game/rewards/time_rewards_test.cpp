// The daily calendar and the offline clock on the network time, and the holder that
// start-up fills with them.

#include "rewards/time_rewards.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/platform/application.h"
#include "rewards/daily_reward.h"
#include "rewards/offline_reward.h"
#include "rewards/time_texts.h"
#include "support/frames_until.h"
#include "support/meta_fixture.h"
#include "support/one_shot_server.h"

namespace game::meta_test {
namespace {

using namespace std::chrono_literals;

ConfRewardItem RewardOf(uint32_t protoId, uint32_t amount) {
    ConfRewardItem reward;
    reward.item.protoId = protoId;
    reward.item.amount = amount;
    reward.iconPath = "UI/Icons/" + std::to_string(protoId);
    return reward;
}

// Three days: coins; a red skin, else keys; coins again.
ConfDailyReward Calendar() {
    // The two coin days differ in amount, 100 and 300, so a test can tell by the amount which day
    // it was given.
    ConfDailyReward calendar;
    calendar.days = std::vector<ConfDailyRewardDay>(3);
    (*calendar.days)[0].items.reserveItem = RewardOf(kCoin, 100);
    (*calendar.days)[1].items.uniqueItems = std::vector<ConfRewardItem>{RewardOf(kRedSkin, 1)};
    (*calendar.days)[1].items.reserveItem = RewardOf(kKey, 2);
    (*calendar.days)[2].items.reserveItem = RewardOf(kCoin, 300);
    return calendar;
}

// Builds the save as the game would write it. The times pass through the saved text form, which
// keeps whole seconds, so they read back without fractions.
DataGame DailyRecord(uint32_t dayIndex, const DateTime& lastEntry, const DateTime& nextReward) {
    DataGame data;
    data.timeRewards.daily.dayIndex = dayIndex;
    data.timeRewards.daily.lastEntryTime = FormatSavedTime(lastEntry);
    data.timeRewards.daily.nextRewardTime = FormatSavedTime(nextReward);
    return data;
}

// Routines are started on a component, and this empty one exists to carry the loading routine.
struct Host : engine::Component {};

class TimeRewardsTest : public MetaTest {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        LoadSettings();
    }
    void TearDown() override {
        engine::Application::Reset();
        MetaTest::TearDown();
    }

    // A local time server whose clock reads now.
    void ServeNetworkTime() {
        // The date is fixed when the server is made, not when it answers, so the request should
        // follow soon after.
        server_ = std::make_unique<nettest::OneShotServer>("HTTP/1.1 200 OK\r\nDate: " + HttpDateNow() +
                                                           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        Settings::NET_TIME_URL = server_->Url("/");
    }

    // The network time from that server, asked for when NetTime is made.
    void StartWithNetworkTime() {
        // The address must be in place before Instance() makes the clock, since the request goes
        // out at that moment.
        ServeNetworkTime();
        NetTime* time = NetTime::Instance();
        ASSERT_TRUE(enginetest::FramesUntil(engine, [time] { return time->IsAvailable(); }));
    }

    static std::string HttpDateNow() {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char text[64];
        // The day and month names follow the C locale, which a program has until it sets another,
        // and so come out in English as the header requires.
        std::strftime(text, sizeof(text), "%a, %d %b %Y %H:%M:%S GMT", &utc);
        return text;
    }

    static bool Near(const DateTime& a, const DateTime& b) {
        const TimeSpan off = a - b;
        // The header and the saved form both drop fractions of a second and the test itself takes
        // time, so five seconds either way count as equal.
        return (off < TimeSpan::zero() ? -off : off) < std::chrono::seconds(5);
    }

    std::shared_ptr<ConfDailyReward> calendar = std::make_shared<ConfDailyReward>(Calendar());

private:
    // A member, so that the server outlives the helper that creates it and is still there when the
    // request comes.
    std::unique_ptr<nettest::OneShotServer> server_;
};

TEST_F(TimeRewardsTest, WithoutNetworkTimeANewPlayersFirstDayIsDue) {
    DailyReward daily(calendar);
    daily.Load(DataGame{});
    EXPECT_FALSE(daily.IsAvailable());
    EXPECT_TRUE(Near(daily.NextRewardTime(), DateTime::Now() + std::chrono::hours(24)));
    ConfRewardItem item;
    // Day 0 is given although IsAvailable() is false, so a new player can start the calendar
    // without a network time.
    ASSERT_TRUE(daily.TryGetReward(item));
    EXPECT_EQ(item.item.protoId, kCoin);
    EXPECT_EQ(item.item.amount, 100u);

    // A later day is not due before the entry time is known.
    daily.DayIndex = 1;
    EXPECT_FALSE(daily.TryGetReward(item));
}

TEST_F(TimeRewardsTest, TheNetworkTimeOfEntryDecidesWhetherADayIsDue) {
    StartWithNetworkTime();
    const DateTime now = NetTime::Instance()->Time();
    struct Case {
        const char* name;
        DateTime nextReward;
        bool due;
    };
    // A day is due from its reward time until a day later: 1 and 23 hours past are inside, 20
    // hours ahead is too early. The next test covers 25 hours, which is too late.
    const Case cases[] = {
        {"tomorrow", now + std::chrono::hours(20), false},
        {"an hour ago", now - std::chrono::hours(1), true},
        {"just within a day ago", now - std::chrono::hours(23), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyReward daily(calendar);
        ASSERT_TRUE(daily.IsAvailable());
        // Index 2 is the third and last day, whose 300 coins are checked below. The last entry is
        // put 24 hours before the reward time, as a regular save has it.
        daily.Load(DailyRecord(2, c.nextReward - std::chrono::hours(24), c.nextReward));
        ConfRewardItem item;
        EXPECT_EQ(daily.TryGetReward(item), c.due);
        if (c.due) {
            EXPECT_EQ(item.item.amount, 300u);
        }
        // Asking for the reward does not move the calendar on, whether or not it was due.
        EXPECT_EQ(daily.DayIndex, 2);
    }

    // A saved day past the calendar's end is no reward of it.
    DailyReward beyond(calendar);
    // Three days have the indices 0 to 2. The times make the reward due, so it is the index 3 that
    // causes the exception.
    beyond.Load(DailyRecord(3, now - std::chrono::hours(25), now - std::chrono::hours(1)));
    ConfRewardItem item;
    EXPECT_THROW(beyond.TryGetReward(item), std::out_of_range);
}

TEST_F(TimeRewardsTest, EnteringMoreThanADayLateLosesTheStreak) {
    StartWithNetworkTime();
    DailyReward daily(calendar);
    const DateTime now = NetTime::Instance()->Time();
    // The reward was due 25 hours ago, one hour beyond the day of grace.
    daily.Load(DailyRecord(2, now - std::chrono::hours(49), now - std::chrono::hours(25)));
    ConfRewardItem item;
    // The two calls differ on purpose: the first reports the lost day and leaves the calendar at
    // index 0, the second then finds the first day due, although the next reward time lies 24
    // hours ahead.
    EXPECT_FALSE(daily.TryGetReward(item));
    EXPECT_EQ(daily.DayIndex, 0);
    EXPECT_TRUE(Near(daily.NextRewardTime(), now + std::chrono::hours(24)));
    EXPECT_TRUE(daily.TryGetReward(item)) << "the first day is due again";
    EXPECT_EQ(item.item.amount, 100u);
}

TEST_F(TimeRewardsTest, ADayWhoseUniqueItemsAreOwnedGivesItsReserveItem) {
    DailyReward daily(calendar);
    EXPECT_EQ(daily.GetItemForTheDay(1).item.protoId, kRedSkin);
    // Ownership is looked up at each call, so the same calendar object changes its answer as soon
    // as the skin is in the inventory.
    Save::Inventory().AddPurchaseItem(kRedSkin, 1);
    EXPECT_EQ(daily.GetItemForTheDay(1).item.protoId, kKey);
    EXPECT_THROW(daily.GetItemForTheDay(3), std::out_of_range);
    // The index is signed, so both ends of the range have to be guarded.
    EXPECT_THROW(daily.GetItemForTheDay(-1), std::out_of_range);
}

TEST_F(TimeRewardsTest, TheCalendarSurvivesASaveAndADamagedTimeChangesNothing) {
    DailyReward daily(calendar);
    const DateTime last(2026, 5, 1, 18, 30, 0, DateTimeKind::Local);
    daily.Load(DailyRecord(1, last, last + std::chrono::hours(24)));
    DataGame saved;
    daily.Save(saved);
    // The saved form puts the month first: this is 1 May, not 5 January.
    EXPECT_EQ(saved.timeRewards.daily.lastEntryTime, "05/01/2026 18:30:00");
    EXPECT_EQ(saved.timeRewards.daily.nextRewardTime, "05/02/2026 18:30:00");
    EXPECT_EQ(saved.timeRewards.daily.dayIndex, 1u);

    DataGame damaged = saved;
    damaged.timeRewards.daily.nextRewardTime = "tomorrow";
    // The index is changed together with the bad time. That it is still 1 afterwards shows that
    // nothing is stored until the times have been read.
    damaged.timeRewards.daily.dayIndex = 2;
    EXPECT_THROW(daily.Load(damaged), std::invalid_argument);
    EXPECT_EQ(daily.DayIndex, 1);
    EXPECT_EQ(daily.LastEntryTime(), last);
}

TEST_F(TimeRewardsTest, TheOfflineClockFollowsTheNetworkTime) {
    OfflineReward offline(std::make_shared<ConfOfflineReward>());
    EXPECT_FALSE(offline.IsAvailable());
    // Without a known last entry there is nothing to count from, so the result is zero and not an
    // error.
    EXPECT_EQ(offline.CalculateOfflineTime(), TimeSpan::zero());

    const DateTime earlier(2026, 5, 1, 18, 30, 0, DateTimeKind::Local);
    DataGame record;
    record.timeRewards.offline.lastEntryTime = FormatSavedTime(earlier);
    offline.Load(record);
    EXPECT_GT(offline.CalculateOfflineTime(), TimeSpan::zero());
    DataGame saved;
    offline.Save(saved);
    EXPECT_EQ(saved.timeRewards.offline.lastEntryTime, "05/01/2026 18:30:00");

    // The game comes back to the foreground and the server answers.
    ServeNetworkTime();
    // The clock already exists at this point, made before the address was set, so setting the
    // address alone sends nothing.
    EXPECT_FALSE(NetTime::Instance()->IsAvailable()) << "no address when the clock was made";
    // Focus has to be lost and regained, because it is the return to the foreground that sends the
    // request.
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyFocus(true);
    ASSERT_TRUE(enginetest::FramesUntil(engine, [] { return NetTime::Instance()->IsAvailable(); }));
    // The answer replaces the loaded entry time with the network's, so offline time is counted
    // from this return.
    EXPECT_TRUE(Near(*offline.LastEntryTime(), NetTime::Instance()->Time())) << "entered now";
    ConfRewardItem item;
    EXPECT_FALSE(offline.TryGetReward(item));

    // Going to the background clears the entry time, and an unset time is saved as an empty
    // string.
    engine::Application::NotifyFocus(false);
    EXPECT_FALSE(offline.IsAvailable());
    offline.Save(saved);
    EXPECT_EQ(saved.timeRewards.offline.lastEntryTime, "");
}

TEST_F(TimeRewardsTest, StartUpReplacesThePlaceholdersOnceBothConfigsAreThere) {
    // Kept to compare addresses later: a failed load must leave this very object in the holder.
    ITimeReward& placeholder = TimeRewards::Daily();
    ConfRewardItem item;
    EXPECT_FALSE(placeholder.IsAvailable());
    EXPECT_FALSE(placeholder.TryGetReward(item));

    auto* host = engine::GameObject::Create("Loader")->AddComponent<Host>();
    TimeRewards loading;
    std::string failure;
    bool finished = false;
    // The routine reaches its captures through this lambda object, so the lambda needs a name and
    // must live until the routine has finished. A temporary would be gone after the first wait.
    auto load = [&]() -> engine::Routine {
        try {
            co_await loading.Load();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        finished = true;
    };

    host->StartRoutine(load());
    engine.RunFrames(3, 0.02);
    ASSERT_TRUE(finished);
    // Both configurations are absent here, and the offline one is the one reported.
    EXPECT_EQ(failure, "Not found config for offline reward.");
    EXPECT_EQ(&TimeRewards::Daily(), &placeholder);

    Add(Configs::ID("@time_rewards/offline_reward"), "@time_rewards/offline_reward", ConfOfflineReward{});
    Add(Configs::ID("@time_rewards/daily_reward"), "@time_rewards/daily_reward", Calendar());
    // Both runs share these variables, so they are cleared before the second.
    finished = false;
    failure.clear();
    host->StartRoutine(load());
    EXPECT_FALSE(finished) << "one frame is waited";
    engine.RunFrames(1, 0.02);
    ASSERT_TRUE(finished);
    EXPECT_EQ(failure, "");
    // The cast shows that the holder now has the real calendar and not another placeholder.
    ASSERT_NE(dynamic_cast<DailyReward*>(&TimeRewards::Daily()), nullptr);
    ASSERT_NE(dynamic_cast<OfflineReward*>(&TimeRewards::Offline()), nullptr);
    // There is no network time here either, so this is the first day, due to a new player as in
    // the first test.
    EXPECT_TRUE(TimeRewards::Daily().TryGetReward(item));
}

}  // namespace
}  // namespace game::meta_test
