/*
 * Checks how YAML files become scene objects. A file may build on a base, override parts of it,
 * repeat children and refer to other objects by path; templates made from such files can then be
 * copied. The fixture supplies a text asset and post.yaml, on which the override and copy tests
 * build, and Probe serves as the component whose fields show what was read. Faulty files must
 * throw a ContentError that tells where the fault lies.
 */
#include "../scene/Probe.h"
#include "engine/scene/Layers.h"

namespace kernel_test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ContentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The three leading bytes are the UTF-8 byte order mark, which must not turn up in the
        // loaded text.
        app.AddFile("note.txt", "\xEF\xBB\xBFhello");
        app.AddFile("post.yaml", R"(
Probe: {number: 1, key: Space, other: ./Top, link: {to: //Lamp, weight: 2}, text: note}
children:
  - {name: Top, position: [0, 2, 0], Probe: {other: /}, children: [{name: Lamp}]}
  - {name: Sign}
)");
    }

    support::TestApp app{RegisterProbes};
};

TEST_F(ContentFiles, AFileOverridesItsBase) {
    auto& object = app.Spawn(R"(
base: post
layer: UI
Probe: {number: 2, link: {weight: 5}}
remove: [Sign]
overrides: {Top/Lamp: {active: false}}
children: [{name: Top, Probe: {number: 3}}, {name: Extra, base: post, layer: Default}]
)");
    const Probe& probe = *object.GetComponent<Probe>();
    EXPECT_EQ(probe.number, 2);
    // Fields that the file does not mention keep the value of the base.
    EXPECT_EQ(probe.key, Key::Space);
    EXPECT_EQ(probe.text->text, "hello");
    // Nested values merge field by field: the weight is replaced while the target still comes from
    // the base.
    EXPECT_EQ(probe.link.weight, 5);
    EXPECT_EQ(probe.link.to, object.Find("Top/Lamp"));
    EXPECT_FALSE(probe.link.to->ActiveSelf());
    // The layer given to the root reaches descendants that name none of their own.
    EXPECT_EQ(probe.link.to->Layer(), LayerFromName("UI"));
    EXPECT_EQ(probe.other->number, 3);
    // A child with the name of one in the base changes that child instead of adding another, so
    // Top keeps its authored position.
    EXPECT_EQ(probe.other->Object().LocalPosition(), Vec3(0, 2, 0));
    // Top and Extra; Sign was removed.
    EXPECT_EQ(object.ChildCount(), 2);
    EXPECT_EQ(object.Find("Extra/Top")->GetComponent<Probe>()->other, object.Find("Extra")->GetComponent<Probe>())
        << "a path from the root means the root of the file that it is written in";
}

TEST_F(ContentFiles, ChildrenRepeatAlongLinesAndArcs) {
    auto& object = app.Spawn(R"(
Probe: {all: [./Line/*]}
children:
  - {name: Line, children: [{name: Dot, Probe: , repeat: {count: 3, step: [0, 0, 2]}}]}
  - {name: Spoke, position: [1, 0, 1], repeat: {count: 2, turn: [0, 90, 0], around: [1, 0, 0]}}
)");
    const auto& all = object.GetComponent<Probe>()->all;
    ASSERT_EQ(all.size(), 3u);
    // The first copy stays in place and each further one adds a step, so the third is at 2 * 2 =
    // 4.
    ExpectNear(all[2]->Object().Position(), {0, 0, 4});
    // The spoke starts one unit ahead of the centre (1, 0, 0). A quarter turn about y swings that
    // offset to the right, to (2, 0, 0), and turns the spoke itself along with it.
    ExpectNear(object.Find("Spoke 1")->Position(), {2, 0, 0});
    ExpectNear(object.Find("Spoke 1")->Forward(), RIGHT);
}

TEST_F(ContentFiles, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    const SceneObject& source = LoadTemplate("post");
    EXPECT_EQ(source.GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_THAT(TakeTrace(), IsEmpty()) << "a template is read without being created";

    Probe& first = Instantiate(*source.GetComponent<Probe>(), {.position = Vec3(4, 0, 0)});
    first.number = 9;
    // One reference points inside the tree about to be copied and one outside it, so the copy has
    // to treat them differently.
    first.all = {first.other, CreateObject("Outside").AddComponent<Probe>()};
    Probe& second = Instantiate(first, {.parent = first.Object()});

    EXPECT_EQ(second.number, 9);
    EXPECT_EQ(second.other->other, Ref(second));
    EXPECT_EQ(second.link.to, second.Object().Find("Top/Lamp"));
    // The inner reference now leads to the copy's own child, the outer one still to the same
    // object.
    EXPECT_EQ(second.all, (std::vector{second.other, first.all[1]}));
    // The copy keeps its position of 4 relative to the new parent, which itself stands at 4.
    ExpectNear(second.Object().Position(), {8, 0, 0});
}

TEST_F(ContentFiles, ActionsAndMessagesCallOperationsByName) {
    auto& object = app.Spawn(R"(
Probe:
  onPoke:
    - {call: Probe.Add, with: 1}
    - {target: ./A#second, call: Probe.Add, with: 10}
    - {target: ./B, call: SetActive, with: false}
children: [{name: A, Probe: , Probe#second: }, {name: B, Probe: }]
)");
    object.GetComponent<Probe>()->onPoke.Raise();
    // The argument arrives as text and is converted to the number that Add expects.
    object.BroadcastMessage("Add", "100");

    std::vector<int> numbers;
    // B was switched off by the action, so it must be asked for explicitly.
    for (const auto& probe : object.GetComponentsInChildren<Probe>(Search::IncludeInactive)) {
        numbers.push_back(probe->number);
    }
    // The root has 1 + 100, the two probes on A have 100 and 10 + 100, and B got nothing because
    // the message passes over inactive objects.
    EXPECT_EQ(numbers, (std::vector{101, 100, 110, 0}));
}

TEST_F(ContentFiles, AFaultNamesFileLineAndField) {
    app.AddFile("loop.yaml", "\nbase: bad");
    app.AddFile("self.yaml", "\nchildren: [{base: self}]");
    // Each case pairs a faulty text with a part of the expected message. The empty string at the
    // end matches anything, so there only the file name is checked.
    const std::pair<const char*, const char*> cases[] = {
        {"Nonesuch: {}", "2: Nonesuch: unknown type"},
        {"TextAsset: {}", "2: TextAsset:"},
        {"colour: red", "2: colour: unknown field"},
        {"Probe: {numbr: 1}", "2: numbr: unknown field"},
        {"Probe: {number: 1.5}", "2: number: expected a whole number"},
        {"Probe: {number: 99999999999}", "2: number: is out of range"},
        {"Probe: {number: 1, number: 2}", "2: number: stands twice"},
        {"Probe: {key: Enter}", "2: key: \"Enter\" is not a Key"},
        {"Probe: {other: ./Missing}", "2: other:"},
        {"Probe: {other: templates/missing}", "2: other:"},
        {"Probe: {text: missing}", "2: text:"},
        {"Probe: {text: settings/application}", "2: text:"},
        {"Probe: {onPoke: [Probe.Subtract]}", "2: onPoke:"},
        {"Probe: {onPoke: [Probe.Add]}", "2: onPoke: the operation needs an argument"},
        {"position: [1, 2]", "2: position: expected a list of 3"},
        {"layer: Attic", "2: layer:"},
        {"remove: [Nothing]", "2: remove:"},
        {"base: missing", "2: base:"},
        {"children: &a [{children: *a}]", "too deep"},
        {"name: [", ""},
    };
    int count = 0;
    for (const auto& [text, expected] : cases) {
        const std::string name = fmt::format("case{}", ++count);
        app.AddFile(name + ".yaml", fmt::format("# A faulty file.\n{}", text));
        EXPECT_THAT([&] { LoadTemplate(name); },
                    ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(name + ".yaml:"), HasSubstr(expected))));
    }

    app.AddFile("bad.yaml", "base: loop");
    for (const char* name : {"bad", "self"}) {
        EXPECT_THAT([&] { LoadTemplate(name); },
                    ::testing::ThrowsMessage<ContentError>(HasSubstr(".yaml:2: base: the bases form a cycle")));
    }
}

TEST_F(ContentFiles, ResourcesAreSharedAndMayBeAbsent) {
    app.AddFile("resources/Words.csv", "a;b");
    EXPECT_EQ(LoadResource<TextAsset>("Words"), LoadResource<TextAsset>("Words"));
    // A resource of the wrong type is an error, whereas one that does not exist gives an empty
    // result.
    EXPECT_THROW(LoadResource<ApplicationSettings>("Words"), ContentError);
    EXPECT_FALSE(LoadResource<TextAsset>("Nothing"));
    EXPECT_FALSE(LoadResourceTemplate("Nothing"));
    // A path that climbs out of the resources is refused with an error and not treated as absent.
    EXPECT_THROW(LoadResource<TextAsset>("../../secret"), ContentError);
}

}  // namespace
}  // namespace kernel_test
