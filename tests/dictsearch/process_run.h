// Running the real dictsearch program for a test: in a directory of its own, standard input fed
// through a pipe, standard output collected.
#pragma once

#include <string>

namespace dictsearch_test {

struct Run {
    std::string output;
    int exit_status = -1;  // -1 when the program did not exit by itself
    int signal = 0;        // the signal that ended it, if any
    bool timed_out = false;
};

// Starts dictsearch in `directory`, writes `input` to its standard input and closes it, and
// collects its standard output until it ends (at most 10 seconds). With `close_output` the test
// closes its end of the output pipe at once, as a caller who hangs up.
Run run_dictsearch(const std::string& directory, const std::string& input,
                   bool close_output = false);

// A fresh empty directory under /tmp, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

}  // namespace dictsearch_test
