#pragma once
// The pronoun screen: fixed paradigms of the personal, reflexive,
// demonstrative, relative, interrogative and indefinite pronouns, chosen with
// option buttons or handed over by the noun screen.
#include <string>

#include "core/common/screen.hpp"
#include "core/nominal/pronouns.hpp"

namespace latin {

class Aprend2 : public Screen {
  public:
    // firstForm: the first box of the noun and adjective screen when this
    // screen opens (empty when opened from the command bar).
    explicit Aprend2(std::string firstForm = {});

    void onLoad() override;
    void onClick(const std::string& control) override;
    void onKeyEnter(const std::string& control) override;
    void onKeyEscape() override;

    void choosePronoun(const std::string& option);
    void closeBoth();   // "&Cerrar"
    void startAgain();  // "&Otro"

  private:
    void show(const nominal::PronounParadigm& p);
    void showNemo();

    std::string firstForm_;
};

}  // namespace latin
