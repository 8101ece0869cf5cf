#pragma once

#include "engine/device.h"
#include "engine/random.h"
#include "engine/system_time.h"

namespace orvanta {

class SystemEntropy : public Entropy {
public:
    std::uint64_t next() override;
};

class DesktopBrowser : public Browser {
    bool launch(const std::string& address) override;
};

/// Makes SIGINT and SIGTERM end the event loop, as closing the window does.
void quitOnSignals();

} // namespace orvanta
