#include "core/present/nonpersonal.hpp"

#include "core/present/verbal.hpp"
#include "morph/text.hpp"

namespace latin::present {
namespace {

using morph::Cell;
using morph::Form;
using morph::NonPersonal;
using morph::Slot;
using std::string;

// The pieces before the second word of a compound form.
string participlePieces(const Form& f) {
    string out;
    for (std::size_t i = 0; i < f.size() && f[i].slot != Slot::Auxiliary; ++i) {
        if (i > 0) out += "-";
        out += f[i].text;
    }
    return out;
}

string auxiliaryOf(const Form& f) {
    string out;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (f[i].slot == Slot::Auxiliary) out += f[i].text;
    return out;
}

string noted(const Form& f) {
    string out = verbPieces(f);
    if (!f.note.empty()) out += " (<" + string(f.note) + ")";
    return out;
}

// A simple form and its variants: edo's "ESSE  /  ED-E-RE".
string simpleCell(const Cell& cell) {
    string out;
    for (const Form& f : cell.forms) {
        if (!out.empty()) out += "  /  ";
        out += noted(f);
    }
    return out;
}

// A compound infinitive's row: the participle, esse lined up after it, the
// variant with fuisse in brackets ("AMAT-UR-AM    ESSE (Fuisse)"), a form of
// one word after it ("FUT-UR-UM   ESSE (Fuisse)  /  FORE").
string compoundCell(const Cell& cell, bool feminine) {
    if (cell.empty()) return {};
    const Form& usual = cell.forms.front();
    string out = participlePieces(usual) + (feminine ? "    " : "   ") + auxiliaryOf(usual);
    for (std::size_t i = 1; i < cell.forms.size(); ++i) {
        const Form& f = cell.forms[i];
        // A variant of one word is another form (fore beside futurum esse).
        if (f.has(Slot::Auxiliary))
            out += " (" + morph::properCase(auxiliaryOf(f)) + ")";
        else
            out += "  /  " + noted(f);
    }
    return out;
}

}  // namespace

NonPersonalRows nonPersonalRows(const morph::NonPersonalForms& forms, const morph::VerbForm& form) {
    NonPersonalRows rows;
    if (!forms.built()) return rows;
    const auto& r = forms.rows;
    auto row = [&](std::size_t i) { return i < r.size() ? simpleCell(r[i]) : string(); };
    switch (form.kind) {
        case NonPersonal::Infinitive:
            if (r.size() == 3) {
                rows[1] = compoundCell(r[0], false);
                rows[2] = compoundCell(r[1], true);
                rows[3] = compoundCell(r[2], false);
            } else if (!r.empty() && !r[0].empty() && r[0].forms.front().has(Slot::Auxiliary)) {
                // Amatum iri: one form for the three genders, iri lined up as esse is.
                rows[2] = compoundCell(r[0], false);
            } else {
                rows[2] = row(0);
            }
            break;
        case NonPersonal::Supine:
            rows[2] = row(0);
            break;
        case NonPersonal::Gerund:
            rows = {row(0), row(1), row(2), row(3)};
            break;
        case NonPersonal::Participle:
        case NonPersonal::Gerundive:
            rows[1] = row(0);
            rows[2] = row(1);
            rows[3] = row(2);
            break;
    }
    return rows;
}

string declensionCell(const Cell& cell) {
    string out;
    for (const Form& f : cell.forms) {
        if (out.empty())
            out = noted(f);
        else
            out += " (-" + string(f.back().text) + ")";
    }
    return out;
}

}  // namespace latin::present
