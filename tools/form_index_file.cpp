// Writes the index of every form of the dictionary, at build time, from the two data files
// the build has just made: the program maps the file and reads it in place instead of
// building the index at each start (see FormIndex::open for what it checks first).
//
//   quirenda-formidx FOLDER
//
// reads FOLDER/base1.mdb and FOLDER/basedic.mdb and writes FOLDER/formas.idx (a temporary
// file renamed into place, so that a failed run leaves no half-written index).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "core/common/data_paths.hpp"
#include "core/dictionary/form_index.hpp"
#include "core/verbal/lesson_data.hpp"

int main(int argc, char** argv) {
    using namespace latin;
    if (argc != 2) {
        std::cerr << "usage: quirenda-formidx FOLDER\n";
        return 2;
    }
    const DataPaths paths{argv[1]};
    const std::string partial = paths.formIndex() + ".part";
    try {
        const auto checksum = dictionary::dataChecksumOf(paths.lessons(), paths.dictionary());
        if (!checksum) {
            std::cerr << "quirenda-formidx: cannot read the data files in " << argv[1] << "\n";
            return 1;
        }
        const verbal::LessonTables lessons(paths.lessons());
        const auto index = dictionary::FormIndex::build(
            dictionary::readDictionary(paths.dictionary()), lessons, {}, *checksum);
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            const std::string_view image = index.image();
            out.write(image.data(), static_cast<std::streamsize>(image.size()));
            if (!out) {
                std::cerr << "quirenda-formidx: cannot write " << partial << "\n";
                return 1;
            }
        }
        std::filesystem::rename(partial, paths.formIndex());
    } catch (const std::exception& e) {
        std::cerr << "quirenda-formidx: " << e.what() << "\n";
        std::filesystem::remove(partial);
        return 1;
    }
    return 0;
}
