#pragma once
// What may be asked of a verb on the personal forms screen: the verb tests
// the choices depend on, the refusals of impossible requests in their order,
// the explanations of locked options and the model translation of a request.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/verbal/personal_forms.hpp"
#include "core/verbal/verb_groups.hpp"

namespace latin::verbal {

// The refusals that need no data: volo and malo have no imperative.
std::optional<std::string> imperativeRefusal(std::string_view first, bool imperativo);
// The refusals by verb and voice, tested after the imperative ones.
std::optional<std::string> voiceRefusal(std::string_view first, std::string_view fourth,
                                        const Request& r);

// The passive code whose model translation is its active code's (deponents
// and semideponents translate their passive forms actively).
std::optional<int> activeCodeOf(int passiveCode);

// How the translation line is chosen after the tense name.
struct TranslationRule {
    enum Kind { FromCode, Fixed, Unchanged } kind = FromCode;
    int code = 0;      // FromCode: the DATOS row to read
    std::string text;  // Fixed
};
// automatic: the tick of the automatic mode, which words the future
// imperative of fio in the plural.
TranslationRule translationRule(std::string_view first, std::string_view fourth, const Request& r,
                                bool automatic);

// State the explanation buttons read.
struct LockState {
    std::string first;
    bool activaLocked = false;
    bool pasivaLocked = false;
    bool imperativoSelected = false;
    bool subjuntivoSelected = false;
    bool imperativoLocked = false;
    bool perifrastica = false;
    int tense = 0;  // 1-6, 0 none
};

std::vector<std::string> voiceLockExplanations(const LockState& s);  // InformaBloqueo
std::vector<std::string> tenseLockExplanations(const LockState& s);  // InformaTiempo
std::vector<std::string> moodLockExplanations(const LockState& s);   // InformaModo

}  // namespace latin::verbal
