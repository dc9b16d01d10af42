#pragma once
// The market as the config describes it: a list of sections, each a shop with the
// picture of its tab. The main screen builds a new one on every press of its Shop button.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "generated/configs.h"
#include "market/base_shop.h"

namespace game {

class Market {
public:
    struct MarketSection {
        std::string PreviewPath;
        std::shared_ptr<BaseShop> Shop;
    };

    // The ConfBaseMarket of that alias (GameException "Invalid config: ..." when missing);
    // a section whose shop config is not a shop fails the whole market.
    explicit Market(std::string_view alias);

    const std::vector<MarketSection>& Sections() const { return _sections; }
    bool ConfirmationForPurchase() const { return _conf->needPurchaseConfirmation; }

private:
    std::shared_ptr<ConfBaseMarket> _conf;
    std::vector<MarketSection> _sections;
};

}  // namespace game
