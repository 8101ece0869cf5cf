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
    /// What the failure said of itself, for the error panel: none for an exception that says nothing.
    std::string title;
    int code = 0;
};

/// A failure that knows what it was, such as an answer of a server: the error panel shows its own title
/// and code rather than those of an unexplained exception.
class NamedFailure {
public:
    virtual ~NamedFailure() = default;
    virtual std::string_view panelTitle() const = 0;
    /// None when there is nothing to tell.
    virtual int panelCode() const = 0;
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

    void exception(const std::exception& failure, std::string trace = {}) const {
        LogLine line{LogKind::Exception, failure.what(), std::move(trace)};
        if (const auto* named = dynamic_cast<const NamedFailure*>(&failure)) {
            line.title = named->panelTitle();
            line.code = named->panelCode();
        }
        write(line);
    }

    bool debugMode = false;

private:
    std::vector<Listener> listeners_;
};

} // namespace orvanta
