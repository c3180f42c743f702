#include "engine/core/paths.h"

#include <filesystem>

namespace Engine::Paths {
namespace {

namespace fs = std::filesystem;

/// The nearest folder above the program that holds the content: a checkout, or an installation's data folder.
fs::path FindRoot() {
    std::error_code ignored;
    fs::path folder = fs::read_symlink("/proc/self/exe", ignored);
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        for (const fs::path& root : {folder, folder / "share/rattletrap"}) {
            if (fs::exists(root / "content/settings/project.json", ignored)) return root;
        }
    }
    return ".";
}

} // namespace

const std::string& Content() {
    static const std::string path = FindRoot() / "content";
    return path;
}

const std::string& Dependencies() {
    static const std::string path = FindRoot() / ".deps";
    return path;
}

} // namespace Engine::Paths
