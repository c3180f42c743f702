#pragma once

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "support/temp_folder.h"

namespace Testing {

/// Members that differ from the shipped bundle's; one without content is left out.
using BundleChanges = std::map<std::string, std::optional<std::string>>;

/// A model that gives its floats back, where a classifier gives a cluster.
inline const std::string kIdentityModel{
    8,  8, 58,  43, 10, 16, 10, 1, 120, 18, 1, 121, 34, 8,   73, 100, 101, 110, 116, 105, 116, 121, 18, 1, 103, 90, 9,
    10, 1, 120, 18, 4,  10, 2,  8, 1,   98, 9, 10,  1,  121, 18, 4,   10,  2,   8,   1,   66,  4,   10, 0, 16,  13};

inline std::filesystem::path ShippedBundle() {
    return Engine::Paths::Content() + "/ml_bundle.zip";
}

/// Writes the shipped bundle with `changes` to `file`.
inline void WriteRepacked(const std::filesystem::path& file, const BundleChanges& changes) {
    std::filesystem::copy_file(ShippedBundle(), file, std::filesystem::copy_options::overwrite_existing);
    zip_t* archive = zip_open(file.c_str(), 0, nullptr);
    for (const auto& [name, content] : changes) {
        zip_delete(archive, zip_name_locate(archive, name.c_str(), 0));
        if (content)
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content->data(), content->size(), 0), 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
}

/// The bytes of the shipped bundle with `changes`.
inline std::string Repacked(const BundleChanges& changes) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "bundle.zip";
    WriteRepacked(file, changes);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace Testing
