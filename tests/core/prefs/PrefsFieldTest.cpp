/*
 * Checks that preference fields read and write the exact texts that players' stores already hold,
 * and how a field behaves when its entry is absent, unreadable, migrated or merged. Binarise turns
 * a typed value into Base64 text and Debinarise turns it back; entry names pass through the same
 * encoding. A field holds its value in memory, Save(false) passes it to the preferences, and
 * Save(true) also brings it to disk.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/prefs/PrefsField.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Base64.h"
#include "support/TestApp.h"

namespace Tarnwell::PrefsFields {
namespace {

using StringExtensions::Binarise;
using StringExtensions::Debinarise;
using testing::_;
using testing::ElementsAre;

enum class Consent { Default, ShouldAsk, HasAsked };
// The type and assembly names belong to the stored form of an enum, so changing them would change
// the texts written for it.
constexpr EnumIdentity IdentityOf(Consent) {
    return {"Tarnwell.MobileToolkit.Common.MobileToolkitProfile+AskConsentBehaviour", "Tarnwell.MobileToolkit"};
}

enum class Mood { Calm };
constexpr EnumIdentity IdentityOf(Mood) {
    return {"Moods.Mood", "Moods"};
}

/// Worked out apart from this code. Players' stores hold such texts.
std::vector<std::pair<StoredValue, std::string>> KnownTexts() {
    // The type of each literal picks the stored type: 1 is an int, 1.5f a float and -0.1 a double.
    // The second text has two characters but five UTF-8 bytes, and the decimal has more digits
    // than 64 bits can hold.
    return {
        {std::string("abc"), "AAEAAAD/////AQAAAAAAAAAGAQAAAANhYmML"},
        {std::string("é狂"), "AAEAAAD/////AQAAAAAAAAAGAQAAAAXDqeeLggs="},
        {true, "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs="},
        {1, "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACAEAAAAL"},
        {-2, "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACP7///8L"},
        {1.5f, "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAMA/Cw=="},
        {-0.1, "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uRG91YmxlAQAAAAdtX3ZhbHVlAAaamZmZmZm5vws="},
        {Decimal::Parse("-123456789012345678901234.567"),
         "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uRGVjaW1hbAQAAAAFZmxhZ3MCaGkCbG8DbWlkAAAAAAgICAgAAAOA/R5mAIdLnyyo"
         "8ljxCw=="},
        {detail::ToStored(Consent::HasAsked),
         "AAEAAAD/////AQAAAAAAAAAMAgAAAE1UYXJud2VsbC5Nb2JpbGVUb29sa2l0LCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9bmV1dHJh"
         "bCwgUHVibGljS2V5VG9rZW49bnVsbAUBAAAARlRhcm53ZWxsLk1vYmlsZVRvb2xraXQuQ29tbW9uLk1vYmlsZVRvb2xraXRQcm9maWxl"
         "K0Fza0NvbnNlbnRCZWhhdmlvdXIBAAAAB3ZhbHVlX18ACAIAAAACAAAACw=="},
    };
}

TEST(StoredValue, IsExactToTheByte) {
    for (const auto& [value, text] : KnownTexts()) {
        EXPECT_EQ(Binarise(value), text);
        EXPECT_TRUE(Debinarise(text) == value) << text;
    }
    const std::string longText(130, 'a');
    EXPECT_THAT(Binarise(longText), testing::StartsWith("AAEAAAD/////AQAAAAAAAAAGAQAAAIIBYWFh"));
    EXPECT_EQ(std::get<std::string>(Debinarise(Binarise(longText))), longText);
}

TEST(StoredValue, AnyCutOrGarbledStreamIsAValueOrAFormatError) {
    for (const auto& [value, text] : KnownTexts()) {
        const std::vector<std::uint8_t> bytes = engine::DecodeBase64(text);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Every proper prefix has to fail, from no bytes up to all but the last.
            EXPECT_THROW(Debinarise(engine::EncodeBase64(std::span(bytes).first(i))), engine::FormatError);

            std::vector<std::uint8_t> garbled = bytes;
            // Flipping all eight bits guarantees that the byte differs. The result may be another
            // value or a FormatError, but not the original value; an exception of another type
            // fails the test.
            garbled[i] ^= 0xFF;
            try {
                EXPECT_FALSE(Debinarise(engine::EncodeBase64(garbled)) == value) << "byte " << i << " of " << text;
            } catch (const engine::FormatError&) {
            }
        }
    }
}

class PrefsFieldTest : public testing::Test {
protected:
    // The key is the encoded name, not the plain one.
    static std::string Entry(const std::string& name) { return engine::Prefs().GetString(Binarise(name)); }
    // Searches the whole file for the encoded value and ignores the key, so a test needs a value
    // that no other entry holds. A file that does not exist yet counts as not found.
    bool IsOnDisk(const StoredValue& value) {
        return app.Device().data->Read("prefs.json").value_or("").find(Binarise(value)) != std::string::npos;
    }

    support::TestApp app{RegisterCore};
};

TEST_F(PrefsFieldTest, StoresItsDefaultAtOnceAndChangesOnlyWhenTold) {
    IntPrefsField field("Seen", 4);
    EXPECT_TRUE(IsOnDisk(4));

    // The field now holds 4 + 1 = 5, but a second field of that name still reads 4 until Save. The
    // default of 99 is unused because the entry exists.
    field.AlterValue(1);
    EXPECT_EQ(IntPrefsField("Seen", 99).GetValue(), 4);
    field.Save(false);
    EXPECT_EQ(IntPrefsField("Seen", 99).GetValue(), 5);
    EXPECT_FALSE(IsOnDisk(5));
    field.Save(true);
    EXPECT_TRUE(IsOnDisk(5));
}

TEST_F(PrefsFieldTest, AnUnreadableEntryIsReportedAndLeftAlone) {
    IntPrefsField("Shared", 7);
    // The entry holds an int, so the bool field falls back to its default. Even Save(true) does
    // not overwrite the entry, which keeps the 7 for whoever can read it.
    BoolPrefsField flag("Shared", true);
    flag.Save(true);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Loading of Shared failed. Resetting to default values", _));
    EXPECT_TRUE(flag.GetValue());
    EXPECT_EQ(Entry("Shared"), Binarise(7));

    engine::Prefs().SetString(Binarise(std::string("Name")), "not Base64!");
    EXPECT_EQ(StringPrefsField("Name", "nobody").GetValue(), "nobody");
    EXPECT_EQ(app.TakeErrors().size(), 2u);
}

TEST_F(PrefsFieldTest, EnumsAndIntsStandInForEachOther) {
    IntPrefsField("Number", 1);
    // Numbers follow the declaration order: 1 is ShouldAsk, and HasAsked reads back as 2.
    EXPECT_EQ(EnumPrefsField("Number", Consent::Default).GetValue(), Consent::ShouldAsk);
    EnumPrefsField("Consent", Consent::HasAsked);
    EXPECT_EQ(IntPrefsField("Consent", 0).GetValue(), 2);

    EXPECT_EQ(EnumPrefsField("Consent", Mood::Calm).GetValue(), Mood::Calm);
    EXPECT_EQ(app.TakeErrors().size(), 2u);
}

TEST_F(PrefsFieldTest, Migrates) {
    IntPrefsField("Old", 3);
    IntPrefsField::MigrateValue("Old", "New");
    // Moving an entry onto itself must not delete it, and an absent source must not disturb the
    // target; the 3 has to survive both for the conversion below.
    IntPrefsField::MigrateValue("New", "New");
    IntPrefsField::MigrateValue("Absent", "New");
    EXPECT_EQ(Entry("Old"), "");

    DoublePrefsField::MigrateFromInt("New");
    EXPECT_EQ(Entry("New"), Binarise(3.0));
    // The entry is a double by now, so the conversion works only once.
    EXPECT_THROW(DoublePrefsField::MigrateFromInt("New"), engine::FormatError);
}

TEST_F(PrefsFieldTest, OnlyReplaceTakesACloudValue) {
    IntPrefsField replaced("A", 1), kept("B", 1, MergeMethod::Highest);
    // Highest keeps its 1 although 8 is larger; the field with the default method takes the 8 and
    // brings it to disk without a Save.
    for (ICloudSavableData* field : {&replaced, &kept}) field->MergeWithCloudValue(8);
    EXPECT_TRUE(IsOnDisk(8));
    EXPECT_EQ(kept.GetValueForCloud(), Binarise(1));
    EXPECT_THROW(replaced.MergeWithCloudValue(StoredValue(2.0)), engine::FormatError);
}

}  // namespace
}  // namespace Tarnwell::PrefsFields
