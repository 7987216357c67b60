// One game per data folder: while one holder has the folder's lock a second is refused and told who
// holds it; once the first lets go the folder can be taken again.
#include "game/Launch/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

using Glissom::Launch::DataFolderLock;

TEST(DataFolderLockTest, ASecondHolderIsRefusedAndToldWhoHoldsTheFolderUntilTheFirstLetsGo) {
    test::TempFolder data;
    std::optional<DataFolderLock> first(data.path());
    ASSERT_TRUE(first->Held()) << first->Refusal();

    // A lock of its own open file: to flock, another open of the file is another holder, as another
    // process would be.
    const DataFolderLock second(data.path());
    EXPECT_FALSE(second.Held());
    const std::string& refusal = second.Refusal();
    EXPECT_NE(refusal.find("another game runs on the data folder " + data.path().string()), std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("process " + std::to_string(::getpid()) + ", started "), std::string::npos)
        << refusal;

    first.reset();
    const DataFolderLock third(data.path());
    EXPECT_TRUE(third.Held()) << third.Refusal();
}

TEST(DataFolderLockTest, AFolderWhoseLockFileCannotBeOpenedIsRefusedWithThePathAndTheReason) {
    test::TempFolder data;
    // A folder in the lock file's place cannot be opened for writing, even by root.
    std::filesystem::create_directory(data.path() / DataFolderLock::FileName);
    const DataFolderLock lock(data.path());
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(lock.Refusal(),
              "cannot open the lock file " + (data.path() / "glissom.lock").string() + ": Is a directory");
}

TEST(DataFolderLockTest, AHolderNameLeftOddIsShownAsPrintableText) {
    test::TempFolder data;
    std::optional<DataFolderLock> first(data.path());
    ASSERT_TRUE(first->Held());
    data.put(DataFolderLock::FileName, std::string("odd\x01\xff name\nsecond line"));
    const DataFolderLock second(data.path());
    EXPECT_NE(second.Refusal().find("(odd?? name)"), std::string::npos) << second.Refusal();
}

}  // namespace
