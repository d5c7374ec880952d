// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names for the cases of a table of tests, made from the values they check,
// in the one style every table uses: words joined by underscores, lower case
// but where the case of a stored text is what is checked ("minus_2_5",
// "8xminus_3", "blank_FALSE_blank").

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace mazewend::test {

// Any text as a case name: letters and digits kept, a minus, a plus and a
// blank spelt out, anything else a separator; an empty text is "empty".
inline std::string CaseName(std::string_view text) {
  std::string name;
  auto separate = [&name] {
    if (!name.empty() && name.back() != '_') name += '_';
  };
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      name += c;
    } else if (c == '-' || c == '+') {
      separate();
      name += c == '-' ? "minus_" : "plus_";
    } else if (c == ' ') {
      separate();
      name += "blank_";
    } else {
      separate();
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "empty" : name;
}

// A number in its shortest exact form ("0.57500005", "-inf", "5e-324") as a case name.
template <typename Number>
std::string NumberName(Number value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return CaseName(std::string_view(text, static_cast<std::size_t>(end - text)));
}

}  // namespace mazewend::test
