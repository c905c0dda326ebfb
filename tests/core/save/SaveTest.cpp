/*
 * Follows a save record from its first creation through storage as XML to the next session, and
 * through damage. Load reads the SAVE entry or makes a fresh record, stores that, and only then
 * runs the callback and the event. An entry that cannot be read is copied aside under another key
 * before a fresh record replaces it.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/save/Save.h"
#include "engine/storage/Preferences.h"
#include "support/TestApp.h"
#include "support/Throws.h"

namespace Brackenmill::SaveSystem {
namespace {

using engine::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

struct Data : LevelBasedData {
    void ListFields(Tarnwell::RecordFields& fields) override {
        // The base fields go first, and this order is the order of the elements in the XML.
        LevelBasedData::ListFields(fields);
        fields.Field("Unlocked", Unlocked);
        fields.Field("Rank", Rank);
    }

    std::vector<bool> Unlocked;
    int Rank = 94800;
};

constexpr std::string_view DOCUMENT = R"(<?xml version="1.0" encoding="utf-16"?>
<Data xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <version>1.2 &lt;b&gt;</version>
  <coins>-30</coins>
  <firstConnection>false</firstConnection>
  <vibrations>true</vibrations>
  <sounds>false</sounds>
  <level>7</level>
  <Unlocked>
    <boolean>true</boolean>
    <boolean>false</boolean>
  </Unlocked>
  <Rank>94800</Rank>
</Data>)";

TEST(Save, AFirstStartStoresAFreshRecordBeforeItTellsAnybody) {
    support::TestApp app(Tarnwell::RegisterCore);
    // Nothing has been loaded yet: Instance and Store throw, while GetInstance gives back nothing.
    EXPECT_EQ(support::MessageThrownBy(BaseData::Instance), "No class inherit from BaseData");
    EXPECT_FALSE(BaseData::GetInstance<Data>());
    EXPECT_THROW(Save::Store(Data()), std::logic_error);

    std::string calls;
    Save::onLoaded.Subscribe(engine::ApplicationLifetime(), [&] { calls += "event"; });
    Data& data = Save::Load<Data>([&] { calls += Prefs().Has("SAVE") ? "stored, " : "not stored, "; });

    EXPECT_EQ(calls, "stored, event");
    EXPECT_EQ(data.version, engine::App().Version());
    EXPECT_EQ(&BaseData::Instance(), &data);
    // The current record is of another type, and asking for the wrong one throws.
    EXPECT_THROW(BaseData::GetInstance<GameTemplate::Snippets::Data>(), std::bad_cast);
}

TEST(Save, TheRecordGoesOutAsXmlAndComesBackInTheNextSession) {
    std::shared_ptr<engine::Storage> folder;
    {
        support::TestApp app(Tarnwell::RegisterCore);
        // Sharing the storage keeps it alive when the block ends the first app, so the second app
        // starts from what the first one left.
        folder = app.Device().data;
        Data& data = Save::Load<Data>();
        data.version = "1.2 <b>";
        data.coins = -30;
        data.sounds = false;
        data.level = 7;
        data.Unlocked = {true, false};
        Save::Store(BaseData::Instance());
        EXPECT_EQ(Prefs().GetString("SAVE"), DOCUMENT);
    }
    support::TestApp app(Tarnwell::RegisterCore, {.data = folder});
    EXPECT_EQ(Serializer::Serialize(Save::Load<Data>(), typeid(Data)), DOCUMENT);
}

TEST(Save, ReadsDocumentsOfOtherVersions) {
    support::TestApp app(Tarnwell::RegisterCore);
    // An unknown element is skipped with its children, blanks around a number are ignored, and 0
    // counts as false. Fields without an element keep their defaults, as Rank does with 94800.
    Prefs().SetString("SAVE", "<Data>\r\n<gone><a/></gone><level> 3 </level><sounds>0</sounds><Unlocked /></Data>");
    const Data& data = Save::Load<Data>();
    EXPECT_EQ(std::tuple(data.level, data.sounds, data.vibrations, data.Rank), std::tuple(3, false, true, 94800));
}

TEST(Save, ADamagedRecordIsKeptAsideAndTheGameGoesOn) {
    support::TestApp app(Tarnwell::RegisterCore);
    // The first text has a good coins value before the bad level. Expecting 0 coins below shows
    // that a half-read record is thrown away whole.
    std::vector<std::string> damaged{"<Data><coins>5</coins><level>x</level></Data>", "<Other/>",
                                     "<Data><coins>99999999999</coins></Data>", "<Data><sounds>yes</sounds></Data>"};
    // Cuts the document every seven characters; each piece lacks at least the last character of
    // the closing tag.
    for (std::size_t length = 0; length < DOCUMENT.size(); length += 7)
        damaged.emplace_back(DOCUMENT.substr(0, length));

    for (const std::string& text : damaged) {
        Prefs().SetString("SAVE", text);
        EXPECT_EQ(Save::Load<Data>().coins, 0) << text;
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("SAVE_DAMAGED"))) << text;
        EXPECT_THAT(Prefs().GetString("SAVE"), HasSubstr("<coins>0</coins>"));
    }
    // Earlier copies are not overwritten: the second one gets a number in its key.
    EXPECT_EQ(Prefs().GetString("SAVE_DAMAGED"), damaged[0]);
    EXPECT_EQ(Prefs().GetString("SAVE_DAMAGED_2"), damaged[1]);
}

}  // namespace
}  // namespace Brackenmill::SaveSystem
