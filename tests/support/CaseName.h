#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace rr::test {

// Readable, stable names for the cases of a parameterised suite, so a case
// reads "Yoyo_3_loops" instead of the bytes of its struct.

namespace case_name_detail {

inline void Append(std::string& out, std::string_view part) {
    if (!out.empty() && out.back() != '_') out += '_';
    for (char c : part) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += c;
        else if (c == '-')
            out += "minus";
        else if (c == '.')
            out += 'p';
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
}

template <class T>
void AppendPart(std::string& out, const T& part) {
    if constexpr (std::is_same_v<T, bool>)
        Append(out, part ? "yes" : "no");
    else if constexpr (std::is_same_v<T, char>)
        Append(out, std::isalnum(static_cast<unsigned char>(part))
                        ? std::string(1, part)
                        : fmt::format("char{}", static_cast<int>(part)));
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        Append(out,
               fmt::format("{}",
                           static_cast<std::conditional_t<std::is_enum_v<T>, long long, T>>(part)));
    else
        Append(out, std::string_view(part));
}

}  // namespace case_name_detail

// Joins the parts with '_': words keep their letters and digits, '-' reads
// "minus" and '.' reads "p" (0.5 is "0p5"), anything else is a '_'.
template <class... P>
std::string CaseName(const P&... parts) {
    std::string out;
    (case_name_detail::AppendPart(out, parts), ...);
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "empty" : out;
}

// A name generator from a function of the case:
// INSTANTIATE_TEST_SUITE_P(X, Y, Values(...), NamedBy([](const Case& c) { return CaseName(...); }))
template <class F>
auto NamedBy(F name) {
    return [name](const auto& info) { return CaseName(name(info.param)); };
}

// The generator for cases that carry a `name`.
struct ByName {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& info) const {
        return CaseName(info.param.name);
    }
};

}  // namespace rr::test
