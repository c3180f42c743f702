/*
 * Checks that a data file is read only when it is a regular file within the byte limit, and that
 * each refused case throws a std::runtime_error naming its reason.
 */
#include "platform/data_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "support/temp_folder.h"

namespace Platform {
namespace {

using testing::HasSubstr;

TEST(DataFile, ReadsOnlyARegularFileUpToItsLimit) {
    const Testing::TempFolder folder;
    const auto path = [&](const char* name) { return folder.Path() / name; };
    std::ofstream(path("small")) << "{}";
    std::ofstream(path("large")) << std::string(101, ' ');
    // A blocking open of a pipe waits for a writer, and none comes here, so it would hang the
    // test.
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder"));
    std::filesystem::create_symlink("/dev/zero", path("endless"));

    EXPECT_EQ(ReadDataFile(path("small"), 100), "{}");
    // The limit is inclusive: 101 bytes pass at 101 and are refused at 100.
    EXPECT_EQ(ReadDataFile(path("large"), 101).size(), 101);
    const std::pair<const char*, const char*> refused[] = {
        {"large", "it is larger than 100 bytes"},    {"pipe", "it is not a regular file"},
        {"folder", "it is not a regular file"},      {"endless", "it is not a regular file"},
        {"missing", "it cannot be opened: No such"},
    };
    for (const auto& [name, why] : refused) {
        EXPECT_THAT([&] { ReadDataFile(path(name), 100); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(why)))
            << name;
    }
    EXPECT_TRUE(IsRegularOrAbsent(path("small")));
    // Absence is fine here, though reading the same path throws.
    EXPECT_TRUE(IsRegularOrAbsent(path("missing")));
    EXPECT_FALSE(IsRegularOrAbsent(path("pipe")));
}

} // namespace
} // namespace Platform
