/*
 * Checks the process-wide Application state: where data is kept, the version, the device id,
 * opening web addresses, and pause and quit notices. The settings are static, so the fixture
 * resets them around each test, and a test that imitates a new run calls Reset and then Configure
 * again. Files go into a temporary folder that the configuration points to. The address tests
 * start real child processes and then poll /proc until none remain.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/captured_errors.h"
#include "support/temp_dir.h"

namespace {

using engine::Application;
using engine::ApplicationConfig;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, while an empty string sets it to empty; the data path
    // cases need both. The name is kept as a pointer, so it must outlive this object, as a literal
    // does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old text is copied because setenv may overwrite or free what getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // An empty optional means the variable was not set before, so it is removed rather than left
    // as an empty string.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would put the old value back a second time, perhaps over a newer one.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }

    // A configuration whose data folder and machine id live in this test's folder.
    ApplicationConfig Config(const std::string& machineId = "") const {
        // An empty machineId writes no file, so the path names a missing file unless an earlier
        // call in the same test wrote one.
        ApplicationConfig config;
        config.dataDir = (dir_.Path() / "data").string();
        config.machineIdPath = (dir_.Path() / "machine-id").string();
        if (!machineId.empty()) engine_test::WriteText(config.machineIdPath, machineId);
        return config;
    }

    engine_test::TempDir dir_;
    engine_test::CapturedErrors errors_;
};

// regex_match must cover the whole text, so a trailing newline or a 33rd digit fails.
bool IsIdText(const std::string& id) { return std::regex_match(id, std::regex("[0-9a-f]{32}")); }

TEST_F(ApplicationTest, DataPathFollowsTheXdgRulesAndIsCreated) {
    const auto root = dir_.Path();
    const std::string xdg = (root / "xdg").string();
    struct Case {
        // Null leaves XDG_DATA_HOME unset.
        const char* xdg;
        std::string dataDir;
        std::filesystem::path expected;
    };
    // An unset, empty or relative XDG_DATA_HOME falls back to the folder under HOME. In the last
    // case dataDir wins over a valid XDG_DATA_HOME and is used as given, with no application name
    // appended.
    const std::vector<Case> cases = {
        {xdg.c_str(), "", root / "xdg" / "triform"},
        {nullptr, "", root / "home" / ".local" / "share" / "triform"},
        {"", "", root / "home" / ".local" / "share" / "triform"},
        {"relative/xdg", "", root / "home" / ".local" / "share" / "triform"},
        {xdg.c_str(), (root / "flag" / "deep").string(), root / "flag" / "deep"},
    };
    const std::string home = (root / "home").string();
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        ApplicationConfig config;
        config.dataDir = c.dataDir;
        // There is no Reset between cases, so a path worked out for the previous case must not
        // survive Configure.
        Application::Configure(config);
        EXPECT_EQ(Application::PersistentDataPath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST_F(ApplicationTest, ADataFolderThatCannotBeCreatedSaysWhereAndWhy) {
    // A plain file stands where a parent folder is needed, so creation fails even for a user whom
    // permissions would not stop.
    engine_test::WriteText(dir_.Path() / "file", "");
    ApplicationConfig config;
    config.dataDir = (dir_.Path() / "file" / "data").string();
    Application::Configure(config);
    try {
        Application::PersistentDataPath();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(config.dataDir), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Not a directory"), std::string::npos) << e.what();
    }
}

TEST_F(ApplicationTest, VersionDefaultsToTheBuildsVersion) {
    EXPECT_EQ(Application::Version(), TRIFORM_VERSION);
    ApplicationConfig config;
    config.version = "9.9.9";
    Application::Configure(config);
    EXPECT_EQ(Application::Version(), "9.9.9");
}

TEST_F(ApplicationTest, DeviceIdComesFromTheMachineIdWithoutRevealingIt) {
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    Application::Configure(Config(machineId + "\n"));
    const std::string id = Application::DeviceUniqueIdentifier();
    EXPECT_TRUE(IsIdText(id)) << id;
    EXPECT_NE(id, machineId);
    // With a usable machine id nothing needs to be stored.
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "data" / "device_id"));

    Application::Reset();
    Application::Configure(Config("  " + machineId + "  "));
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), id) << "trimmed, and stable across runs";

    Application::Reset();
    Application::Configure(Config("fedcba9876543210fedcba9876543210"));
    EXPECT_NE(Application::DeviceUniqueIdentifier(), id);
}

TEST_F(ApplicationTest, WithoutAMachineIdARandomIdIsKeptInTheDataFolder) {
    // The first value leaves the machine id file missing; the second makes one that holds only
    // whitespace, which must count as no id.
    for (const char* machineId : {"", " \n"}) {
        SCOPED_TRACE(machineId);
        std::filesystem::remove_all(dir_.Path() / "data");
        Application::Reset();
        auto config = Config();
        if (*machineId) engine_test::WriteText(config.machineIdPath, machineId);
        Application::Configure(config);
        const std::string id = Application::DeviceUniqueIdentifier();
        EXPECT_TRUE(IsIdText(id)) << id;
        EXPECT_EQ(engine_test::ReadText(dir_.Path() / "data" / "device_id"), id + "\n");

        Application::Reset();
        Application::Configure(config);
        EXPECT_EQ(Application::DeviceUniqueIdentifier(), id) << "created once, then reused";
    }
    // The blank file from the last case would otherwise remain, since Config without an id does
    // not delete it.
    std::filesystem::remove(dir_.Path() / "machine-id");
    std::filesystem::remove_all(dir_.Path() / "data");
    Application::Reset();
    Application::Configure(Config());
    const std::string first = Application::DeviceUniqueIdentifier();
    std::filesystem::remove_all(dir_.Path() / "data");
    Application::Reset();
    Application::Configure(Config());
    EXPECT_NE(Application::DeviceUniqueIdentifier(), first) << "a new installation, a new id";
}

// The pids of this process's children, zombies included.
std::vector<int> Children() {
    std::vector<int> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = engine_test::ReadText(entry.path() / "stat");
        // The process name sits in parentheses and may itself contain spaces or parentheses, so
        // fields are read after the last one. From "42 (a) b) S 7" this reads state S and parent
        // 7.
        const auto close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 &&
            parent == ::getpid()) {
            children.push_back(std::stoi(name));
        }
    }
    return children;
}

// Polls every 10 ms for about 10 seconds. The condition is tested before the deadline, so one that
// already holds returns at once.
template <class Done>
bool WaitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST_F(ApplicationTest, OpenUrlHandsTheAddressOverAsOneArgumentAndReapsTheLauncher) {
    const auto record = dir_.Path() / "argv";
    const auto launcher = dir_.Path() / "launcher";
    // The script records its argument count and then each argument. It writes to a side file and
    // renames it, so once the record exists it is complete.
    engine_test::WriteText(launcher, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" +
                                         record.string() + ".part'\nmv '" + record.string() +
                                         ".part' '" + record.string() + "'\n");
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    auto config = Config();
    config.urlLauncher = launcher.string();
    Application::Configure(config);

    // A shell would expand or split this text; the pwned file would appear if the embedded command
    // ran.
    const std::string url = "https://example.com/terms?a=1&b=$(touch${IFS}pwned);c|d'e\"f`id`";
    EXPECT_TRUE(Application::OpenURL(url));

    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(record); }));
    EXPECT_EQ(engine_test::ReadText(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    // Zombies count as children, so this holds only once the launcher has been waited for.
    EXPECT_TRUE(WaitFor([] { return Children().empty(); })) << "the launcher is left a zombie";
    EXPECT_TRUE(errors_.lines.empty());
}

TEST_F(ApplicationTest, OpenUrlRefusesWhatIsNotAWebAddress) {
    auto config = Config();
    // This program ignores its arguments and exits, so accepted addresses open nothing.
    config.urlLauncher = "/bin/true";
    Application::Configure(config);
    EXPECT_TRUE(Application::OpenURL("HTTP://Example.com"));
    EXPECT_TRUE(Application::OpenURL("http://localhost:8080/privacy"));

    // Covers other schemes, text a launcher could take for an option, addresses without a host,
    // and whitespace inside the address.
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "/etc/passwd",
        "--help",
        "-e http://x",
        "javascript:alert(1)",
        "ftp://example.com",
        "https://",
        "http:///etc/passwd",
        "https://exa mple.com",
        "https://example.com/\nline",
        "",
    };
    for (const auto& url : refused) {
        SCOPED_TRACE(url);
        // Cleared each round so that the single expected line belongs to this address.
        errors_.lines.clear();
        EXPECT_FALSE(Application::OpenURL(url));
        ASSERT_EQ(errors_.lines.size(), 1u);
        EXPECT_NE(errors_.lines[0].find("http://"), std::string::npos) << errors_.lines[0];
    }
    // The two accepted addresses started launchers that must be gone before the next test counts
    // children.
    EXPECT_TRUE(WaitFor([] { return Children().empty(); }));
}

TEST_F(ApplicationTest, OpenUrlReportsALauncherThatCannotStart) {
    auto config = Config();
    config.urlLauncher = (dir_.Path() / "no-such-launcher").string();
    Application::Configure(config);
    // The failure to execute must be known before OpenURL returns, not just in the child.
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    ASSERT_EQ(errors_.lines.size(), 1u);
    EXPECT_NE(errors_.lines[0].find("no-such-launcher"), std::string::npos) << errors_.lines[0];
    EXPECT_NE(errors_.lines[0].find("No such file"), std::string::npos) << errors_.lines[0];
}

TEST_F(ApplicationTest, FocusChangesPauseAndResumeOnlyOnChange) {
    std::vector<bool> pauses;
    Application::OnPause.Subscribe([&](bool paused) { pauses.push_back(paused); });
    // The application counts as focused at first, so the leading true raises nothing. The repeated
    // false and true are also silent, leaving pause, resume, pause.
    for (bool focus : {true, false, false, true, true, false}) Application::NotifyFocus(focus);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
}

TEST_F(ApplicationTest, QuitIsRequestedOnceAndRaisedOnce) {
    int quits = 0;
    Application::OnQuit.Subscribe([&] { ++quits; });
    EXPECT_FALSE(Application::QuitRequested());
    Application::RequestQuit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::RaiseQuit();
    Application::RaiseQuit();
    EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationTest, SignalsRequestAQuitUntilReset) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        Application::Reset();
        Application::InstallSignalHandlers();
        // Installing twice must not record the first call's handler as the earlier one, or Reset
        // would not bring back the default.
        Application::InstallSignalHandlers();
        // raise returns after the handler has run, so the request can be checked at once. Without
        // a handler the signal would end the test process.
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_TRUE(Application::QuitRequested());

        Application::Reset();
        EXPECT_FALSE(Application::QuitRequested());
        struct sigaction current {};
        ::sigaction(signal, nullptr, &current);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << "the earlier handler is back";
    }
}

}  // namespace
