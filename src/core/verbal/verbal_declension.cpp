#include "core/verbal/verbal_declension.hpp"

#include <algorithm>

#include "core/common/text.hpp"

namespace latin::verbal {
namespace {

using Endings = std::array<std::array<const char*, 3>, kDeclensionRows>;

// First and second declension, added to the nominative without its -US
// (AMAT-US -> AMAT-): masculine, feminine, neuter.
constexpr Endings kFirstSecond{{
    {"US", "A", "UM"},
    {"E", "A", "UM"},
    {"UM", "AM", "UM"},
    {"I", "AE", "I"},
    {"O", "AE", "O"},
    {"O", "A", "O"},
    {"I", "AE", "A"},
    {"OS", "AS", "A"},
    {"ORUM", "ARUM", "ORUM"},
    {"IS", "IS", "IS"},
}};

// Third declension, added to the genitive without its -IS (AMA-NT-IS ->
// AMA-NT-); nullptr is the nominative as shown (AMA-NS (<nt+s)), which the
// neuter keeps in the accusative too.
constexpr Endings kThird{{
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {"EM", "EM", nullptr},
    {"IS", "IS", "IS"},
    {"I", "I", "I"},
    {"I (-E)", "I (-E)", "I (-E)"},
    {"ES", "ES", "IA"},
    {"ES", "ES", "IA"},
    {"IUM", "IUM", "IUM"},
    {"IBUS", "IBUS", "IBUS"},
}};

// Both declensions cut two letters (-US, -IS) off a row.
constexpr std::size_t kCut = 2;

VerbalDeclension fill(const Endings& endings, const std::string& stem,
                      const std::string& nominative) {
    VerbalDeclension out;
    for (std::size_t row = 0; row < kDeclensionRows; ++row)
        for (std::size_t g = 0; g < 3; ++g) {
            const char* ending = endings[row][g];
            out.cells[row][g] = ending ? stem + ending : nominative;
        }
    return out;
}

}  // namespace

bool VerbalDeclension::empty() const {
    return std::all_of(cells.begin(), cells.end(), [](const auto& row) {
        return std::all_of(row.begin(), row.end(), [](const auto& c) { return c.empty(); });
    });
}

VerbalDeclension declineVerbalForm(std::string_view nominativeShown, std::string_view secondShown) {
    // One result object on every path: clang 14 with the sanitizers fails to
    // compile a function that returns this array of strings from several places.
    VerbalDeclension out;
    const std::string nominative = trim(nominativeShown);
    const std::string second = trim(secondShown);
    const bool firstSecond = endsWith(nominative, "US");
    const std::string stem = dropLast(firstSecond ? nominative : second, kCut);
    if (!stem.empty() && !nominative.empty())
        out = fill(firstSecond ? kFirstSecond : kThird, stem, nominative);
    return out;
}

std::string declensionCaption(const DeclensionRequest& r) {
    // Later rules overwrite earlier ones, as the options are read in turn.
    std::string caption = kDeclensionDefaultCaption;
    if (r.gerundivo) caption = "Declinación completa del GERUNDIVO.";
    if (r.participio) {
        const bool deponent = endsWith(normalizeBox(r.firstForm), "or");
        if (r.presente) caption = "Declinación completa del PARTICIPIO DE PRESENTE (activo).";
        if (r.perfecto)
            caption = deponent ? "Declinación completa del PARTICIPIO DE PERFECTO (activo)."
                               : "Declinación completa del PARTICIPIO DE PERFECTO (pasivo).";
        if (r.futuro && r.activa)
            caption = "Declinación completa del PARTICIPIO DE FUTURO (activo).";
        if (r.futuro && r.pasiva)
            caption = "Declinación completa del PARTICIPIO DE FUTURO (pasivo).";
    }
    return caption;
}

}  // namespace latin::verbal
