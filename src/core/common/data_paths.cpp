/*
 * Picks the data folder by looking for the lesson file, first in the program's folder and then in
 * the installed share folder, and otherwise falls back to the program's folder.
 */
#include "core/common/data_paths.hpp"

#include <filesystem>
#include <system_error>

namespace latin {

DataPaths locateData(const std::string& programFolder) {
    namespace fs = std::filesystem;
    const fs::path self(programFolder);
    std::error_code ec;
    if (fs::is_regular_file(self / kLessonFile, ec)) return DataPaths{self.string()};
    const fs::path installed = (self / ".." / "share" / "quirenda").lexically_normal();
    if (fs::is_regular_file(installed / kLessonFile, ec)) return DataPaths{installed.string()};
    return DataPaths{self.string()};
}

}  // namespace latin
