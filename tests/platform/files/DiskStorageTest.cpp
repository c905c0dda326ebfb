/*
 * Tries the disk storage against a real folder, including the awkward things a file system can
 * hold: pipes, devices, links, loops and folders where a file is expected. Reads must refuse or
 * report these, and saves must get past whatever occupies their temporary names. The later tests
 * let two savers meet, first through a lock held on a temporary file and then with two threads
 * writing the same name. Folder names carry the process id, so runs at the same time keep apart.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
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
        // Another run may have had the same process id and left its folder behind.
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
    }
    void TearDown() override { fs::remove_all(m_Root); }

    const fs::path m_Root = ::testing::TempDir() + fmt::format("ringstride-disk-{}", getpid());
    // Declared after m_Root, which it needs. It is made before SetUp empties and creates the
    // folder.
    const std::shared_ptr<engine::Storage> m_Storage = MakeDiskStorage(m_Root);
};

TEST_F(DiskStorageTest, AnythingAtANameTakesIt) {
    fs::create_directory(m_Root / "folder");
    // The link leads nowhere, so a check that followed it would call the name free.
    fs::create_symlink(m_Root / "nowhere", m_Root / "dangling");
    ASSERT_EQ(mkfifo((m_Root / "pipe").c_str(), 0600), 0);
    m_Storage->Write("file", "bytes");
    for (const char* name : {"folder", "dangling", "pipe", "file"}) EXPECT_TRUE(m_Storage->Exists(name)) << name;
    EXPECT_FALSE(m_Storage->Exists("missing"));
}

// Returns the error by value so that callers can look at its cause. If the read succeeds, the test
// is marked as failed and a substitute error lets the caller go on.
engine::StorageError FailedRead(const engine::Storage& storage, std::string_view name, std::size_t maxBytes) {
    try {
        storage.Read(name, maxBytes);
    } catch (const engine::StorageError& error) {
        return error;
    }
    ADD_FAILURE() << "read " << name;
    return engine::StorageError("read");
}

TEST_F(DiskStorageTest, ReadsOnlyPlainFilesWithinTheirBound) {
    m_Storage->Write("file", "12345");
    // The bound is inclusive: five bytes fit a limit of 5 and not one of 4.
    EXPECT_EQ(m_Storage->Read("file", 5), "12345");
    EXPECT_THAT([&] { m_Storage->Read("file", 4); },
                ::testing::ThrowsMessage<engine::StorageError>(HasSubstr("larger than 4 bytes")));
    // What stands there is refused, and no call of the system failed.
    EXPECT_FALSE(FailedRead(*m_Storage, "file", 4).Cause());

    // Neither waits for a writer nor reads without end.
    ASSERT_EQ(mkfifo((m_Root / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_Root / "device");
    fs::create_directory(m_Root / "folder");
    for (const char* name : {"pipe", "device", "folder"}) {
        EXPECT_THAT([&] { m_Storage->Read(name); },
                    ::testing::ThrowsMessage<engine::StorageError>(HasSubstr("no plain file")))
            << name;
        EXPECT_FALSE(FailedRead(*m_Storage, name, engine::Storage::ANY_SIZE).Cause()) << name;
    }
    // A missing file is an ordinary answer and not an error.
    EXPECT_EQ(m_Storage->Read("missing"), std::nullopt);
}

/// Made to fail in ways that hold even for root, who may read any file.
TEST_F(DiskStorageTest, AReadThatTheSystemFailsCarriesTheSystemsError) {
    // The link points to itself, so resolving it fails for any user.
    fs::create_symlink("loop", m_Root / "loop");
    EXPECT_EQ(FailedRead(*m_Storage, "loop", 100).Cause(), std::errc::too_many_symbolic_link_levels);

    m_Storage->Write("file", "bytes");
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // The lowest free handle, which is the next that an open gives.
    const int next = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(next, 0);
    close(next);
    rlimit lowered = limit;
    // The limit is one above the highest handle allowed. If the next free one is 5, a limit of 5
    // permits 0 to 4, so the coming open has to fail.
    lowered.rlim_cur = next;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const engine::StorageError error = FailedRead(*m_Storage, "file", 100);
    // Put back before anything is compared, since the lowered limit applies to the whole process.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(error.Cause(), std::errc::too_many_files_open);
    EXPECT_THAT(error.what(), AllOf(HasSubstr((m_Root / "file").string()), HasSubstr("Too many open files")));
}

TEST_F(DiskStorageTest, AFailedRenameNamesBothEnds) {
    m_Storage->Write("file", "bytes");
    // A file cannot be renamed onto a folder, and this one is not even empty. The source must
    // survive the attempt.
    fs::create_directories(m_Root / "taken" / "inside");
    EXPECT_THAT([&] { m_Storage->Rename("file", "taken"); },
                ::testing::ThrowsMessage<engine::StorageError>(
                    AllOf(HasSubstr((m_Root / "file").string()), HasSubstr((m_Root / "taken").string()))));
    EXPECT_EQ(m_Storage->Read("file"), "bytes");
}

/// The names under which a save of "file" could put its temporary file: the one that older versions used, and one of
/// those that each save now makes up.
const char* const TEMPORARY_NAMES[] = {"file.tmp", "file.a1B2c3.tmp"};

struct InTheWay {
    const char* name;
    // Puts the obstacle at the given path. The decoy is a file outside the storage folder, for the
    // obstacle that links to it.
    void (*make)(const fs::path& at, const fs::path& decoy);
    bool isOurLeftover;  ///< Removed, rather than passed over.
};

// The link would let a careless save overwrite the decoy, opening the pipe could block, and
// /dev/full fails every write for lack of space. Only the plain file counts as a leftover to
// remove.
const InTheWay IN_THE_WAY[] = {
    {"LinkOutOfTheFolder", [](const fs::path& at, const fs::path& decoy) { fs::create_symlink(decoy, at); }, false},
    {"Pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, false},
    {"Device", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/full", at); }, false},
    {"Folder", [](const fs::path& at, const fs::path&) { fs::create_directories(at / "inside"); }, false},
    {"LeftoverOfAKilledSave", [](const fs::path& at, const fs::path&) { std::ofstream(at) << "half a sa"; }, true},
};

class SavingPast : public ::testing::TestWithParam<InTheWay> {};

TEST_P(SavingPast, WhatStandsAtATemporaryName) {
    const fs::path root = ::testing::TempDir() + fmt::format("ringstride-past-{}-{}", GetParam().name, getpid());
    const fs::path folder = root / "data";
    const fs::path decoy = root / "decoy";
    fs::remove_all(root);
    fs::create_directories(folder);
    std::ofstream(decoy) << "precious";
    // Both names are blocked before the storage is made.
    for (const char* name : TEMPORARY_NAMES) GetParam().make(folder / name, decoy);

    const auto storage = MakeDiskStorage(folder);
    // The second save has to cope with whatever the first one left standing, and to replace an
    // existing file.
    for (const char* bytes : {"first", "second"}) storage->Write("file", bytes);
    EXPECT_EQ(storage->Read("file"), "second");
    // Read through a storage one folder up, because the decoy lies outside the one under test.
    EXPECT_EQ(MakeDiskStorage(root)->Read("decoy"), "precious");
    // symlink_status looks at the link itself and not at its target. In the end the folder holds
    // the saved file alone, or that file and the two obstacles, which makes three.
    for (const char* name : TEMPORARY_NAMES) {
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / name)), !GetParam().isOurLeftover) << name;
    }
    // Nothing else is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), GetParam().isOurLeftover ? 1 : 3);
    // After a failure the folder stays on disk to be looked at.
    if (!HasFailure()) fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(DiskStorage, SavingPast, ::testing::ValuesIn(IN_THE_WAY),
                         [](const auto& test) { return test.param.name; });

TEST_F(DiskStorageTest, LeavesTheTemporaryFileOfAGameThatIsSavingAlone) {
    const fs::path theirs = m_Root / "file.Zz9Yy8.tmp";
    std::ofstream(theirs) << "half";
    const int handle = open(theirs.c_str(), O_RDONLY);
    // The lock marks the temporary file as in use. flock belongs to the opened handle, so it also
    // holds against another open in this same process.
    ASSERT_EQ(flock(handle, LOCK_EX), 0);
    MakeDiskStorage(m_Root)->Write("file", "mine");
    EXPECT_TRUE(fs::exists(theirs));

    // Closing the only handle releases the lock, and the next save may then clear the file away.
    close(handle);
    MakeDiskStorage(m_Root)->Write("file", "mine again");
    EXPECT_FALSE(fs::exists(theirs));
    EXPECT_EQ(m_Storage->Read("file"), "mine again");
}

TEST_F(DiskStorageTest, TwoGamesSavingInOneFolderAtOnceEachWriteAWholeFile) {
    const auto save = [&](char mark) {
        const auto storage = MakeDiskStorage(m_Root);
        // The lengths run from 10,000 to 10,199 and each saver has its own letter, so a cut or
        // mixed file would show.
        for (int i = 0; i < 200; ++i) storage->Write("file", std::string(10'000 + i, mark));
    };
    std::thread other(save, 'b');
    save('a');
    other.join();
    const std::string last = m_Storage->Read("file").value();
    EXPECT_GE(last.size(), 10'000u);
    // Every character equals the first, so the file comes from one saver alone.
    EXPECT_EQ(std::ranges::count(last, last.front()), std::ssize(last));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Root), {}), 1);
}

TEST_F(DiskStorageTest, WritesNothingOutsideItsFolder) {
    // The name climbs out of the folder, so the write is refused before a file appears next to it.
    EXPECT_THROW(m_Storage->Write("../outside", ""), engine::StorageError);
    EXPECT_FALSE(fs::exists(m_Root.parent_path() / "outside"));
}

TEST(DataFolder, IsMadeWhereItCanBe) {
    const fs::path root = ::testing::TempDir() + fmt::format("ringstride-data-{}", getpid());
    // Neither folder exists yet, so the parent has to be made as well.
    const auto storage = OpenDataFolder(root / "a" / "b");
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    storage->Write("prefs.json", "{}");
    EXPECT_TRUE(fs::is_regular_file(root / "a" / "b" / "prefs.json"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace platform
