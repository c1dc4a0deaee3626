/*
 * Defines the card opening records and looks up a product by its platform, ignoring case; the
 * first entry that matches is returned as a copy.
 */
#include "features/visa/models/visa_account_config_entity.h"

AI_RECORD_DEFINE(ProductMappingData, VISA_FIELDS_ProductMappingData)
AI_RECORD_DEFINE(VisaAccountConfigData, VISA_FIELDS_VisaAccountConfigData)

std::optional<ProductMappingData> VisaAccountConfigData::productFor(const QString& system) const
{
    for (const ProductMappingData& p : productMappings.value_or(QList<ProductMappingData>()))
        if (p.system.value_or(QString()).toLower() == system.toLower())
            return p;
    return std::nullopt;
}
