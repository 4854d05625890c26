// Writes the lesson file's IRREG table from the grammar library, at build time:
// the present system of the irregular verbs as the irregular verbs screen
// writes it, so that the file holds the forms the program shows and the forms
// are written once, in the library's tables.
//
//   quirenda-irreg OUTPUT.tsv
//
// Output: a header, then VERBO (capitals), TIEMPO (the tense-voice-mood code)
// and PER1-PER6, one row per verb and code it has forms for, 111 first. FIO's
// rows are facio's passive in the present system, under the active codes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "core/common/grammar.hpp"
#include "core/common/text.hpp"
#include "core/verbal/irregular.hpp"
#include "morph/conjugate.hpp"

int main(int argc, char** argv) {
    using namespace latin;
    if (argc != 2) {
        std::cerr << "usage: quirenda-irreg OUTPUT.tsv\n";
        return 2;
    }
    const std::string path = argv[1];
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        out << "# Generated from the grammar library's tables: do not edit.\n"
            << "VERBO\tTIEMPO\tPER1\tPER2\tPER3\tPER4\tPER5\tPER6\n";
        using verbal::IrregularVerb;
        for (IrregularVerb verb :
             {IrregularVerb::Sum, IrregularVerb::Possum, IrregularVerb::Prosum, IrregularVerb::Volo,
              IrregularVerb::Malo, IrregularVerb::Nolo, IrregularVerb::Eo, IrregularVerb::FioFacio,
              IrregularVerb::Edo, IrregularVerb::Fero}) {
            const bool fio = verb == IrregularVerb::FioFacio;
            for (int code : kLessonCodes) {
                const TenseKey key = *tenseKeyOfCode(code);
                if (morph::stemOf(key) != morph::StemKind::Present) continue;
                // Fio stands for facio's passive; its active forms are facio's own.
                if (fio && key.voice == Voice::Active) continue;
                // Edo's passive is the third conjugation's, not a form of its own.
                if (verb == IrregularVerb::Edo && key.voice == Voice::Passive) continue;
                if (verbal::irregularRefusal(verb, {key.tense, key.mood, key.voice})) continue;
                const auto persons = verbal::irregularForms(verb, key);
                if (!persons) continue;
                bool any = false;
                for (const auto& p : *persons) any = any || !trim(p).empty();
                if (!any) continue;
                const int stored = fio ? lessonCode({key.tense, key.mood, Voice::Active}) : code;
                out << upper(verbal::irregularVerbData(verb).name) << '\t' << stored;
                for (const auto& p : *persons) out << '\t' << (trim(p).empty() ? "-" : p);
                out << '\n';
            }
        }
        if (!out) {
            std::cerr << "quirenda-irreg: cannot write " << partial << "\n";
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::cerr << "quirenda-irreg: cannot write " << path << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
