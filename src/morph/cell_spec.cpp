/*
 * Parses a compact notation for a paradigm cell and builds its forms from a verb's stems. A cell
 * is a list of forms separated by '/', and "-" marks an empty cell. A form starts with a stem
 * token (P1, P, F, S, optionally followed by '+' and text) or plain text, then dot-separated
 * pieces, then, after '~', dot-separated auxiliary words. Underscores become spaces. cellOf
 * combines each form spec with each alternative stem of its kind.
 */
#include "morph/cell_spec.hpp"

#include <algorithm>

#include "morph/text.hpp"

namespace latin::morph::detail {

using std::string;
using std::string_view;

namespace {

// Splits on '.' and keeps empty pieces: "a..b" gives ["a", "", "b"], and empty text gives [""], so
// the result is never empty and parts.front() is always valid.
std::vector<string> piecesOf(string_view text) {
    std::vector<string> parts;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t dot = std::min(text.find('.', at), text.size());
        string piece(text.substr(at, dot - at));
        for (char& c : piece)
            if (c == '_') c = ' ';
        parts.push_back(std::move(piece));
        at = dot + 1;
    }
    return parts;
}

}  // namespace

FormSpec formSpec(string_view text) {
    FormSpec f;
    const std::size_t word = text.find('~');
    if (word != string_view::npos) {
        // The text is cut at '~' first, so dots in the auxiliary words are split on their own and
        // never join the form's pieces.
        f.auxiliary = piecesOf(text.substr(word + 1));
        text = text.substr(0, word);
    }
    std::vector<string> parts = piecesOf(text);
    string& stem = parts.front();
    auto token = [&](string_view name, FormSpec::Stem kind) {
        if (!stem.starts_with(name)) return false;
        const string rest = stem.substr(name.size());
        if (!rest.empty() && rest.front() != '+') return false;
        f.stem = kind;
        f.stemText = rest.empty() ? string() : rest.substr(1);
        return true;
    };
    // A token counts only when the stem ends there or goes on with '+', so "P1" is not taken as
    // "P" with text, and a stem such as "Pater" falls through to Whole. For example, "F+er.i.t"
    // gives Perfect with stemText "er" and pieces "i" and "t".
    if (!token("P1", FormSpec::Stem::PresentLess) && !token("P", FormSpec::Stem::Present) &&
        !token("F", FormSpec::Stem::Perfect) && !token("S", FormSpec::Stem::Supine)) {
        f.stem = FormSpec::Stem::Whole;
        f.stemText = stem;
    }
    f.pieces.assign(parts.begin() + 1, parts.end());
    return f;
}

CellSpec cellSpec(string_view text) {
    CellSpec out;
    // Empty text is not an empty cell: it yields one Whole spec with empty text.
    if (text == "-") return out;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t slash = std::min(text.find('/', at), text.size());
        out.push_back(formSpec(text.substr(at, slash - at)));
        at = slash + 1;
    }
    return out;
}

Cell cellOf(const CellSpec& spec, const StemSet& stems, string_view rule) {
    Cell cell;
    cell.rule = rule;
    // Round s uses the s-th alternative stem of each spec, and Whole specs take part only in round
    // 0. With two present stems and the spec "P.o", round 0 makes the Usual form, round 1 an
    // Alternative one, and round 2 finds no stem and stops.
    for (std::size_t s = 0;; ++s) {
        bool any = false;
        for (std::size_t i = 0; i < spec.size(); ++i) {
            const FormSpec& f = spec[i];
            string stem;
            if (f.stem == FormSpec::Stem::Whole) {
                if (s > 0) continue;
                stem = stems.prefix + f.stemText;
            } else {
                const std::vector<string>* stemList =
                    f.stem == FormSpec::Stem::Perfect  ? stems.perfect
                    : f.stem == FormSpec::Stem::Supine ? stems.supine
                                                       : stems.present;
                if (!stemList || s >= stemList->size()) continue;
                stem = (*stemList)[s];
                if (f.stem == FormSpec::Stem::PresentLess) stem = dropLast(stem, 1);
                // No form is made of its endings alone.
                if (stem.empty()) {
                    any = true;
                    continue;
                }
                stem += f.stemText;
            }
            any = true;
            Form form;
            form.add(Slot::Stem, stem);
            for (std::size_t p = 0; p < f.pieces.size(); ++p)
                form.add(p + 1 == f.pieces.size() ? Slot::Ending : Slot::Sign, f.pieces[p]);
            for (const string& a : f.auxiliary) form.add(Slot::Auxiliary, a);
            // Only the first spec's form from the first stem is Usual; every other form is
            // Alternative.
            form.variant = s == 0 && i == 0 ? Variant::Usual : Variant::Alternative;
            cell.forms.push_back(std::move(form));
        }
        if (!any) break;
    }
    return cell;
}

string_view tableName(Conjugation c) {
    switch (c) {
        case Conjugation::First:
            return "first";
        case Conjugation::Second:
            return "second";
        case Conjugation::Third:
            return "third";
        case Conjugation::ThirdIo:
            return "third-io";
        case Conjugation::Fourth:
            return "fourth";
        case Conjugation::None:
            break;
    }
    // Conjugation::None has no table, so it gives an empty view.
    return {};
}

string_view tableName(VerbGroup g) {
    switch (g) {
        case VerbGroup::Sum:
            return "sum";
        case VerbGroup::Possum:
            return "possum";
        case VerbGroup::Prosum:
            return "prosum";
        case VerbGroup::Volo:
            return "volo";
        case VerbGroup::Nolo:
            return "nolo";
        case VerbGroup::Malo:
            return "malo";
        case VerbGroup::Fero:
            return "fero";
        case VerbGroup::Eo:
            return "eo";
        case VerbGroup::Fio:
            return "fio";
        case VerbGroup::Edo:
            return "edo";
        // Every group without a case above gives an empty view.
        default:
            return {};
    }
}

}  // namespace latin::morph::detail
