#pragma once

#include "core/problem_state.h"

#include <string>
#include <string_view>

namespace zv {

// What the preset commands need of the main window. The window implements it; tests fake it.
class PresetHost {
public:
    virtual ~PresetHost() = default;

    // Empties the fourteen boxes and the feasible list.
    virtual void clearAll() = 0;
    // Replaces a parameter box's text; its parameter follows before this returns.
    virtual void setFieldText(Field field, std::string_view text) = 0;
    // The same run as the "Перебрать" button, limits reported as the button reports them.
    virtual void run() = 0;
    // A modal one-line input dialog that starts empty; "" when the user cancels.
    virtual std::string promptText(std::string_view prompt, std::string_view title) = 0;
    // A modal warning box.
    virtual void warn(std::string_view text) = 0;

protected:
    PresetHost() = default;
    PresetHost(const PresetHost&) = default;
    PresetHost& operator=(const PresetHost&) = default;
};

} // namespace zv
