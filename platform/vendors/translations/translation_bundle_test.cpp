/*
 * Checks the translation code from single texts up to the whole service. Two helpers build bundles
 * and render stored values from inline JSON; the last test passes a bundle straight to the service
 * and follows translate as start and setMetadata change its state.
 */
#include "platform/vendors/translations/local_translations.h"
#include "platform/vendors/translations/translation_bundle.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TranslationBundle bundle(const char* json)
{
    // The optional is dereferenced without a check, so the JSON must have a string projectId and a
    // translations object.
    return *TranslationBundle::fromJson(QJsonDocument::fromJson(json).object());
}

std::optional<QString> render(const char* stored, const QVariantHash& values)
{
    // QJsonDocument takes an array or object at the top level, so the bare value is wrapped in
    // brackets and read back as element 0.
    return TranslationText::fromJson(QJsonDocument::fromJson(QByteArray("[") + stored + "]").array().at(0))->render(values);
}

TEST(TranslationTextTest, FillsPlaceholdersByName)
{
    const QVariantHash v{{"amount", "5"}, {"coin", "USDT"}, {"n", 3}, {"one", 1}};
    EXPECT_EQ(render(R"("{coin} {amount}, {amount}")", v), QStringLiteral("USDT 5, 5"));
    // The outer braces and the name with spaces do not match the placeholder pattern and come
    // through unchanged.
    EXPECT_EQ(render(R"("{{amount}} {not a name} {")", v), QStringLiteral("{5} {not a name} {"));
    EXPECT_EQ(render(R"("{missing}")", v), std::nullopt);
    // The name is present here, but its value is invalid, which counts as missing.
    EXPECT_EQ(render(R"("{amount}")", {{"amount", QVariant()}}), std::nullopt);
    EXPECT_EQ(render(R"("")", v), std::nullopt);

    const char* plural = R"({"plural": "n", "one": "{n} item", "other": "{n} items"})";
    EXPECT_EQ(render(plural, {{"n", 1}}), QStringLiteral("1 item"));
    EXPECT_EQ(render(plural, {{"n", 3}}), QStringLiteral("3 items"));
    // Zero has no form of its own in this text, so "other" is used.
    EXPECT_EQ(render(plural, {{"n", 0}}), QStringLiteral("0 items"));
    EXPECT_EQ(render(plural, {{"n", "3"}}), std::nullopt); // the choosing value must be a number
    EXPECT_EQ(render(plural, {}), std::nullopt);
}

TEST(TranslationBundleTest, FindsTheMostSpecificLocaleSet)
{
    const auto b = bundle(R"({"projectId": "p", "appVersion": "1",
        "translations": {"pt": {"a": "pt a", "b": "pt b"}, "pt-BR": {"a": "br a"}}})");
    EXPECT_EQ(b.find("pt_BR", "a")->render({}), QStringLiteral("br a"));
    EXPECT_EQ(b.find("pt_BR", "b"), nullptr); // the set found is the locale's own
    // There is no "pt_AO" set, so the lookup shortens to "pt". Above, "pt_BR" does exist and stops
    // the search before "pt", although only "pt" has "b".
    EXPECT_EQ(b.find("pt_AO", "b")->render({}), QStringLiteral("pt b"));
    EXPECT_EQ(b.find("en", "a"), nullptr);
    EXPECT_FALSE(TranslationBundle::fromJson(QJsonObject{{"translations", 1}}));
}

// A table with a single entry: "known" takes one argument called "amount", and any other key has
// no entry.
class Names : public PlaceholderNames
{
public:
    std::optional<QStringList> namesFor(const QString& key) const override
    {
        if (key == QLatin1String("known"))
            return QStringList{"amount"};
        return std::nullopt;
    }
};

TEST(LocalTranslationsTest, PairsArgumentsWithTheLatestNameTable)
{
    QTemporaryDir dir;
    LocalTranslations service(dir.path(), "1");
    service.setBundle(bundle(R"({"projectId": "p", "appVersion": "1",
        "translations": {"en": {"known": "Got {amount}", "loose": "Loose"}}})"));
    const QVariantList one{"5"};
    EXPECT_EQ(service.translate("en", "known", &one), std::nullopt); // not started

    // The temporary directory holds no bundle.json, so start returns before touching the bundle
    // set above.
    EXPECT_TRUE(QCoro::waitFor(service.start("p", "token")));
    // Without any name table only a lookup with no argument list is answered.
    EXPECT_EQ(service.translate("en", "loose", nullptr), QStringLiteral("Loose"));
    // An argument list is given but no table can name its values.
    EXPECT_EQ(service.translate("en", "known", &one), std::nullopt);

    Names names;
    service.setMetadata(&names);
    EXPECT_EQ(service.translate("en", "known", &one), QStringLiteral("Got 5"));
    // The table lists a name but the caller passed no list, so the two sides disagree and the
    // table is skipped.
    EXPECT_EQ(service.translate("en", "known", nullptr), std::nullopt);
    const QVariantList two{"5", "6"};
    // Two arguments against one name: the lengths differ, so nothing is paired.
    EXPECT_EQ(service.translate("en", "known", &two), std::nullopt);
    EXPECT_EQ(service.translate("en", "loose", nullptr), QStringLiteral("Loose")); // a key the table lacks
    EXPECT_EQ(service.calls(), QStringList({"start p", "setMetadata"}));
}

} // namespace
