#pragma once
#include <functional>
#include <string_view>

namespace Zorvad {

// The framework's tagged log lines, printed to the engine log only while the
// hub exists with its debug switch on. The hub tells the logger through the
// enabled provider; with no provider nothing is printed.
class Logger {
  public:
    using EnabledProvider = std::function<bool()>;

    // "[ZRV-" key "] " text, as an ordinary line.
    static void Log(std::string_view key, std::string_view text);
    // "[ZRV] " text, as an ordinary line.
    static void Log(std::string_view text);
    // "[ZRV] " text, as an error line; the key is not printed.
    static void Error(std::string_view key, std::string_view text);

    // Installs the check the three operations ask before printing and
    // returns the previous one (an empty function turns the logger off).
    static EnabledProvider SetEnabledProvider(EnabledProvider provider);
    static bool Enabled();
};

}  // namespace Zorvad
