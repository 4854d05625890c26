#include "core/nominal/pronouns.hpp"

#include <array>

namespace latin::nominal {
namespace {

// One row per case: masculine, feminine, neuter. The vocative is empty for
// all of these pronouns and has no row.
using Triple = std::array<const char*, 3>;
struct GenderForms {
    Triple nomSg, accSg, genSg, datSg, ablSg, nomPl, accPl, genPl, datPl;
};
constexpr Triple same(const char* form) {
    return {form, form, form};
}

// Singular then plural, in the order of the case cells.
using PersonalForms = std::array<const char*, kCellCount>;

struct PersonalEntry {
    const char* option;
    const char* text1;
    const char* text2;
    const char* palabra;
    PersonalForms forms;
};

constexpr std::array<PersonalEntry, 3> kPersonal{{
    {"Persona1",
     "Ego",
     "Mei",
     "PRONOMBRE PERSONAL DE 1ª PERSONA (yo, me, mí / nosotros, nos)",
     {"Ego / (Egomet)", " -", "Me", "Mei", "Mihi", "Me", "Nos", "Nos", "Nostrum / Nostri",
      "Nobis"}},
    {"Persona2",
     "Tu",
     "Tui",
     "PRONOMBRE PERSONAL DE 2ª PERSONA (tú, te, tí / vosotros, vos)",
     {"Tu / (Tute)", "Tu", "Te / (Tete)", "Tui", "Tibi", "Te", "Vos", "Vos", "Vestrum / Vestri",
      "Vobis"}},
    {"Reflexivo",
     "Se",
     "Sui",
     "PRONOMBRE REFLEXIVO (se, sí, él, ella, ello, ellas)",
     {" -", " -", "Se / (Sese)", "Sui", "Sibi", "Se / (Sese)", " -", "Se", "Sui", "Sibi / Se"}},
}};

struct GenderEntry {
    const char* option;
    const char* text1;
    const char* text2;
    const char* text3;
    const char* palabra;
    const char* comun;
    const char* parte;
    GenderForms forms;
};

constexpr std::array<GenderEntry, 9> kGender{{
    {"DemoHic",
     "Hic",
     "Haec",
     "Hoc",
     "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Este, Esta, Esto)",
     "Lexema: H- / HU-",
     "HO- / HA-",
     {{"Hic", "Haec", "Hoc"},
      {"Hunc", "Hanc", "Hoc"},
      same("Huius"),
      same("Huic"),
      {"Hoc", "Hac", "Hoc"},
      {"Hi", "Hae", "Haec"},
      {"Hos", "Has", "Haec"},
      {"Horum", "Harum", "Horum"},
      same("His")}},
    {"DemoIste",
     "Iste",
     "Ista",
     "Istud",
     "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Ese, Esa, Eso)",
     "Lexema: IST-",
     "ISTO- / ISTA-",
     {{"Iste", "Ista", "Istud"},
      {"Istum", "Istam", "Istud"},
      same("Istius"),
      same("Isti"),
      {"Isto", "Ista", "Isto"},
      {"Isti", "Istae", "Ista"},
      {"Istos", "Istas", "Ista"},
      {"Istorum", "Istarum", "Istorum"},
      same("Istis")}},
    {"DemoIlle",
     "Ille",
     "Illa",
     "Illud",
     "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Aquel, Aquella, Aquello)",
     "Lexema: ILL-",
     "ILLO- / ILLA-",
     {{"Ille", "Illa", "Illud"},
      {"Illum", "Illam", "Illud"},
      same("Illius"),
      same("Illi"),
      {"Illo", "Illa", "Illo"},
      {"Illi", "Illae", "Illa"},
      {"Illos", "Illas", "Illa"},
      {"Illorum", "Illarum", "Illorum"},
      same("Illis")}},
    {"DemoIs",
     "Is",
     "Ea",
     "Id",
     "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Él,Ella,Ello/ Este,-a,-o /Aquel,Aquella,-o)",
     "Lexema: E- / I-",
     "EO- / EA-",
     {{"Is", "Ea", "Id"},
      {"Eum", "Eam", "Id"},
      same("Eius"),
      same("Ei"),
      {"Eo", "Ea", "Eo"},
      {"Ei   (Ii)", "Eae", "Ea"},
      {"Eos", "Eas", "Ea"},
      {"Eorum", "Earum", "Eorum"},
      same("Eis   (Iis)")}},
    {"DemoIdem",
     "Idem",
     "Eadem",
     "Idem",
     "PRONOMBRE-ADJETIVO DEMOSTRATIVO (El mismo, la misma, lo mismo)",
     "Lexema: E- / I- (+ sufijo)",
     "EO- / EA- (+ sufijo)",
     {{"Idem", "Eadem", "Idem"},
      {"Eundem", "Eandem", "Idem"},
      same("Eiusdem"),
      same("Eidem"),
      {"Eodem", "Eadem", "Eodem"},
      {"Eidem (Iidem)", "Eaedem", "Eadem"},
      {"Eosdem", "Easdem", "Eadem"},
      {"Eorundem", "Earundem", "Eorundem"},
      same("Eisdem (Iisdem)")}},
    {"DemoIpse",
     "Ipse",
     "Ipsa",
     "Ipsum",
     "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Yo/Tú/Él mismo, Ella misma, ello mismo)",
     "Lexema: IPS-",
     "IPSO- / IPSA-",
     {{"Ipse", "Ipsa", "Ipsum"},
      {"Ipsum", "Ipsam", "Ipsum"},
      same("Ipsius"),
      same("Ipsi"),
      {"Ipso", "Ipsa", "Ipso"},
      {"Ipsi", "Ipsae", "Ipsa"},
      {"Ipsos", "Ipsas", "Ipsa"},
      {"Ipsorum", "Ipsarum", "Ipsorum"},
      same("Ipsis")}},
    {"Relativo",
     "Qui",
     "Quae",
     "Quod",
     "PRONOMBRE-ADJETIVO RELATIVO (Que/Quien/El cual, La cual, Lo cual)",
     "Lexema: QU- / CU-",
     "QUO- / QUA-",
     {{"Qui", "Quae", "Quod"},
      {"Quem", "Quam", "Quod"},
      same("Cuius"),
      same("Cui"),
      {"Quo", "Qua", "Quo"},
      {"Qui", "Quae", "Quae"},
      {"Quos", "Quas", "Quae"},
      {"Quorum", "Quarum", "Quorum"},
      same("Quibus")}},
    {"IndeQuis",
     "Quis  (Qui)",
     "Quae",
     "Quid  (Quod)",
     "PRONOMBRE-ADJETIVO INTERROGATIVO (Quién, Cuál, Qué)",
     "Lexema: QU- / CU-",
     "QUO- / QUA-",
     {{"Quis", "Quae", "Quid"},
      {"Quem", "Quam", "Quid"},
      same("Cuius"),
      same("Cui"),
      {"Quo", "Qua", "Quo"},
      {"Qui", "Quae", "Quae"},
      {"Quos", "Quas", "Quae"},
      {"Quorum", "Quarum", "Quorum"},
      same("Quibus")}},
    {"IndeAliquis",
     "Aliquis",
     "Aliqua",
     "Aliquid  (Aliquod)",
     "PRONOMBRE-ADJETIVO INDEFINIDO (Alguien/Alguno, Alguna, Algo)",
     "Lexema: ALIQU- / ALICU-",
     "ALIQUO- / ALIQUA-",
     {{"Aliquis", "Aliqua", "Aliquid"},
      {"Aliquem", "Aliquam", "Aliquid"},
      same("Alicuius"),
      same("Alicui"),
      {"Aliquo", "Aliqua", "Aliquo"},
      {"Aliqui", "Aliquae", "Aliqua"},
      {"Aliquos", "Aliquas", "Aliqua"},
      {"Aliquorum", "Aliquarum", "Aliquorum"},
      same("Aliquibus")}},
}};

// The option buttons in screen order.
constexpr std::array<const char*, 12> kOptionOrder{
    "Persona1", "Persona2", "Reflexivo", "DemoHic",  "DemoIste", "DemoIlle",
    "DemoIs",   "DemoIdem", "DemoIpse",  "Relativo", "IndeQuis", "IndeAliquis"};

PronounParadigm personal(const PersonalEntry& e) {
    PronounParadigm p;
    p.option = e.option;
    p.text1 = e.text1;
    p.text2 = e.text2;
    p.palabra = e.palabra;
    p.comun = "Lexema: (variable)";
    p.declinacion = "Declinación: (indeterminada)ª";
    p.vocalTematica = "Vocale temática: (no específica)";
    p.parte = "(variable)";
    p.layout = PronounLayout::Personal;
    for (std::size_t i = 0; i < kCellCount; ++i) p.forms.set(kAllCells[i], e.forms[i]);
    return p;
}

PronounParadigm gendered(const GenderEntry& e) {
    PronounParadigm p;
    p.option = e.option;
    p.text1 = e.text1;
    p.text2 = e.text2;
    p.text3 = e.text3;
    p.palabra = e.palabra;
    p.comun = e.comun;
    p.parte = e.parte;
    p.declinacion = "Declinación: 1ª / 2ª";
    p.vocalTematica = "Vocales temáticas: -O- / -A-";
    p.layout = PronounLayout::Gender;
    const std::array<std::pair<Cell, const Triple*>, 10> rows{{
        {Cell::NomSg, &e.forms.nomSg},
        {Cell::VocSg, nullptr},
        {Cell::AccSg, &e.forms.accSg},
        {Cell::GenSg, &e.forms.genSg},
        {Cell::DatSg, &e.forms.datSg},
        {Cell::AblSg, &e.forms.ablSg},
        {Cell::NomPl, &e.forms.nomPl},
        {Cell::AccPl, &e.forms.accPl},
        {Cell::GenPl, &e.forms.genPl},
        {Cell::DatPl, &e.forms.datPl},
    }};
    for (const auto& [cell, triple] : rows)
        for (std::size_t g = 0; g < 3; ++g)
            p.forms.set(kAllColumns[g], cell, triple ? (*triple)[g] : "");
    return p;
}

struct OpeningRow {
    const char* text1;
    const char* text2;
    const char* text3;
    const char* option;  // null: the Nemo display
};
constexpr std::array<OpeningRow, 15> kOpenings{{
    {"Hic", "Haec", "Hoc", "DemoHic"},
    {"Iste", "Ista", "Istud", "DemoIste"},
    {"Ille", "Illa", "Illud", "DemoIlle"},
    {"Is", "Ea", "Id", "DemoIs"},
    {"Idem", "Eadem", "Idem", "DemoIdem"},
    {"Ipse", "Ipsa", "Ipsum", "DemoIpse"},
    {"Ego", "Mei", "", "Persona1"},
    {"Nos", "Nostrum, -i", "", "Persona1"},
    {"Tu", "Tui", "", "Persona2"},
    {"Vos", "Vestrum, -i", "", "Persona2"},
    {"Se", "Sui", "", "Reflexivo"},
    {"Qui", "Quae", "Quod", "Relativo"},
    {"Quis", "Quae", "Quid", "IndeQuis"},
    {"Aliquis", "Aliqua", "Aliquid  (Aliquod)", "IndeAliquis"},
    {"Nemo", "Nullius", "", nullptr},
}};

std::vector<PronounParadigm> buildAll() {
    std::vector<PronounParadigm> all;
    for (const char* option : kOptionOrder) {
        for (const auto& e : kPersonal)
            if (std::string_view(e.option) == option) all.push_back(personal(e));
        for (const auto& e : kGender)
            if (std::string_view(e.option) == option) all.push_back(gendered(e));
    }
    return all;
}

}  // namespace

const std::vector<PronounParadigm>& pronounParadigms() {
    static const std::vector<PronounParadigm> all = buildAll();
    return all;
}

const PronounParadigm* pronounParadigm(std::string_view option) {
    for (const auto& p : pronounParadigms())
        if (p.option == option) return &p;
    return nullptr;
}

PronounParadigm nemoParadigm() {
    PronounParadigm p;
    p.text1 = "Nemo";
    p.text2 = "Nullius";
    p.palabra = "INDEFINIDO NEGATIVO (nadie, ninguno /nada)";
    p.comun = "Lex.:NEMIN-/NULLO-,-A";
    p.declinacion = "Declinación: 3ª / 1ª, 2ª";
    p.vocalTematica = "Vocale temática: - - / -A-,-O-";
    p.parte = "NEMIN- / NULLO-, -A";
    p.layout = PronounLayout::Gender;
    constexpr std::array<const char*, 6> kPerson{"Nemo",    "",       "Neminem",
                                                 "Nullius", "Nemini", "Nullo"};
    constexpr std::array<const char*, 6> kThing{"Nihil",        "",           "Nihil",
                                                "Nullius  rei", "Nulli  rei", "Nulla  re"};
    for (std::size_t i = 0; i < kSingularCells.size(); ++i) {
        p.forms.set(Column::First, kSingularCells[i], kPerson[i]);
        p.forms.set(Column::Feminine, kSingularCells[i], kPerson[i]);
        p.forms.set(Column::Neuter, kSingularCells[i], kThing[i]);
    }
    for (Column c : kAllColumns)
        for (Cell cell : kPluralCells) p.forms.set(c, cell, "");
    return p;
}

std::optional<PronounOpening> pronounOpening(std::string_view text1) {
    for (const auto& row : kOpenings) {
        if (text1 != row.text1) continue;
        PronounOpening o{row.text2, row.text3, std::nullopt};
        if (row.option) o.option = row.option;
        return o;
    }
    return std::nullopt;
}

}  // namespace latin::nominal
