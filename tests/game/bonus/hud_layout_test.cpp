// Every bonus layout's screen (its top bar, the bonus money note, its cards and buttons)
// reads well on two phones, a tablet and a phone on its side, in every language, as the
// game's windows do.

#include <gmock/gmock.h>

#include "bonus/bonus_stage.h"
#include "bonus_fixture.h"
#include "engine/localization/localization.h"
#include "engine/ui/canvas.h"
#include "support/screen_layout.h"

namespace bonustest {
namespace {

TEST_F(BonusTest, EveryLayoutsScreenReadsWellAtEverySize) {
    const auto* list = engine::Resources::Load<game::BonusLayoutList>(game::kBonusLayoutsPath);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->layouts.size(), 3u);
    for (const engine::Ref<engine::GameObject>& layout : list->layouts) {
        ASSERT_TRUE(layout);
        engine::GameObject* copy = engine::GameObject::Instantiate(*layout);
        engine::Transform* hud = copy->transform().Find("Hud");
        ASSERT_NE(hud, nullptr) << layout->name();
        auto* canvas = hud->gameObject()->GetComponent<engine::Canvas>();
        engine::Localization& languages = engine::Localization::Install(engine);
        for (const std::string& language : languages.GetAllLanguages()) {
            languages.SetCurrentLanguage(language);
            for (const engine::Vector2 size : uitest::kPhoneAndTabletSizes) {
                canvas->LayOut(size);
                EXPECT_THAT(uitest::LayoutFaults(*hud->gameObject(), size), testing::IsEmpty())
                    << layout->name() << " in " << language << " at " << uitest::SizeName(size);
            }
        }
        languages.SetCurrentLanguage("English");
        engine::GameObject::Destroy(copy);
        Step();
    }
}

}  // namespace
}  // namespace bonustest
