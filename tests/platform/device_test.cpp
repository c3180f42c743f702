/*
 * Puts a stand-alone script in place of the system's link opener and checks which links reach it,
 * and in what form.
 */
#include "platform/device.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "support/temp_folder.h"

namespace Platform {
namespace {

TEST(Device, OpensOnlyWebLinksAndPassesThemOnVerbatim) {
    const Testing::TempFolder folder;
    // Replaces the whole search path, so no opener installed on the machine can be found.
    setenv("PATH", folder.Path().c_str(), 1);
    EXPECT_FALSE(Device::OpenUrl("https://example.com")) << "there is no opener yet";

    const std::filesystem::path opener = folder.Path() / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\necho \"$#:$1\" >> \"$0.log\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    for (const char* refused :
         {"", "file:///etc/passwd", "--help", "/bin/sh", "https://a b", "httpx://a", "page:../a"}) {
        EXPECT_FALSE(Device::OpenUrl(refused)) << refused;
    }

    // A shell would expand or split this; the logged "1:" shows one argument.
    const std::string link = "https://example.com/?a=$(id)&b=';`x`";
    ASSERT_TRUE(Device::OpenUrl(link));
    // Waits for the child to end before its log is read.
    wait(nullptr);
    std::string received;
    std::getline(std::ifstream(folder.Path() / "xdg-open.log"), received);
    EXPECT_EQ(received, "1:" + link);
}

} // namespace
} // namespace Platform
