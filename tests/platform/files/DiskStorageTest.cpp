#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/DiskStorage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;

class DiskStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
    }
    void TearDown() override { fs::remove_all(m_Root); }

    const fs::path m_Root = ::testing::TempDir() + fmt::format("ringstride-disk-{}", getpid());
    const std::shared_ptr<engine::Storage> m_Storage = MakeDiskStorage(m_Root);
};

TEST_F(DiskStorageTest, AnythingAtANameTakesIt) {
    fs::create_directory(m_Root / "folder");
    fs::create_symlink(m_Root / "nowhere", m_Root / "dangling");
    ASSERT_EQ(mkfifo((m_Root / "pipe").c_str(), 0600), 0);
    m_Storage->Write("file", "bytes");
    for (const char* name : {"folder", "dangling", "pipe", "file"}) EXPECT_TRUE(m_Storage->Exists(name)) << name;
    EXPECT_FALSE(m_Storage->Exists("missing"));
}

TEST_F(DiskStorageTest, ReadsOnlyPlainFilesWithinTheirBound) {
    m_Storage->Write("file", "12345");
    EXPECT_EQ(m_Storage->Read("file", 5), "12345");
    EXPECT_THAT([&] { m_Storage->Read("file", 4); },
                ::testing::ThrowsMessage<engine::StorageError>(HasSubstr("larger than 4 bytes")));

    // Neither waits for a writer nor reads without end.
    ASSERT_EQ(mkfifo((m_Root / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_Root / "device");
    fs::create_directory(m_Root / "folder");
    for (const char* name : {"pipe", "device", "folder"}) {
        EXPECT_THAT([&] { m_Storage->Read(name); },
                    ::testing::ThrowsMessage<engine::StorageError>(HasSubstr("no plain file")))
            << name;
    }
    EXPECT_EQ(m_Storage->Read("missing"), std::nullopt);
}

TEST_F(DiskStorageTest, AFailedRenameNamesBothEnds) {
    m_Storage->Write("file", "bytes");
    fs::create_directories(m_Root / "taken" / "inside");
    EXPECT_THAT([&] { m_Storage->Rename("file", "taken"); },
                ::testing::ThrowsMessage<engine::StorageError>(
                    AllOf(HasSubstr((m_Root / "file").string()), HasSubstr((m_Root / "taken").string()))));
    EXPECT_EQ(m_Storage->Read("file"), "bytes");
}

TEST(DataFolder, IsMadeWhereItCanBe) {
    const fs::path root = ::testing::TempDir() + fmt::format("ringstride-data-{}", getpid());
    const auto storage = OpenDataFolder(root / "a" / "b");
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    storage->Write("prefs.json", "{}");
    EXPECT_TRUE(fs::is_regular_file(root / "a" / "b" / "prefs.json"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace platform
