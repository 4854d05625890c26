#pragma once
// The personal and non-personal forms screens hand a verb to each other by
// copying the controls they share by name: the five boxes of the enunciado
// and the labels derived from them. Neither screen knows the other's class;
// each reaches the other through VerbScreens, which the session provides.
#include <array>
#include <string_view>

#include "core/common/screen.hpp"

namespace latin::verbal {

// Copied in this order: the boxes first (each write runs the receiving
// screen's change behaviour), then the labels, which overwrite whatever
// that behaviour derived.
inline constexpr std::array<const char*, 5> kHandedBoxes{"Text1", "Text2", "Text3", "Text4",
                                                         "Text5"};
inline constexpr std::array<const char*, 5> kHandedLabels{"TemaPresente", "TemaPerfecto",
                                                          "TemaSupino", "Conjugacion", "VocalT"};

class VerbScreens {
  public:
    virtual ~VerbScreens() = default;
    // Whether this build has a screen of that name at all.
    virtual bool offers(std::string_view name) const = 0;
    // The open screen of that name, if it is shown; nullptr otherwise.
    virtual Screen* shown(std::string_view name) = 0;
    // Loads a screen of that name (its own opening runs) without showing it
    // yet; nullptr when it cannot be loaded.
    virtual Screen* load(std::string_view name) = 0;
    // Shows a screen loaded with load() and carries out what it asked for.
    virtual void show(Screen& screen) = 0;
};

// Writes a control of another screen, if that screen has it: the receiving
// screen may name fewer controls than the sending one.
void copyCaption(const Screen& from, const char* fromName, Screen& to, const char* toName);

// The five boxes (each through the receiver's change behaviour, only when
// the text differs), then the five labels.
void copyVerb(const Screen& from, Screen& to);

}  // namespace latin::verbal
