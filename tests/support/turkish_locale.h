#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace orvanta {

/// Makes Turkish the C library's locale, which the character functions follow, for as long as it lives: its
/// letter i has no capital I, so it catches case mapping that a locale can turn. Where the machine has no
/// Turkish locale, one is built in a scratch folder. A test checks `available()` and skips where neither can
/// be done.
class TurkishLocale {
public:
    static constexpr const char* name = "tr_TR.UTF-8";
    static constexpr const char* missing = "No Turkish locale here, and localedef could not make one.";

    TurkishLocale() {
        if (!adopt()) {
            build();
            adopt();
        }
    }
    ~TurkishLocale() {
        std::setlocale(LC_ALL, "C");
        if (built_.empty()) return;
        ::unsetenv("LOCPATH");
        std::filesystem::remove_all(built_);
    }
    TurkishLocale(const TurkishLocale&) = delete;
    TurkishLocale& operator=(const TurkishLocale&) = delete;

    bool available() const { return available_; }

private:
    bool adopt() {
        available_ = std::setlocale(LC_ALL, name) != nullptr;
        return available_;
    }

    /// The C library looks for locales in LOCPATH each time one is chosen.
    void build() {
        std::string folder = (std::filesystem::temp_directory_path() / "locales-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) return;
        built_ = folder;
        const std::string command =
            "localedef -i tr_TR -f UTF-8 '" + folder + "/" + name + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) ::setenv("LOCPATH", folder.c_str(), 1);
    }

    std::filesystem::path built_;
    bool available_ = false;
};

} // namespace orvanta
