// The process's standard input and output as a ConsolePort. When standard input is a terminal it
// is put in raw no-echo mode only while a single key is awaited and given back its own mode for
// lines and at exit, also when SIGINT, SIGTERM or SIGHUP ends the program; a pipe or socket is
// read as bytes come. SIGPIPE is ignored, so a closed output shows as a failed write.
#pragma once

#include "platform/console/console_port.h"

namespace platform {

class StandardPort final : public ConsolePort {
public:
    StandardPort();
    ~StandardPort() override;

    StandardPort(const StandardPort&) = delete;
    StandardPort& operator=(const StandardPort&) = delete;

    std::size_t read(InputMode mode, char* buffer, std::size_t capacity) override;
    bool write(const char* bytes, std::size_t count) override;

private:
    bool terminal_ = false;
};

}  // namespace platform
