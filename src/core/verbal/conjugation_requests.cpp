#include "core/verbal/conjugation_requests.hpp"

#include <array>

#include "core/common/text.hpp"
#include "core/verbal/verb_analysis.hpp"

namespace latin::verbal {
namespace {

using std::string;
using std::string_view;

struct CodePair {
    int passive;
    int active;
};
constexpr std::array<CodePair, 12> kActiveOfPassive{{
    {421, 411},
    {521, 511},
    {621, 611},
    {422, 412},
    {522, 512},
    {123, 113},
    {323, 313},
    {121, 111},
    {221, 211},
    {321, 311},
    {122, 112},
    {222, 212},
}};

// Fio is the passive of facio: its translations are passive though its
// forms are active.
struct CodeText {
    int code;
    string_view text;
};
constexpr std::array<CodeText, 7> kFioTranslations{{
    {113, "Se hecho tú / Sed hechos vosotros"},
    {313, "Que seáis hecho, Que lleguéis a ser"},
    {111, "Yo soy hecho / Llego a ser"},
    {211, "Yo era hecho / Llegaba a ser"},
    {311, "Yo seré hecho / Llegaré a ser"},
    {112, "Yo sea hecho / Llegue a ser"},
    {212, "Yo fuera hecho / Llegara a ser"},
}};
constexpr string_view kFioFutureImperativeAutomatic = "Que seáis hechos, Que lleguéis a ser";

bool in(int value, std::initializer_list<int> list) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

}  // namespace

std::optional<string> imperativeRefusal(string_view first, bool imperativo) {
    if (!imperativo) return std::nullopt;
    if (first == "Volo") return "El verbo VOLO no tiene formas del modo IMPERATIVO";
    if (first == "Malo") return "El verbo MALO no tiene formas del modo IMPERATIVO";
    return std::nullopt;
}

std::optional<string> voiceRefusal(string_view first, string_view fourth, const Request& r) {
    const bool pasiva = r.voice == 2;
    if (r.voice == 1 && isDeponent(first))
        return "Los verbos deponentes NO TIENEN FORMAS PERSONALES ACTIVAS: sus formas pasivas "
               "tienen 'valor "
               "significativo activo'.";
    if (isSemideponent(first, fourth) && in(r.tenseVoice(), {120, 220, 320}))
        return "Los verbos semideponentes NO TIENEN FORMAS DE 'INFECTUM' DE VOZ PASIVA";
    if (isSemideponent(first, fourth) && in(r.tenseVoice(), {410, 510, 610}))
        return "Los verbos semideponentes NO TIENEN FORMAS DE 'PERFECTUM' DE VOZ ACTIVA";
    if (first == "Volo" && pasiva)
        return "El verbo VOLO y sus compuestos son 'verbos defectivo': no tienen formas de voz "
               "pasiva.";
    if (first == "Nolo" && pasiva)
        return "El verbo NOLO es un 'verbo defectivo': no tiene formas de voz pasiva.";
    if (first == "Possum" && pasiva)
        return "El verbo POSSUM es un 'verbo defectivo': no tiene formas de voz pasiva.";
    if (isSumVerb(first) && pasiva)
        return "El verbo SUM y sus compuestos son 'verbos defectivos': no tienen formas de voz "
               "pasiva.";
    return std::nullopt;
}

std::optional<int> activeCodeOf(int passiveCode) {
    for (const auto& p : kActiveOfPassive)
        if (p.passive == passiveCode) return p.active;
    return std::nullopt;
}

TranslationRule translationRule(string_view first, string_view fourth, const Request& r,
                                bool automatic) {
    const int code = r.code();
    if (isDeponent(first) ||
        (in(r.tenseVoice(), {420, 520, 620}) && endsWith(first, "o") && endsWith(fourth, "um"))) {
        if (const auto active = activeCodeOf(code)) return {TranslationRule::FromCode, *active, {}};
        return {TranslationRule::Unchanged, 0, {}};
    }
    if (isFioVerb(first)) {
        if (code == 313 && automatic)
            return {TranslationRule::Fixed, 0, string(kFioFutureImperativeAutomatic)};
        for (const auto& t : kFioTranslations)
            if (t.code == code) return {TranslationRule::Fixed, 0, string(t.text)};
        return {TranslationRule::Unchanged, 0, {}};
    }
    return {TranslationRule::FromCode, code, {}};
}

std::vector<string> voiceLockExplanations(const LockState& s) {
    const string& f = s.first;
    const string v = upper(f);
    std::vector<string> out;
    if (isDeponent(f))
        out.push_back(
            "Los verbos DEPONENTES son defectivos: no tienen formas de voz ACTIVA, aunque su valor "
            "significativo "
            "es activo");
    if (f == "Sum")
        out.push_back("El verbo SUM es un verbo defectivo: no tiene formas de voz pasiva");
    else if (isSumVerb(f))
        out.push_back("El verbo '" + v +
                      "', como los verbos compuestos de SUM, es un verbo defectivo: no tiene "
                      "formas de voz pasiva");
    if (f == "Volo")
        out.push_back("El verbo VOLO es un verbo defectivo: no tiene formas de voz pasiva");
    if (f == "Nolo")
        out.push_back(
            "El verbo NOLO, como 'compuesto de VOLO', es un verbo defectivo: no tiene formas de "
            "voz pasiva");
    if (f == "Malo")
        out.push_back(
            "El verbo MALO, como 'compuesto de VOLO', es un verbo defectivo: no tiene formas de "
            "voz pasiva");
    if (isFioVerb(f) && s.pasivaLocked)
        out.push_back("El verbo '" + v +
                      "', por ser 'deponente pasivo' en el sistema de 'infectum', es un verbo "
                      "defectivo: no tiene "
                      "formas de voz pasiva en el sistema de 'infectum'; no obstante, su VALOR "
                      "SIGNIFICATIVO ES "
                      "PASIVO");
    if (isFioVerb(f) && s.activaLocked)
        out.push_back("El verbo '" + v +
                      "' se utiliza exclusivamente en el sistema de 'infectum' -morfología activa "
                      "pero significado "
                      "pasivo, es decir como verbo 'deponente pasivo'-: constituye la pasiva de '" +
                      upper(dropLast(f, 3)) +
                      "FACIO' en el sistema de 'infectum'. Para el sistema de 'perfectum' se "
                      "utiliza regularmente "
                      "el verbo FACIO, no teniendo por consiguiente formas propias en este sistema "
                      "el verbo FIO.");
    if (isNamedSemideponent(f) && s.pasivaLocked)
        out.push_back(
            "Los verbos SEMIDEPONENTES no tienen formas pasivas en el SISTEMA DE 'INFECTUM'.");
    if (isNamedSemideponent(f) && s.activaLocked)
        out.push_back(
            "Los verbos SEMIDEPONENTES no tienen formas activas en el SISTEMA DE 'PERFECTUM', pero "
            "su valor "
            "significativo es activo; por esto son SEMIdeponentes.");
    if (isFeroVerb(f) && s.imperativoSelected && s.pasivaLocked)
        out.push_back(
            "El verbo '" + v +
            "', es irregular y defectivo: no tiene formas pasivas de IMPERATIVOS PASIVOS.");
    return out;
}

std::vector<string> tenseLockExplanations(const LockState& s) {
    std::vector<string> out;
    if (s.imperativoSelected)
        out.push_back(
            "El IMPERATIVO no tiene tiempo imperfecto ni tiempos de perfecto: sólo tiene PRESENTE "
            "Y FUTURO.");
    if (s.subjuntivoSelected)
        out.push_back(
            "El MODO SUBJUNTIVO no tiene tiempo futuro, ni de 'infectum' ni de 'perfectum'.");
    return out;
}

std::vector<string> moodLockExplanations(const LockState& s) {
    if (s.perifrastica && s.imperativoLocked) {
        switch (s.tense) {
            case 6:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el modo IMPERATIVO. Además el "
                    "tiempo FUTURO "
                    "del sistema de 'perfectum' no existe NI EN MODO SUBJUNTIVO NI EN IMPERATIVO."};
            case 3:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO; y, además, el "
                    "tiempo FUTURO "
                    "del sistema de 'infectum' no existe en MODO SUBJUNTIVO."};
            case 2:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO; y, además, el "
                    "tiempo "
                    "IMPERFECTO no existe en MODO IMPERATIVO."};
            case 4:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO; y, además, el "
                    "tiempo "
                    "PRETÉRITO PERFECTO no existe en MODO IMPERATIVO."};
            case 5:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO; y, además, el "
                    "tiempo "
                    "PRETÉRITO PLUSCUAMPERFECTO no existe en MODO IMPERATIVO."};
            default:
                return {"En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO."};
        }
    }
    std::vector<string> out;
    if (s.tense == 2)
        out.push_back(
            "Ciertos tiempos verbales no se utilizan en IMPERATIVO, entre ellos el IMPERFECTO.");
    if (s.tense == 4)
        out.push_back(
            "Ciertos tiempos verbales no se utilizan en IMPERATIVO, entre ellos el PRETÉRITO "
            "PERFECTO.");
    if (s.tense == 5)
        out.push_back(
            "Ciertos tiempos verbales no se utilizan en IMPERATIVO, entre ellos el PRETÉRITO "
            "PLUSCUAMPERFECTO.");
    if (s.tense == 6)
        out.push_back(
            "El tiempo FUTURO del sistema de 'perfectum' no existe NI EN MODO SUBJUNTIVO NI EN "
            "IMPERATIVO.");
    if (s.tense == 3)
        out.push_back("El tiempo FUTURO del sistema de 'infectum' no existe en MODO SUBJUNTIVO.");
    return out;
}

}  // namespace latin::verbal
