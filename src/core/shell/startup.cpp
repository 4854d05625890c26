#include "core/shell/startup.hpp"

namespace latin {

std::optional<std::string> displayProblem(
    const std::function<std::optional<std::string>(const char*)>& variable) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const auto value = variable(name); value && !value->empty()) return std::nullopt;
    return std::string(
        "QUIRENDA necesita una pantalla gráfica y no encuentra ninguna (no hay DISPLAY ni "
        "WAYLAND_DISPLAY). Inícialo desde el escritorio; sin pantalla, usa quirenda-cli.");
}

}  // namespace latin
