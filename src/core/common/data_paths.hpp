#pragma once
// Where the two data files and the help texts live: beside the program in a build folder,
// or in ../share/quirenda when the program is installed.
#include <string>

namespace latin {

inline constexpr const char* kLessonFile = "base1.mdb";
inline constexpr const char* kDictionaryFile = "basedic.mdb";
// The index of every form of the dictionary, written by the build from the two data files.
inline constexpr const char* kFormIndexFile = "formas.idx";

struct DataPaths {
    std::string folder;
    std::string file(const std::string& name) const {
        return folder.empty() ? name : folder + "/" + name;
    }
    std::string lessons() const { return file(kLessonFile); }
    std::string dictionary() const { return file(kDictionaryFile); }
    std::string formIndex() const { return file(kFormIndexFile); }
};

// The data folder for a program living in programFolder: the folder itself when the lesson
// file is there (a build folder), else ../share/quirenda beside it (an installation). When
// neither holds the file, the program's own folder, so that the message about the missing
// file names the place a pupil would look first. Never the current folder.
DataPaths locateData(const std::string& programFolder);

}  // namespace latin
