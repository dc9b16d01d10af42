/*
 * Checks that analytics and attribution events end up as JSON lines in one local journal. Calls
 * enter through ProductStatistics and UserAcquisition, which need their Init first, or directly
 * through the SDK wrappers, and the tests read the journal back line by line. Enumeration values
 * become numeric service codes on the way, and a value outside its enumeration is refused before
 * anything is written. When the journal cannot be written, the error is logged and the lines wait
 * in memory until a later event gets through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "services/game_analytics_sdk.h"
#include "services/tenjin_sdk.h"
#include "support/services_fixture.h"
#include "util/game_exception.h"

namespace servicestest {
namespace {

using game::EnumProductAdAction;
using game::EnumProductAdType;
using game::EnumProductProgressStatus;
using game::EnumProductResourcesFlow;
using game::ProductStatistics;
using game::UserAcquisition;
using Json = nlohmann::ordered_json;

using AnalyticsTest = ServicesTest;

// The order of the keys means something here, because ordered_json keeps fields as they stand in
// the line. With the plain json type they would come back sorted by name.
std::vector<std::string> Keys(const Json& line) {
    std::vector<std::string> keys;
    for (const auto& item : line.items()) keys.push_back(item.key());
    return keys;
}

// The location comes first in the call but last in the text. The widths of two and three digits
// are minimums: 7 becomes 007, while 1234 is kept whole.
TEST(CombineLocationName, PadsWorldAndLocationToMinimumWidths) {
    EXPECT_EQ(ProductStatistics::CombineLocationName(7, 1), "world_01 - location_007");
    EXPECT_EQ(ProductStatistics::CombineLocationName(1234, 1), "world_01 - location_1234");
    EXPECT_EQ(ProductStatistics::CombineLocationName(0, 12), "world_12 - location_000");
}

TEST_F(AnalyticsTest, EventsBeforeInitAreDroppedAndNothingIsWritten) {
    ProductStatistics::LocationEvent(EnumProductProgressStatus::START, 3);
    // Looks for the file itself, so a dropped event may not leave even an empty journal behind.
    EXPECT_FALSE(std::filesystem::exists(JournalPath()));
}

TEST_F(AnalyticsTest, EachEventIsOneLineInOrderWithItsFields) {
    ProductStatistics::Init();
    ProductStatistics::LocationEvent(EnumProductProgressStatus::START, 7);
    ProductStatistics::LocationEvent(EnumProductProgressStatus::FAIL, 7);
    ProductStatistics::ResourcesEvent(EnumProductResourcesFlow::SINK, "gold", 120, "buff", "BUFF2");
    ProductStatistics::AdEvent(EnumProductAdAction::SHOW, EnumProductAdType::REWARDED_VIDEO, "null", "win");

    const auto lines = JournalLines();
    ASSERT_EQ(lines.size(), 4u);
    // Asks for UTC with exactly three digits of milliseconds and a closing Z. The whole string has
    // to match, so an offset such as +02:00 would fail.
    const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (const Json& line : lines) {
        EXPECT_TRUE(std::regex_match(line["time"].get<std::string>(), utc)) << line.dump();
        EXPECT_EQ(line["build"], engine::Application::Version());
    }
    // Fixes the order of the fields as well as their names: the common time, kind and build come
    // first, then those of the event.
    EXPECT_THAT(Keys(lines[0]), testing::ElementsAre("time", "kind", "build", "status", "code", "location"));
    EXPECT_EQ(lines[0]["kind"], "progression");
    EXPECT_EQ(lines[0]["status"], "START");
    EXPECT_EQ(lines[0]["code"], 1);
    EXPECT_EQ(lines[1]["status"], "FAIL");
    EXPECT_EQ(lines[1]["code"], 3);
    // A failed level reports the location its start did.
    EXPECT_EQ(lines[0]["location"], "world_01 - location_007");
    // Compared with the first line instead of a literal, so the start and the failure of a level
    // stay paired even if the format of the name changes.
    EXPECT_EQ(lines[1]["location"], lines[0]["location"]);

    EXPECT_EQ(lines[2]["kind"], "resource");
    EXPECT_EQ(lines[2]["flow"], "SINK");
    EXPECT_EQ(lines[2]["code"], 2);
    EXPECT_EQ(lines[2]["currency"], "gold");
    EXPECT_EQ(lines[2]["amount"], 120.0);
    EXPECT_EQ(lines[2]["itemType"], "buff");
    EXPECT_EQ(lines[2]["itemId"], "BUFF2");

    EXPECT_EQ(lines[3]["kind"], "ad");
    EXPECT_EQ(lines[3]["action"], "SHOW");
    EXPECT_EQ(lines[3]["actionCode"], 2);
    EXPECT_EQ(lines[3]["type"], "REWARDED_VIDEO");
    EXPECT_EQ(lines[3]["typeCode"], 2);
    EXPECT_EQ(lines[3]["placement"], "win");
}

// Uses the SDK object directly, without ProductStatistics. UNDEFINED is a legal value that maps to
// code 0, unlike the values outside the enumerations, which are refused.
TEST_F(AnalyticsTest, EveryEnumerationValueMapsToItsServiceCode) {
    game::GameAnalyticsSDK sdk;
    sdk.AddProgressionEvent(EnumProductProgressStatus::COMPLETE, "a");
    sdk.AddProgressionEvent(EnumProductProgressStatus::UNDEFINED, "a");
    sdk.AddResourcesEvent(EnumProductResourcesFlow::SOURCES, "gold", 5, "offline", "166039439");
    sdk.AddResourcesEvent(EnumProductResourcesFlow::UNDEFINED, "gold", 5, "x", "y");
    const std::pair<EnumProductAdAction, int> actions[] = {
        {EnumProductAdAction::CLICKED, 1}, {EnumProductAdAction::LOADED, 6},
        {EnumProductAdAction::REQUEST, 5}, {EnumProductAdAction::SHOW, 2},
        {EnumProductAdAction::FAILED_SHOW, 3}, {EnumProductAdAction::REWARD_RECEIVED, 4},
        {EnumProductAdAction::UNDEFINED, 0}};
    const std::pair<EnumProductAdType, int> types[] = {
        {EnumProductAdType::BANNER, 6}, {EnumProductAdType::INTERSTITIAL, 4},
        {EnumProductAdType::PLAYABLE, 3}, {EnumProductAdType::VIDEO, 1},
        {EnumProductAdType::OFFER_WALL, 5}, {EnumProductAdType::REWARDED_VIDEO, 2},
        {EnumProductAdType::UNDEFINED, 0}};
    // Walks both tables with one index, so they must stay the same length: a row added only to
    // actions would read past the end of types. The pairs mean nothing as pairs, since each column
    // is checked on its own.
    for (size_t i = 0; i < std::size(actions); ++i) sdk.AddAdEvent(actions[i].first, types[i].first, "s", "p");

    const auto lines = JournalLines();
    // Four lines come from the progression and resource events above and seven from the loop, 11
    // in all. That is why the ad lines are read from index 4 on.
    ASSERT_EQ(lines.size(), 4 + std::size(actions));
    EXPECT_EQ(lines[0]["code"], 2);
    EXPECT_EQ(lines[1]["code"], 0);
    EXPECT_EQ(lines[2]["code"], 1);
    EXPECT_EQ(lines[3]["code"], 0);
    for (size_t i = 0; i < std::size(actions); ++i) {
        EXPECT_EQ(lines[4 + i]["actionCode"], actions[i].second) << i;
        EXPECT_EQ(lines[4 + i]["typeCode"], types[i].second) << i;
    }
}

// The casts produce numbers with no enumerator: 9, -1 and 40. In the ad event the action is a
// valid SHOW, so the type alone has to cause the refusal.
TEST_F(AnalyticsTest, AValueOutsideItsEnumerationIsRefusedAndWritesNothing) {
    game::GameAnalyticsSDK sdk;
    EXPECT_THROW(sdk.AddProgressionEvent(static_cast<EnumProductProgressStatus>(9), "a"), std::invalid_argument);
    EXPECT_THROW(sdk.AddResourcesEvent(static_cast<EnumProductResourcesFlow>(-1), "g", 1, "t", "i"),
                 std::invalid_argument);
    EXPECT_THROW(sdk.AddAdEvent(EnumProductAdAction::SHOW, static_cast<EnumProductAdType>(40), "s", "p"),
                 std::invalid_argument);
    EXPECT_TRUE(JournalLines().empty());
}

TEST_F(AnalyticsTest, AnUnwritableJournalIsLoggedOnceAndItsEventsGoOutWhenWritingWorksAgain) {
    ProductStatistics::Init();
    // A directory at the journal's path makes opening it as a file fail, whatever permissions the
    // tests run with.
    std::filesystem::create_directory(JournalPath());  // a folder where the file should be
    ProductStatistics::LocationEvent(EnumProductProgressStatus::START, 1);
    ProductStatistics::LocationEvent(EnumProductProgressStatus::COMPLETE, 1);
    // Two events failed but one error was logged, so a lasting fault does not fill the log. Both
    // lines are still held, as the pending count shows.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("AnalyticsJournal.Append: Cannot write analytics events: cannot open"));
    EXPECT_THAT(errors[0], testing::HasSubstr(JournalPath().string()));
    EXPECT_EQ(game::AnalyticsJournal::Shared().PendingLines(), 2u);

    std::filesystem::remove(JournalPath());
    // With the folder gone, this event gets the two waiting lines written as well. They must come
    // out ahead of it, in the order they were sent, and leave nothing pending.
    ProductStatistics::LocationEvent(EnumProductProgressStatus::START, 2);
    const auto lines = JournalLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["status"], "START");
    EXPECT_EQ(lines[1]["status"], "COMPLETE");
    EXPECT_EQ(lines[2]["location"], "world_01 - location_002");
    EXPECT_EQ(game::AnalyticsJournal::Shared().PendingLines(), 0u);
}

TEST_F(AnalyticsTest, ADataFolderThatCannotBeCreatedIsALoggedErrorNotAFailure) {
    // A plain file stands where a parent folder would have to be, so the data folder below it
    // cannot be created. It is set before Init, and the event must still return without throwing.
    const auto blocker = dataDir.Path() / "plain-file";
    engine_test::WriteText(blocker, "x");
    UseDataDir(blocker / "data");
    ProductStatistics::Init();
    EXPECT_NO_THROW(ProductStatistics::LocationEvent(EnumProductProgressStatus::START, 1));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr((blocker / "data").string()));
}

TEST_F(AnalyticsTest, AttributionEventsAndReconnectsGoThroughTheLocalClient) {
    UserAcquisition::Init();
    // The client is shared and may already have been connected, so the count is kept and the
    // reconnect is checked as one more than it.
    const int connected = game::AttributionClient::GetInstance("").connections();
    EXPECT_GE(connected, 1);
    UserAcquisition::Reconnect();
    EXPECT_EQ(game::AttributionClient::GetInstance("").connections(), connected + 1);
    UserAcquisition::SendEvent("tutorial_done");
    UserAcquisition::Transaction("skin_1", "USD", 2, 0.99, "t-1", "receipt", "sig");
    const auto lines = JournalLines();
    // Two lines for two events: neither connecting nor reconnecting writes to the journal.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "attribution");
    EXPECT_EQ(lines[0]["event"], "tutorial_done");
    EXPECT_THAT(Keys(lines[1]), testing::ElementsAre("time", "kind", "build", "productId", "currencyCode", "quantity",
                                                     "unitPrice", "transactionId", "receipt", "signature"));
    EXPECT_EQ(lines[1]["quantity"], 2);
    EXPECT_EQ(lines[1]["unitPrice"], 0.99);
}

TEST_F(AnalyticsTest, TheAttributionWrapperSendsNothingBeforeItsClientIsConnected) {
    // Constructing the wrapper does not connect it. Until its own Init runs, both kinds of event
    // throw and the journal file is not even created.
    game::TenjinSDK tenjin("KEY");
    // Caught by hand because the text of the message is checked too, which EXPECT_THROW does not
    // allow. The failure in the try block covers a call that returns normally.
    try {
        tenjin.SendEvent("early");
        ADD_FAILURE() << "expected a refusal";
    } catch (const game::GameException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("TenjinSDK.SendEvent: the attribution client is not connected"));
    }
    EXPECT_THROW(tenjin.Transaction("p", "USD", 1, 1, "t", "r", "s"), game::GameException);
    EXPECT_FALSE(std::filesystem::exists(JournalPath()));

    tenjin.Init();
    EXPECT_EQ(game::AttributionClient::GetInstance("KEY").connections(), 1);
    tenjin.SendEvent("late");
    // The refused events were not queued: after Init, "late" is the one line in the journal.
    ASSERT_EQ(JournalLines().size(), 1u);
    EXPECT_EQ(JournalLines()[0]["event"], "late");
}

}  // namespace
}  // namespace servicestest
