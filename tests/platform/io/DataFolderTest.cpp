/*
 * Checks the private data folder: the permissions it sets, the lock that keeps a second copy out,
 * its file operations and its default place. The lock lives as long as the DataFolder object, so
 * tests that open the same folder again end the first object's scope before they do. Names are
 * relative to the folder, and those that would lead out of it are refused with an exception.
 */
#include "platform/io/DataFolder.h"
#include "tests/platform/io/TempFolder.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvel {
namespace {

using testing::TempFolder;

mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Drops the file type from st_mode and keeps the permission and special bits: 0100600 becomes
    // 0600.
    return info.st_mode & 07777;
}

TEST(DataFolder, IsCreatedAndTightenedForItsOwnerOnly) {
    TempFolder temp;
    const auto nested = temp / "xdg/app";
    {
        DataFolder folder(nested);
        EXPECT_EQ(modeOf(nested), 0700u);
        EXPECT_EQ(modeOf(temp / "xdg"), 0700u) << "parents it makes are private too";
        EXPECT_EQ(modeOf(folder.folder("caches")), 0700u);
        folder.write("a", "x");
        // 077 covers the bits of group and others: 0600 & 077 is 0, while 0644 & 077 would leave
        // 044.
        EXPECT_EQ(modeOf(folder.pathOf("a")) & 077, 0u);
    }
    ::chmod(nested.c_str(), 0755);
    DataFolder again(nested);
    EXPECT_EQ(modeOf(nested), 0700u) << "an open folder left by an older run is tightened";
}

TEST(DataFolder, ASecondCopyOnTheSameFolderFailsWithAClearMessage) {
    TempFolder temp;
    {
        DataFolder first(temp.path());
        try {
            DataFolder second(temp.path());
            FAIL() << "the second copy got the folder";
        } catch (const DataFolderBusy& busy) {
            EXPECT_NE(std::string(busy.what()).find(temp.path().string()), std::string::npos) << busy.what();
        }
        // Another process is refused the same way.
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                DataFolder other(temp.path());
            } catch (const DataFolderBusy&) {
                // The exit code carries the result to the parent: 7 for refused, 0 for let in.
                // _exit also keeps the child from running the parent's destructors, which would
                // include that of the temporary folder.
                _exit(7);
            }
            _exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    }
    EXPECT_NO_THROW(DataFolder(temp.path())) << "the lock goes with the copy that held it";
}

TEST(DataFolder, ReadsWritesAppendsReplacesAndRemovesFiles) {
    TempFolder temp;
    DataFolder folder(temp.path());
    EXPECT_EQ(folder.read("log.dat"), std::nullopt);
    EXPECT_FALSE(folder.exists("log.dat"));

    folder.append("log.dat", "one\n");
    folder.append("log.dat", "two\n");
    EXPECT_EQ(folder.read("log.dat"), "one\ntwo\n");

    // The length of 6 keeps the trailing NUL, so the test sees whether contents are handled as
    // bytes.
    folder.replace("log.dat", std::string("three\0", 6));
    EXPECT_EQ(folder.read("log.dat"), std::string("three\0", 6));
    EXPECT_FALSE(folder.exists("log.dat.new")) << "no temporary is left behind";

    folder.write("caches/img.png", "png");
    EXPECT_EQ(folder.read("caches/img.png"), "png");
    // Shorter than what was there, so a write that did not truncate would leave "png".
    folder.write("caches/img.png", "p");
    EXPECT_EQ(folder.read("caches/img.png"), "p");

    EXPECT_TRUE(folder.remove("log.dat"));
    EXPECT_FALSE(folder.remove("log.dat"));
}

TEST(DataFolder, NamesThatLeaveTheFolderAreRefused) {
    TempFolder temp;
    // The folder sits one level down, so a name that slipped through as "../outside" would land in
    // temp, where the check below looks for it.
    DataFolder folder(temp / "data");
    for (const char* name : {"", "..", "../outside", "caches/../../outside", "/etc/passwd"}) {
        EXPECT_THROW(folder.write(name, "x"), std::invalid_argument) << name;
        EXPECT_THROW((void)folder.read(name), std::invalid_argument) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "outside"));
    // Two dots are refused as a path component, not as part of a longer name.
    EXPECT_NO_THROW(folder.write("dots..in..name", "x"));
}

TEST(DataFolder, DefaultsToTheUsersDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv calls below may overwrite or free the memory that getenv
    // points to.
    const std::string restore = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(DataFolder::defaultPath("game"), "/data/home/game");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DataFolder::defaultPath("game").filename(), "game");
    EXPECT_NE(DataFolder::defaultPath("game"), "relative/game") << "a relative data home is ignored";
    // An unset variable and an empty one are different states, so the pointer decides which is
    // restored. The checks above are EXPECTs, so this runs even when one fails.
    if (saved)
        ::setenv("XDG_DATA_HOME", restore.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace korvel
