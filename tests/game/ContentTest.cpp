/*
 * Checks every listed content file separately and turns an exception into a failure that names the
 * file, so one broken file does not hide the next.
 */
#include "common/RegisterShipped.h"
#include "support/TestApp.h"

namespace {

TEST(Content, EveryFileLoads) {
    support::TestApp app(RegisterShipped);
    const std::vector<std::string> files = engine::ListContentFiles("");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        try {
            engine::CheckContentFile(file);
        } catch (const std::exception& error) {
            ADD_FAILURE() << file << ": " << error.what();
        }
    }
}

}  // namespace
