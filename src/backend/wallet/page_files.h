#pragma once

#include <string_view>

// The files of pages/, which the build writes into page_files.cpp.

namespace orvanta {

extern const std::string_view walletHtml;
extern const std::string_view walletCss;
extern const std::string_view walletScript;

} // namespace orvanta
