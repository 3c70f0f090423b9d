/*
 * Checks that identityOf gives equal identities to names that lead to one file and unequal ones
 * otherwise, for files that exist and for names not yet created, and that an open stream's
 * identity matches the name /dev/fd gives it. The first test builds a throwaway folder holding two
 * files, a subfolder and a symlink, then moves the working folder into it so relative names
 * resolve there.
 */
#include "system/file_identity.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

// Two names of one file are one, whether the file is there or not yet.

namespace velor::system {
namespace {

namespace fs = std::filesystem;

TEST(FileIdentity, NamesOfOneFileAreOne) {
    std::string pattern = (fs::temp_directory_path() / "velor-identity-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    fs::create_directory(folder / "sub");
    std::ofstream(folder / "there.csv") << "x";
    std::ofstream(folder / "other.csv") << "x";
    // The link's target is relative, so it resolves inside the folder and "link.csv" leads to
    // there.csv.
    fs::create_symlink("there.csv", folder / "link.csv");
    const fs::path previous = fs::current_path();
    fs::current_path(folder);

    const struct {
        const char* first;
        const char* second;
        bool same;
    } cases[] = {
        {"there.csv", "./there.csv", true},
        {"there.csv", "sub/../there.csv", true},
        {"there.csv", "link.csv", true},
        {"there.csv", "other.csv", false},
        {"new.csv", "./new.csv", true},
        {"new.csv", "sub/../new.csv", true},
        {"new.csv", "sub/new.csv", false},
        {"new.csv", "there.csv", false},
        {"no such folder/new.csv", "no such folder/new.csv", true},
    };
    // The loop uses EXPECT, not ASSERT, so a failing case still lets the working folder be
    // restored and the folder removed below.
    for (const auto& [first, second, same] : cases)
        EXPECT_EQ(identityOf(std::string(first)) == identityOf(std::string(second)), same)
            << first << " and " << second;

    fs::current_path(previous);
    fs::remove_all(folder);
}

TEST(FileIdentity, AnOpenFileIsTheFileItsNameLeadsTo) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const FileIdentity open = identityOf(file);
    EXPECT_EQ(open.kind, FileIdentity::Kind::Regular);
    // /dev/fd/N names the stream's own descriptor, so both identities must come from the same
    // temporary file.
    EXPECT_EQ(open, identityOf("/dev/fd/" + std::to_string(fileno(file))));
    EXPECT_FALSE(open == identityOf(std::string("/dev/null")));
    std::fclose(file);
}

} // namespace
} // namespace velor::system
