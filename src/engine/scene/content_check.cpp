/*
 * Checks the content by loading it in two passes: the first loads plain assets and collects the
 * trees and the bases they name, the second builds the trees that are no base. The result is the
 * growth of the log's error count, so errors logged during loading count as well.
 */
#include "engine/scene/content_check.h"

#include "engine/assets/content_files.h"
#include "engine/scene/templates.h"
#include "engine/scene/tree_builder.h"

namespace Engine {
namespace {

constexpr std::string_view kJson = ".json";

bool IsTree(std::string_view file) {
    return file.ends_with(kJson) && (file.starts_with("scenes/") || file.starts_with("templates/"));
}

// Only a `ContentError` is logged and passed over; any other exception ends the check.
template <class Step>
void Try(Step step) {
    try {
        step();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

} // namespace

int CheckContent() {
    const int errorsBefore = Log::ErrorCount();
    Templates::buildDeferredAtOnce = true;
    std::vector<std::string> trees;
    std::set<std::string> bases;
    for (const std::string& file : ContentFiles::List("")) {
        Try([&] {
            if (IsTree(file)) {
                TreeBuilder::CollectBases(ContentFiles::ReadJson(file), bases);
                // Reached only if the file could be read, so a broken one is not tried again in
                // the second pass.
                trees.push_back(file);
            } else if (file.ends_with(kJson)) {
                Assets::LoadAny(file.substr(0, file.size() - kJson.size()));
            } else if (Assets::HasLoader(file)) {
                Assets::LoadAny(file);
            }
        });
    }
    // This waits for the first pass to end because a base may be listed before the tree that names
    // it.
    for (const std::string& file : trees) {
        if (!bases.contains(file)) Try([&] { Templates::LoadFile(file); });
    }
    Templates::buildDeferredAtOnce = false;
    return Log::ErrorCount() - errorsBefore;
}

} // namespace Engine
