// The desktop program.
#include "ui/shell/app.hpp"

int main(int argc, char** argv) {
    return latin::ui::runProgram(argc, argv);
}
