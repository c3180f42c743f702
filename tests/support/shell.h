/*
 * Runs shell commands and collects their output, and finds programs that lie beside the running
 * one.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace Testing {

struct ShellResult {
    // Stays -1 if the pipe cannot be opened or the shell does not exit normally.
    int status = -1;
    std::string output; ///< Standard output.
};

inline ShellResult RunShell(const std::string& command) {
    ShellResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    // An `int` keeps `EOF` distinct from the byte 0xFF.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
    if (const int status = pclose(pipe); WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

/// `rattletrap` or `drive` of this build, quoted for the shell.
inline std::string Program(const std::string& name) {
    return "'" + (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string() + "'";
}

} // namespace Testing
