// SPDX-License-Identifier: MIT
// Running the real dictsearch program for a test: in a directory of its own, standard input fed
// through a pipe, standard output collected.
#pragma once

#include <string>
#include <vector>

namespace test_dictsearch {

struct Run {
    std::string output;
    int exit_status = -1;  // -1 when the program did not exit by itself
    int signal = 0;        // the signal that ended it, if any
    bool timed_out = false;
    bool input_open_at_end = false;  // the program closed its output before its input ended
};

// Starts dictsearch in `directory`, writes `input` to its standard input and closes it, and
// collects its standard output until it ends (at most 60 seconds). With `close_output` the test
// closes its end of the output pipe at once, as a caller who hangs up.
Run run_dictsearch(const std::string& directory, const std::string& input,
                   bool close_output = false);

// A caller who types at a pace: each piece of input is written `after_ms` milliseconds after the
// one before it (the first after the start).
struct Typed {
    int after_ms;
    std::string bytes;
};

// As above, with `typed` written at its pace and standard input held open for `hold_ms` more
// before it is closed, and `environment` ("NAME=value" each) added to the program's own.
Run run_dictsearch_paced(const std::string& directory, const std::vector<Typed>& typed, int hold_ms,
                         const std::vector<std::string>& environment);

// A fresh empty directory under /tmp, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const;
    void make_directory(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace test_dictsearch
