#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

enum class LogKind { Information, Warning, Error, Exception };

struct LogLine {
    LogKind kind = LogKind::Information;
    std::string text;
    /// Where an exception escaped to: a component, a handler or a task.
    std::string trace;
    /// The exception itself, for a listener that tells one kind of failure from another.
    std::exception_ptr failure;
};

/// Hands every line to its listeners: the log file, the error panel, a test. Never log a secret.
class Log {
public:
    using Listener = std::function<void(const LogLine&)>;

    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }

    void write(const LogLine& line) const {
        for (const Listener& listener : listeners_) listener(line);
    }

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        write({LogKind::Information, fmt::format(format, std::forward<Args>(args)...)});
    }

    /// A diagnostic line, written only in debug mode.
    template <class... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const {
        if (debugMode) info(format, std::forward<Args>(args)...);
    }

    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        write({LogKind::Error, fmt::format(format, std::forward<Args>(args)...)});
    }

    /// Called where the exception is caught, which it keeps.
    void exception(const std::exception& failure, std::string trace = {}) const {
        write({LogKind::Exception, failure.what(), std::move(trace), std::current_exception()});
    }

    bool debugMode = false;

private:
    std::vector<Listener> listeners_;
};

} // namespace orvanta
