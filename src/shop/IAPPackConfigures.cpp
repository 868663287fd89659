/*
 * Reads the offer packs from a configuration document into lists by kind, and finds a pack again
 * by its kind and number.
 */
#include "shop/IAPPackConfigures.h"

#include "config/DocumentReader.h"
#include "config/Lookup.h"
#include "core/Logger.h"

namespace Lumo
{

// Packs are appended and nothing is cleared, so a second document adds to the first. Groups of the
// same type share one list.
void IAPPackConfigures::ParseRemoteData(std::string_view text)
{
    Logger::d("IAP Pack Data : {}", text);
    for (const Json& group : DocumentReader::Root(text)["iap_product_config"].Items())
    {
        // The kind enters the map only with its first pack, so a group without packs leaves no
        // trace.
        const std::string kind = DocumentReader::RequireObject(group)["type"].Text();
        for (const Json& pack : group["packs"].Items())
            configures[kind].push_back({
                .packType = kind,
                .refId = DocumentReader::RequireObject(pack)["ref_id"].Int(),
                .title = DocumentReader::ShownText(pack["tittle"], "A pack's \"tittle\""), // The documents spell it so.
                .banner = DocumentReader::ShownText(pack["banner"], "A pack's \"banner\""),
                .description = DocumentReader::ShownText(pack["description"], "A pack's \"description\""),
                .productId = pack["product_id"].Text(),
                .productType = pack["product_type"].Text(),
                .price = pack["money"].Int(),
                .rewards = DocumentReader::ReadRewards<EventRewardData>(pack["items"]),
                .bonus = DocumentReader::ReadRewards<EventRewardData>(pack["bonus"]),
            });
    }
}

// Null when the kind or the number is unknown. The pointer leads into the kind's list, so parsing
// more packs may invalidate it.
const IAPPack_Data* IAPPackConfigures::GetPackByRefId(std::string_view kind, int refId) const
{
    const auto packs = configures.find(kind);
    return packs == configures.end() ? nullptr : FindBy(packs->second, &IAPPack_Data::refId, refId);
}

} // namespace Lumo
