// The report's numbers and picture: wins counted per level and profile from the races
// planned for them, written as a Markdown table, and drawn as one curve per profile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "levels/win_rate_plot.h"
#include "levels/win_rates.h"

namespace game::levels {
namespace {

using enum EnumLevelType;

const std::vector<LevelData> kCatalogue{{TUTORIAL, 1}, {COMMON, 3}, {COMMON, 4}};
const std::vector<BotProfile> kProfiles{BotProfile::Novice, BotProfile::Expert};
constexpr int kSeeds = 4;

// Outcomes for the planned races: the novice wins `novice[level]` of its seeds, the
// expert every one.
std::vector<RaceOutcome> Outcomes(const std::vector<RaceRequest>& races, const std::vector<int>& novice) {
    std::vector<RaceOutcome> outcomes;
    for (const RaceRequest& race : races) {
        const size_t level = race.level == 1 ? 0 : race.level == 3 ? 1 : 2;
        const bool won = race.profile == BotProfile::Expert || static_cast<int>(race.seed) <= novice[level];
        outcomes.push_back({won, 10, ""});
    }
    return outcomes;
}

TEST(WinRatesTest, EachLevelCountsTheWinsOfEachProfileOverItsSeeds) {
    const std::vector<RaceRequest> races = PlanRaces(kCatalogue, kProfiles, kSeeds);
    ASSERT_EQ(races.size(), kCatalogue.size() * kProfiles.size() * kSeeds);
    const WinRateTable table = TallyWins(kCatalogue, kProfiles, kSeeds, Outcomes(races, {4, 3, 0}));

    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].wins, (std::vector<int>{4, 4}));
    EXPECT_EQ(table.rows[1].wins, (std::vector<int>{3, 4}));
    EXPECT_EQ(table.rows[2].wins, (std::vector<int>{0, 4}));

    const std::string page = WinRateMarkdown(table, "difficulty.png");
    EXPECT_NE(page.find("| level | type | novice | expert |"), std::string::npos) << page;
    EXPECT_NE(page.find("| 1 | TUTORIAL | 100% | 100% |"), std::string::npos) << page;
    EXPECT_NE(page.find("| 3 | COMMON | 75% | 100% |"), std::string::npos) << page;
    EXPECT_NE(page.find("| 4 | COMMON | 0% | 100% |"), std::string::npos) << page;
    EXPECT_NE(page.find("(difficulty.png)"), std::string::npos) << page;

    EXPECT_THROW(TallyWins(kCatalogue, kProfiles, kSeeds + 1, Outcomes(races, {4, 3, 0})), std::invalid_argument);
}

class WinRatePlotTest : public ::testing::Test {
protected:
    WinRatePlotTest() { engine::Font::SetDefaultFile(std::string(TRIFORM_TEST_ASSETS) + "/Fonts/DejaVuSans.ttf"); }

    // How many pixels of the picture are close to the colour (r, g, b), 0..255.
    static int CountNear(const engine::RgbaImage& image, int r, int g, int b) {
        int count = 0;
        for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            const auto near = [](uint8_t value, int wanted) { return std::abs(static_cast<int>(value) - wanted) < 12; };
            if (near(image.rgba[i], r) && near(image.rgba[i + 1], g) && near(image.rgba[i + 2], b)) ++count;
        }
        return count;
    }
};

TEST_F(WinRatePlotTest, TheCurvesRiseWithTheWinRateAndTutorialLevelsAreShaded) {
    const std::vector<RaceRequest> races = PlanRaces(kCatalogue, kProfiles, kSeeds);
    const WinRateTable table = TallyWins(kCatalogue, kProfiles, kSeeds, Outcomes(races, {4, 2, 0}));
    const engine::RgbaImage image = DrawWinRatePlot(table);
    ASSERT_EQ(image.width, kPlotWidth);
    ASSERT_EQ(image.height, kPlotHeight);

    // Both curves are drawn, and the tutorial's band behind the first level.
    EXPECT_GT(CountNear(image, 237, 115, 26), 200) << "novice orange";
    EXPECT_GT(CountNear(image, 41, 102, 204), 200) << "expert blue";
    EXPECT_GT(CountNear(image, 237, 245, 255), 5000) << "tutorial band";
    // The novice's curve falls from the top left to the bottom right: its orange is in
    // the top band over the first level and in the bottom band over the last.
    const auto orangeAt = [&image](int x, int y) {
        const engine::Color pixel = image.At(x, y);
        return pixel.r > 0.85f && pixel.g > 0.35f && pixel.g < 0.55f && pixel.b < 0.2f;
    };
    bool top = false;
    bool bottom = false;
    for (int dx = -4; dx <= 4; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            top = top || orangeAt(90 + 138 + dx, 80 + dy);
            bottom = bottom || orangeAt(90 + 138 * 5 + dx, kPlotHeight - 80 + dy);
        }
    }
    EXPECT_TRUE(top) << "100% on level 1 is drawn at the top";
    EXPECT_TRUE(bottom) << "0% on level 4 is drawn at the bottom";
}

}  // namespace
}  // namespace game::levels
