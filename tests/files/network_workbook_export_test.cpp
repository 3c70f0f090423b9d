/*
 * Checks that writeNetworkWorkbook, given a NetworkFile's model, makes the same workbook that the
 * command-line runNetworkFiles makes for the same input and tolerance. It also checks that its
 * failures come back as messages with no file written. Workbooks are compared part by part as zip
 * archives by a Python script run through the shell.
 */
#include "cli/network_files.h"
#include "files/network_file.h"
#include "files/network_workbook_export.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The window's workbook of a network is the one velor-calc writes for it.

namespace velor::files {
namespace {

namespace fs = std::filesystem;

using NetworkWorkbookExport = TemporaryFolder;

// Builds a WorkbookSource with only inputFile set. Its other fields keep their defaults.
WorkbookSource readFrom(const std::string& input) {
    WorkbookSource source;
    source.inputFile = input;
    return source;
}

// Every part of the two workbooks the same, but when each was made.
bool sameWorkbooks(const std::string& first, const std::string& second) {
    // The script maps each part name to its bytes and exits 0 only when the two maps are equal, so
    // an extra or missing part also counts as a difference.
    const std::string compare =
        "/usr/bin/python3 -c \"import sys, zipfile\n"
        "def parts(name):\n"
        "    with zipfile.ZipFile(name) as book:\n"
        "        return {part: book.read(part) for part in book.namelist()"
        " if part != 'docProps/core.xml'}\n"
        "sys.exit(0 if parts(sys.argv[1]) == parts(sys.argv[2]) else 1)\" '" +
        first + "' '" + second + "'";
    return std::system(compare.c_str()) == 0;
}

TEST_F(NetworkWorkbookExport, IsVelorCalcsWorkbook) {
    const std::string input = (fs::path(VELOR_EXAMPLES_DIR) / "network.csv").string();
    cli::NetworkRequest request;
    request.file = input;
    request.output = at("velor-calc.xlsx");
    // The command line takes the tolerance as text, and the model below takes the number 15. Both
    // must agree for the workbooks to match.
    request.tolerance = "15";
    ASSERT_EQ(cli::runNetworkFiles(request, {}, {}), 0);

    OpenedNetwork opened = NetworkFile::open(input);
    ASSERT_TRUE(opened.file) << opened.failure;
    network::NetworkSettings settings = opened.file->model().settings();
    settings.tolerance = 15;
    opened.file->model().setSettings(settings);
    ASSERT_EQ(writeNetworkWorkbook(opened.file->model(), at("окно.xlsx"), readFrom(input)), "");
    EXPECT_TRUE(sameWorkbooks(at("velor-calc.xlsx"), at("окно.xlsx")));
    // Only the two workbooks are there, so neither writer leaves anything else behind.
    EXPECT_EQ(files(), 2);
}

TEST_F(NetworkWorkbookExport, FailuresAreSaidAndWriteNothing) {
    const std::string saved = at("сеть.csv");
    std::ofstream(saved) << "section;parent;element;flow;size;length\n1;;duct;1000;250;5\n";
    network::Model noSection({"parent", "element"}, {{"", "duct"}});
    network::Model oneDuct({"section", "parent", "element", "flow", "size", "length"},
                           {{"1", "", "duct", "1000", "250", "5"}});
    const struct {
        const char* name;
        network::Model* model;
        std::string path;
        std::string said;
    } cases[] = {
        {"over its own file", &oneDuct, saved,
         saved + " — это сам файл сети: выберите другой файл"},
        {"no section column", &noSection, at("сеть.xlsx"),
         "в заголовке нет столбца section (участок): найдены столбцы «parent», «element»"},
        {"no such folder", &oneDuct, at("нет/сеть.xlsx"),
         "не удалось открыть для записи " + at("нет/сеть.xlsx") + ": нет такого файла или папки"},
    };
    for (const auto& given : cases) {
        EXPECT_EQ(writeNetworkWorkbook(*given.model, given.path, readFrom(saved)), given.said)
            << given.name;
    }
    // Only the CSV written at the start remains, so none of the three failing cases created a
    // file.
    EXPECT_EQ(files(), 1);
}

} // namespace
} // namespace velor::files
