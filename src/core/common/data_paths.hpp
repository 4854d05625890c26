#pragma once
// Where the two data files and the help texts live: the program's own folder.
#include <string>

namespace latin {

inline constexpr const char* kLessonFile = "base1.mdb";
inline constexpr const char* kDictionaryFile = "basedic.mdb";

struct DataPaths {
    std::string folder;
    std::string file(const std::string& name) const {
        return folder.empty() ? name : folder + "/" + name;
    }
    std::string lessons() const { return file(kLessonFile); }
    std::string dictionary() const { return file(kDictionaryFile); }
};

}  // namespace latin
