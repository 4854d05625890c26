/*
 * Builds the six persons of the periphrastic conjugation. The active voice uses the supine stem
 * plus "UR-" (future participle) and the passive uses the present stem plus "ND-" (gerundive).
 * Each person is the stem, an adjective ending padded with blanks, and the matching form of sum.
 * Codes below 400 take a present-system SUM row from the lookup; the perfect codes build "FU-"
 * forms locally. The fixed translation is picked by the same code. Imperative codes get a message,
 * and any missing stem or row gives an empty result.
 */
#include "core/verbal/periphrastic.hpp"

#include <array>

#include "core/common/text.hpp"
#include "core/verbal/verb_analysis.hpp"
#include "core/verbal/verb_groups.hpp"

namespace latin::verbal {
namespace {

using std::string;
using std::string_view;

// Participle endings, each followed by the form of sum; the blanks line the
// forms of sum up in a column on the screen.
struct ParticipleEndings {
    // singular serves the first and second persons singular, third the third singular, plural the
    // first and second plural, and thirdPlural the third plural (see withEndings).
    string singular, third, plural, thirdPlural;
};
// Used for codes below 400, in front of the SUM row from the lookup.
const ParticipleEndings kPresentEndings{"US, -A" + string(9, ' '), "US, -A, -UM" + string(2, ' '),
                                        "I,  -AE" + string(8, ' '), "I,  -AE, -A" + string(3, ' ')};
// Used only for codes 411 and 421, in front of "FU-" plus kSumPerfect.
const ParticipleEndings kPerfectEndings{"US, -A" + string(10, ' '), "US, -A, -UM" + string(2, ' '),
                                        "I, -AE," + string(8, ' '), "I, -AE, -A" + string(4, ' ')};
// Used for the remaining perfect codes, in front of "FU-", the perfect sign and kSumEndings.
const ParticipleEndings kOtherPerfectEndings{
    "US, -A" + string(11, ' '), "US, -A, -UM" + string(5, ' '), "I, -AE" + string(9, ' '),
    "I, -AE, -A" + string(6, ' ')};

// kSumEndings follow "FU-" and a tense sign (e.g. "FU-ERA-M"); kSumPerfect follows a bare "FU-"
// (e.g. "FU-I", "FU-ERUNT  (-ERE)").
constexpr std::array<string_view, 6> kSumEndings{"-M", "-S", "-T", "-MUS", "-TIS", "-NT"};
constexpr std::array<string_view, 6> kSumPerfect{"I",    "ISTI",  "IT",
                                                 "IMUS", "ISTIS", "ERUNT  (-ERE)"};

struct CodeText {
    int code;
    string_view text;
};
// Searched by the full request code. Entries with middle digit 2 carry the gerundive (passive)
// model, those with 1 the active one; a code not listed leaves traduccion unset.
constexpr std::array<CodeText, 20> kTranslations{{
    {121, "Debo ser tenido"},
    {221, "Debía ser tenido"},
    {321, "Deberé ser tenido"},
    {421, "Debí (He debido) ser tenido"},
    {521, "Había debido ser tenido"},
    {621, "Habré debido ser tenido"},
    {122, "Deba ser tenido"},
    {222, "Debiera (Debería) ser tenido"},
    {422, "Haya debido ser tenido"},
    {522, "Hubiera (Habría) debido ser tenido"},
    {111, "Tengo intención de decir"},
    {211, "Tenía intención de decir"},
    {311, "Tendré intención de decir"},
    {411, "Tuve (He tenido) intención de decir"},
    {511, "Había tenido intención de decir"},
    {611, "Habré tenido intención de decir"},
    {112, "Tenga intención de decir"},
    {212, "Tuviera (Tendría) intención de decir"},
    {412, "Haya tenido intención de decir"},
    {512, "Hubiera (Habría) tenido intención de decir"},
}};

// Active and passive codes of one tense and mood share a SUM row, fetched under the active code;
// e.g. 221 and 211 both give 211. Any other code yields nullopt, and the builder then returns
// nothing.
std::optional<int> sumRow(int code) {
    switch (code) {
        case 111:
        case 121:
            return 111;
        case 211:
        case 221:
            return 211;
        case 311:
        case 321:
            return 311;
        case 112:
        case 122:
            return 112;
        case 212:
        case 222:
            return 212;
        default:
            return std::nullopt;
    }
}

// The sign between "FU-" and the personal ending; e.g. 521 gives "ERA", so the first person reads
// "FU-ERA-M". Codes outside the list give "", which the builder treats as nothing to build.
string perfectSign(int code) {
    switch (code) {
        case 511:
        case 521:
            return "ERA";
        case 412:
        case 422:
        case 611:
        case 621:
            return "ERI";
        case 512:
        case 522:
            return "ISSE";
        default:
            return "";
    }
}

// Each person is stem + participle ending + sum form at the same index; e.g. index 2 is stem +
// e.third + sum[2].
Persons withEndings(const string& stem, const ParticipleEndings& e,
                    const std::array<string, 6>& sum) {
    return {stem + e.singular + sum[0], stem + e.singular + sum[1], stem + e.third + sum[2],
            stem + e.plural + sum[3],   stem + e.plural + sum[4],   stem + e.thirdPlural + sum[5]};
}

}  // namespace

// Any early return leaves persons empty, which the header says empties all six labels.
PeriphrasticResult buildPeriphrastic(const PeriphrasticInput& in, const Request& r,
                                     const IrregularLookup& lookup) {
    PeriphrasticResult out;
    // Only voices 1 and 2 are built; any other voice, or an empty first form, gives an all-empty
    // result.
    if (in.first.empty() || (r.voice != 1 && r.voice != 2)) return out;
    const int code = r.code();
    // These four codes are the imperatives; traduccion is also cleared because no form is shown.
    if (code == 113 || code == 123 || code == 313 || code == 323) {
        out.clearsTraduccion = true;
        out.message = "No se utiliza el modo imperativo en la CONJUGACIÓN PERIFRÁSTICA";
        return out;
    }
    string stem;
    if (r.voice == 2) {
        // The same supine captions that mark a verb without passive in the perfect system refuse
        // the gerundive here.
        if (in.supino == kNoStem || in.supino == "FUT-" || in.supino == "PROFUT-") {
            out.message = "Este verbo NO TIENE VOZ PASIVA";
            return out;
        }
        // Eo verbs get a fixed gerundive stem; a variable stem gives nothing. A stem ending in
        // "A-" or "E-" takes "ND-" at once, while any other stem gets "E-" first.
        if (isEoVerb(in.first, in.second))
            stem = "E-U-";
        else if (!usableStem(in.presente) || in.presente == kVariableStem)
            return out;
        else if (endsWith(in.presente, "A-") || endsWith(in.presente, "E-"))
            stem = in.presente;
        else
            stem = in.presente + "E-";
        stem += "ND-";
    } else {
        // Without a supine stem there is no future participle to build on.
        if (!usableStem(in.supino)) return out;
        // Active: supine stem + "UR-", the future participle stem.
        stem = in.supino + "UR-";
    }
    // Present system: the form of sum comes from the stored SUM rows.
    if (code < 400) {
        const auto row = sumRow(code);
        if (!row) return out;
        const auto sum = lookup("SUM", *row);
        if (!sum) return out;
        out.persons = withEndings(stem, kPresentEndings, *sum);
    } else if (code == 411 || code == 421) {
        std::array<string, 6> fu;
        // Perfect: "FU-" with the perfect endings, e.g. fu[0] "FU-I", fu[5] "FU-ERUNT  (-ERE)".
        for (std::size_t i = 0; i < 6; ++i) fu[i] = "FU-" + string(kSumPerfect[i]);
        out.persons = withEndings(stem, kPerfectEndings, fu);
    } else {
        const string t = perfectSign(code);
        if (t.empty()) return out;
        std::array<string, 6> fu;
        for (std::size_t i = 0; i < 6; ++i) fu[i] = "FU-" + t + string(kSumEndings[i]);
        // The future perfect first person would otherwise read "FU-ERI-M"; it is replaced by
        // "FU-ER -O".
        if (code == 611 || code == 621) fu[0] = "FU-ER -O";
        out.persons = withEndings(stem, kOtherPerfectEndings, fu);
    }
    // If a code appeared twice the last entry would win; codes not in the table leave traduccion
    // as nullopt.
    for (const auto& t : kTranslations)
        if (t.code == code) out.traduccion = string(t.text);
    return out;
}

}  // namespace latin::verbal
