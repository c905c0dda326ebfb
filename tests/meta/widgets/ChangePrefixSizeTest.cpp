/*
 * Checks that the first character of a label is wrapped in a size tag as a whole character and not
 * as a single byte.
 */
#include "common/RegisterShipped.h"
#include "engine/ui/Label.h"
#include "support/TestApp.h"

namespace {

TEST(ChangePrefixSize, TagsTheFirstCharacterWhateverItsLength) {
    support::TestApp app(RegisterShipped);
    // Font size 40 times ratio 1.5 gives the 60 in the tag. An empty text must come back without
    // one.
    for (const auto& [text, expected] : {std::pair{"Élan", "<size=60>É</size>lan"}, {"", ""}}) {
        const auto& label = app.Spawn(fmt::format(
            "Label: {{text: '{}', fontSize: 40}}\nChangePrefixSize: {{m_Text: ., m_PrefixRatio: 1.5}}", text));
        app.Step();
        EXPECT_EQ(label.GetComponent<engine::Label>()->Text(), expected);
    }
}

}  // namespace
