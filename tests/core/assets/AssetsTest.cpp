/*
 * Tests how the core layer finds, loads, converts and copies assets. The fixture starts an app
 * with two extra asset types, Book and Shelf, and gives each test a scratch folder on the real
 * disk. Loading tests put their content into the app with AddFile, while copying and serializing
 * go through the scratch folder and are checked with Read. The last test needs no files and looks
 * at the registry of plug-in types.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "core/RegisterCore.h"
#include "core/assets/AssetExtended.h"
#include "core/assets/IOExtensions.h"
#include "core/assets/TWLPath.h"
#include "core/base/TypeExtensions.h"
#include "core/web/JSONUtils.h"
#include "support/TestApp.h"

namespace Tarnwell {
namespace {

using namespace AssetSuite;
using namespace Core::Commons;

struct Book : AssetExtended {
    static void Describe(engine::TypeInfo<Book>& type) {
        type.Base<AssetExtended>();
        type.Field("m_TextInfo", &Book::m_TextInfo);
    }
    // Ties the name "Text" to the field to fill and to the info that says where its content lies.
    // Load and Unload go by this list.
    std::vector<LoadOnDemand> OnDemandFields() override { return {{"Text", Text, m_TextInfo}}; }

    std::shared_ptr<engine::TextAsset> Text;
    std::optional<LoadOnDemandInfo> m_TextInfo;
};

struct Shelf : AssetList<Book> {
    List GetOrderedObjectList() const override { return m_ObjectList; }
};

struct Manifest {
    struct Entry {
        void ListFields(RecordFields& fields) { fields.Field("weight", weight); }
        float weight = 0;
    };

    void ListFields(RecordFields& fields) {
        fields.Field("title", title);
        fields.Field("entries", entries);
    }

    std::string title = "untitled";
    std::vector<Entry> entries;
};

class AssetsTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the folder name is still there to use.
    ~AssetsTest() override { std::filesystem::remove_all(folder); }

    std::string Read(const std::string& name) const {
        std::ifstream file(folder + name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    support::TestApp app{[](engine::Registry& registry) {
        RegisterCore(registry);
        registry.Add<Book>();
        registry.Add<Shelf>();
    }};
    // The process id keeps test processes that run side by side out of each other's files.
    const std::string folder = fmt::format("{}assets_test_{}/", testing::TempDir(), getpid());
};

TEST_F(AssetsTest, HeavyFieldsAreLoadedOnDemand) {
    app.AddFile("resources/tales/one.txt", "Once");
    // The list holds an empty entry and two books of the same name. The lookup has to step over
    // the first and return the earlier One, which is the one with a text to load.
    app.AddFile("shelf.yaml", R"(
type: Shelf
m_ObjectList:
  - ~
  - {FileName: One, m_TextInfo: {ResourcePath: tales/one}}
  - {FileName: One})");
    const auto shelf = engine::LoadAsset<Shelf>("shelf");
    // Names are matched by case.
    EXPECT_FALSE(shelf->GetObjectByName("one"));
    Book& book = *shelf->GetObjectByName("One");

    // A name that is not among the on-demand fields is passed over without an error.
    book.Load("Cover");
    // With true the load is asynchronous: the text is still absent after the call and arrives with
    // the next step.
    book.Load("Text", true);
    EXPECT_FALSE(book.Text);
    app.Step();
    ASSERT_TRUE(book.Text);
    EXPECT_EQ(book.Text->text, "Once");

    // Unloads while the load is under way. The late result must not fill the field again.
    book.Load(std::nullopt, true);
    book.Unload();
    app.Step();
    EXPECT_FALSE(book.Text);
    EXPECT_EQ(AssetExtended::AssetToResourcePath("Assets/Resources/Icons/Star.png"), "Icons/Star");
}

TEST_F(AssetsTest, PathsConvertAndRefuseTheWrongKind) {
    const AssetPath asset = "Assets/Resources/Sub/Config.json";
    // Gives the bare file name without Sub, whereas AssetToResourcePath above keeps the folder
    // Icons.
    EXPECT_EQ(asset.ResourcePath(), "Config");
    EXPECT_EQ(asset.ToFullPath().ToShortPath().ToString(), "Resources/Sub/Config.json");
    EXPECT_EQ(asset.ToShortPath().ToFullPath().ToAssetPath().ToString(), asset.ToString());
    EXPECT_EQ(TWLPaths::GetPluginsPlatformDirectory(TWLBuildPlatform::iOS).ToAssetPath().ToString(),
              "Assets/Tarnwell/Plugins/iOS");

    // An asset path has to start at Assets, a short path must not, and a resource path exists only
    // below a Resources folder.
    EXPECT_THROW(AssetPath("Art/a.png"), std::invalid_argument);
    EXPECT_THROW(ShortPath("Assets/a.png"), std::invalid_argument);
    EXPECT_THROW(ShortPath("Art/a.png").ResourcePath(), std::invalid_argument);
}

TEST_F(AssetsTest, ACopiedFolderGetsNewIdentifiersAndTheSourceKeepsItsOwn) {
    IOExtensions::WriteAllText(folder + "from/a.meta", "guid: 12ab\n");
    IOExtensions::WriteAllText(folder + "from/sub/b.meta", "guid: 34cd\n");
    // The target's parent folder does not exist yet, so the copy has to create it.
    IOExtensions::Copy(folder + "from", folder + "to/deep", true);

    EXPECT_EQ(Read("from/a.meta"), "guid: 12ab\n");
    EXPECT_THAT(Read("to/deep/a.meta"), testing::MatchesRegex("guid: [0-9a-f]{32}\n"));
    // New identifiers go to the top level alone: the file in sub keeps 34cd.
    EXPECT_EQ(Read("to/deep/sub/b.meta"), "guid: 34cd\n");
    // Copying a folder into its own subfolder is refused with an exception.
    EXPECT_THROW(IOExtensions::Copy(folder + "from", folder + "from/sub", false), std::system_error);
}

TEST_F(AssetsTest, RecordsGoToAndFromJson) {
    using namespace JSONTools::JSONUtils;
    app.AddFile("resources/manifest.json", R"({"unknown": 1, "entries": [{"weight": 2}, {"weight": 0.1}]})");
    // With false the asset under resources is not found, and with true a missing one gives an
    // empty result instead of an exception.
    EXPECT_FALSE(ParseAsset<Manifest>("manifest", false));
    EXPECT_FALSE(ParseAsset<Manifest>("missing", true));
    EXPECT_THROW(ParseText<Manifest>(R"({"title": 3})"), engine::FormatError);

    Serialize(ParseAsset<Manifest>("manifest", true).value(), folder + "new/out.json", false);
    // The unknown key is gone, the absent title keeps its default, and the whole number 2 is
    // written as 2.0.
    EXPECT_EQ(Read("new/out.json"), R"({"title":"untitled","entries":[{"weight":2.0},{"weight":0.1}]})");
}

struct IPlugIn {};
struct Unrelated {};
struct BasePlugIn : IPlugIn {};
struct PlugIn : BasePlugIn {
    static void StaticConstructor() { ++*runs; }
    // Counts the wake-ups, so that a second call can be seen to add none.
    static inline engine::Static<int> runs;
};

TEST_F(AssetsTest, PlugInsAreFoundAtAnyDepthAndWokenOnce) {
    TypeExtensions::Declare<BasePlugIn, IPlugIn>();
    TypeExtensions::Declare<Unrelated>();
    TypeExtensions::Declare<PlugIn, BasePlugIn>();
    // The result starts with the asked type itself and reaches PlugIn through BasePlugIn.
    // Unrelated was declared without a base and stays out.
    EXPECT_EQ(TypeExtensions::GetAllInheritedTypes(typeid(IPlugIn)),
              (std::vector<std::type_index>{typeid(IPlugIn), typeid(BasePlugIn), typeid(PlugIn)}));

    for (int i = 0; i < 2; ++i) TypeExtensions::CallStaticConstructorOfInheritedTypes(typeid(IPlugIn));
    EXPECT_EQ(*PlugIn::runs, 1);
}

}  // namespace
}  // namespace Tarnwell
