/*
 * Checks that a NetworkFile opened from a CSV on disk saves back byte for byte with its CRLF line
 * ends. It also checks that open and save failures come back as strings naming the path and the
 * reason, and that a failed save leaves the existing file as it was with nothing beside it. Each
 * test works inside a TemporaryFolder: at() builds paths in it, and files() counts what it holds.
 * openedExample() writes the shared example and opens it, so most tests start from the same
 * three-line network. Cases that need a lowered user or a file size limit run in a death-test
 * child process, so those limits never reach the rest of the suite.
 */
#include "files/network_file.h"
#include "support/case_name.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A network file opened from and saved to the disk: a failure said in
// Russian, and a file that was there left as it was.

namespace velor::files {
namespace {

namespace fs = std::filesystem;

// A header and two records, separated by semicolons and ended with CRLF. Saved files are compared
// against these exact bytes, so the line endings count.
const std::string example = "section;parent;flow\r\n1;;1200\r\n2;1;300\r\n";

class NetworkFileOnDisk : public TemporaryFolder {
protected:
    static void write(const std::string& path, const std::string& text) {
        // Binary mode keeps each CRLF as written, so the file holds exactly the text given.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        // The whole file is streamed through rdbuf, so line endings come back untranslated for
        // byte-for-byte comparison.
        text << file.rdbuf();
        return text.str();
    }

    NetworkFile openedExample() {
        write(at("сеть.csv"), example);
        OpenedNetwork opened = NetworkFile::open(at("сеть.csv"));
        // EXPECT is used rather than ASSERT because a fatal gtest assertion cannot sit in a
        // function that returns a value. The open failure text is printed with it.
        EXPECT_TRUE(opened.file) << opened.failure;
        return std::move(*opened.file);
    }
};

TEST_F(NetworkFileOnDisk, SavedFileIsTheOneKeptTo) {
    NetworkFile network = openedExample();
    // Row 1, column 2 is the flow of the second record. The decimal comma is plain text and is
    // saved unchanged.
    network.model().setCell(1, 2, "350,5");
    ASSERT_EQ(network.save(at("сеть.csv")), "");
    EXPECT_EQ(read(at("сеть.csv")), "section;parent;flow\r\n1;;1200\r\n2;1;350,5\r\n");
    // A row inserted with only one value is saved with empty fields for the other columns, as the
    // expected "0;;" line shows.
    network.model().insertRow(0, {"0"});
    ASSERT_EQ(network.save(at("другая.csv")), "");
    EXPECT_EQ(read(at("другая.csv")), "section;parent;flow\r\n0;;\r\n1;;1200\r\n2;1;350,5\r\n");
    EXPECT_EQ(files(), 2); // nothing left beside them
}

// The expected failure is before + path + after, so an empty before means the message starts with
// the path itself. make prepares the path before the open.
struct OpenFailure {
    const char* name;
    void (*make)(const std::string& path);
    std::string before; // the path
    std::string after;
};

class NetworkFileOpenFailure : public NetworkFileOnDisk,
                               public testing::WithParamInterface<OpenFailure> {};

TEST_P(NetworkFileOpenFailure, SaysWhy) {
    const std::string path = at("сеть.csv");
    GetParam().make(path);
    const OpenedNetwork opened = NetworkFile::open(path);
    EXPECT_FALSE(opened.file);
    EXPECT_EQ(opened.failure, GetParam().before + path + GetParam().after);
}

// The first two cases put the open prefix before the path. The empty file and the file of blank
// CRLF lines put the path first, so blank lines do not count as a header.
INSTANTIATE_TEST_SUITE_P(
    NetworkFile, NetworkFileOpenFailure,
    testing::Values(OpenFailure{"no_file", [](const std::string&) {}, "не удалось открыть ",
                                ": нет такого файла или папки"},
                    OpenFailure{"a_folder",
                                [](const std::string& path) { fs::create_directory(path); },
                                "не удалось открыть ", ": это папка, а не файл"},
                    OpenFailure{"empty", [](const std::string& path) { std::ofstream{path}; }, "",
                                ": в файле нет строки заголовка"},
                    OpenFailure{"blank_lines_alone",
                                [](const std::string& path) { std::ofstream{path} << "\r\n\r\n"; },
                                "", ": в файле нет строки заголовка"}),
    caseName);

// place is relative to the test folder, while make receives the folder itself. Every expected
// message has the same open-for-writing prefix and path, so only the reason varies.
struct SaveFailure {
    const char* name;
    std::string place; // in the test's folder
    void (*make)(const std::string& folder);
    std::string said; // after "... PATH: "
};

class NetworkFileSaveFailure : public NetworkFileOnDisk,
                               public testing::WithParamInterface<SaveFailure> {};

TEST_P(NetworkFileSaveFailure, SaysWhyAndLeavesTheFile) {
    NetworkFile network = openedExample();
    // The model is changed before the failing save, so an unchanged file on disk afterwards shows
    // that nothing was written over it.
    network.model().setCell(0, 2, "5000");
    GetParam().make(m_folder.string());
    const std::string path = at(GetParam().place);
    EXPECT_EQ(network.save(path), "не удалось открыть для записи " + path + ": " + GetParam().said);
    // This holds even in under_a_file, where the target path runs through the network file as if
    // it were a folder.
    EXPECT_EQ(read(at("сеть.csv")), example);
}

INSTANTIATE_TEST_SUITE_P(
    NetworkFile, NetworkFileSaveFailure,
    testing::Values(SaveFailure{"no_such_folder", "нет/сеть.csv", [](const std::string&) {},
                                "нет такого файла или папки"},
                    SaveFailure{"under_a_file", "сеть.csv/сеть.csv", [](const std::string&) {},
                                "часть пути — не папка"},
                    SaveFailure{
                        "a_folder_there", "папка",
                        [](const std::string& folder) { fs::create_directory(folder + "/папка"); },
                        "это папка, а не файл"}),
    caseName);

// In a process of its own, as a user that may not write there (root may
// write anywhere: it becomes nobody): exits with 0 when saving said so.
[[noreturn]] void savedWhereNotAllowed(NetworkFile& network, const std::string& path) {
    // Under root the permission check would not fail, so the child first drops to another user.
    // Exit code 2 marks a failed drop, kept apart from 1, which marks a wrong message.
    if (geteuid() == 0 && setuid(65534) != 0)
        std::exit(2);
    const std::string said = network.save(path);
    std::exit(said == "не удалось открыть для записи " + path + ": нет прав доступа" ? 0 : 1);
}

TEST_F(NetworkFileOnDisk, FolderNotWritableLeavesTheFile) {
    NetworkFile network = openedExample();
    network.model().setCell(0, 2, "5000");
    const std::string path = at("сеть.csv");
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // The file becomes read-only. The folder keeps execute but loses write, so the file can still
    // be reached and read, but nothing can be created or replaced in the folder.
    fs::permissions(path, readOnly);
    fs::permissions(m_folder, readOnly | fs::perms::owner_exec | fs::perms::group_exec |
                                  fs::perms::others_exec);
    // This runs as a death test because setuid cannot be undone inside a process. The parent keeps
    // its own user for the checks that follow.
    EXPECT_EXIT(savedWhereNotAllowed(network, path), testing::ExitedWithCode(0), "");
    EXPECT_EQ(read(path), example);
    // A count of one means no temporary copy was left beside the original.
    EXPECT_EQ(files(), 1);
}

// In a process of its own: exits with 0 when saving said the disk was full.
[[noreturn]] void savedToAFullDisk(NetworkFile& network, const std::string& path) {
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which would otherwise kill the child. With the
    // signal ignored, the write fails with EFBIG instead, and save reports that as the too-large
    // message.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits of 16 bytes: less than even the example's header line, so the write
    // fails partway.
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string said = network.save(path);
    std::exit(said == "не удалось записать " + path + ": файл слишком велик" ? 0 : 1);
}

// A disk that fills up halfway: the file that was there stays whole, and no
// temporary file is left beside it.
TEST_F(NetworkFileOnDisk, FullDiskLeavesTheFile) {
    NetworkFile network = openedExample();
    // A hundred-digit flow makes the new text far longer than the child's 16-byte limit.
    network.model().setCell(0, 2, std::string(100, '9'));
    const std::string path = at("сеть.csv");
    EXPECT_EXIT(savedToAFullDisk(network, path), testing::ExitedWithCode(0), "");
    EXPECT_EQ(read(path), example);
    EXPECT_EQ(files(), 1);
}

TEST_F(NetworkFileOnDisk, TextTheEncodingHasNoBytesForLeavesTheFile) {
    // The note field holds raw bytes that the opened file must keep as they are.
    write(at("сеть.csv"), "section;parent;note\r\n1;;\xE2\xF5\r\n");
    OpenedNetwork opened = NetworkFile::open(at("сеть.csv"));
    ASSERT_TRUE(opened.file);
    // Row 0, column 2 is the note of the only record. The message below counts that row as 1.
    opened.file->model().setCell(0, 2, "м³");
    // The failure names the row, the column by its header and the character that cannot be
    // encoded, and the file keeps its original bytes.
    EXPECT_EQ(opened.file->save(at("сеть.csv")),
              "не удалось записать " + at("сеть.csv") +
                  ": строка 1, столбец «note»: символа «³» нет в кодировке файла Windows-1251");
    EXPECT_EQ(read(at("сеть.csv")), "section;parent;note\r\n1;;\xE2\xF5\r\n");
}

} // namespace
} // namespace velor::files
