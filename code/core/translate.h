// Translation: every text that the player sees is written in Chinese and passes through `__`.
#pragma once

#include <optional>
#include <string>

#include "code/core/value.h"

namespace engine {
class Files;
}

namespace sablecrest {

// The language table's entry for the text, or the value itself. Format afterwards: format(__("%s级开启"), level).
Value __(ValueView text);

// While set, sees every text that passes through `__`. That is how the keys of a language table are collected.
inline void (*on_translate)(ValueView text) = nullptr;

// What is wrong with a language table, if anything: each of its entries is the text to show for its key.
std::optional<std::string> fault_of_language(ValueView table);

// Takes the table of "code/config/text-" + code. "zh", no code, or a code without a table shows the source texts.
void load_language(std::string_view code);
// Whether the code is "zh", none, or that of a table among the files (which, if it is unsound, is refused on loading).
bool is_language(std::string_view code, const engine::Files& files);

}  // namespace sablecrest
