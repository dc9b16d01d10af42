/*
 * Reads the market's config by alias and creates one shop per section in config order; a config
 * without a section list gives a market with no sections.
 */
#include "market/market.h"

#include "app/g.h"
#include "config/configs.h"

namespace game {

Market::Market(std::string_view alias) : _conf(G::Instance()->GetConfigs()->Get<ConfBaseMarket>(alias)) {
    if (!_conf->sections) return;
    for (const ConfBaseMarketSection& section : *_conf->sections) {
        _sections.push_back({section.previewPath, ShopFactory::CreateShop(section.shopProto)});
    }
}

}  // namespace game
