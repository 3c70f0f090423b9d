#include "system/staged_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A file written beside its place: put there whole or not at all, whatever
// happens meanwhile to its temporary name, and nothing left behind.

namespace velor::system {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed after it.
class StagedFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velor-staged-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string at(const std::string& name) const { return (m_folder / name).string(); }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    // The temporary file of a staged place: the one name in the folder beside it.
    std::string stagedName(const std::string& place) const {
        for (const std::string& name : names())
            if (name != place && name.starts_with("." + place + "."))
                return at(name);
        return {};
    }

    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::optional<std::string> read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path m_folder;
};

TEST_F(StagedFileTest, TheOldFileStaysUntilTheNewOneIsPutInPlace) {
    const struct {
        const char* name;
        bool existed;
        bool put;
        std::optional<std::string> left;
    } cases[] = {
        {"over an old file, put", true, true, "new"},
        {"over an old file, dropped", true, false, "old"},
        {"a new file, put", false, true, "new"},
        {"a new file, dropped", false, false, std::nullopt},
    };
    for (const auto& [name, existed, put, left] : cases) {
        SCOPED_TRACE(name);
        const std::string place = at("out.csv");
        fs::remove(place);
        if (existed)
            write(place, "old");
        {
            StagedFile file(place);
            ASSERT_TRUE(file.opened());
            std::FILE* stream = file.stream();
            ASSERT_NE(stream, nullptr);
            std::fputs("new", stream);
            EXPECT_EQ(read(place), existed ? std::optional<std::string>("old") : std::nullopt);
            if (put) {
                EXPECT_TRUE(file.putInPlace());
            }
        }
        EXPECT_EQ(read(place), left);
        EXPECT_EQ(names(), left ? std::vector<std::string>{"out.csv"} : std::vector<std::string>{});
    }
}

TEST_F(StagedFileTest, KeepsTheOldFilesPermissions) {
    const std::string place = at("report.xlsx");
    write(place, "old");
    chmod(place.c_str(), 0640);
    StagedFile file(place);
    std::fputs("new", file.stream());
    ASSERT_TRUE(file.putInPlace());
    struct stat status {};
    ASSERT_EQ(stat(place.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

// A library that opens what it writes by name writes the file staged, even
// when something else has been put under the temporary name meanwhile.
TEST_F(StagedFileTest, ItsNameForALibraryOpensTheStagedFileItself) {
    StagedFile file(at("report.xlsx"));
    ASSERT_TRUE(file.opened());
    const std::string staged = stagedName("report.xlsx");
    ASSERT_FALSE(staged.empty());
    fs::rename(staged, at("moved"));
    write(staged, "someone else's");

    std::FILE* library = std::fopen(file.nameOfOpenFile().c_str(), "wb");
    ASSERT_NE(library, nullptr);
    std::fputs("workbook", library);
    std::fclose(library);

    EXPECT_EQ(read(at("moved")), "workbook");
    EXPECT_EQ(read(staged), "someone else's");
}

// In a process of its own: ended by the signal while two files are written.
void endedWhileWriting(const std::string& table, const std::string& rows, int ending) {
    StagedFile tableFile(table);
    StagedFile rowsFile(rows);
    std::fputs("half", tableFile.stream());
    std::fputs("half", rowsFile.stream());
    std::raise(ending);
}

// A signal that ends the program takes every file staged with it: a
// network's table and its rows are staged side by side.
TEST_F(StagedFileTest, ASignalThatEndsTheProgramRemovesEveryStagedFile) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const int ending : {SIGTERM, SIGINT, SIGABRT}) {
        SCOPED_TRACE(ending);
        write(at("table.csv"), "old table");
        EXPECT_EXIT(endedWhileWriting(at("table.csv"), at("rows.csv"), ending),
                    testing::KilledBySignal(ending), "");
        EXPECT_EQ(names(), std::vector<std::string>{"table.csv"});
        EXPECT_EQ(read(at("table.csv")), "old table");
    }
}

// In a process of its own: exits with 0 when the file written was not put in
// place, for the disk was full.
[[noreturn]] void writtenToAFullDisk(const std::string& place) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4, 4};
    setrlimit(RLIMIT_FSIZE, &limit);
    bool put = false;
    int reason = 0;
    {
        StagedFile file(place);
        std::fputs("more than four bytes", file.stream());
        put = file.putInPlace();
        reason = errno;
    }
    std::exit(put || reason != EFBIG ? 1 : 0);
}

// A disk that fills up: what could not be written is no file to put in place.
TEST_F(StagedFileTest, AFileThatCouldNotBeWrittenWholeIsNotPutInPlace) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    const std::string place = at("out.csv");
    write(place, "old");
    EXPECT_EXIT(writtenToAFullDisk(place), testing::ExitedWithCode(0), "");
    EXPECT_EQ(read(place), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"out.csv"});
}

TEST_F(StagedFileTest, APlaceThatIsNoRegularFileIsWrittenDirectly) {
    StagedFile file("/dev/null");
    ASSERT_TRUE(file.opened());
    ASSERT_NE(file.stream(), nullptr);
    std::fputs("nothing", file.stream());
    EXPECT_TRUE(file.putInPlace());
}

TEST_F(StagedFileTest, AFolderThatIsNotThereIsSaid) {
    errno = 0;
    StagedFile file(at("no such folder/out.csv"));
    EXPECT_FALSE(file.opened());
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
} // namespace velor::system
