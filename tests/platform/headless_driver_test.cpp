// SPDX-License-Identifier: MIT
// The headless driver as a process: exit statuses, script errors and the screen file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct DriverRun {
    int status;
    std::string stderr_text;
};

class HeadlessDriver : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/headless_driverXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
    }
    void TearDown() override { (void)!std::system(("rm -rf '" + dir_ + "'").c_str()); }

    DriverRun run(const std::string& script) {
        std::ofstream(dir_ + "/script.txt") << script;
        const std::string command =
            "cd '" + dir_ + "' && " VELDRAN_HEADLESS " script.txt out 2> err.txt > /dev/null";
        const int raw = std::system(command.c_str());
        std::ifstream err(dir_ + "/err.txt");
        std::stringstream text;
        text << err.rdbuf();
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
    }

    std::string read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string dir_;
};

TEST_F(HeadlessDriver, EndsWith124WhenTheScriptIsUsedUp) {
    const DriverRun r = run("# the splash waits for a key\nkey Enter\n\nscreen main\n");
    EXPECT_EQ(r.status, 124);
    const std::string screen = read("out/main.txt");
    EXPECT_EQ(screen.substr(35, 9), "QUORVALIS") << "centred on column 40 of row 1";
}

TEST_F(HeadlessDriver, RejectsScriptLinesItDoesNotUnderstand) {
    struct {
        const char* script;
        const char* line;
    } cases[] = {
        {"key Enter\nfrobnicate 3\n", "script.txt:2"},
        {"key NotAKey\n", "script.txt:1"},
        {"click 640 10\n", "script.txt:1"},
        {"cell 26 1\n", "script.txt:1"},
        {"key a\nnomouse\n", "script.txt:2"},
        {"screen ../escape\n", "script.txt:1"},
        {"key Enter\nopen tablet=air\n", "script.txt:2"},  // a link opens from the start
        {"open\n", "script.txt:1"},
    };
    for (const auto& c : cases) {
        const DriverRun r = run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.stderr_text.find(c.line), std::string::npos) << r.stderr_text;
    }
}

TEST_F(HeadlessDriver, DropsAStepTheProgramNeverConsumes) {
    // The splash reads keys only, so the button press is never seen by a mouse poll.
    const DriverRun r = run("press\nkey Enter\nscreen main\n");
    EXPECT_EQ(r.status, 124);
    EXPECT_NE(r.stderr_text.find("script.txt:1"), std::string::npos) << r.stderr_text;
    EXPECT_NE(read("out/main.txt").find("QUORVALIS"), std::string::npos);
}

TEST_F(HeadlessDriver, WritesShotsAsPng) {
    EXPECT_EQ(run("nomouse\nkey x\nshot frame\n").status, 124);
    EXPECT_EQ(read("out/frame.png").substr(1, 3), "PNG");
}

}  // namespace
