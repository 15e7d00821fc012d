// What the "Примеры" commands say to the user, each sentence written here once.
#pragma once

#include <string_view>

namespace zv::texts {

inline constexpr std::string_view problemPrompt = "Введите номер задания (1 - 10)";
inline constexpr std::string_view problemPromptTitle = "Какой вариант?";
// {} is what the user typed.
inline constexpr std::string_view noSuchProblem =
    "Нет задания с номером «%1». Введите число от 1 до 10.";

} // namespace zv::texts
