/*
 * Translates game enumerations into a name and a number and passes each event to an
 * AnalyticsJournal. Each Add method looks its values up in the tables through Map before it calls
 * Append, so a value missing from its table throws and leaves no line. Init sets the build name
 * and should come before the first event, because the journal's build starts out empty.
 */
#include "services/game_analytics_sdk.h"

#include <stdexcept>

#include "engine/platform/application.h"
#include "services/analytics_journal.h"

namespace game {
namespace {

// A game value, its name in the journal and the service's code for it.
template <class E>
struct Mapped {
    E value;
    const char* name;
    // Written to the journal next to the name, so changing a number changes the meaning of later
    // lines against earlier ones.
    int code;
};

// Searches the table by value, so the order of rows does not matter. The tables are constants that
// last for the whole run, so the returned reference stays valid.
template <class E, size_t N>
const Mapped<E>& Map(const Mapped<E> (&table)[N], E value, const char* argument) {
    for (const Mapped<E>& entry : table) {
        if (entry.value == value) return entry;
    }
    // The number makes a bad cast traceable: a status of 99 reads "GameAnalyticsSDK: status 99 is
    // outside its enumeration".
    throw std::invalid_argument(std::string("GameAnalyticsSDK: ") + argument + " " +
                                std::to_string(static_cast<int>(value)) + " is outside its enumeration");
}

using Status = EnumProductProgressStatus;
// A new enumerator needs a row here, or the first event that uses it throws. The same holds for
// the three tables below.
constexpr Mapped<Status> kStatuses[] = {
    {Status::START, "START", 1},
    {Status::COMPLETE, "COMPLETE", 2},
    {Status::FAIL, "FAIL", 3},
    {Status::UNDEFINED, "UNDEFINED", 0},
};

using Flow = EnumProductResourcesFlow;
constexpr Mapped<Flow> kFlows[] = {
    {Flow::SINK, "SINK", 2},
    {Flow::SOURCES, "SOURCES", 1},
    {Flow::UNDEFINED, "UNDEFINED", 0},
};

using Action = EnumProductAdAction;
constexpr Mapped<Action> kActions[] = {
    {Action::CLICKED, "CLICKED", 1},   {Action::LOADED, "LOADED", 6},
    {Action::REQUEST, "REQUEST", 5},   {Action::SHOW, "SHOW", 2},
    {Action::FAILED_SHOW, "FAILED_SHOW", 3}, {Action::REWARD_RECEIVED, "REWARD_RECEIVED", 4},
    {Action::UNDEFINED, "UNDEFINED", 0},
};

using Type = EnumProductAdType;
constexpr Mapped<Type> kTypes[] = {
    {Type::BANNER, "BANNER", 6},         {Type::INTERSTITIAL, "INTERSTITIAL", 4},
    {Type::PLAYABLE, "PLAYABLE", 3},     {Type::VIDEO, "VIDEO", 1},
    {Type::OFFER_WALL, "OFFER_WALL", 5}, {Type::REWARDED_VIDEO, "REWARDED_VIDEO", 2},
    {Type::UNDEFINED, "UNDEFINED", 0},
};

}  // namespace

// Held by reference and not owned: a journal passed in must outlive this object. Null selects the
// shared one.
GameAnalyticsSDK::GameAnalyticsSDK(AnalyticsJournal* journal)
    : journal_(journal ? *journal : AnalyticsJournal::Shared()) {}

void GameAnalyticsSDK::Init() { journal_.SetBuild(engine::Application::Version()); }

void GameAnalyticsSDK::AddProgressionEvent(EnumProductProgressStatus status, const std::string& progression) {
    const auto& mapped = Map(kStatuses, status, "status");
    journal_.Append({"progression",
                     {{"status", std::string(mapped.name)},
                      {"code", std::int64_t{mapped.code}},
                      {"location", progression}}});
}

void GameAnalyticsSDK::AddResourcesEvent(EnumProductResourcesFlow flow, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId) {
    const auto& mapped = Map(kFlows, flow, "flow");
    journal_.Append({"resource",
                     {{"flow", std::string(mapped.name)},
                      {"code", std::int64_t{mapped.code}},
                      {"currency", currency},
                      {"amount", static_cast<double>(amount)},
                      {"itemType", itemType},
                      {"itemId", itemId}}});
}

void GameAnalyticsSDK::AddAdEvent(EnumProductAdAction adAction, EnumProductAdType adType,
                                  const std::string& adSdkName, const std::string& adPlacement) {
    // Both lookups finish before Append, so a bad adType records nothing even when adAction is
    // valid.
    const auto& action = Map(kActions, adAction, "adAction");
    const auto& type = Map(kTypes, adType, "adType");
    journal_.Append({"ad",
                     {{"action", std::string(action.name)},
                      {"actionCode", std::int64_t{action.code}},
                      {"type", std::string(type.name)},
                      {"typeCode", std::int64_t{type.code}},
                      {"sdk", adSdkName},
                      {"placement", adPlacement}}});
}

}  // namespace game
