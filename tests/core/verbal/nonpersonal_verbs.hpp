/*
 * Builds the test inputs for the non-personal forms from captions as a pupil would type them.
 * stemsOfCaption splits each stem caption into its capital-letter spellings. verb turns the four
 * principal parts and the three captions into a NonPersonalInput that carries its morph::Verb, and
 * there is one inline constant for each verb under test. chosen turns a class and two digits into
 * the NpOptions the builders receive, so a test can name a form by a three-digit code.
 */
#pragma once
// The boxes and stem captions of the verbs the non-personal forms are tested
// on, as the entry leaves them (proper case, stems in capitals).
#include <string>
#include <vector>

#include "core/verbal/nonpersonal_forms.hpp"

namespace latin::verbal::testing {

// The spellings of a stem caption ("AMA-", "E- /I-", "(IV-)   I-"), a bracketed one
// after the others; none for "(no tiene)", "(variable)" or a blank caption.
inline std::vector<std::string> stemsOfCaption(const std::string& caption) {
    // Both words are matched anywhere in the caption, before any scanning, so a caption containing
    // either one yields no spelling, whatever capitals it also holds.
    if (caption.find("tiene") != std::string::npos || caption.find("variable") != std::string::npos)
        return {};
    std::vector<std::string> plain, bracketed;
    std::string current;
    // inBracket is true between '(' and ')'; wasBracket keeps that state as it was at the first
    // letter of the spelling being gathered, so each spelling is filed by where it began.
    bool inBracket = false, wasBracket = false;
    // Files the gathered spelling, if there is one, and starts a new one; a run of separators such
    // as "- /" adds nothing.
    auto close = [&] {
        if (!current.empty()) (wasBracket ? bracketed : plain).push_back(current);
        current.clear();
    };
    for (char c : caption) {
        // Only capitals A to Z are kept; hyphens, spaces, slashes, brackets and lowercase letters
        // all end a spelling, so " ", "-" or " - " gives no stem.
        if (c >= 'A' && c <= 'Z') {
            if (current.empty()) wasBracket = inBracket;
            current += c;
        } else {
            close();
            if (c == '(') inBracket = true;
            if (c == ')') inBracket = false;
        }
    }
    close();
    // Trace of "(IV-)   I-": "IV" begins inside the brackets and goes to bracketed, "I" goes to
    // plain, so the result is {"I", "IV"}; "E- /I-" gives {"E", "I"} in typing order.
    plain.insert(plain.end(), bracketed.begin(), bracketed.end());
    return plain;
}

inline NonPersonalInput verb(std::string first, std::string second, std::string third,
                             std::string fourth, std::string presente, std::string perfecto,
                             std::string supino) {
    // The three lists are the present, perfect and supine stems, in that order; the deponents'
    // "(no tiene)" perfect leaves the second list empty.
    morph::Stems stems{stemsOfCaption(presente), stemsOfCaption(perfecto), stemsOfCaption(supino)};
    // A supine caption without a capital-letter spelling, such as possum's "(no tiene)" or a
    // blank, marks the verb as lacking a supine.
    stems.noSupine = stems.supine.empty();
    // The principal parts are used here before they are moved into the result below, so this call
    // must stay ahead of the return.
    morph::Verb v = morph::verbOf({first, second, third, fourth}, std::move(stems));
    return {std::move(first),    std::move(second),   std::move(third),  std::move(fourth),
            std::move(presente), std::move(perfecto), std::move(supino), std::move(v)};
}

inline const NonPersonalInput kAmo =
    verb("Amo", "Amas", "Amare", "Amavi", "AMA-", "AMAV-", "AMAT-");
inline const NonPersonalInput kMoneo =
    verb("Moneo", "Mones", "Monere", "Monui", "MONE-", "MONU-", "MONIT-");
inline const NonPersonalInput kLego =
    verb("Lego", "Legis", "Legere", "Legi", "LEG-", "LEG-", "LECT-");
inline const NonPersonalInput kCapio =
    verb("Capio", "Capis", "Capere", "Cepi", "CAPI-", "CEP-", "CAPT-");
inline const NonPersonalInput kAudio =
    verb("Audio", "Audis", "Audire", "Audivi", "AUDI-", "AUDIV-", "AUDIT-");
// Deponents carry "(no tiene)" as their perfect caption, so their perfect stem list is empty while
// the supine list still has a spelling.
inline const NonPersonalInput kHortor =
    verb("Hortor", "Hortaris", "Hortari", "Hortatus Sum", "HORTA-", "(no tiene)", "HORTAT-");
inline const NonPersonalInput kVereor =
    verb("Vereor", "Vereris", "Vereri", "Veritus Sum", "VERE-", "(no tiene)", "VERIT-");
inline const NonPersonalInput kAudeo =
    verb("Audeo", "Audes", "Audere", "Ausus Sum", "AUDE-", "(no tiene)", "AUS-");
// The "(variable)" present caption leaves every verb of the sum family without a present stem.
inline const NonPersonalInput kSum = verb("Sum", "Es", "Esse", "Fui", "(variable)", "FU-", "FUT-");
inline const NonPersonalInput kDesum =
    verb("Desum", "Dees", "Deesse", "Defui", "(variable)", "DEFU-", "DEFUT-");
inline const NonPersonalInput kPossum =
    verb("Possum", "Potes", "Posse", "Potui", "(variable)", "POTU-", "(no tiene)");
inline const NonPersonalInput kProsum =
    verb("Prosum", "Prodes", "Prodesse", "Profui", "(variable)", "PROFU-", "PROFUT-");
inline const NonPersonalInput kAbsum =
    verb("Absum", "Abes", "Abesse", "Afui", "(variable)", "AFU-", "AFUT-");
inline const NonPersonalInput kPraesum =
    verb("Praesum", "Praees", "Praeesse", "Praefui", "(variable)", "PRAEFU-", "PRAEFUT-");
inline const NonPersonalInput kVolo =
    verb("Volo", "Vis", "Velle", "Volui", "(variable)", "VOLU-", "(no tiene)");
inline const NonPersonalInput kNolo =
    verb("Nolo", "Non Vis", "Nolle", "Nolui", "(variable)", "NOLU-", "(no tiene)");
inline const NonPersonalInput kMalo =
    verb("Malo", "Mavis", "Malle", "Malui", "(variable)", "MALU-", "(no tiene)");
inline const NonPersonalInput kFero = verb("Fero", "Fers", "Ferre", "Tuli", "FER-", "TUL-", "LAT-");
// Two spellings in each of the first two captions; the bracketed IV is listed after I.
inline const NonPersonalInput kEo = verb("Eo", "Is", "Ire", "Ivi", "E- /I-", "(IV-)   I-", "IT-");
inline const NonPersonalInput kAbeo =
    verb("Abeo", "Abis", "Abire", "Abii", "ABE- /ABI-", "ABI-", "ABIT-");
inline const NonPersonalInput kFio =
    verb("Fio", "Fis", "Fieri", "Factus Sum", "FI-", "(no tiene)", "FACT-");
inline const NonPersonalInput kEdo = verb("Edo", "Edis", "Edere", "Edi", "ED-", "ED-", "ES-");

// The options as a pupil leaves them: a class chosen after a tense and a
// voice (a digit 0 leaves its group unselected).
inline NpOptions chosen(NpOption cls, int tense, int voice) {
    NpOptions o;
    o.setSelected(cls);
    // Digits 1 and 2 pick Presente and Perfecto; any other nonzero tense digit, such as 3, picks
    // Futuro.
    if (tense)
        o.setSelected(tense == 1   ? NpOption::Presente
                      : tense == 2 ? NpOption::Perfecto
                                   : NpOption::Futuro);
    // Voice 1 is Activa and any other nonzero digit is Pasiva, so the digits 3 and 2 of code 232
    // select Futuro and Pasiva.
    if (voice) o.setSelected(voice == 1 ? NpOption::Activa : NpOption::Pasiva);
    return o;
}

}  // namespace latin::verbal::testing
